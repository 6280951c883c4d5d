// The document editors are long-lived windows, created at start and found by
// their variable names.
#include "app/Program.h"
#include "documents/DocumentWindows.h"
#include "documents/credit_notes/NDC.h"
#include "documents/delivery_notes/DDT.h"
#include "documents/invoices/Fatture.h"
#include "documents/invoices/MenuFatture.h"
#include "documents/invoices/Statistiche.h"
#include "documents/quotes/Preventivi.h"
#include "support/Harness.h"
#include "ui/Windows.h"

using namespace testing_support;

namespace {

// Registration order is checked by index. indexOf gives -1 for a missing name, which fails the
// first comparison against the starting -1.
TEST(DocumentWindows, TheFourEditorsAreCreatedAtStartUnderTheirVariables)
{
    Harness h;
    app::Program program;
    program.create([](app::Program& p) { documents::createDocumentWindows(p); });
    const QStringList windows = ui::registeredWindows();
    const QStringList editors = {"frmPreventivi", "frmFatture", "frmDDT", "frmNDC"};
    int previous = -1;
    for (const QString& variable : editors) {
        const int at = windows.indexOf(variable);
        EXPECT_GT(at, previous) << variable.toStdString();
        previous = at;
    }
    // Each variable must resolve to a window of its own editor class, not merely to some window.
    EXPECT_TRUE(ui::windowAs<documents::TfrmPreventivi>(QStringLiteral("frmPreventivi")));
    EXPECT_TRUE(ui::windowAs<documents::TfrmFatture>(QStringLiteral("frmFatture")));
    EXPECT_TRUE(ui::windowAs<documents::TfrmDDT>(QStringLiteral("frmDDT")));
    EXPECT_TRUE(ui::windowAs<documents::TfrmNDC>(QStringLiteral("frmNDC")));
    // Creating the editors at start must leave all four hidden.
    for (const QString& variable : editors)
        EXPECT_FALSE(ui::window(variable)->isVisible()) << variable.toStdString();
}

// The invoice menu and the statistics chart must be registered after the invoice editor, and the
// chart after the menu; both start hidden.
TEST(DocumentWindows, TheInvoiceMenuAndTheChartAreCreatedAtStartAfterTheInvoiceEditor)
{
    Harness h;
    app::Program program;
    program.create([](app::Program& p) { documents::createDocumentWindows(p); });
    const QStringList windows = ui::registeredWindows();
    EXPECT_LT(windows.indexOf(QStringLiteral("frmFatture")), windows.indexOf(QStringLiteral("frmMenuFatture")));
    EXPECT_LT(windows.indexOf(QStringLiteral("frmMenuFatture")), windows.indexOf(QStringLiteral("frmStatistiche")));
    EXPECT_TRUE(ui::windowAs<documents::TfrmMenuFatture>(QStringLiteral("frmMenuFatture")));
    EXPECT_TRUE(ui::windowAs<documents::TfrmStatistiche>(QStringLiteral("frmStatistiche")));
    for (const char* variable : {"frmMenuFatture", "frmStatistiche"})
        EXPECT_FALSE(ui::window(QLatin1String(variable))->isVisible()) << variable;
}

}  // namespace
