/*
 * Builds the monthly, quarterly and yearly invoice summaries as one dialog whose Span picks the
 * title, the prompt, the type line and whether there is a period choice panel. The yearly summary
 * fills its list each time the program shows it; the other two show the choice first, fill on
 * Visualizza, and then swap the choice for the list. fill() reads the archive in parts at once and
 * merges their lines and amounts in file order into the list and four totals, stopping at the
 * first amount that is no number or cannot be added. updatePrintout() copies the type line and
 * totals into the printout after construction and after every fill.
 */
#include "documents/invoices/RiepiloghiFatture.h"

#include "core/Numbers.h"
#include "core/Text.h"
#include "documents/invoices/Fatture.h"
#include "documents/invoices/InvoicePeriods.h"
#include "documents/output/DocumentLists.h"
#include "ui/Builders.h"
#include "ui/DateLists.h"
#include "ui/Help.h"
#include "ui/ListWindow.h"
#include "ui/Messages.h"
#include "ui/PeriodChoice.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <vector>

namespace documents {

namespace {

using Span = InvoiceSummary::Span;

// The four quarter names, built once. Month m falls in item (m - 1) / 3, so months 10 to 12 give
// item 3; the quarterly choice panel lists these same texts.
const QStringList& quarterItems()
{
    static const QStringList items = {
        QStringLiteral("GENNAIO, FEBBRAIO, MARZO"), QStringLiteral("APRILE, MAGGIO, GIUGNO"),
        QStringLiteral("LUGLIO, AGOSTO, SETTEMBRE"), QStringLiteral("OTTOBRE, NOVEMBRE, DICEMBRE")};
    return items;
}

struct SpanDesign {
    QString title;
    QString prompt;      // of the choice panel
    QString typeLead;    // the type line before the period and year
    QString designType;  // the type line until a dated invoice is read
};

SpanDesign spanDesign(Span span)
{
    switch (span) {
    case Span::Year:
        return {QStringLiteral(" Corvesta 2.0 - Riepilogo annuale fatture emesse"),
                {},
                QStringLiteral("Fatture emesse nell'anno "),
                QStringLiteral("Fatture emesse nell'anno solare.")};
    case Span::Month:
        return {QStringLiteral(" Corvesta 2.0 - Riepilogo mensile fatture emesse"),
                QStringLiteral("Selezionare un mese dell'anno e premere Visualizza."),
                QStringLiteral("Fatture emesse nel mese di "), QStringLiteral("Fatture emesse nel mese.")};
    case Span::Quarter:
        return {QStringLiteral(" Corvesta 2.0 - Riepilogo trimestrale fatture emesse"),
                QStringLiteral("Selezionare un trimestre dell'anno e premere Visualizza."),
                QStringLiteral("Fatture emesse nel trimestre di "), QStringLiteral("Fatture emesse nel trimestre.")};
    }
    return {};
}

// The period of a month (1 to 12) as the choice names it in lower case
// ("marzo", or "gennaio, febbraio, marzo").
QString periodOf(Span span, int month)
{
    // Quarterly month 5 gives (5 - 1) / 3 = 1, which picks "APRILE, MAGGIO, GIUGNO"; that is
    // lowered to "aprile, maggio, giugno" so fill() can compare it with the lowered choice.
    return core::lowerAZ(span == Span::Quarter ? quarterItems()[(month - 1) / 3] : ui::monthName(month));
}

// The four sums: their labels, captions and the fields they add up.
struct Total {
    const char* label;
    const char* caption;
    const char* field;
};
// Row i matches totals_[i], sums[i] and fields[i] in fill(), so the order must stay as it is. Each
// label name begins with "lbl", which buildResultPanel swaps for "tit" to name the label's caption
// ("lblTotImponibile" gives "titTotImponibile").
constexpr Total kTotals[] = {
    {"lblTotImponibile", "Imponibile:", "TotImponibile"},
    {"lblTotImposta", "Imposta:", "TotImposta"},
    {"lblTotEsente", "Esente:", "TotEsente"},
    {"lblTotale", "TOTALE:", "TotFattura"},
};

// What a total shows until an amount is added to it; fill() resets all four totals to it.
const QString kZero = QStringLiteral("0,00");

ui::ListDesign listDesign()
{
    ui::ListDesign design;
    design.line = &documentLine(invoiceKind());
    design.sorted = false;
    design.pointSize = 12;
    design.emptyFindKind = platform::MessageKind::Information;
    design.recall = false;
    design.printCaption = "Stampa riepilogo";
    design.closeName = "btnEsci";
    design.closeCaption = "Esci";
    return design;
}

QLabel* addLabel(QWidget* parent, QBoxLayout* into, const char* name, const QString& text, bool bold = false)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    into->addWidget(label);
    return label;
}

}  // namespace

