/*
 * Tests direct printing of a list in two parts. The first is planCanvas's placement of title,
 * lines and footer across pages, together with canvasMeasures. The second is StampaDiretta's
 * sequence: a confirmation, then a copies prompt, then the print dialog, then the print jobs, all
 * driven through the harness fakes h.messages, h.prompt, h.printDialog and h.printer. The printed
 * output is read back from the PDFs with pdfPages and pdfText, and the pages are split at form
 * feeds. vehicleLine gives each line a unique three-digit number, so the tests can find lines, and
 * their order, in the extracted text.
 */
#include "support/Harness.h"
#include "ui/CopiesRequest.h"
#include "ui/DirectPrinting.h"
#include "ui/ReportOutput.h"

#include <gtest/gtest.h>

#include <QPdfWriter>
#include <QTemporaryDir>

using platform::MessageKind;
using testing_support::FakePrintDialog;
using testing_support::HarnessTest;
using testing_support::pdfPages;
using testing_support::pdfText;
using ui::CanvasPosition;

namespace {

const QString kQuestion = QStringLiteral("Si vuole stampare il presente elenco?");
const QString kTitle = QStringLiteral("Riepilogo veicoli disponibili");
const QString kFooter = QStringLiteral("Stampa eseguita in data 07/03/2025 alle ore 10:30:00");

QString vehicleLine(int i)
{
    // For i = 7 this gives "VEICOLO 007" padded to 28 characters, followed by "  Targa: AA007BB".
    return QStringLiteral("VEICOLO %1").arg(i, 3, 10, QLatin1Char('0')).leftJustified(28) +
           QStringLiteral("  Targa: AA%1BB").arg(i, 3, 10, QLatin1Char('0'));
}

QStringList vehicleLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << vehicleLine(i);
    return lines;
}

