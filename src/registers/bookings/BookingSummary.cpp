/*
 * Implements the booking summaries on top of the export window. The base class fixes the size, the
 * columns, sorting on Codice Univoco and a filter that defers to the virtual takes. The year
 * summary decides takes from the booking editor's year and, for month and day spans, from the
 * month and day picked on a choice panel. For those two spans the grid stays hidden and unfilled
 * until Visualizza stores the choice and the fill finds records.
 */
#include "registers/bookings/BookingSummary.h"

#include "core/Text.h"
#include "registers/bookings/BookingTables.h"
#include "storage/layouts/BookingLayout.h"
#include "ui/DateLists.h"
#include "ui/FieldConventions.h"
#include "ui/Help.h"
#include "ui/PeriodChoice.h"
#include "ui/Windows.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>

namespace registers {

namespace {

// Field positions in the booking layout, resolved at compile time; takes reads the departure day,
// month and year through them.
constexpr int kGiornoRit = storage::TSchedaPrenotazione.indexOf("GiornoRit");
constexpr int kMeseRit = storage::TSchedaPrenotazione.indexOf("MeseRit");
constexpr int kAnnoRit = storage::TSchedaPrenotazione.indexOf("AnnoRit");

// The record's field, trimmed, with a-z lowered.
QString folded(const storage::RecordView& r, int field) { return core::lowerAZ(r.text(field)); }

}  // namespace

// Runs in the constructor's initialiser list, before the object is built, so self is only captured
// here. The filter can call the virtual takes only once a derived summary is fully constructed.
ui::ExportWindowDesign BookingSummary::makeDesign(BookingSummary* self, const QString& title, ui::ListSource source,
                                                  const QString& helpTitle, const QString& helpText)
{
    ui::ExportWindowDesign d;
    d.title = title;
    d.size = QSize(953, 620);
    d.source = std::move(source);
    d.sheet = bookingSummaryExport();
    // kCodiceUnivoco must match the column that bookingSummaryExport appends last.
    d.sortColumn = kCodiceUnivoco;
    d.helpTitle = helpTitle;
    d.helpText = helpText;
    // The filter asks the window, so the choice on screen counts at the time of the fill.
    d.filter = [self](const storage::RecordView& booking) { return self->takes(booking); };
    return d;
}

BookingSummary::BookingSummary(QWidget* owner, const QString& title, ui::ListSource source, const QString& helpTitle,
                               const QString& helpText)
    : ui::ExportWindow(owner, makeDesign(this, title, std::move(source), helpTitle, helpText))
{}

void BookingSummary::addAboveGrid(QWidget* widget)
{
    // Finds the grid by object name and treats the window's layout as a QVBoxLayout. The grid must
    // be in that layout: if it is missing, indexOf gives -1 and Qt appends the widget at the end
    // instead of above the grid.
    auto* grid = findChild<QTableView*>(QStringLiteral("grdRecords"));
    auto* column = static_cast<QVBoxLayout*>(layout());
    column->insertWidget(column->indexOf(grid), widget);
}

QString BookingSummary::summaryHelpText(const QString& opening)
{
    return opening +
           QStringLiteral(
               "\r\n\r\n"
               "Le prenotazioni sono elencate in ordine cronologico di partenza; per esportarle è sufficiente fare clic "
               "sull'icona Esporta: il file viene creato subito e viene aperto nel programma di fogli di calcolo "
               "rispondendo Sì alla domanda che segue.\r\n\r\n"
               "Il file ottenuto può quindi essere salvato in qualsiasi cartella e con qualsiasi nome.");
}

// ---- The summaries of the editor's year --------------------------------------------

namespace {

// Maps each span to its window title. The trailing empty return is reached only by a value outside
// the three enumerators.
QString spanTitle(YearBookingSummary::Span span)
{
    switch (span) {
    case YearBookingSummary::Span::Year: return QStringLiteral(" Riepilogo annuale prenotazioni veicoli");
    case YearBookingSummary::Span::Month: return QStringLiteral(" Riepilogo mensile prenotazioni veicoli");
    case YearBookingSummary::Span::Day: return QStringLiteral(" Riepilogo giornaliero prenotazioni veicoli");
    }
    return {};
}

}  // namespace

YearBookingSummary::YearBookingSummary(QWidget* owner, Span span)
    : BookingSummary(owner, spanTitle(span), bookingSource(), QStringLiteral("Riepilogo prenotazioni veicoli."),
                     summaryHelpText(QStringLiteral(
                         "Questa finestra di Corvesta 2.0 riepiloga le prenotazioni dei veicoli registrate per un "
                         "giorno, per un mese o per l'intero anno solare e consente di esportarle in un foglio di "
                         "lavoro di Microsoft Excel."))),
      span_(span)
{
    // The yearly summary has nothing to choose, so it gets no panel and its combo pointers stay
    // null.
    if (span_ != Span::Year)
        buildChoicePanel();
}

void YearBookingSummary::buildChoicePanel()
{
    ui::PeriodChoiceDesign design;
    design.panel = QStringLiteral("panAnno");
    design.card = QStringLiteral("shpAnno");
    design.cardWidth = 460;
    // The day span also gets the day list and a prompt that asks for it. The month span leaves
    // cboGiorno_ null, and FormShow and btnVisualizzaClick test for that.
    design.prompt = span_ == Span::Day
                        ? QStringLiteral("Selezionare un giorno e un mese dell'anno e premere Visualizza.")
                        : QStringLiteral("Selezionare un mese dell'anno e premere Visualizza.");
    design.day = span_ == Span::Day;
    const ui::PeriodChoice choice = ui::periodChoicePanel(this, design);
    panAnno_ = choice.panel;
    cboSelezione_ = choice.period;
    cboGiorno_ = choice.day;

    addAboveGrid(panAnno_);
    // The grid stays hidden until a choice is made, so an empty grid never stands in for an
    // unchosen month.
    findChild<QTableView*>(QStringLiteral("grdRecords"))->setVisible(false);

    auto* fields = new ui::FieldConventions(this);
    fields->hintLine(findChild<QLabel*>(QStringLiteral("panInfo")));
    fields->hint(QStringLiteral("icoGuida"), QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
    fields->hint(QStringLiteral("icoEsci"), QStringLiteral("Esci da questo ambiente di lavoro."));
    connect(choice.help, &QPushButton::clicked, this, &ExportWindow::cmdGuidaClick);
    connect(choice.exit, &QPushButton::clicked, this, &ExportWindow::cmdEsciClick);
    connect(choice.show, &QPushButton::clicked, this, &YearBookingSummary::btnVisualizzaClick);
}

bool YearBookingSummary::FormShow()
{
    // Re-read on every show, so a year changed in the booking editor takes effect without
    // rebuilding this window.
    year_ = core::platformTrim(
        ui::controlText(ui::window(QStringLiteral("frmPrenotazioni")), QStringLiteral("lblAnnoRit")));
    if (span_ == Span::Year)
        return BookingSummary::FormShow();
    // chosen_ is never reset. After the first Visualizza, later shows refill at once with the
    // month_ and day_ stored then, whatever the lists now show.
    if (!chosen_) {
        // The first month (and day) is proposed; the grid waits for the choice.
        cboSelezione_->setCurrentIndex(0);
        if (cboGiorno_)
            cboGiorno_->setCurrentIndex(0);
        return true;
    }
    return BookingSummary::FormShow();
}

void YearBookingSummary::btnVisualizzaClick()
{
    // Index 2 gives monthName(3), lowered to "marzo". The day is the day list's item at the same
    // index; an index outside that list, such as -1, gives an empty string.
    month_ = core::lowerAZ(ui::monthName(cboSelezione_->currentIndex() + 1));
    day_ = cboGiorno_ ? ui::dayItems().value(cboGiorno_->currentIndex()) : QString();
    chosen_ = true;
    // If the fill fails or the file is empty, the panel stays up for another try, although chosen_
    // is already set.
    if (!fillAndReport() || !archiveHadRecords())
        return;
    panAnno_->setVisible(false);
    findChild<QTableView*>(QStringLiteral("grdRecords"))->setVisible(true);
}

bool YearBookingSummary::takes(const storage::RecordView& booking) const
{
    switch (span_) {
    // The year span compares the folded year field. The month and day spans compare the folded
    // month and day, but compare the year field's text exactly as read.
    case Span::Year: return folded(booking, kAnnoRit) == year_;
    case Span::Month: return folded(booking, kMeseRit) == month_ && booking.text(kAnnoRit) == year_;
    case Span::Day:
        return folded(booking, kGiornoRit) == day_ && folded(booking, kMeseRit) == month_ &&
               booking.text(kAnnoRit) == year_;
    }
    return false;
}

}  // namespace registers
