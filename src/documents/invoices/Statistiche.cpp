/*
 * Asks for a year, opens that year's invoice archive, adds up each invoice's total by the month of
 * its date, and shows the twelve sums, rounded to whole euros, as a bar or pie chart that can be
 * printed. Two panels take turns: the year panel until a year is opened, then the chart panel.
 * Every show the program makes returns to the year panel. lblFile_ carries the chosen archive's
 * path to the scan's source, and twelve hidden labels carry the monthly sums from addUpMonths() to
 * btnApriClick(), which rounds and plots them.
 */
#include "documents/invoices/Statistiche.h"

#include "core/Format.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "documents/invoices/IncomeChart.h"
#include "documents/invoices/InvoicePeriods.h"
#include "platform/Services.h"
#include "storage/YearlyArchive.h"
#include "storage/layouts/DocumentLayout.h"
#include "ui/Builders.h"
#include "ui/CopiesRequest.h"
#include "ui/DirectPrinting.h"
#include "ui/FieldConventions.h"
#include "ui/Help.h"
#include "ui/ListSource.h"
#include "ui/ListWindow.h"
#include "ui/Messages.h"
#include "ui/ReportOutput.h"
#include "ui/YearChooser.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace documents {

namespace {

// Also the object name that the stylesheet's "#frmStatistiche" selector matches.
const QString kVariable = QStringLiteral("frmStatistiche");

// The chart starts as orthogonal 3D bars, the same settings btnBarreClick() restores; the colours
// are fully opaque ARGB values.
ChartLook chartLook()
{
    ChartLook look;
    look.title = QStringLiteral("Statistiche incassi annuali");
    look.titleColour = QColor::fromRgba(0xFFD04498);
    look.foot = QStringLiteral("Tutti gli importi sono arrotondati all'euro");
    look.footColour = QColor::fromRgba(0xFF7294F9);
    look.legendTitle = QStringLiteral("Incassi:");
    look.type = SeriesType::Bar;
    look.view3D = true;
    look.orthogonal = true;
    return look;
}

}  // namespace