// The layout is made before the panels, because both panels add themselves to layout(). The yearly
// summary builds no choice panel, so its cboSelezione_, panSelezione_ and lblAnno_ stay null.
// updatePrintout() gives the printout a title and zero totals before any fill.
InvoiceSummary::InvoiceSummary(QWidget* owner, Span span) : ui::FixedDialog(owner, ui::Frame::Maximised), span_(span)
{
    setWindowTitle(spanDesign(span_).title);
    new QVBoxLayout(this);
    if (span_ != Span::Year)
        buildChoicePanel();
    buildResultPanel();
    updatePrintout();
    // Closing empties the list.
    connect(this, &QDialog::finished, this, [this] { elenco_->model().clear(); });
}

void InvoiceSummary::buildChoicePanel()
{
    ui::PeriodChoiceDesign design;
    design.panel = QStringLiteral("panSelezione");
    design.card = QStringLiteral("shpSelezione");
    design.cardWidth = 520;
    design.prompt = spanDesign(span_).prompt;
    if (span_ == Span::Quarter)
        design.periods = quarterItems();
    design.year = QStringLiteral("ANNO");
    const ui::PeriodChoice choice = ui::periodChoicePanel(this, design);
    panSelezione_ = choice.panel;
    cboSelezione_ = choice.period;
    lblAnno_ = choice.year;
    layout()->addWidget(panSelezione_);

    connect(choice.help, &QPushButton::clicked, this, &InvoiceSummary::imgGuidaClick);
    connect(choice.exit, &QPushButton::clicked, this, &ui::FixedDialog::chiudi);
    connect(choice.show, &QPushButton::clicked, this, &InvoiceSummary::btnVisualizzaClick);
}

// The list window is the result panel. A heading row (type line and help button) goes above its
// contents, and the count and totals row goes right below its records list. For month and quarter
// it stays hidden until a fill completes.
void InvoiceSummary::buildResultPanel()
{
    elenco_ = new ui::FinestraElenco(this, listDesign());
    auto* body = static_cast<QVBoxLayout*>(elenco_->layout());

    auto* heading = new QHBoxLayout;
    addLabel(elenco_, heading, "lblTipologia", QStringLiteral("Tipologia riepilogo:"));
    titTipologia_ = addLabel(elenco_, heading, "titTipologia", spanDesign(span_).designType, true);
    heading->addStretch(1);
    QPushButton* imgGuida =
        ui::commandButton(elenco_, QStringLiteral("imgGuida"), QStringLiteral("Guida"), ui::Picture::Help);
    heading->addWidget(imgGuida);
    body->insertLayout(0, heading);

    auto* sums = new QHBoxLayout;
    panInfo_ = addLabel(elenco_, sums, "panInfo", QStringLiteral("Il presente riepilogo contiene 0 fatture."), true);
    panInfo_->setStyleSheet(QStringLiteral("color: darkcyan;"));
    sums->addStretch(1);
    for (std::size_t i = 0; i < totals_.size(); ++i) {
        const Total& t = kTotals[i];
        addLabel(elenco_, sums, (QByteArray("tit") + QByteArray(t.label).mid(3)).constData(),
                 QString::fromLatin1(t.caption));
        totals_[i] = addLabel(elenco_, sums, t.label, kZero, true);
        totals_[i]->setMinimumWidth(110);
    }
    body->insertLayout(body->indexOf(elenco_->lstRecords()) + 1, sums);

    layout()->addWidget(elenco_);
    elenco_->setVisible(span_ == Span::Year);

    connect(imgGuida, &QPushButton::clicked, this, &InvoiceSummary::imgGuidaClick);
    connect(elenco_, &ui::FinestraElenco::closeRequested, this, &ui::FixedDialog::chiudi);
}

