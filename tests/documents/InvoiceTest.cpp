// What only the invoice editor does: Print computes the totals before its
// window opens, and four commands of its own wait for their windows.
#include "documents/invoices/Fatture.h"
#include "support/EditorFixture.h"
#include "support/Widgets.h"

#include <QCheckBox>

using namespace testing_support;

namespace {

class Invoice : public EditorTest<documents::TfrmFatture> {
protected:
    Invoice() : EditorTest(QStringLiteral("frmFatture"), QStringLiteral("2025.fat")) {}
    void SetUp() override
    {
        EditorTest::SetUp();
        ASSERT_TRUE(documents::openArchiveYear(*editor, u"2025"));
    }
    QStringList totals() const
    {
        QStringList out;
        for (const char* total : {"txtImporto01", "txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotEsente",
                                  "txtTotFattura"})
            out << text(total);
        return out;
    }
};

TEST_F(Invoice, PrintComputesTheTotalsFirstPreviewAndPdfDoNot)
{
    set("txtQuant01", QStringLiteral("2"));
    set("txtPrezzo01", QStringLiteral("10,50"));
    set("txtPercSconto01", QStringLiteral("10"));
    set("txtQuant02", QString());
    set("txtPrezzo02", QStringLiteral("5"));
    find<QCheckBox>(editor.get(), QStringLiteral("chkEs02"))->setChecked(true);
    set("txtPercIva", QStringLiteral("22"));

    press("cmdAnteprima");
    press("cmdPDF");
    EXPECT_EQ(totals(), QStringList({"", "", "", "", "", ""}));
    press("cmdStampa");
    EXPECT_EQ(totals(), QStringList({"18,90", "18,90", "4,16", "23,06", "5,00", "28,06"}));
    EXPECT_EQ(text("txtQuant02"), QStringLiteral("1"));
    EXPECT_TRUE(h.dialogs.opened.isEmpty());
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST_F(Invoice, QuoteImportAndSummariesWaitForTheirWindows)
{
    press("cmdNuovo");
    set("txtCliente", QStringLiteral("Rossi Mario"));
    for (const char* command : {"cmdImporta", "cmdRiepMensile", "cmdRiepTrimestrale", "cmdRiepAnnuale"}) {
        SCOPED_TRACE(command);
        press(command);
        EXPECT_TRUE(h.dialogs.opened.isEmpty());
        EXPECT_TRUE(h.messages.shown.empty());
        EXPECT_EQ(text("txtNumFatt"), QStringLiteral("1"));
        EXPECT_EQ(text("txtCliente"), QStringLiteral("Rossi Mario"));
    }
}

}  // namespace
