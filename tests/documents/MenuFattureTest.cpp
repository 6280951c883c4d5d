// The invoice menu: the year of the invoice archive opened in the invoice
// editor, the chart of monthly income, and where the menu goes when it closes.
#include "documents/invoices/MenuFatture.h"

#include "documents/invoices/Fatture.h"
#include "support/Harness.h"
#include "support/ShownHelp.h"
#include "support/Widgets.h"

#include <QFile>
#include <QLineEdit>

using namespace testing_support;

namespace {

// The warning expected for any year that is not four digits.
const QString kFourDigits = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");

// Registers the main menu, the invoice editor and the chart under their variable names, so the
// menu can reach them by key. TearDown removes them again, so the next test starts clean.
class MenuFatture : public HarnessTest {
protected:
    void SetUp() override
    {
        for (auto [variable, window] : {std::pair{"frmAvvio", static_cast<QWidget*>(&avvio)},
                                        {"frmFatture", &invoices},
                                        {"frmStatistiche", &chart}})
            ui::registerWindow(QLatin1String(variable), window);
        // Shown last, after every window it reaches has been registered.
        menu.show();
    }
    void TearDown() override
    {
        for (const char* variable : {"frmAvvio", "frmFatture", "frmStatistiche"})
            ui::unregisterWindow(QLatin1String(variable));
    }

    QLineEdit* year() { return find<QLineEdit>(&menu, QStringLiteral("txtAnnoFatture")); }
    void press(const char* name) { click(find(&menu, QLatin1String(name))); }
    QString memory() { return textOf(&menu, QStringLiteral("lblMemory")); }
    // Only `shown` of the four windows is visible.
    void expectOnlyVisible(const QWidget* shown)
    {
        // A null `shown` means none of the four windows may be visible.
        for (const QWidget* w : {static_cast<const QWidget*>(&menu), static_cast<const QWidget*>(&avvio),
                                 static_cast<const QWidget*>(&invoices), static_cast<const QWidget*>(&chart)})
            EXPECT_EQ(w->isVisible(), w == shown) << w->objectName().toStdString();
    }
    // The invoice editor as designed: no archive, no year, its first title.
    void expectEditorUntouched()
    {
        // A control whose text still equals its own name has never been set by the program.
        EXPECT_EQ(ui::controlText(&invoices, QStringLiteral("lblFile")), QStringLiteral("lblFile"));
        EXPECT_EQ(invoices.windowTitle(), QStringLiteral(" Corvesta 2.0 - Archivio Fatture"));
    }

