/*
 * Tests how the contracts menu moves between windows. SetUp registers the main menu, the editor
 * without driver and the menu under their window variable names. It then shows the menu the way
 * the main menu does: it sets the caller key to "avvio" and navigates. Each test clicks a button
 * or sends a close event, then checks which window is visible and what the hidden lblMemory label
 * holds. The editor with driver can only be reached once a window of that name exists.
 */
#include "contracts/common/MenuContratti.h"
#include "contracts/nsc/ContrattiNSC.h"
#include "support/Harness.h"
#include "support/ShownHelp.h"
#include "support/TargetWindows.h"
#include "support/Widgets.h"

#include <QCloseEvent>
#include <QCoreApplication>

using namespace testing_support;

namespace {

// The menu, the main menu's stand-in and the contract editor without driver,
// registered by their variables; the menu shown as the main menu shows it.
class ContractMenu : public HarnessTest {
protected:
    void SetUp() override
    {
        // Navigation finds windows by these names, so all three must be registered before the menu
        // is shown.
        ui::registerWindow(QStringLiteral("frmAvvio"), &main);
        ui::registerWindow(QStringLiteral("frmContrattiNSC"), &nsc);
        ui::registerWindow(QStringLiteral("frmMenuContratti"), &menu);
        // Every test starts with the menu visible, the main menu hidden and the caller key
        // "avvio".
        showFromMainMenu();
    }
    void TearDown() override
    {
        // Removes each name SetUp registered, so no later test finds this fixture's windows.
        for (const char* variable : {"frmAvvio", "frmContrattiNSC", "frmMenuContratti"})
            ui::unregisterWindow(QLatin1String(variable));
    }
    void showFromMainMenu()
    {
        // The key decides where imgEsci and closing lead. "avvio" goes back to the main menu,
        // while keys the menu does not know keep it open.
        ui::setChiaveChiamante(&menu, QStringLiteral("avvio"));
        // Hides the main menu and shows the menu, as the first test asserts.
        ui::NavigazioneFinestre(&main, &menu);
    }
    // lblMemory is hidden from the user, but its text still records the last destination chosen.
    QString memory() { return textOf(&menu, QStringLiteral("lblMemory")); }