TfrmStatistiche::TfrmStatistiche(QWidget* parent) : ui::LongLivedWindow(parent), fields_(new ui::FieldConventions(this))
{
    // FormCreate: the program's number and date format.
    core::applyProgramFormat();
    setObjectName(kVariable);
    setWindowTitle(QStringLiteral(" Corvesta 2.0 - Statistiche fatture emesse"));
    ui::setFrame(this, ui::Frame::Maximised);
    resize(1016, 713);
    setStyleSheet(QStringLiteral(
        "#frmStatistiche { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #EAF1F8, stop:1 #C9D9EA); }"
        "#shpAnno { background: white; border-radius: 10px; }"));
    auto* layout = new QVBoxLayout(this);
    // Both panels are built before the hints and buttons are wired, because those find their
    // widgets by object name. The chart panel starts hidden.
    buildYearPanel();
    buildChartPanel();
    layout->addWidget(panAvvio_, 1);
    layout->addWidget(panContainer_, 1);
    panContainer_->setVisible(false);

    fields_->hintLine(findChild<QLabel*>(QStringLiteral("panInfo")));
    fields_->hint(QStringLiteral("btnBarre"),
                  QStringLiteral("Visualizza le statistiche degli incassi sotto forma di grafico a barre "
                                 "tridimensionali."));
    fields_->hint(QStringLiteral("btnTorta"),
                  QStringLiteral("Visualizza le statistiche degli incassi sotto forma di grafico a torta "
                                 "tridimensionale."));
    fields_->hint(QStringLiteral("btnStampa"), QStringLiteral("Stampa il grafico corrente."));
    fields_->hint(QStringLiteral("btnEsci"), QStringLiteral("Esci da questo ambiente di lavoro."));
    fields_->hint(QStringLiteral("cmdGuida"),
                  QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
    // The hint backgrounds are the window, the chart panel, the chart and its heading picture.
    for (QWidget* background : {static_cast<QWidget*>(this), panContainer_, static_cast<QWidget*>(chart_),
                                findChild<QWidget*>(QStringLiteral("imgStatistiche"))})
        fields_->hintBackground(background);

    // btnEsci and imgEsci share btnEsciClick, and imgGuida and cmdGuida share the help.
    ui::connectButtons(this, {
                                 {"btnApri", &TfrmStatistiche::btnApriClick},
                                 {"btnBarre", &TfrmStatistiche::btnBarreClick},
                                 {"btnTorta", &TfrmStatistiche::btnTortaClick},
                                 {"btnStampa", &TfrmStatistiche::btnStampaClick},
                                 {"btnEsci", &TfrmStatistiche::btnEsciClick},
                                 {"imgEsci", &TfrmStatistiche::btnEsciClick},
                                 {"imgGuida", &TfrmStatistiche::imgGuidaClick},
                                 {"cmdGuida", &TfrmStatistiche::imgGuidaClick},
                             });
}

// Widgets are parented to the card that centredCard makes, found as the column's parent widget.
// Besides the year field, the Apri button and the help and exit pictures, it adds a hidden
// lblFile_ for the archive path. It also adds one hidden label per chart month, starting at "0",
// which addUpMonths() and btnApriClick() find by name.
void TfrmStatistiche::buildYearPanel()
{
    panAvvio_ = new QWidget(this);
    panAvvio_->setObjectName(QStringLiteral("panAvvio"));
    QVBoxLayout* column = ui::centredCard(panAvvio_, QStringLiteral("shpAnno"), 460);
    QWidget* card = column->parentWidget();

    auto* head = new QHBoxLayout;
    auto* picture = new QLabel(card);
    picture->setObjectName(QStringLiteral("imgAnno"));
    picture->setPixmap(ui::picturePixmap(ui::Picture::Calendar, QSize(56, 56), QColor(0xB5, 0x47, 0x2F)));
    head->addWidget(picture, 0, Qt::AlignTop);
    QLabel* prompt = new QLabel(QStringLiteral("Indicare l'anno solare e premere Apri."), card);
    prompt->setObjectName(QStringLiteral("lblApri"));
    prompt->setWordWrap(true);
    prompt->setFont(QFont(QStringLiteral("Verdana"), 10));
    head->addWidget(prompt, 1);
    column->addLayout(head);

    auto* yearRow = new QHBoxLayout;
    yearRow->addStretch(1);
    txtAnno_ = new QLineEdit(card);
    txtAnno_->setObjectName(QStringLiteral("txtAnno"));
    txtAnno_->setFont(ui::criterionFont());
    txtAnno_->setAlignment(Qt::AlignCenter);
    txtAnno_->setFixedWidth(90);
    yearRow->addWidget(txtAnno_);
    QPushButton* btnApri = ui::listButton(card, "btnApri", QStringLiteral("Apri"));
    yearRow->addWidget(btnApri);
    yearRow->addStretch(1);
    column->addLayout(yearRow);

    auto* images = new QHBoxLayout;
    images->addStretch(1);
    images->addWidget(new ui::PictureButton(card, QStringLiteral("imgGuida"), ui::Picture::Help,
                                            QColor(0x2E, 0x75, 0xB6), QSize(76, 62),
                                            ui::PictureButton::Shape::Captioned, QStringLiteral("Guida")));
    images->addWidget(new ui::PictureButton(card, QStringLiteral("imgEsci"), ui::Picture::Power,
                                            QColor(0xC6, 0x28, 0x28), QSize(76, 62),
                                            ui::PictureButton::Shape::Captioned, QStringLiteral("Esci")));
    column->addLayout(images);

    lblFile_ = ui::addHiddenLabel(card, QStringLiteral("lblFile"));
    for (const ChartMonth& month : kChartMonths)
        ui::addHiddenLabel(card, QLatin1String(month.sumLabel), QStringLiteral("0"));

    ui::setupYearField(*fields_, txtAnno_, btnApri);
    fields_->highlight({txtAnno_->objectName()});
}

// Builds the heading picture and texts, the chart taking all spare height (stretch 1), the four
// command buttons with the help button pushed right, and a hint line.
void TfrmStatistiche::buildChartPanel()
{
    panContainer_ = new QWidget(this);
    panContainer_->setObjectName(QStringLiteral("panContainer"));
    auto* column = new QVBoxLayout(panContainer_);

    auto* head = new QHBoxLayout;
    auto* picture = new QLabel(panContainer_);
    picture->setObjectName(QStringLiteral("imgStatistiche"));
    picture->setPixmap(ui::picturePixmap(ui::Picture::Euro, QSize(48, 48), QColor(0xB5, 0x47, 0x2F)));
    head->addWidget(picture, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    lblTitolo_ =
        new QLabel(QStringLiteral("Rappresentazione grafica delle fatture emesse nell'anno solare."), panContainer_);
    lblTitolo_->setObjectName(QStringLiteral("lblTitolo"));
    QFont titleFont(QStringLiteral("Verdana"), 12);
    titleFont.setBold(true);
    lblTitolo_->setFont(titleFont);
    texts->addWidget(lblTitolo_);
    ui::addListText(panContainer_, texts, "lblRigo01",
                    QStringLiteral("Il presente grafico statistico mostra gli incassi al lordo dell'IVA relativi a "
                                   "ciascun mese dell'anno in base alle fatture emesse."));
    ui::addListText(panContainer_, texts, "lblRigo02",
                    QStringLiteral("Servirsi dei pulsanti in calce per visualizzare il tipo di grafico desiderato e "
                                   "per mandarlo in stampa."));
    head->addLayout(texts, 1);
    column->addLayout(head);

    chart_ = new IncomeChart(panContainer_, chartLook());
    column->addWidget(chart_, 1);

    auto* commands = new QHBoxLayout;
    const struct {
        const char* name;
        const char* caption;
        ui::Picture picture;
    } buttons[] = {
        {"btnTorta", "Visualizza grafico a torta", ui::Picture::None},
        {"btnBarre", "Visualizza grafico a barre", ui::Picture::None},
        {"btnStampa", "Stampa grafico", ui::Picture::Print},
        {"btnEsci", "Esci", ui::Picture::Exit},
    };
    // The bar and pie buttons have no picture; all four buttons are 196 by 32.
    for (const auto& b : buttons)
        commands->addWidget(ui::commandButton(panContainer_, QLatin1String(b.name), QString::fromUtf8(b.caption),
                                              b.picture, QSize(196, 32)));
    commands->addStretch(1);
    commands->addWidget(ui::commandButton(panContainer_, QStringLiteral("cmdGuida"), QStringLiteral("Guida"),
                                          ui::Picture::Help, QSize(110, 32)));
    column->addLayout(commands);
    column->addWidget(ui::hintLine(panContainer_, QStringLiteral("Grafico statistico delle vendite annuali.")));
}

void TfrmStatistiche::showEvent(QShowEvent* event)
{
    ui::LongLivedWindow::showEvent(event);
    // Only a show the program asks for resets the window; a spontaneous show keeps the chart on
    // screen.
    if (!event->spontaneous())
        FormShow();
}

void TfrmStatistiche::FormShow()
{
    // Every showing starts from the year; the type of chart stays as chosen.
    txtAnno_->setText(ui::currentYearText());
    txtAnno_->setFocus();
    // The last year's points are cleared, and the year panel comes back in place of the chart.
    chart_->clear();
    panAvvio_->setVisible(true);
    panContainer_->setVisible(false);
}

void TfrmStatistiche::FormClose() { ui::NavigazioneFinestre(this, QStringLiteral("frmAvvio")); }

void TfrmStatistiche::btnApriClick()
{
    const std::optional<ui::ArchivioAnnuale> archive =
        ui::SceltaAnnoArchivio(this, txtAnno_, storage::kInvoicesExtension);
    // Nothing changes when no archive is chosen.
    if (!archive)
        return;
    const QString year = core::platformTrim(archive->year);
    // Set before addUpMonths(), whose source reads the path from this label at scan time. The
    // title takes the year even when the adding fails.
    lblFile_->setText(archive->path);
    lblTitolo_->setText(QStringLiteral("Rappresentazione grafica delle fatture emesse nell'anno ") + year +
                        QStringLiteral("."));
    // On failure the year panel stays, and the hidden labels keep the sums reached so far.
    if (!addUpMonths(year))
        return;

    // Whole euros, then the twelve points in month order.
    chart_->clear();
    for (const ChartMonth& month : kChartMonths) {
        auto* sum = findChild<QLabel*>(QLatin1String(month.sumLabel));
        // Each sum is read back from its label, rounded to zero decimals, written back so the
        // label and the chart agree, and plotted with the month's label and colour.
        const double value = core::Rounder(core::parseNumber(sum->text()).value_or(0), 0);
        sum->setText(core::formatGeneral(value));
        chart_->addPoint(value, QString::fromLatin1(month.label), QColor::fromRgba(month.colour));
    }
    panAvvio_->setVisible(false);
    panContainer_->setVisible(true);
}

bool TfrmStatistiche::addUpMonths(const QString& year)
{
    // labels[m] and sums[m] belong to the month whose monthNumber() is m + 1, so kChartMonths must
    // list the months in order. Every label is reset to "0" first.
    std::array<QLabel*, 12> labels{};
    for (std::size_t m = 0; m < labels.size(); ++m) {
        labels[m] = findChild<QLabel*>(QLatin1String(kChartMonths[m].sumLabel));
        labels[m]->setText(QStringLiteral("0"));
    }
    // The sums are kept aside while the archive is read; the labels show them
    // afterwards, as far as they got (a month nothing was added to keeps "0").
    std::array<double, 12> sums{};
    std::array<bool, 12> added{};
    // The path is taken, trimmed, from lblFile_ when the scan resolves the source.
    const ui::ListSource source{storage::TSchedaDocumento, {}, [this] { return core::platformTrim(lblFile_->text()); }};
    const int date = storage::TSchedaDocumento.indexOf("Data");
    const int total = storage::TSchedaDocumento.indexOf("TotFattura");
    QString invalid;
    const storage::FileStatus status = ui::scanSource(source, [&](qint64, const storage::RecordView& invoice) {
        // An empty date, or one whose month piece is not "01" to "12", gives month 0 and is
        // skipped. The year is compared with the trimmed year of the archive choice.
        const DatePieces pieces(invoice.bytes(date));
        const int month = pieces.monthNumber();
        if (month == 0 || !pieces.yearIs(year))
            return true;
        const auto m = static_cast<std::size_t>(month - 1);
        const std::optional<double> amount = storedAmount(invoice, total);
        // An amount that is no number, or one that would carry the month's sum beyond a double,
        // stops the scan at this invoice. The sums keep what was added before it.
        if (!amount || !addAmount(sums[m], *amount)) {
            invalid = invalidAmountText(invoice);
            return false;
        }
        added[m] = true;
        return true;
    });
    // Only months that got an amount change; the rest keep "0".
    for (std::size_t m = 0; m < labels.size(); ++m)
        if (added[m])
            labels[m]->setText(core::formatGeneral(sums[m]));
    // An archive failure is reported in place of any invalid amount. Either way the partial sums
    // stay in the labels, and false keeps the chart hidden.
    if (!status) {
        platform::plain(this, ui::archiveAccessText(status, source.resolve()));
        return false;
    }
    if (!invalid.isEmpty()) {
        platform::warning(this, invalid);
        return false;
    }
    return true;
}

void TfrmStatistiche::btnBarreClick()
{
    // Bar and pie both keep the 3D orthogonal view that chartLook() sets.
    chart_->changeSeriesType(SeriesType::Bar);
    chart_->setView3D(true);
    chart_->setOrthogonal(true);
}

void TfrmStatistiche::btnTortaClick()
{
    chart_->changeSeriesType(SeriesType::Pie);
    chart_->setView3D(true);
    chart_->setOrthogonal(true);
}

void TfrmStatistiche::btnStampaClick()
{
    // RichiestaCopie gives nothing when the print is declined. Otherwise the painting runs on a
    // landscape job, and the lambda returns false when the painter cannot begin, else the result
    // of end().
    const std::optional<platform::PrintChoice> choice = ui::RichiestaCopie(
        this, QStringLiteral("Si vuole stampare il presente grafico statistico?"), chart_->look().title);
    if (!choice)
        return;
    ui::printChosen(this, *choice, chart_->look().title, QPageLayout::Landscape, [this](QPagedPaintDevice& job) {
        QPainter painter;
        if (!painter.begin(&job))
            return false;
        // The chart fills the page inside a margin of a twentieth of its width.
        const double margin = job.width() / 20.0;
        paintChart(painter, QRectF(0, 0, job.width(), job.height()).adjusted(margin, margin, -margin, -margin),
                   chart_->look(), chart_->points());
        return painter.end();
    });
}

void TfrmStatistiche::imgGuidaClick() { ui::GuidaContestuale(this, chartHelpTitle(), chartHelpText()); }

QString chartHelpTitle() { return QStringLiteral("Grafici statistici incassi mensili."); }

QString chartHelpText()
{
    const QStringList paragraphs = {
        QStringLiteral("Il grafico statistico di Corvesta 2.0 mostra gli incassi di ciascun mese di un anno solare, "
                       "al lordo dell'IVA: per ogni mese è la somma dei totali delle fatture emesse in quel mese, "
                       "arrotondata all'euro."),
        QStringLiteral("Indicare l'anno desiderato con quattro cifre e premere il pulsante Apri: il programma legge "
                       "l'archivio delle fatture di quell'anno e disegna il grafico. Sono conteggiate soltanto le "
                       "fatture la cui data è indicata nel formato gg/mm/aaaa."),
        QStringLiteral("Il grafico si presenta con dodici barre tridimensionali, una per mese, ciascuna con il "
                       "proprio colore e con l'importo indicato sopra di essa; la legenda in basso riporta i nomi "
                       "dei mesi."),
        QStringLiteral("Il pulsante Visualizza grafico a torta mostra gli stessi incassi come spicchi di una torta "
                       "tridimensionale, ciascuno proporzionato alla parte dell'incasso annuale realizzata nel "
                       "mese; per tornare alle barre premere Visualizza grafico a barre. Il tipo di grafico scelto "
                       "viene mantenuto alla successiva apertura."),
        QStringLiteral("Il pulsante Stampa grafico stampa il grafico visualizzato su un foglio orizzontale, nel "
                       "numero di copie indicato."),
    };
    // The paragraphs are separated by an empty line in CRLF form.
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

}  // namespace documents
