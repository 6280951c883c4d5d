// The chart of monthly income: the year, the sums of each month's invoice
// totals in whole euros, bars or pie, the printout, and the way back.
#include "documents/invoices/Statistiche.h"

#include "documents/invoices/IncomeChart.h"
#include "storage/layouts/DocumentLayout.h"
#include "support/Harness.h"
#include "support/Records.h"
#include "support/SharedScans.h"
#include "support/ShownHelp.h"
#include "support/Widgets.h"
#include "ui/Messages.h"
#include "ui/ReportOutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

#include <map>

using namespace testing_support;

namespace {

// The warning Apri shows when the year text is not four digits long, checked word for word.
const QString kFourDigits = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
// The confirmation question btnStampa asks before anything else is printed.
const QString kQuestion = QStringLiteral("Si vuole stampare il presente grafico statistico?");

class Statistiche : public HarnessTest {
protected:
    // Both windows are registered under their names so the exit commands can find "frmAvvio" and
    // show it again. The window is shown before each test because showing puts it on the year
    // panel with an empty chart.
    void SetUp() override
    {
        ui::registerWindow(QStringLiteral("frmAvvio"), &avvio);
        ui::registerWindow(QStringLiteral("frmStatistiche"), &window);
        window.show();
    }
    // Both names are removed, so the next test registers its own windows under the same names.
    void TearDown() override
    {
        ui::unregisterWindow(QStringLiteral("frmAvvio"));
        ui::unregisterWindow(QStringLiteral("frmStatistiche"));
    }

    // The date is given to filledRecord twice: once as its second argument and once as the Data
    // field. The warning in the not-a-number test shows that argument inside the invoice number
    // ("NumFatt 06/04/2013").
    static storage::Record invoice(const QString& date, const QString& total)
    {
        return filledRecord(storage::TSchedaDocumento, date, {{"Data", date}, {"TotFattura", total}});
    }
    // setText bypasses the key filter shown in the first test, so texts such as " 2013" or "201"
    // reach Apri unchanged.
    void open(const QString& year)
    {
        find<QLineEdit>(&window, QStringLiteral("txtAnno"))->setText(year);
        press("btnApri");
    }
    void press(const char* name) { click(find(&window, QLatin1String(name))); }
    QString text(const char* name) { return textOf(&window, QLatin1String(name)); }
    // isVisibleTo asks about the panel relative to the window, so the answer does not depend on
    // the window itself being on screen.
    bool shown(const char* panel) { return find(&window, QLatin1String(panel))->isVisibleTo(&window); }
    // The twelve sum labels.
    QStringList sums()
    {
        QStringList out;
        // The labels come out in the order of kChartMonths, January first, matching the order of
        // the chart's points.
        for (const documents::ChartMonth& m : documents::kChartMonths)
            out << text(m.sumLabel);
        return out;
    }
    // The values are read from the chart's points, not from the labels. Before Apri, or after the
    // window is shown again, the list is empty.
    std::vector<double> values() const
    {
        std::vector<double> out;
        for (const documents::ChartPoint& p : window.chart()->points())
            out.push_back(p.value);
        return out;
    }
    // The Enter event is sent straight to the control, with no mouse movement. The result is
    // whatever panInfo holds afterwards, so an empty text means entering cleared it.
    QString hintOnEntering(QWidget* control)
    {
        QEvent enterEvent(QEvent::Enter);
        QCoreApplication::sendEvent(control, &enterEvent);
        return text("panInfo");
    }

    ui::LongLivedWindow avvio;
    documents::TfrmStatistiche window;
};

TEST_F(Statistiche, ShowingStartsOnTheYearPanelWithTheCurrentYear)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral(" Corvesta 2.0 - Statistiche fatture emesse"));
    EXPECT_EQ(ui::frameOf(&window), ui::Frame::Maximised);
    auto* year = find<QLineEdit>(&window, QStringLiteral("txtAnno"));
    EXPECT_EQ(year->text(), QStringLiteral("2025"));
    EXPECT_TRUE(year->font().bold());
    EXPECT_EQ(window.focusWidget(), year);
    EXPECT_EQ(text("lblApri"), QStringLiteral("Indicare l'anno solare e premere Apri."));
    EXPECT_TRUE(shown("panAvvio"));
    EXPECT_FALSE(shown("panContainer"));
    EXPECT_TRUE(window.chart()->points().empty());
    EXPECT_EQ(window.chart()->look().type, documents::SeriesType::Bar);

    // Only digits are kept, and at most four of them. "2a0-1,3è9" keeps 2, 0, 1 and 3, and drops
    // the fifth digit 9.
    enter(year);
    year->clear();
    type(year, QStringLiteral("2a0-1,3è9"));
    EXPECT_EQ(year->text(), QStringLiteral("2013"));
    expectReturnChain(&window, {{"txtAnno", "btnApri"}});
}