    ui::LongLivedWindow avvio;
    documents::TfrmFatture invoices;
    ui::LongLivedWindow chart;
    documents::TfrmMenuFatture menu;
};

TEST_F(MenuFatture, ShowingProposesTheCurrentYearAndEsciReturnsToTheMainMenu)
{
    EXPECT_EQ(menu.windowTitle(), QStringLiteral(" Corvesta 2.0 - Emissione Fatture"));
    EXPECT_EQ(ui::frameOf(&menu), ui::Frame::Maximised);
    // The year proposed when the menu is shown.
    EXPECT_EQ(year()->text(), QStringLiteral("2025"));
    EXPECT_TRUE(year()->font().bold());
    // "avvio" is the menu's way back, set each time it is shown.
    EXPECT_EQ(memory(), QStringLiteral("avvio"));
    EXPECT_EQ(menu.focusWidget(), year());
    EXPECT_EQ(textOf(&menu, QStringLiteral("lblInfo")),
              QStringLiteral("In questo ambiente è possibile emettere fatture per i propri Clienti e visualizzare "
                             "grafici statistici degli incassi mensili."));
    EXPECT_EQ(textOf(&menu, QStringLiteral("btnApriFatture")), QStringLiteral("Apri"));
    EXPECT_EQ(textOf(&menu, QStringLiteral("btnApriRiepStats")), QStringLiteral("Apri"));

    press("imgEsci");
    expectOnlyVisible(&avvio);
    expectEditorUntouched();

    // The window's own close control does the same.
    avvio.hide();
    menu.show();
    // Closing must be accepted and must lead back to the main menu, as imgEsci does.
    EXPECT_TRUE(menu.close());
    expectOnlyVisible(&avvio);
}

TEST_F(MenuFatture, FourDigitsPointTheInvoiceEditorAtThatYearAndShowIt)
{
    year()->clear();
    type(year(), QStringLiteral("1999"));
    press("btnApriFatture");
    // The editor receives the full path of "1999.fat", the year and a title naming that year.
    EXPECT_EQ(ui::controlText(&invoices, QStringLiteral("lblFile")), h.file(QStringLiteral("1999.fat")));
    EXPECT_EQ(ui::controlText(&invoices, QStringLiteral("lblAnno")), QStringLiteral("1999"));
    EXPECT_EQ(invoices.windowTitle(), QStringLiteral(" Corvesta 2.0 - Archivio fatture anno 1999"));
    // The way back now names the invoice editor.
    EXPECT_EQ(memory(), QStringLiteral("fatture"));
    expectOnlyVisible(&invoices);
    EXPECT_FALSE(QFile::exists(h.file(QStringLiteral("1999.fat"))));  // the menu opens no file
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST_F(MenuFatture, AYearOfOtherThanFourCharactersWarnsAndChangesNothing)
{
    // Three characters, empty, five characters, a leading space, and a letter inside.
    for (const char* text : {"202", "", "20255", " 202", "20x4"}) {
        SCOPED_TRACE(text);
        // Cleared each round, so the count check sees only this attempt's message.
        h.messages.clear();
        // setText skips the typing filter, which strips such input when it is typed.
        year()->setText(QString::fromLatin1(text));
        enter(find(&menu, QStringLiteral("btnApriFatture")));
        press("btnApriFatture");
        // Exactly one warning per attempt. Focus then returns to the year, and nothing else
        // changes.
        ASSERT_EQ(h.messages.shown.size(), 1u);
        EXPECT_EQ(h.messages.shown[0].kind, platform::MessageKind::Warning);
        EXPECT_EQ(h.messages.shown[0].text, kFourDigits);
        EXPECT_EQ(menu.focusWidget(), year());
        EXPECT_EQ(memory(), QStringLiteral("avvio"));
        expectOnlyVisible(&menu);
    }
    expectEditorUntouched();
}

TEST_F(MenuFatture, TheChartChoiceShowsTheChartAndLeavesTheEditorAlone)
{
    // A year the editor would reject, which the chart choice does not check.
    year()->setText(QStringLiteral("12"));  // the chart asks for its own year
    press("btnApriRiepStats");
    // The way back now names the invoice chart.
    EXPECT_EQ(memory(), QStringLiteral("statistiche_fat"));
    expectOnlyVisible(&chart);
    expectEditorUntouched();
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST_F(MenuFatture, ShowingAgainResetsTheYearAndTheWayBack)
{
    year()->setText(QStringLiteral("2023"));
    press("btnApriFatture");
    ASSERT_TRUE(invoices.isVisible());
    invoices.hide();

    // Showing the menu again brings back the proposed year and the "avvio" way back.
    menu.show();
    EXPECT_EQ(year()->text(), QStringLiteral("2025"));
    EXPECT_EQ(memory(), QStringLiteral("avvio"));
    press("imgEsci");
    expectOnlyVisible(&avvio);
    // The editor still holds the 2023 archive title from before.
    EXPECT_EQ(invoices.windowTitle(), QStringLiteral(" Corvesta 2.0 - Archivio fatture anno 2023"));
}

TEST_F(MenuFatture, AKeyWithoutAWindowShowsNothingButTheMenuStillCloses)
{
    ui::unregisterWindow(QStringLiteral("frmStatistiche"));
    press("btnApriRiepStats");
    // The menu hides even though no chart window answers the key, so nothing is left visible.
    expectOnlyVisible(nullptr);

    // An editor the program does not have opens nothing: the menu stays.
    ui::unregisterWindow(QStringLiteral("frmFatture"));
    menu.show();
    press("btnApriFatture");
    // With no editor registered, the menu stays visible and its way back is unchanged.
    expectOnlyVisible(&menu);
    EXPECT_EQ(memory(), QStringLiteral("avvio"));
}

TEST_F(MenuFatture, TheYearTakesFourDigitsOnlyAndReturnMovesToApri)
{
    year()->clear();
    enter(year());
    // Worked: the filter keeps only digits, 2, 0, 2, 4 and 5, and at most four of them. The result
    // is "2024", and the 5 is dropped.
    type(year(), QStringLiteral("2a0-b2,4è5"));
    EXPECT_EQ(year()->text(), QStringLiteral("2024"));
    // Return on the year moves focus to Apri and does not open the editor.
    expectReturnChain(&menu, {{"txtAnnoFatture", "btnApriFatture"}});
    EXPECT_TRUE(menu.isVisible());
    EXPECT_FALSE(invoices.isVisible());
}

TEST_F(MenuFatture, GuidaShowsTheDocumentsTopic)
{
    const ShownHelp shown = helpShownBy([&] { press("imgGuida"); });
    EXPECT_EQ(shown.owner, &menu);
    EXPECT_EQ(shown.title, QStringLiteral("Emissione preventivi, DDT, note di credito e fatture."));
    // The same documents help text that documentsHelpText returns, shown with the menu as its
    // owner.
    EXPECT_EQ(shown.text, documents::documentsHelpText());
}

}  // namespace