// A PDF "printer" of the given page size, at `dpi`, without margins.
std::unique_ptr<QPdfWriter> pdfPrinter(const QString& path, QSizeF millimetres, int dpi)
{
    // Zero margins make the page size and the dpi the only inputs to the measures the tests
    // compute.
    auto writer = std::make_unique<QPdfWriter>(path);
    writer->setPageLayout(
        QPageLayout(QPageSize(millimetres, QPageSize::Millimeter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    writer->setResolution(dpi);
    return writer;
}

// The measures of a page of the fake printer (A4 at 600 dpi).
ui::CanvasMeasures fakePrinterMeasures()
{
    // The probe's measures are read, but nothing is painted on it.
    QTemporaryDir dir;
    QPdfWriter probe(dir.filePath(QStringLiteral("probe.pdf")));
    probe.setPageSize(QPageSize(QPageSize::A4));
    probe.setResolution(600);
    return ui::canvasMeasures(probe);
}

// Text as the PDF reader gives it folds runs of blanks: compare folded texts.
QString folded(const QString& text) { return text.simplified(); }

TEST(CanvasPlan, LinesBreakBeforeThreeStepsFromTheBottomAndTheFooterAlwaysFits)
{
    const ui::CanvasMeasures m{1000, 1000, 100, 80};
    const struct {
        int lines;
        std::vector<CanvasPosition> positions;
        CanvasPosition footer;
    } cases[] = {
        {0, {}, {0, 400}},
        {3, {{0, 300}, {0, 400}, {0, 500}}, {0, 700}},
        // The fourth line ends the page; its footer (800 + 80 past 800) goes on a page of its own.
        {4, {{0, 300}, {0, 400}, {0, 500}, {0, 600}}, {1, 200}},
        // The fifth line reaches 700 = 1000 - 3H: a new page from 2H, no title.
        {5, {{0, 300}, {0, 400}, {0, 500}, {0, 600}, {1, 200}}, {1, 400}},
        {9, {{0, 300}, {0, 400}, {0, 500}, {0, 600}, {1, 200}, {1, 300}, {1, 400}, {1, 500}, {1, 600}}, {2, 200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        const ui::CanvasPlan plan = ui::planCanvas(m, c.lines);
        EXPECT_EQ(plan.title, (CanvasPosition{0, 100}));
        EXPECT_EQ(plan.lines, c.positions);
        EXPECT_EQ(plan.footer, c.footer);
        // Pages are counted through the footer's page, so a footer alone on a page adds one page.
        EXPECT_EQ(plan.pages, c.footer.page + 1);
    }
}

TEST(CanvasPlan, MeasuresAreTakenAt1200DpiWhateverThePrinterResolution)
{
    QTemporaryDir dir;
    const auto at300 = pdfPrinter(dir.filePath(QStringLiteral("a.pdf")), {210, 297}, 300);
    const auto at1200 = pdfPrinter(dir.filePath(QStringLiteral("b.pdf")), {210, 297}, 1200);
    const ui::CanvasMeasures m = ui::canvasMeasures(*at300);
    // The factor 4 is 1200 / 300: the measures are taken at 1200 dpi whatever the writer's
    // resolution.
    EXPECT_EQ(m.pageWidth, at300->width() * 4);
    EXPECT_EQ(m.pageHeight, at300->height() * 4);
    // The tolerance of 4 allows for rounding between the two resolutions.
    EXPECT_NEAR(m.pageHeight, ui::canvasMeasures(*at1200).pageHeight, 4);
    // 297 mm is 297 / 25.4 × 1200 ≈ 14031 pixels.
    EXPECT_NEAR(m.pageHeight, 14031, 4);  // 297 mm
    // "Courier New" 14 is about 233 pixels high at 1200 dpi; H adds its leading.
    EXPECT_GT(m.lineStep, 233);
    EXPECT_LT(m.lineStep, 350);
    EXPECT_EQ(m.lineStep, ui::canvasMeasures(*at1200).lineStep);
    EXPECT_LT(m.footerHeight, m.lineStep);
}

TEST_F(HarnessTest, ALongListContinuesOnTheNextPageWithoutTitleAndEndsWithTheFooter)
{
    // The plan on the fake printer's page tells how many lines fit on page 0. Because lines are
    // numbered from 1, onFirstPage is the number of the last line on the first page.
    const ui::CanvasPlan plan = ui::planCanvas(fakePrinterMeasures(), 70);
    ASSERT_EQ(plan.pages, 2);
    int onFirstPage = 0;
    while (plan.lines[static_cast<std::size_t>(onFirstPage)].page == 0)
        ++onFirstPage;

    // Answering one copy gives a single job.
    h.prompt.answers = {QStringLiteral("1")};
    ui::StampaDiretta(nullptr, kQuestion, kTitle, vehicleLines(70));
    ASSERT_EQ(h.printer->jobs.size(), 1u);
    EXPECT_EQ(h.printer->jobs[0].orientation, QPageLayout::Portrait);
    const QString path = h.printer->jobs[0].pdfPath;
    ASSERT_EQ(pdfPages(path), 2);
    const QStringList pages = pdfText(path).split(u'\f');
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(kTitle));
    EXPECT_FALSE(pages[1].contains(kTitle));
    EXPECT_TRUE(folded(pages[0]).contains(folded(vehicleLine(onFirstPage))));
    EXPECT_TRUE(folded(pages[1]).contains(folded(vehicleLine(onFirstPage + 1))));
    EXPECT_FALSE(pages[0].contains(kFooter));
    EXPECT_TRUE(pages[1].contains(kFooter));
    // Every line, in list order, then the footer.
    const QString all = folded(pages.join(QString()));
    // Each search starts where the previous line was found, and ASSERT_GT requires a strictly
    // later position. Together these prove every line is present, in list order, after the title.
    qsizetype at = all.indexOf(kTitle);
    for (int i = 1; i <= 70; ++i) {
        const qsizetype found = all.indexOf(folded(vehicleLine(i)), at);
        ASSERT_GT(found, at) << i;
        at = found;
    }
    EXPECT_GT(all.indexOf(kFooter), at);
}

TEST(DirectPrinting, AFooterThatWouldNotFitStartsANewPage)
{
    // Look for a page height on which a full first page leaves no room for the footer.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.pdf"));
    std::unique_ptr<QPdfWriter> printer;
    int full = 0;
    // The loop tries heights from 100 mm to 139.5 mm in 0.5 mm steps. For each height, full counts
    // the lines that fit on the first page. The first height whose full first page pushes the
    // footer onto page 1 is kept.
    for (double height = 100; height < 140 && !printer; height += 0.5) {
        auto candidate = pdfPrinter(path, {210, height}, 600);
        const ui::CanvasMeasures m = ui::canvasMeasures(*candidate);
        full = 0;
        while (ui::planCanvas(m, full + 1).lines.back().page == 0)
            ++full;
        if (ui::planCanvas(m, full).footer.page == 1)
            printer = std::move(candidate);
    }
    ASSERT_TRUE(printer) << "no page height leaves the footer without room";

    // drawDirectPrintout is called directly, without confirmation or dialog, with the title, the
    // lines and the footer.
    ASSERT_TRUE(ui::drawDirectPrintout(*printer, {kTitle, vehicleLines(full), kFooter}));
    printer.reset();
    ASSERT_EQ(pdfPages(path), 2);
    const QStringList pages = pdfText(path).split(u'\f');
    EXPECT_TRUE(folded(pages[0]).contains(folded(vehicleLine(full))));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Stampa eseguita")));
    // The second page holds the footer alone.
    EXPECT_EQ(folded(pages[1]), folded(kFooter));
}

TEST_F(HarnessTest, TheCopiesTypedAreProposedToThePrintDialogAndPrintedAsSeparateJobs)
{
    const struct {
        const char* typed;
        int copies;
    } cases[] = {
        {"02", 2}, {"3", 3}, {"", 1}, {"   ", 1}, {"due", 1}, {" 2", 1}, {"2 ", 1}, {"1,5", 1}, {"0", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::size_t before = h.printer->jobs.size();
        h.printDialog.proposed.clear();
        h.prompt.calls.clear();
        h.messages.clear();
        h.prompt.answers = {QString::fromLatin1(c.typed)};
        ui::StampaDiretta(nullptr, kQuestion, kTitle, vehicleLines(3));
        ASSERT_EQ(h.messages.shown.size(), 1u);
        EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Confirmation);
        EXPECT_EQ(h.messages.shown[0].text, kQuestion);
        ASSERT_EQ(h.prompt.calls.size(), 1u);
        EXPECT_EQ(h.prompt.calls[0].title, QStringLiteral("Numero copie da stampare"));
        EXPECT_EQ(h.prompt.calls[0].label, QStringLiteral("Copie:"));
        EXPECT_EQ(h.prompt.calls[0].initial, QStringLiteral("1"));
        // The dialog is always offered the copies parsed from the prompt. With no dialog answer
        // queued, the number of jobs equals the copies proposed.
        EXPECT_EQ(h.printDialog.proposed, std::vector<int>{c.copies});
        // Each copy is printed as a separate job, not as one job with several copies.
        ASSERT_EQ(h.printer->jobs.size() - before, static_cast<std::size_t>(c.copies));
        // Each job is one whole copy of the list.
        for (std::size_t j = before; j < h.printer->jobs.size(); ++j) {
            EXPECT_EQ(pdfPages(h.printer->jobs[j].pdfPath), 1);
            const QString text = pdfText(h.printer->jobs[j].pdfPath);
            EXPECT_EQ(text.count(kTitle), 1);
            EXPECT_EQ(folded(text).count(folded(vehicleLine(3))), 1);
        }
    }
}

TEST_F(HarnessTest, ThePrintDialogHasTheLastWordOnTheCopies)
{
    h.prompt.answers = {QStringLiteral("2")};
    // The dialog answers 4 copies over the 2 typed, and 4 jobs follow.
    h.printDialog.answers = {FakePrintDialog::choice(4)};
    ui::StampaDiretta(nullptr, kQuestion, kTitle, vehicleLines(2));
    EXPECT_EQ(h.printDialog.proposed, std::vector<int>{2});
    ASSERT_EQ(h.printDialog.requests.size(), 1u);
    EXPECT_EQ(h.printDialog.requests[0].title, kTitle);  // the printer's document and the proposed file
    EXPECT_EQ(h.printer->jobs.size(), 4u);
}

TEST_F(HarnessTest, TheListIsPrintedOnThePrinterPickedInTheDialog)
{
    // Another printer.
    h.prompt.answers = {QStringLiteral("2")};
    // The dialog's choice carries the printer name, and every job goes to that printer.
    h.printDialog.answers = {FakePrintDialog::choice(2, QStringLiteral("Ufficio"))};
    ui::StampaDiretta(nullptr, kQuestion, kTitle, vehicleLines(2));
    ASSERT_EQ(h.printer->jobs.size(), 2u);
    for (const auto& job : h.printer->jobs)
        EXPECT_EQ(job.printerName, QStringLiteral("Ufficio"));

    // Print to file: the file holds the list once, whatever the copies.
    const QString file = h.file(QStringLiteral("disponibili.pdf"));
    // A choice with no printer name and an output file writes one job to that file, even though 3
    // copies were asked.
    platform::PrintChoice toFile = FakePrintDialog::choice(3, QString());
    toFile.outputFile = file;
    h.prompt.answers = {QStringLiteral("3")};
    h.printDialog.answers = {toFile};
    ui::StampaDiretta(nullptr, kQuestion, kTitle, vehicleLines(2));
    ASSERT_EQ(h.printer->jobs.size(), 3u);
    EXPECT_EQ(h.printer->jobs[2].pdfPath, file);
    const QString text = pdfText(file);
    EXPECT_EQ(text.count(kTitle), 1);
    EXPECT_TRUE(folded(text).contains(folded(vehicleLine(2))));
    for (const auto& shown : h.messages.shown)
        EXPECT_EQ(shown.kind, MessageKind::Confirmation);
}

TEST_F(HarnessTest, OnlyThePagesChosenArePrinted)
{
    const ui::CanvasPlan plan = ui::planCanvas(fakePrinterMeasures(), 70);
    ASSERT_EQ(plan.pages, 2);
    platform::PrintChoice second = FakePrintDialog::choice(1);
    second.pages = {2, 2};
    h.prompt.answers = {QStringLiteral("1")};
    h.printDialog.answers = {second};
    ui::StampaDiretta(nullptr, kQuestion, kTitle, vehicleLines(70));
    ASSERT_EQ(h.printer->jobs.size(), 1u);
    const QString path = h.printer->jobs[0].pdfPath;
    EXPECT_EQ(pdfPages(path), 1);
    const QString text = pdfText(path);
    EXPECT_FALSE(text.contains(kTitle));
    EXPECT_FALSE(folded(text).contains(folded(vehicleLine(1))));
    EXPECT_TRUE(folded(text).contains(folded(vehicleLine(70))));
    EXPECT_TRUE(text.contains(kFooter));
}

TEST_F(HarnessTest, CancellingAnyStepPrintsNothing)
{
    // No to the question: neither the copies nor the print dialog are asked.
    h.messages.answers = {false};
    ui::StampaDiretta(nullptr, kQuestion, kTitle, vehicleLines(2));
    EXPECT_TRUE(h.prompt.calls.empty());
    EXPECT_EQ(h.printDialog.calls, 0);

    // The copies box closed.
    ui::StampaDiretta(nullptr, kQuestion, kTitle, vehicleLines(2));
    EXPECT_EQ(h.prompt.calls.size(), 1u);
    EXPECT_EQ(h.printDialog.calls, 0);

    // The print dialog cancelled.
    h.prompt.answers = {QStringLiteral("1")};
    // cancelNext makes the next dialog call end in a cancel, after the dialog has been shown once.
    h.printDialog.cancelNext();
    ui::StampaDiretta(nullptr, kQuestion, kTitle, vehicleLines(2));
    EXPECT_EQ(h.printDialog.calls, 1);

    EXPECT_TRUE(h.printer->jobs.empty());
    for (const auto& shown : h.messages.shown)
        EXPECT_EQ(shown.kind, MessageKind::Confirmation);
}

TEST_F(HarnessTest, CopiesTooManyToCountAreReportedAndPrintNothing)
{
    // 99999999999 is beyond the range of an int. The confirmation is followed by the
    // kCopieNonValide warning, and the dialog is never reached.
    h.prompt.answers = {QStringLiteral("99999999999")};
    ui::StampaDiretta(nullptr, kQuestion, kTitle, vehicleLines(2));
    EXPECT_EQ(h.printDialog.calls, 0);
    EXPECT_TRUE(h.printer->jobs.empty());
    ASSERT_EQ(h.messages.shown.size(), 2u);
    EXPECT_EQ(h.messages.shown[1].kind, MessageKind::Warning);
    EXPECT_EQ(h.messages.shown[1].text, ui::kCopieNonValide);
}

TEST_F(HarnessTest, AnEmptyListIsNotPrinted)
{
    // An empty list shows a plain message instead of the confirmation, and nothing else is asked.
    ui::StampaDiretta(nullptr, kQuestion, kTitle, QStringList{});
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Plain);
    EXPECT_EQ(h.messages.shown[0].text,
              QStringLiteral("Operazione di stampa non applicabile: la lista non contiene nessuna voce."));
    EXPECT_TRUE(h.prompt.calls.empty());
    EXPECT_TRUE(h.printer->jobs.empty());
}

TEST_F(HarnessTest, APrinterThatCannotStartEndsThePrintingWithAWarning)
{
    h.prompt.answers = {QStringLiteral("3")};
    // failNext makes the fake printer fail to start. No job is recorded for any of the 3 copies,
    // and kPrintFailedText follows the confirmation.
    h.printer->failNext = true;
    ui::StampaDiretta(nullptr, kQuestion, kTitle, vehicleLines(2));
    EXPECT_TRUE(h.printer->jobs.empty());
    ASSERT_EQ(h.messages.shown.size(), 2u);
    EXPECT_EQ(h.messages.shown[1].kind, MessageKind::Warning);
    EXPECT_EQ(h.messages.shown[1].text, ui::kPrintFailedText);
}

}  // namespace
