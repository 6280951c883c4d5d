/*
 * Fills the bookings summary from the menu window frmMenuRiepilogo. Each time it is shown,
 * FormShow reads that menu's interval labels and plate text into the fields, before the base
 * FormShow runs. takes then accepts a booking only when its departure lies in that interval and
 * its plate matches.
 */
#include "registers/bookings/Riepilogo.h"

#include "core/Dates.h"
#include "core/Text.h"
#include "platform/Services.h"
#include "registers/bookings/BookingTables.h"
#include "storage/layouts/BookingLayout.h"
#include "ui/Windows.h"

#include <QLabel>

namespace registers {

namespace {

// Column positions are resolved once, at compile time, from the booking layout. takes reads
// records through them.
constexpr int kDataRit = storage::TSchedaPrenotazione.indexOf("DataRit");
constexpr int kTarga = storage::TSchedaPrenotazione.indexOf("Targa");

const QString kMenu = QStringLiteral("frmMenuRiepilogo");

// Reads the current text of a named control in the menu window, so the summary follows whatever
// the menu shows at that moment.
QString menuText(const char* control) { return ui::controlText(ui::window(kMenu), QString::fromLatin1(control)); }

}  // namespace

TfrmRiepilogo::TfrmRiepilogo(QWidget* owner)
    : BookingSummary(owner, QStringLiteral(" Riepilogo prenotazioni veicoli"), bookingSourceOf(kMenu), helpTitle(),
                     helpText())
{
    lblIntervallo_ = new QLabel(QStringLiteral("Riepilogo prenotazioni"), this);
    lblIntervallo_->setObjectName(QStringLiteral("lblIntervallo"));
    QFont font = lblIntervallo_->font();
    font.setBold(true);
    // Enlarges the heading by a fifth; for example, a 10-point font becomes 12-point.
    font.setPointSizeF(font.pointSizeF() * 1.2);
    lblIntervallo_->setFont(font);
    addAboveGrid(lblIntervallo_);
}

bool TfrmRiepilogo::FormShow()
{
    const QString from = core::platformTrim(menuText("lblDataInizio"));
    const QString to = core::platformTrim(menuText("lblDataFine"));
    lblIntervallo_->setText(QStringLiteral("Riepilogo prenotazioni dal ") + from + QStringLiteral(" al ") + to);
    // The year passed to the date parser comes from the platform clock's today, not from the menu.
    currentYear_ = platform::clock().today().year();
    // A label that fails to parse leaves an invalid QDate. takes then rejects every booking, so
    // the grid stays empty.
    start_ = core::parseDate(from, currentYear_).value_or(QDate());
    end_ = core::parseDate(to, currentYear_).value_or(QDate());
    plate_ = menuText("txtTipologia");
    return BookingSummary::FormShow();
}

bool TfrmRiepilogo::takes(const storage::RecordView& booking) const
{
    // A departure that is no date (a damaged record) lies in no interval.
    const std::optional<QDate> departure = core::parseDate(booking.text(kDataRit), currentYear_);
    // Both bounds are inclusive. With 01/03 to 31/03, a departure on 31/03 is kept and one on
    // 01/04 is dropped. If start comes after end, nothing passes.
    if (!departure || !start_.isValid() || !end_.isValid() || *departure < start_ || *departure > end_)
        return false;
    // A blank plate text keeps every plate. Otherwise the booking's plate must contain it under
    // the folded comparison, so "AB1" matches "XAB123".
    return core::isBlank(plate_) || core::containsFolded(booking.text(kTarga), plate_);
}

QString TfrmRiepilogo::helpTitle() { return QStringLiteral("Riepilogo disponibilità veicoli."); }

QString TfrmRiepilogo::helpText()
{
    return summaryHelpText(QStringLiteral(
        "Questa finestra di Corvesta 2.0 riepiloga le prenotazioni registrate per ciascun veicolo del parco auto in "
        "un intervallo di tempo e consente di esportarle in un foglio di lavoro di Microsoft Excel. Per ottenerla "
        "si indicano l'anno, la targa del veicolo, la data di inizio e quella di fine dell'intervallo e si preme il "
        "pulsante Visualizza riepilogo; lasciando in bianco il campo Targa si ottiene il riepilogo di tutti i "
        "veicoli del parco auto."));
}

}  // namespace registers
