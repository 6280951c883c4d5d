#include "support/Harness.h"
#include "ui/ListPrintout.h"

#include <gtest/gtest.h>

#include <QListWidget>

using testing_support::HarnessTest;
using testing_support::pdfPages;
using testing_support::pdfText;

namespace {

const QString kFooter = QStringLiteral("Stampa eseguita in data 07/03/2025");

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
    EXPECT_EQ(pages, static_cast<int>(ui::fillListReport(QStringLiteral("x"), lines).pages().size()));

    const QStringList pageTexts = pdfText(path).split(u'\f', Qt::SkipEmptyParts);
    ASSERT_GE(pageTexts.size(), pages);
    for (int p = 0; p < pages; ++p) {
        SCOPED_TRACE(p);
        EXPECT_TRUE(pageTexts[p].contains(QStringLiteral("Riepilogo Clienti")));
        EXPECT_TRUE(pageTexts[p].contains(kFooter));
    }
    // Every line is printed, in list order, first to last.
    const QString all = pdfText(path);
    qsizetype at = 0;
    for (int i = 1; i <= 200; ++i) {
        const qsizetype found = all.indexOf(QStringLiteral("CLIENTE %1").arg(i, 3, 10, QLatin1Char('0')), at);
        ASSERT_GE(found, 0) << i;
        at = found;
    }
    EXPECT_TRUE(h.messages.shown.empty());
    EXPECT_EQ(h.printDialog.calls, 0);
    EXPECT_TRUE(h.dialogs.opened.isEmpty());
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
    EXPECT_TRUE(text.contains(QStringLiteral("<b>MEDIO</b>")));  // list lines are plain text
}

TEST_F(HarnessTest, AListPrintoutThePrinterRefusesIsReported)
{
    h.printer->failNext = true;
    EXPECT_FALSE(ui::StampaElenco(nullptr, QStringLiteral("Riepilogo"), customerLines(3)));
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].kind, platform::MessageKind::Warning);
}

}  // namespace
