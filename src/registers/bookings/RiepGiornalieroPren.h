#pragma once
// " Riepilogo giornaliero prenotazioni veicoli": the bookings departing on the day chosen on its panel,
// in order of departure.
#include "registers/bookings/BookingSummary.h"

namespace registers {

class TfrmRiepGiornalieroPren : public YearBookingSummary {
    Q_OBJECT
public:
    explicit TfrmRiepGiornalieroPren(QWidget* owner) : YearBookingSummary(owner, Span::Day) {}
};

}  // namespace registers
