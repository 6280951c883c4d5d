// What both short-contract dialogs (without and with driver) do alike: every
// report carries the longest values whole, and a missing conditions document
// is told.
#include "contracts/common/StampaContrattoBreve.h"
#include "contracts/ncc/ContrattiNCC.h"
#include "contracts/nsc/ContrattiNSC.h"
#include "support/EditorFixture.h"
#include "support/Harness.h"
#include "support/LongValues.h"
#include "support/Widgets.h"

using namespace testing_support;

namespace {

struct WithoutDriver {
    using Editor = contracts::TfrmContrattiNSC;
    static constexpr const char* variable = "frmContrattiNSC";
    static constexpr const char* file = "2025.nsc";
    static constexpr const char* dialog = "contracts::TfrmStampaLav";
    static constexpr const char* conditions = "Condizioni_Contrattuali_NSC.pdf";
};

struct WithDriver {
    using Editor = contracts::TfrmContrattiNCC;
    static constexpr const char* variable = "frmContrattiNCC";
    static constexpr const char* file = "2025.ncc";
    static constexpr const char* dialog = "contracts::TfrmStampaNCC";
    static constexpr const char* conditions = "Condizioni_Contrattuali_NCC.pdf";
};

template <class Kind>
class ShortContracts : public EditorTest<typename Kind::Editor> {
protected:
    using Base = EditorTest<typename Kind::Editor>;
    ShortContracts() : Base(QLatin1String(Kind::variable), QLatin1String(Kind::file)) {}
    void SetUp() override
    {
        Base::SetUp();
        this->press("btnApri");
    }
    // Opens the dialog as the editor's print command does and lets `use` drive it.
    template <class Use>
    void withDialog(Use use)
    {
        this->h.dialogs.expect(QLatin1String(Kind::dialog), [&](QDialog& d) {
            d.show();  // as the dialog host does
            use(static_cast<contracts::StampaContrattoBreve&>(d));
        });
        this->press("cmdStampa");
    }
};

using Kinds = ::testing::Types<WithoutDriver, WithDriver>;
TYPED_TEST_SUITE(ShortContracts, Kinds);

TYPED_TEST(ShortContracts, EveryReportCarriesTheLongestValuesWhole)
{
    this->fillTextControls(this->editor->kind().layout,
                           [](const QString& name, int capacity) { return longestValue(capacity, name); });
    std::size_t reports = 0;
    this->withDialog([&](contracts::StampaContrattoBreve& d) {
        reports = d.design().reports.size();
        d.chiudi();
    });
    ASSERT_GE(reports, 1u);
    for (std::size_t i = 0; i < reports; ++i) {
        this->withDialog([&](contracts::StampaContrattoBreve& d) {
            const contracts::ShortReport& report = d.design().reports[i];
            SCOPED_TRACE(report.button);
            const platform::report::Report r = d.filledReport(i);
            QStringList values;
            for (const contracts::ReportMemo& memo : report.memos)
                values << r.text(QLatin1String(memo.object));
            click(find(&d, QLatin1String(report.button)));
            ASSERT_EQ(this->h.printer->jobs.size(), i + 1);
            expectPrintedWhole(r, this->h.printer->jobs.back().pdfPath, values);
        });
    }
}

TYPED_TEST(ShortContracts, AMissingConditionsDocumentIsToldAndNothingOpens)
{
    this->withDialog([&](contracts::StampaContrattoBreve& d) {
        click(find(&d, QStringLiteral("btnCondizioni")));
        EXPECT_TRUE(this->h.opener.opened.isEmpty());
        EXPECT_TRUE(d.isVisible());
        d.chiudi();
    });
    EXPECT_EQ(this->h.messages.texts(),
              QStringList{contracts::missingConditionsText(QLatin1String(TypeParam::conditions))});
    EXPECT_EQ(this->h.messages.shown[0].kind, platform::MessageKind::Warning);
    EXPECT_TRUE(this->h.messages.shown[0].text.startsWith(QStringLiteral("Attenzione:")));
}

}  // namespace