void InvoiceSummary::showEvent(QShowEvent* event)
{
    ui::FixedDialog::showEvent(event);
    // Only a show the program asks for refills the list; a spontaneous show from the window system
    // keeps the list as it is.
    if (event->spontaneous())
        return;
    if (span_ == Span::Year) {
        fill();
        elenco_->txtTrova()->setFocus();
    } else {
        // The first month or quarter is proposed; the list waits for Visualizza.
        cboSelezione_->setCurrentIndex(0);
    }
}

QString InvoiceSummary::year() const
{
    // The yearly summary takes the year from the invoice editor window (found by
    // invoiceKind().variable), so it follows the archive open there; the others read this dialog's
    // own lblAnno. The year is trimmed so it can be compared by DatePieces::yearIs, whose pieces
    // are trimmed.
    const QWidget* source = span_ == Span::Year ? ui::window(invoiceKind().variable) : this;
    return core::platformTrim(ui::controlText(source, QStringLiteral("lblAnno")));
}

void InvoiceSummary::btnVisualizzaClick()
{
    // When a fill fails, the choice panel stays and the list stays hidden, so another period can
    // be tried.
    if (!fill())
        return;
    panSelezione_->setVisible(false);
    elenco_->setVisible(true);
    elenco_->txtTrova()->setFocus();
}