// The dates 31/12/2012 (another year), "" (no date), "5/3/2013" (not two-digit day and month) and
// "10/13/2013" (month 13) add nothing. " 15/06/2013 " counts despite its blanks. The sums are
// rounded half away from zero: January 0,50 gives 1, March 100,40 + 200,20 = 300,60 gives 301,
// June 10,5 gives 11, and December 1234,49 gives 1234.
TEST_F(Statistiche, ApriAddsUpEachMonthsTotalsInWholeEuros)
{
    appendRecords(QStringLiteral("2013.fat"), storage::TSchedaDocumento,
                  {invoice("05/03/2013", "100,40"), invoice("20/03/2013", "200,20"), invoice("02/01/2013", "0,50"),
                   invoice("31/12/2013", "1234,49"), invoice("31/12/2012", "999"), invoice("", "50"),
                   invoice("5/3/2013", "70"), invoice("10/13/2013", "80"), invoice(" 15/06/2013 ", "10,5")});
    open(QStringLiteral("2013"));
    EXPECT_EQ(text("lblFile"), h.file(QStringLiteral("2013.fat")));
    EXPECT_EQ(text("lblTitolo"), QStringLiteral("Rappresentazione grafica delle fatture emesse nell'anno 2013."));
    EXPECT_EQ(sums(), QStringList({"1", "0", "301", "0", "0", "11", "0", "0", "0", "0", "0", "1234"}));
    EXPECT_EQ(values(), (std::vector<double>{1, 0, 301, 0, 0, 11, 0, 0, 0, 0, 0, 1234}));
    const auto& points = window.chart()->points();
    ASSERT_EQ(points.size(), 12u);
    EXPECT_EQ(points[0].label, QStringLiteral("Gennaio"));
    EXPECT_EQ(points[0].colour, QColor::fromRgba(0xFFFF0000));
    EXPECT_EQ(points[8].label, QStringLiteral("Settembre"));
    EXPECT_EQ(points[8].colour, QColor::fromRgba(0xFFF0FBFF));
    EXPECT_EQ(points[11].label, QStringLiteral("Dicembre"));
    EXPECT_EQ(points[11].colour, QColor::fromRgba(0xFF008000));
    EXPECT_FALSE(shown("panAvvio"));
    EXPECT_TRUE(shown("panContainer"));
    EXPECT_TRUE(h.messages.shown.empty());
}

// Opening a year with no archive creates an empty file. The chart then shows twelve zero points,
// with no message.
TEST_F(Statistiche, AYearWithoutArchiveGetsItEmptyAndTwelveZeros)
{
    open(QStringLiteral("2031"));
    EXPECT_TRUE(QFile::exists(h.file(QStringLiteral("2031.fat"))));
    EXPECT_EQ(h.readFile(QStringLiteral("2031.fat")).size(), 0);
    EXPECT_EQ(values(), std::vector<double>(12, 0.0));
    EXPECT_TRUE(shown("panContainer"));
}

// " 2013" is five characters long, so a leading blank is not trimmed away. Each text leaves the
// focus in txtAnno, the year panel in place and lblFile empty.
TEST_F(Statistiche, AYearOfOtherThanFourDigitsWarnsAndStays)
{
    for (const char* year : {"201", "", " 2013"}) {
        h.messages.clear();
        open(QLatin1String(year));
        ASSERT_EQ(h.messages.shown.size(), 1u) << year;
        EXPECT_EQ(h.messages.shown[0].kind, platform::MessageKind::Warning);
        EXPECT_EQ(h.messages.shown[0].text, kFourDigits);
        EXPECT_EQ(window.focusWidget(), find(&window, QStringLiteral("txtAnno")));
        EXPECT_TRUE(shown("panAvvio"));
        EXPECT_EQ(text("lblFile"), QString());
    }
}

