#pragma once
// " Riepilogo mensile prenotazioni veicoli": the bookings departing in the month chosen on its panel,
// in order of departure.
#include "registers/bookings/BookingSummary.h"

namespace registers {

class TfrmRiepMensilePren : public YearBookingSummary {
    Q_OBJECT
public:
    explicit TfrmRiepMensilePren(QWidget* owner) : YearBookingSummary(owner, Span::Month) {}
};

}  // namespace registers