bool InvoiceSummary::fill()
{
    elenco_->resetQuickFind();
    for (QLabel* total : totals_)
        total->setText(kZero);

    const SpanDesign design = spanDesign(span_);
    const QString year = this->year();
    // Lowered and trimmed like periodOf's result. It is empty for the yearly span, which has no
    // combo box.
    const QString chosen = cboSelezione_ ? core::lowerAZ(core::platformTrim(cboSelezione_->currentText())) : QString();
    const ui::RigaRiepilogo& line = *elenco_->design().line;
    const storage::Layout layout = line.layout();
    const int date = layout.requireIndex("Data");
    std::array<int, 4> fields{};
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i] = layout.requireIndex(kTotals[i].field);

    // The sums are kept aside while the archive is read; the labels show them
    // afterwards, as far as they got (a label whose amount was never added
    // keeps its "0,00").
    std::array<double, 4> sums{};
    std::array<bool, 4> added{};
    // For a month this is design.typeLead, the chosen "marzo", a blank and the year; for the year
    // it is the lead and the year only.
    const QString typeLine = span_ == Span::Year ? design.typeLead + year : design.typeLead + chosen + u' ' + year;
    // The months of the chosen period; a date whose month piece is no month
    // ("3/", "13") belongs to the period only when the piece itself is its name.
    std::array<bool, 13> chosenMonths{};
    // Quarterly with chosen "aprile, maggio, giugno" sets months 4, 5 and 6 true and the rest
    // false; yearly sets all twelve true. Index 0 is never used.
    for (int m = 1; m <= 12; ++m)
        chosenMonths[static_cast<std::size_t>(m)] = span_ == Span::Year || periodOf(span_, m) == chosen;
    const auto inPeriod = [&](const DatePieces& pieces) {
        const int m = pieces.monthNumber();
        return m > 0 ? chosenMonths[static_cast<std::size_t>(m)] : span_ == Span::Year || pieces.month() == chosen;
    };
    // A large archive is read by parts at once. Each part keeps its lines and
    // every amount it reads in file order, and stops at its first invoice with
    // an amount that is no number; the parts are then taken in order up to
    // the first that stopped, and the amounts added up in file order, as one
    // reading front to end would have (the same sums to the last bit). An
    // amount that would carry its sum beyond a double stops the adding there
    // too: the lines after its invoice's are dropped.
    struct Part {
        // One part of the scan: its listed lines, its amounts (four per listed invoice, except a
        // last invoice whose amount failed), whether it met any dated invoice, and the warning of
        // the invoice it stopped at.
        ui::SummaryLines lines;
        core::LargeVector<double> amounts;  // the four amounts of each invoice in turn
        bool dated = false;
        QString invalid;
    };
    std::vector<Part> parts;
    const ui::ListSource source = documentSource(invoiceKind());
    // The first callback gets the number of parts and the record count, and sizes each part. The
    // second gets a part index, the record's file position and the record; returning false ends
    // that part's reading.
    const storage::FileStatus status = ui::scanSourceShared(
        source,
        [&](int count, qint64 records) {
            for (int p = 0; p < count; ++p) {
                parts.push_back({elenco_->newLines(), {}, false, {}});
                // Each part reserves an even share plus one: 1000 records in 4 parts reserves 251
                // lines and 1004 amounts per part.
                parts.back().lines.reserve(records / count + 1, line);
                parts.back().amounts.reserve(static_cast<std::size_t>(records / count + 1) * fields.size());
            }
        },
        [&](int p, qint64 position, const storage::RecordView& invoice) {
            Part& part = parts[static_cast<std::size_t>(p)];
            const QByteArrayView stored = invoice.bytes(date);
            // An undated invoice is skipped before dated is set, so an archive with no dates at
            // all keeps the design type line.
            if (stored.isEmpty())
                return true;
            part.dated = true;
            const DatePieces pieces(stored);
            if (!pieces.yearIs(year) || !inPeriod(pieces))
                return true;
            // The line is added before its amounts are checked, so an invoice whose amount is no
            // number is still listed, as its part's last line.
            part.lines.add(line, invoice, position);
            for (std::size_t i = 0; i < fields.size(); ++i) {
                const std::optional<double> amount = storedAmount(invoice, fields[i]);
                if (!amount) {
                    part.invalid = invalidAmountText(invoice);
                    // The fields of this invoice before the failing one are already pushed. So the
                    // amounts may end short of a multiple of four, and those fields are still
                    // added to their sums.
                    return false;
                }
                part.amounts.push_back(*amount);
            }
            return true;
        });
    bool dated = false;
    QString invalid;
    storage::FileStatus reread;
    std::vector<ui::SummaryLines> lines;
    for (Part& part : parts) {
        dated = dated || part.dated;
        for (std::size_t k = 0; k < part.amounts.size() && invalid.isEmpty(); ++k) {
            // k % 4 picks the total and k / 4 picks the invoice within the part: k = 6 is the
            // third amount (exempt) of the part's second invoice.
            if (addAmount(sums[k % sums.size()], part.amounts[k])) {
                added[k % sums.size()] = true;
                continue;
            }
            // Too large to add up: its invoice is the last listed, and the
            // warning names it (read again, as the part kept only its line).
            const int last = static_cast<int>(k / sums.size());
            while (part.lines.count() > last + 1)
                part.lines.remove(part.lines.count() - 1);
            storage::Record invoice(source.layout);
            reread = ui::withSourceFile(
                source, [&](const storage::RecordFile& file) { return file.read(part.lines.position(last), invoice); });
            invalid = invalidAmountText(invoice.view());
        }
        lines.push_back(std::move(part.lines));
        // An overflow warning takes the place of the part's own warning; otherwise the part's
        // invalid amount, if any, ends the merge.
        if (invalid.isEmpty())
            invalid = part.invalid;
        if (!invalid.isEmpty())
            break;
    }
    if (dated)
        titTipologia_->setText(typeLine);
    // added tells a total that got an amount, even a zero, from one that never did, which keeps
    // "0,00".
    for (std::size_t i = 0; i < totals_.size(); ++i)
        if (added[i])
            totals_[i]->setText(core::formatGeneral(sums[i]));
    elenco_->setLines(ui::SummaryLines::joined(std::move(lines)));

    // Only a complete fill rounds each total to four decimals, writes it as "€ " followed by the
    // normalised text, and updates the count. An incomplete fill leaves the plain sums and the
    // previous count on screen.
    const bool complete = status.ok() && reread.ok() && invalid.isEmpty();
    if (complete) {
        for (QLabel* total : totals_) {
            const double rounded = core::Rounder(core::parseNumber(total->text()).value_or(0), 4);
            total->setText(QStringLiteral("€ ") +
                           core::platformTrim(core::NormalizzaImporto(core::formatGeneral(rounded))));
        }
        panInfo_->setText(QStringLiteral("Il presente riepilogo contiene %1 fatture.").arg(elenco_->model().count()));
    }
    updatePrintout();
    // Only one message is shown: an archive failure, of the scan or of the re-read, is reported in
    // place of an invalid amount.
    if (!status || !reread)
        platform::plain(this, ui::archiveAccessText(!status ? status : reread, source.resolve()));
    else if (!invalid.isEmpty())
        platform::warning(this, invalid);
    return complete;
}

