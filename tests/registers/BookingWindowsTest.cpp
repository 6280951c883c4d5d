/*
 * Builds the program with its register windows and checks from the start menu that two buttons
 * each open their window and hide the menu, and that each window's close button brings the menu
 * back. It also checks that frmTariffario, frmPrenotazioni and frmMenuRiepilogo are registered in
 * that order.
 */
#include "app/Program.h"
#include "registers/RegisterWindows.h"
#include "support/Harness.h"
#include "support/Widgets.h"
#include "ui/Windows.h"

using namespace testing_support;

namespace {

TEST(BookingWindows, TheMainMenuReachesTheBookingEditorAndThePeriodMenu)
{
    Harness h;
    app::Program program;
    program.create([](app::Program& p) { registers::createRegisterWindows(p); });
    QWidget* menu = ui::window(QStringLiteral("frmAvvio"));
    ASSERT_TRUE(menu);
    // Registration order is compared by index; a window missing from the list has index -1 and
    // fails the comparison.
    const QStringList windows = ui::registeredWindows();
    EXPECT_LT(windows.indexOf(QStringLiteral("frmTariffario")), windows.indexOf(QStringLiteral("frmPrenotazioni")));
    EXPECT_LT(windows.indexOf(QStringLiteral("frmPrenotazioni")), windows.indexOf(QStringLiteral("frmMenuRiepilogo")));

    // Each tuple holds the menu button, the window it opens and that window's close button.
    for (const auto& [button, target, closer] : {std::tuple{"btnPrenotazioni", "frmPrenotazioni", "cmdEsci"},
                                                 std::tuple{"btnDisponibilita", "frmMenuRiepilogo", "btnEsci"}}) {
        SCOPED_TRACE(target);
        // The menu is shown again at the start of each pass, since the previous pass closed a
        // window to get back to it.
        ui::showWindow(menu);
        click(find(menu, QString::fromLatin1(button)));
        QWidget* window = ui::window(QString::fromLatin1(target));
        ASSERT_TRUE(window);
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(menu->isVisible());
        click(find(window, QString::fromLatin1(closer)));
        EXPECT_FALSE(window->isVisible());
        EXPECT_TRUE(menu->isVisible());
    }
}

}  // namespace
