#pragma once
// " Riepilogo annuale prenotazioni veicoli": the bookings of the editor's year, filled when shown,
// in order of departure.
#include "registers/bookings/BookingSummary.h"

namespace registers {

class TfrmRiepAnnualePren : public YearBookingSummary {
    Q_OBJECT
public:
    explicit TfrmRiepAnnualePren(QWidget* owner) : YearBookingSummary(owner, Span::Year) {}
};

}  // namespace registers