void InvoiceSummary::updatePrintout()
{
    elenco_->setReportTitle(QStringLiteral("Tipologia riepilogo: ") + core::platformTrim(titTipologia_->text()));
    // The trailer is 26 dashes, then for each of the four totals its caption padded to 14
    // characters ("Imponibile:" gets three blanks) followed by that total's text.
    QStringList trailer{QString(26, u'-')};
    for (std::size_t i = 0; i < totals_.size(); ++i)
        trailer << QString::fromLatin1(kTotals[i].caption).leftJustified(14) + core::platformTrim(totals_[i]->text());
    elenco_->setPrintTrailer(trailer);
}

void InvoiceSummary::imgGuidaClick() { ui::GuidaContestuale(this, summaryHelpTitle(), summaryHelpText()); }

QString summaryHelpTitle() { return QStringLiteral("Riepilogo fatture emesse."); }

QString summaryHelpText()
{
    const QStringList paragraphs = {
        QStringLiteral("Corvesta 2.0 riepiloga le fatture emesse nell'anno dell'archivio aperto nella schermata "
                       "delle fatture: i pulsanti Riep. mensile, Riep. trimestrale e Riep. annuale aprono il "
                       "riepilogo di un mese, di un trimestre o dell'intero anno solare."),
        QStringLiteral("Nel riepilogo mensile e in quello trimestrale si sceglie dall'elenco il mese o il trimestre "
                       "desiderato e si preme il pulsante Visualizza; il riepilogo annuale compare subito."),
        QStringLiteral("Il riepilogo elenca le fatture del periodo nell'ordine in cui sono state archiviate e ne "
                       "riporta i totali: l'imponibile, l'imposta, gli importi esenti da IVA e il totale degli "
                       "incassi lordi. Sono comprese soltanto le fatture la cui data è indicata nel formato "
                       "gg/mm/aaaa."),
        QStringLiteral("Per trovare nell'elenco le fatture di un Cliente, immettere una o più parole del suo nome o "
                       "della ragione sociale e premere il pulsante Trova; premendolo di nuovo si passa alla "
                       "fattura successiva che contiene le stesse parole."),
        QStringLiteral("Il pulsante Stampa riepilogo stampa l'elenco delle fatture seguito dai totali."),
    };
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

}  // namespace documents
