/*
 * Tests the list printout end to end against the fakes of HarnessTest: StampaElenco asks the fake
 * print dialog, sends jobs to the fake printer, and reports problems through h.messages. Each
 * job's PDF is read back with pdfPages and pdfText to check its page count, the title and footer
 * on every page, and the order of the lines. The page count is compared with what fillListReport
 * lays out for the same lines. Further tests cover cancelling, chosen pages and copies, an empty
 * list, a list box as the source, and a printer that refuses the job.
 */
#include "support/Harness.h"
#include "ui/ListPrintout.h"

#include <gtest/gtest.h>

#include <QListWidget>

using testing_support::FakePrintDialog;
using testing_support::HarnessTest;
using testing_support::pdfPages;
using testing_support::pdfText;

namespace {

// Every printed page must contain this text, looked for as a substring of the page's extracted PDF
// text.
const QString kFooter = QStringLiteral("Stampa eseguita in data 07/03/2025");

// For i = 7 this gives "CLIENTE 007" padded to 30 columns, then "  Tel. 06 555 0007"; the zero
// padding keeps each name distinct as a substring for counts up to 999.
QStringList customerLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("CLIENTE %1").arg(i, 3, 10, QLatin1Char('0')).leftJustified(30) +
                     QStringLiteral("  Tel. 06 555 %1").arg(i, 4, 10, QLatin1Char('0'));
    return lines;
}

TEST_F(HarnessTest, ALongListIsPrintedOverSeveralPagesWithTitleAndFooterOnEach)
{
    const QStringList lines = customerLines(200);
    EXPECT_TRUE(ui::StampaElenco(nullptr, QStringLiteral("Riepilogo Clienti"), lines));

    ASSERT_EQ(h.printer->jobs.size(), 1u);
    EXPECT_EQ(h.printer->jobs[0].orientation, QPageLayout::Landscape);
    const QString path = h.printer->jobs[0].pdfPath;
    const int pages = pdfPages(path);
    EXPECT_GT(pages, 1);
    // The report built here has a different title, so this expects the page count to depend only
    // on the lines.
    EXPECT_EQ(pages, static_cast<int>(ui::fillListReport(QStringLiteral("x"), lines).pages().size()));

    // Pages of the extracted text are split at form feeds, and empty pieces are skipped so a
    // trailing form feed adds no page.
    const QStringList pageTexts = pdfText(path).split(u'\f', Qt::SkipEmptyParts);
    ASSERT_GE(pageTexts.size(), pages);
    for (int p = 0; p < pages; ++p) {
        SCOPED_TRACE(p);
        EXPECT_TRUE(pageTexts[p].contains(QStringLiteral("Riepilogo Clienti")));
        EXPECT_TRUE(pageTexts[p].contains(kFooter));
    }
    // Every line is printed, in list order, first to last.
    const QString all = pdfText(path);
    // Each search starts at the previous hit, so a line printed before the one preceding it in the
    // list is not found and the assertion fails.
    qsizetype at = 0;
    for (int i = 1; i <= 200; ++i) {
        const qsizetype found = all.indexOf(QStringLiteral("CLIENTE %1").arg(i, 3, 10, QLatin1Char('0')), at);
        ASSERT_GE(found, 0) << i;
        at = found;
    }
    EXPECT_TRUE(h.messages.shown.empty());
    // The print dialog is asked once, offering every page.
    ASSERT_EQ(h.printDialog.requests.size(), 1u);
    EXPECT_EQ(h.printDialog.requests[0].copies, 1);
    EXPECT_EQ(h.printDialog.requests[0].pageCount, pages);
    EXPECT_EQ(h.printDialog.requests[0].title, h.printer->jobs[0].name);
    EXPECT_EQ(h.printer->jobs[0].printerName, FakePrintDialog::kDefaultPrinter);
    EXPECT_TRUE(h.dialogs.opened.isEmpty());
}

TEST_F(HarnessTest, TheListIsPrintedAsThePrintDialogSaysOrNotAtAll)
{
    const QStringList lines = customerLines(200);
    // Pages 2 and 3 are chosen below, so the printout needs at least three pages.
    ASSERT_GE(ui::fillListReport(QStringLiteral("x"), lines).pageCount(), 3);

    // Cancel prints nothing and says nothing.
    h.printDialog.cancelNext();
    EXPECT_FALSE(ui::StampaElenco(nullptr, QStringLiteral("Riepilogo Clienti"), lines));
    EXPECT_TRUE(h.printer->jobs.empty());
    EXPECT_TRUE(h.messages.shown.empty());

    // Two copies of pages 2 and 3 on another printer: two jobs of two pages.
    platform::PrintChoice choice = FakePrintDialog::choice(2, QStringLiteral("Ufficio"));
    choice.pages = {2, 3};
    h.printDialog.answers = {choice};
    EXPECT_TRUE(ui::StampaElenco(nullptr, QStringLiteral("Riepilogo Clienti"), lines));
    // Counts both dialog requests, the cancelled one included.
    EXPECT_EQ(h.printDialog.calls, 2);
    // Two copies come out as two jobs of two pages each; page 1, the only page holding CLIENTE
    // 001, is left out.
    ASSERT_EQ(h.printer->jobs.size(), 2u);
    for (const auto& job : h.printer->jobs) {
        EXPECT_EQ(job.printerName, QStringLiteral("Ufficio"));
        EXPECT_EQ(pdfPages(job.pdfPath), 2);
        const QString text = pdfText(job.pdfPath);
        EXPECT_FALSE(text.contains(QStringLiteral("CLIENTE 001")));
        EXPECT_TRUE(text.contains(QStringLiteral("Riepilogo Clienti")));
    }
}

TEST_F(HarnessTest, AnEmptyListPrintsTheTitleAndTheFooter)
{
    EXPECT_TRUE(ui::StampaElenco(nullptr, QStringLiteral("Riepilogo Tariffario"), QStringList{}));
    ASSERT_EQ(h.printer->jobs.size(), 1u);
    EXPECT_EQ(pdfPages(h.printer->jobs[0].pdfPath), 1);
    const QString text = pdfText(h.printer->jobs[0].pdfPath);
    EXPECT_TRUE(text.contains(QStringLiteral("Riepilogo Tariffario"))) << text.toStdString();
    EXPECT_TRUE(text.contains(kFooter)) << text.toStdString();
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST_F(HarnessTest, TheLinesOfAListBoxArePrintedInListOrder)
{
    QListWidget list;
    list.addItems({QStringLiteral("ZETA"), QStringLiteral("ALFA"), QStringLiteral("<b>MEDIO</b>")});
    EXPECT_TRUE(ui::StampaElenco(nullptr, QStringLiteral("Riepilogo"), list));
    ASSERT_EQ(h.printer->jobs.size(), 1u);
    const QString text = pdfText(h.printer->jobs[0].pdfPath);
    EXPECT_LT(text.indexOf(QStringLiteral("ZETA")), text.indexOf(QStringLiteral("ALFA")));
    // The markup is expected verbatim in the PDF, so items are not rendered as rich text.
    EXPECT_TRUE(text.contains(QStringLiteral("<b>MEDIO</b>")));  // list lines are plain text
}

TEST_F(HarnessTest, AListPrintoutThePrinterRefusesIsReported)
{
    // The fake printer fails the next job, and the printout must then return false and show
    // exactly one warning.
    h.printer->failNext = true;
    EXPECT_FALSE(ui::StampaElenco(nullptr, QStringLiteral("Riepilogo"), customerLines(3)));
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].kind, platform::MessageKind::Warning);
}

}  // namespace
