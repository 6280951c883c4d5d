#pragma once
// " Riepilogo prenotazioni veicoli": the bookings of the year chosen in the
// bookings-in-a-period menu whose departure lies in its interval, for the
// plates that contain its plate text, in order of departure.
#include "registers/bookings/BookingSummary.h"

#include <QDate>

namespace registers {

class TfrmRiepilogo : public BookingSummary {
    Q_OBJECT
public:
    explicit TfrmRiepilogo(QWidget* owner);

    static QString helpTitle();
    static QString helpText();

protected:
    bool FormShow() override;
    bool takes(const storage::RecordView& booking) const override;

private:
    QLabel* lblIntervallo_;
    QDate start_;
    QDate end_;
    QString plate_;
    int currentYear_ = 0;
};

}  // namespace registers