// Reading stops at the empty total, so May's 9 is never added. The stopped labels show the raw
// running sum "100,4", not the rounded whole euros shown after a complete read.
TEST_F(Statistiche, ATotalThatIsNotANumberStopsAndKeepsTheSumsSoFar)
{
    appendRecords(QStringLiteral("2013.fat"), storage::TSchedaDocumento,
                  {invoice("05/03/2013", "100,40"), invoice("06/04/2013", ""), invoice("07/05/2013", "9")});
    open(QStringLiteral("2013"));
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].kind, platform::MessageKind::Warning);
    EXPECT_TRUE(
        h.messages.shown[0].text.startsWith(QStringLiteral("Attenzione: la fattura n. NumFatt 06/04/2013 "
                                                           "del 06/04/2013 riporta un importo non valido.")));
    EXPECT_EQ(sums(), QStringList({"0", "0", "100,4", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_TRUE(shown("panAvvio"));
    EXPECT_FALSE(shown("panContainer"));
}

// Totals another program wrote: an exponent, blanks or control bytes around the
// digits (read as the record reader and core::parseStoredNumber trim), and
// the texts that are no number (a control byte inside) or too large to add up,
// which stop at their invoice with a warning and keep the sums reached so far.
TEST_F(Statistiche, StoredTotalsAreReadWithAnExponentOrBlanksAndTheFirstInvalidOneStops)
{
    const QString huge = QStringLiteral("9") + QString(307, u'0');  // 9e307 written out
    // Builds the twelve expected labels from a month-to-text map, with "0" for every month not in
    // it. For example, {{3, "1250"}} gives "0", "0", "1250" and then nine "0".
    const auto months = [](std::map<int, QString> filled) {
        QStringList out;
        for (int m = 1; m <= 12; ++m)
            out << (filled.count(m) ? filled[m] : QStringLiteral("0"));
        return out;
    };
    // In the first case, March gets 1e3 + 2,5E+2 = 1250, June's " 12,5 " rounds to 13, and
    // January's 4E-1 rounds to 0. In the last case, two 9e307 in March would exceed the largest
    // double (about 1.8e308), so the third invoice stops the read; April keeps its single 9e307.
    const struct {
        const char* name;
        std::vector<std::pair<const char*, const char*>> invoices;  // date, stored total
        QStringList sums;
        const char* stopsAt;  // the date of the invoice the warning names, or nullptr
    } cases[] = {
        {"exponent and blanks",
         {{"05/03/2013", "1e3"}, {"06/03/2013", "2,5E+2"}, {"07/06/2013", " 12,5 "}, {"08/01/2013", "4E-1"}},
         months({{3, "1250"}, {6, "13"}}),
         nullptr},
        {"control bytes at the edges",
         {{"05/03/2013", "\t1e3\r\n"},
          {"06/03/2013",
           "\x01"
           "250\x1f"},
          {"07/06/2013", "\v 12,5\t "}},
         months({{3, "1250"}, {6, "13"}}),
         nullptr},
        {"a control byte inside",
         {{"05/03/2013", "100,40"}, {"06/04/2013", "1\t000"}},
         months({{3, "100,4"}}),
         "06/04/2013"},
        {"a no-break space at the edge",
         {{"05/03/2013", "100,40"},
          {"06/04/2013",
           "\xa0"
           "5"}},
         months({{3, "100,4"}}),
         "06/04/2013"},
        {"empty",
         {{"05/03/2013", "100,40"}, {"06/04/2013", ""}, {"07/05/2013", "9"}},
         months({{3, "100,4"}}),
         "06/04/2013"},
        {"only blanks", {{"05/03/2013", "100,40"}, {"06/04/2013", "   "}}, months({{3, "100,4"}}), "06/04/2013"},
        {"exponent without digits", {{"05/03/2013", "1e3"}, {"06/04/2013", "1e"}}, months({{3, "1000"}}), "06/04/2013"},
        {"beyond a double", {{"05/03/2013", "9e999"}}, months({}), "05/03/2013"},
        {"a sum beyond a double",
         {{"05/03/2013", "9e307"}, {"06/04/2013", "9e307"}, {"07/03/2013", "9E307"}, {"08/05/2013", "9"}},
         months({{3, huge}, {4, huge}}),
         "07/03/2013"},
    };
    // The archive is removed before each case is written, so records from earlier cases never add
    // to its sums.
    for (const auto& c : cases) {
        std::vector<storage::Record> invoices;
        for (const auto& [date, total] : c.invoices) {
            // The record is made with an empty total, then storeUntrimmed puts the raw bytes into
            // TotFattura, so blanks and control bytes reach the file as written.
            storage::Record r = invoice(QLatin1String(date), {});
            storeUntrimmed(r, "TotFattura", QByteArrayView(total));
            invoices.push_back(r);
        }
        QFile::remove(h.file(QStringLiteral("2013.fat")));
        appendRecords(QStringLiteral("2013.fat"), storage::TSchedaDocumento, invoices);
        // Each case runs twice, once with each ScanParts setting, and both runs must give the same
        // sums and messages.
        for (const bool parts : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (parts ? ", by parts" : ", whole"));
            ScanParts scan(parts);
            h.messages.clear();
            // Hiding and showing puts the window back on the year panel before the next Apri.
            window.hide();
            window.show();
            open(QStringLiteral("2013"));
            EXPECT_EQ(sums(), c.sums);
            // A stop leaves exactly one warning, which names the date of the invoice it stopped
            // at, and keeps the year panel.
            if (c.stopsAt) {
                ASSERT_EQ(h.messages.shown.size(), 1u);
                EXPECT_EQ(h.messages.shown[0].kind, platform::MessageKind::Warning);
                EXPECT_TRUE(h.messages.shown[0].text.contains(
                    QStringLiteral(" del %1 riporta un importo non valido.").arg(QLatin1String(c.stopsAt))))
                    << h.messages.shown[0].text.toStdString();
                EXPECT_TRUE(shown("panAvvio"));
            } else {
                EXPECT_TRUE(h.messages.shown.empty());
                EXPECT_TRUE(shown("panContainer"));
            }
        }
    }
}

// A directory named 2013.fat cannot be read as an archive. The result is a plain message and the
// year panel stays.
TEST_F(Statistiche, AnArchiveThatCannotBeReadIsReported)
{
    ASSERT_TRUE(QDir(h.folder()).mkdir(QStringLiteral("2013.fat")));
    open(QStringLiteral("2013"));
    EXPECT_EQ(h.messages.texts(), QStringList({ui::kArchivioInaccessibile}));
    EXPECT_EQ(h.messages.shown[0].kind, platform::MessageKind::Plain);
    EXPECT_TRUE(shown("panAvvio"));
}

// The pie look is 3D and orthogonal and keeps the same twelve points.
TEST_F(Statistiche, ThePieStaysAfterClosingAndTheWayBackIsTheMainMenu)
{
    open(QStringLiteral("2013"));
    press("btnTorta");
    EXPECT_EQ(window.chart()->look().type, documents::SeriesType::Pie);
    EXPECT_TRUE(window.chart()->look().view3D);
    EXPECT_TRUE(window.chart()->look().orthogonal);
    EXPECT_EQ(window.chart()->points().size(), 12u);  // the same values

    // Exit hides the statistics window and shows the window registered as "frmAvvio".
    press("btnEsci");
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(avvio.isVisible());

    // Showing again empties the chart and returns to the year panel. The chart type chosen earlier
    // survives, as the pie for 2014 shows.
    avvio.hide();
    window.show();
    EXPECT_TRUE(shown("panAvvio"));
    EXPECT_FALSE(shown("panContainer"));
    EXPECT_TRUE(window.chart()->points().empty());
    open(QStringLiteral("2014"));
    EXPECT_EQ(window.chart()->look().type, documents::SeriesType::Pie);
    press("btnBarre");
    EXPECT_EQ(window.chart()->look().type, documents::SeriesType::Bar);

    // The exit picture of the year panel and the window's close do the same.
    window.show();
    // imgEsci is on the year panel.
    press("imgEsci");
    EXPECT_TRUE(avvio.isVisible());
    avvio.hide();
    window.show();
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(avvio.isVisible());
}

// Per the cases, "2x" and " " both propose 1 copy to the print dialog. The count the dialog ends
// with decides the number of jobs: 3 gives three jobs, 0 gives none.
TEST_F(Statistiche, PrintingAsksThenPrintsOneLandscapeJobPerCopy)
{
    appendRecords(QStringLiteral("2013.fat"), storage::TSchedaDocumento, {invoice("05/03/2013", "100,40")});
    open(QStringLiteral("2013"));
    const struct {
        bool yes;
        std::optional<QString> copies;    // none: the input box is cancelled
        std::optional<int> dialogCopies;  // none: the print dialog is cancelled
        int proposed;                     // copies the print dialog is opened with
        std::size_t jobs;
    } cases[] = {
        {true, QStringLiteral("2"), 2, 2, 2}, {true, QStringLiteral("2x"), 1, 1, 1},
        {true, QStringLiteral(" "), 1, 1, 1}, {true, QStringLiteral("1"), 3, 1, 3},  // the copies the dialog ends with
        {true, QStringLiteral("1"), 0, 1, 0}, {true, QStringLiteral("1"), std::nullopt, 1, 0},
        {true, std::nullopt, 1, 0, 0},        {false, QStringLiteral("1"), 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.copies.value_or(QStringLiteral("<cancelled>")).toStdString());
        h.messages.clear();
        // Answering no to the question skips both the copies prompt and the print dialog.
        h.messages.answers = {c.yes};
        h.prompt.answers = {c.copies};
        h.prompt.calls.clear();
        h.printDialog.answers.clear();
        // A missing dialogCopies means the dialog is cancelled, which prints nothing.
        if (c.dialogCopies)
            h.printDialog.answers.push_back(testing_support::FakePrintDialog::choice(*c.dialogCopies));
        else
            h.printDialog.cancelNext();
        h.printDialog.proposed.clear();
        h.printer->jobs.clear();
        press("btnStampa");
        EXPECT_EQ(h.messages.texts(), QStringList({kQuestion}));
        EXPECT_EQ(h.messages.shown[0].kind, platform::MessageKind::Confirmation);
        if (c.yes) {
            ASSERT_EQ(h.prompt.calls.size(), 1u);
            EXPECT_EQ(h.prompt.calls[0].title, QStringLiteral("Numero copie da stampare"));
            EXPECT_EQ(h.prompt.calls[0].label, QStringLiteral("Copie:"));
            EXPECT_EQ(h.prompt.calls[0].initial, QStringLiteral("1"));
        }
        // A proposed count of 0 stands for a dialog that was never opened: the question was
        // refused or the prompt cancelled.
        EXPECT_EQ(h.printDialog.proposed, c.proposed ? std::vector<int>{c.proposed} : std::vector<int>{});
        ASSERT_EQ(h.printer->jobs.size(), c.jobs);
        for (const auto& job : h.printer->jobs)
            EXPECT_EQ(job.orientation, QPageLayout::Landscape);
    }
}

// The "100" expected on the printed page is March's 100,40 rounded to whole euros.
TEST_F(Statistiche, ThePrintedPageCarriesTheChartAndAFailedJobIsReported)
{
    appendRecords(QStringLiteral("2013.fat"), storage::TSchedaDocumento, {invoice("05/03/2013", "100,40")});
    open(QStringLiteral("2013"));
    h.prompt.answers = {QStringLiteral("1")};
    press("btnStampa");
    ASSERT_EQ(h.printer->jobs.size(), 1u);
    const QString printed = pdfText(h.printer->jobs[0].pdfPath);
    for (const char* text : {"Statistiche incassi annuali", "Tutti gli importi sono arrotondati all'euro",
                             "Incassi:", "Gennaio", "Dicembre", "100"})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(text))) << text;

    // failNext makes the next job fail. The failure shows up as the last message, a warning.
    h.printer->failNext = true;
    h.prompt.answers = {QStringLiteral("2")};
    press("btnStampa");
    EXPECT_EQ(h.messages.texts().last(), ui::kPrintFailedText);
    EXPECT_EQ(h.messages.shown.back().kind, platform::MessageKind::Warning);
}

