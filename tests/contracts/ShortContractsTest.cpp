// What both short-contract dialogs (without and with driver) do alike: every
// report carries the longest values whole, and a missing conditions document
// is told.
#include "ContractFixture.h"
#include "contracts/common/StampaContrattoBreve.h"
#include "contracts/ncc/ContrattiNCC.h"
#include "contracts/nsc/ContrattiNSC.h"
#include "support/EditorFixture.h"
#include "support/Harness.h"
#include "support/LongValues.h"
#include "support/Widgets.h"

using namespace testing_support;

namespace {

// One fixture per contract kind; Kind supplies the editor's layout and the name of its conditions
// document.
template <class Kind>
class ShortContracts : public ShortContractTest<Kind> {};

using Kinds = ::testing::Types<WithoutDriver, WithDriver>;
// Each typed test runs once without driver and once with driver.
TYPED_TEST_SUITE(ShortContracts, Kinds);

TYPED_TEST(ShortContracts, EveryReportCarriesTheLongestValuesWhole)
{
    // Every text control is filled to its capacity with a distinctive longest value, so any cut
    // shows in the print.
    this->fillTextControls(this->editor->kind().layout,
                           [](const QString& name, int capacity) { return longestValue(capacity, name); });
    std::size_t reports = 0;
    // This first dialog only counts the reports and closes. Each report then gets its own dialog,
    // since printing closes the dialog.
    this->withDialog([&](contracts::StampaContrattoBreve& d) {
        reports = d.design().reports.size();
        d.chiudi();
    });
    ASSERT_GE(reports, 1u);
    for (std::size_t i = 0; i < reports; ++i) {
        this->withDialog([&](contracts::StampaContrattoBreve& d) {
            const contracts::ShortReport& report = d.design().reports[i];
            SCOPED_TRACE(report.button);
            // The report is filled before the click, so its memo texts can be compared with the
            // PDF the click prints.
            const platform::report::Report r = d.filledReport(i);
            QStringList values;
            for (const contracts::ReportMemo& memo : report.memos)
                values << r.text(QLatin1String(memo.object));
            click(find(&d, QLatin1String(report.button)));
            // Each click adds exactly one job; job i+1 belongs to report i.
            ASSERT_EQ(this->h.printer->jobs.size(), i + 1);
            expectPrintedWhole(r, this->h.printer->jobs.back().pdfPath, values);
        });
    }
}

TYPED_TEST(ShortContracts, AMissingConditionsDocumentIsToldAndNothingOpens)
{
    this->withDialog([&](contracts::StampaContrattoBreve& d) {
        // No conditions document was written, so the click opens nothing and the dialog stays up.
        click(find(&d, QStringLiteral("btnCondizioni")));
        EXPECT_TRUE(this->h.opener.opened.isEmpty());
        EXPECT_TRUE(d.isVisible());
        d.chiudi();
    });
    // Exactly one message, whose text is built from the kind's own document name.
    EXPECT_EQ(this->h.messages.texts(),
              QStringList{contracts::missingConditionsText(QLatin1String(TypeParam::conditions))});
    EXPECT_EQ(this->h.messages.shown[0].kind, platform::MessageKind::Warning);
    EXPECT_TRUE(this->h.messages.shown[0].text.startsWith(QStringLiteral("Attenzione:")));
}

}  // namespace