    ui::LongLivedWindow main;
    contracts::TfrmContrattiNSC nsc;
    contracts::TfrmMenuContratti menu;
};

// Checks the menu's look, then leaves it both by imgEsci and by its own close event.
TEST_F(ContractMenu, ClosingAtOnceReturnsToTheMainMenu)
{
    EXPECT_EQ(menu.windowTitle(), QStringLiteral(" Corvesta - Stesura Contratti di Corvesta con o senza conducente"));
    EXPECT_EQ(ui::frameOf(&menu), ui::Frame::Maximised);
    EXPECT_EQ(textOf(&menu, QStringLiteral("lblIstruzioni")),
              QStringLiteral("Premere il pulsante relativo al tipo di contratto da compilare e stampare."));
    EXPECT_EQ(textOf(&menu, QStringLiteral("btnContrattoNSC")), QStringLiteral("Contratto N.S.C."));
    EXPECT_EQ(textOf(&menu, QStringLiteral("btnContrattoNCC")), QStringLiteral("Contratto N.C.C."));
    EXPECT_FALSE(find(&menu, QStringLiteral("lblMemory"))->isVisibleTo(&menu));
    EXPECT_TRUE(menu.isVisible());
    EXPECT_FALSE(main.isVisible());

    // With the key "avvio", exit shows the main menu and does not open the editor.
    click(find(&menu, QStringLiteral("imgEsci")));
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(menu.isVisible());
    EXPECT_FALSE(nsc.isVisible());

    // The window's own close does the same.
    showFromMainMenu();
    // The event is sent synchronously; isAccepted then tells whether the menu agreed to close.
    QCloseEvent close;
    QCoreApplication::sendEvent(&menu, &close);
    EXPECT_TRUE(close.isAccepted());
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(menu.isVisible());
}

TEST_F(ContractMenu, TheContractWithoutDriverOpensItsEditorOnTheYearPanel)
{
    // Only the fresh, never-shown menu is read here; the fixture's menu already went through
    // SetUp.
    contracts::TfrmMenuContratti fresh;  // a menu never shown holds its design text
    EXPECT_EQ(textOf(&fresh, QStringLiteral("lblMemory")), QStringLiteral("avvio"));
    // The click records "nsc" and opens the editor on its year panel with the year field filled.
    click(find(&menu, QStringLiteral("btnContrattoNSC")));
    EXPECT_EQ(memory(), QStringLiteral("nsc"));
    EXPECT_FALSE(menu.isVisible());
    EXPECT_TRUE(nsc.isVisible());
    EXPECT_TRUE(find(&nsc, QStringLiteral("panAvvio"))->isVisibleTo(&nsc));
    EXPECT_EQ(textOf(&nsc, QStringLiteral("txtAnno")), QStringLiteral("2025"));

    // Closing the editor returns to the main menu, not to this one.
    click(find(&nsc, QStringLiteral("imgEsci")));
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(menu.isVisible());

    // The menu keeps its destination: shown without the main menu's reset, it
    // leads to the editor again.
    ui::NavigazioneFinestre(&main, &menu);
    click(find(&menu, QStringLiteral("imgEsci")));
    EXPECT_TRUE(nsc.isVisible());
}

TEST_F(ContractMenu, TheContractWithDriverOpensItsEditorWhenThereIsOne)
{
    // Without the editor with driver the button does nothing.
    click(find(&menu, QStringLiteral("btnContrattoNCC")));
    EXPECT_EQ(memory(), QStringLiteral("avvio"));
    EXPECT_TRUE(menu.isVisible());

    // A bare window with that name and only a txtAnno control is enough for the menu to move to
    // it.
    BareWindow ncc(QStringLiteral("frmContrattiNCC"), QStringList{QStringLiteral("txtAnno")});
    click(find(&menu, QStringLiteral("btnContrattoNCC")));
    EXPECT_EQ(memory(), QStringLiteral("ncc"));
    EXPECT_TRUE(ncc.window()->isVisible());
    EXPECT_FALSE(menu.isVisible());
}

TEST_F(ContractMenu, ADestinationItDoesNotKnowKeepsTheMenuOpen)
{
    // Wrong case, an unrelated destination and an empty key. Each one must keep the menu open for
    // both imgEsci and the close event.
    for (const char* key : {"NSC", "fatture", ""}) {
        ui::setChiaveChiamante(&menu, QString::fromLatin1(key));
        click(find(&menu, QStringLiteral("imgEsci")));
        EXPECT_TRUE(menu.isVisible()) << key;
        QCloseEvent close;
        QCoreApplication::sendEvent(&menu, &close);
        // A refused close event is how the menu stays open when closed from its frame.
        EXPECT_FALSE(close.isAccepted()) << key;
    }
    EXPECT_FALSE(main.isVisible());
    // Surrounding spaces are tolerated: " avvio " still leads back to the main menu.
    ui::setChiaveChiamante(&menu, QStringLiteral(" avvio "));
    click(find(&menu, QStringLiteral("imgEsci")));
    EXPECT_TRUE(main.isVisible());
}

TEST_F(ContractMenu, HelpTellsAboutBothKindsOfContract)
{
    // helpShownBy runs the click and captures the help that was shown, including the window that
    // owns it.
    const ShownHelp help = helpShownBy([&] { click(find(&menu, QStringLiteral("imgGuida"))); });
    EXPECT_EQ(help.owner, &menu);
    EXPECT_EQ(help.title, QStringLiteral("Stesura dei contratti di Corvesta."));
    EXPECT_TRUE(help.text.contains(QStringLiteral("Corvesta 2.0")));
    EXPECT_TRUE(help.text.contains(QStringLiteral("senza conducente")));
    EXPECT_TRUE(help.text.contains(QStringLiteral("con conducente")));
    EXPECT_TRUE(menu.isVisible());
}

}  // namespace