// Once the chart is open, panInfo holds the chart's general line.
TEST_F(Statistiche, TheHintLineNamesEachCommand)
{
    open(QStringLiteral("2013"));
    EXPECT_EQ(text("panInfo"), QStringLiteral("Grafico statistico delle vendite annuali."));
    const std::pair<const char*, const char*> hints[] = {
        {"btnBarre", "Visualizza le statistiche degli incassi sotto forma di grafico a barre tridimensionali."},
        {"btnTorta", "Visualizza le statistiche degli incassi sotto forma di grafico a torta tridimensionale."},
        {"btnStampa", "Stampa il grafico corrente."},
        {"btnEsci", "Esci da questo ambiente di lavoro."},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
    };
    for (const auto& [control, hint] : hints)
        EXPECT_EQ(hintOnEntering(find(&window, QLatin1String(control))), QString::fromUtf8(hint)) << control;
    EXPECT_EQ(hintOnEntering(window.chart()), QString());
    // Entering btnStampa first fills panInfo, so the empty text that follows shows panContainer
    // clears it rather than leaving it unchanged.
    hintOnEntering(find(&window, QStringLiteral("btnStampa")));
    EXPECT_EQ(hintOnEntering(find(&window, QStringLiteral("panContainer"))), QString());
}

TEST_F(Statistiche, BothHelpPicturesShowTheChartTopic)
{
    // imgGuida is pressed before Apri, on the year panel; cmdGuida is pressed after it, with the
    // chart showing.
    const ShownHelp first = helpShownBy([&] { press("imgGuida"); });
    open(QStringLiteral("2013"));
    const ShownHelp second = helpShownBy([&] { press("cmdGuida"); });
    for (const ShownHelp& help : {first, second}) {
        EXPECT_EQ(help.owner, &window);
        EXPECT_EQ(help.title, QStringLiteral("Grafici statistici incassi mensili."));
        EXPECT_EQ(help.text, documents::chartHelpText());
    }
    EXPECT_TRUE(first.text.contains(QStringLiteral("Corvesta 2.0")));
}

// How many pixels of the image have exactly this colour.
int pixelsOf(const QImage& image, QRgb colour)
{
    // Only the low 24 bits are compared, so alpha is ignored. Blended edge pixels of another shade
    // are not counted.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

TEST(IncomeChart, BarsAndPieShowEachMonthInItsColour)
{
    // January is 300 against March's 100, so its bar height or slice angle is three times March's.
    // That is why red must exceed twice the green count.
    documents::IncomeChart chart(nullptr, {QStringLiteral("Titolo"), Qt::darkMagenta, QStringLiteral("Piede"), Qt::blue,
                                           QStringLiteral("Incassi:"), documents::SeriesType::Bar, true, true});
    chart.addPoint(300, QStringLiteral("Gennaio"), QColor::fromRgba(0xFFFF0000));
    chart.addPoint(0, QStringLiteral("Febbraio"), QColor::fromRgba(0xFF0000FF));
    chart.addPoint(100, QStringLiteral("Marzo"), QColor::fromRgba(0xFF008000));
    for (documents::SeriesType type : {documents::SeriesType::Bar, documents::SeriesType::Pie}) {
        chart.changeSeriesType(type);
        const QImage image = chart.image(QSize(800, 450));
        const int red = pixelsOf(image, 0xFF0000);
        const int green = pixelsOf(image, 0x008000);
        // January's bar or slice is larger than March's; February has only its legend square.
        EXPECT_GT(red, 2 * green) << int(type);
        EXPECT_GT(green, 400) << int(type);
        EXPECT_LT(pixelsOf(image, 0x0000FF), 400) << int(type);
    }
    // Nothing to show, or no room: drawn without fault.
    chart.clear();
    for (QSize size : {QSize(800, 450), QSize(3, 3)})
        for (documents::SeriesType type : {documents::SeriesType::Bar, documents::SeriesType::Pie}) {
            chart.changeSeriesType(type);
            EXPECT_FALSE(chart.image(size).isNull());
        }
}

}  // namespace
