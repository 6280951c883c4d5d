/*
 * Checks how `app::Program` starts up. `create()` registers the access window and then the main
 * menu, and only after both does it run an optional callback that adopts further windows, either
 * at once or through factories run later. `showFirstWindow()` shows only the access window. After
 * its first paint, the deferred windows are built in registration order and leftovers of
 * interrupted saves older than a day are removed. Creating the main menu also sets the program's
 * number and date format; further tests cover the help dialog and the ways the program ends or
 * returns to the menu.
 */
#include "AppTesting.h"
#include "app/Program.h"
#include "core/Dates.h"
#include "core/Format.h"
#include "core/Numbers.h"
#include "support/Harness.h"
#include "support/Widgets.h"
#include "ui/Help.h"
#include "ui/Windows.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

#include <fcntl.h>
#include <sys/stat.h>
#include <ctime>

#include <functional>
#include <utility>

using namespace testing_support;
using namespace app_testing;

namespace {

// The program is created by each test, some with a callback that adopts extra windows.
class ProgramStart : public HarnessTest {
protected:
    app::Program program;
};

// The registry lists the access window first and the main menu second. Of all top-level widgets,
// only the access window is visible.
TEST_F(ProgramStart, OnlyTheAccessWindowIsVisibleAtStart)
{
    program.create();
    program.showFirstWindow();
    QWidget* access = ui::window(QStringLiteral("frmPassword"));
    QWidget* menu = ui::window(QStringLiteral("frmAvvio"));
    ASSERT_TRUE(access && menu);
    EXPECT_EQ(ui::registeredWindows().mid(0, 2),
              (QStringList{QStringLiteral("frmPassword"), QStringLiteral("frmAvvio")}));
    EXPECT_TRUE(access->isVisible());
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != access) {
            EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
        }
    }
}

TEST_F(ProgramStart, OtherWindowsAreCreatedAfterTheMainMenu)
{
    QStringList seen;
    // The callback runs once both first windows are registered. `seen` captures the registry at
    // that moment, and the window adopted there stays hidden.
    program.create([&](app::Program& p) {
        seen = ui::registeredWindows();
        auto* editor = new ui::LongLivedWindow;
        p.adopt(QStringLiteral("frmClienti"), editor);
    });
    EXPECT_EQ(seen, (QStringList{QStringLiteral("frmPassword"), QStringLiteral("frmAvvio")}));
    ASSERT_TRUE(ui::window(QStringLiteral("frmClienti")));
    EXPECT_FALSE(ui::window(QStringLiteral("frmClienti"))->isVisible());
}

// `adoptLater` registers a name at once but runs its factory only after the access window's first
// paint. The password-change window is registered by the program itself.
TEST_F(ProgramStart, TheAccessWindowIsDrawnBeforeTheOtherWindowsAreBuilt)
{
    QStringList built;
    const auto later = [&](app::Program& p, const char* variable) {
        p.adoptLater(QString::fromLatin1(variable), [&built, variable] {
            built << QString::fromLatin1(variable);
            return new ui::LongLivedWindow;
        });
    };
    program.create([&](app::Program& p) {
        later(p, "frmClienti");
        later(p, "frmFlotta");
    });
    // Only the access window exists; every long-lived window is registered.
    EXPECT_TRUE(built.isEmpty());
    const QStringList registered = ui::registeredWindows();
    for (const char* variable : {"frmPassword", "frmAvvio", "frmClienti", "frmFlotta", "frmCambiaPassword"})
        EXPECT_TRUE(registered.contains(QString::fromLatin1(variable))) << variable;

    // Drawn first; then the others are built, one at a time, while the program waits.
    bool drawnBeforeAnyBuild = false;
    QWidget* access = ui::window(QStringLiteral("frmPassword"));
    // Records, on the first paint only, whether any factory had run yet. `std::exchange` empties
    // `onPaint`, so later paints change nothing; returning false lets the paint go ahead.
    class Painted : public QObject {
    public:
        std::function<void()> onPaint;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint && onPaint)
                std::exchange(onPaint, {})();
            return false;
        }
    } painted;
    painted.onPaint = [&] { drawnBeforeAnyBuild = built.isEmpty(); };
    access->installEventFilter(&painted);
    program.showFirstWindow();
    // Waits at most 200 rounds of 10 ms for both factories to run.
    for (int i = 0; i < 200 && built.size() < 2; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(drawnBeforeAnyBuild);
    EXPECT_EQ(built, (QStringList{"frmClienti", "frmFlotta"}));
    for (const char* variable : {"frmAvvio", "frmClienti", "frmFlotta", "frmCambiaPassword"}) {
        ASSERT_TRUE(ui::window(QString::fromLatin1(variable))) << variable;
        EXPECT_FALSE(ui::window(QString::fromLatin1(variable))->isVisible()) << variable;
    }
    EXPECT_TRUE(access->isVisible());
}

// Both files look like leftovers of interrupted saves. Only `old` has its access and change times
// set two days back, so only it is past the one-day limit.
TEST_F(ProgramStart, LeftoversOfSavesInterruptedMoreThanADayAgoAreRemovedAfterTheFirstPaint)
{
    const QString old = QStringLiteral(".Clienti.xls.0123456789abc.tmp");
    const QString recent = QStringLiteral(".Fattura.pdf.0123456789abc.tmp");
    for (const QString& name : {old, recent})
        h.writeFile(name, "parte di un salvataggio");
    const qint64 twoDays = 2 * 24 * 60 * 60;
    const struct timespec times[2] = {{::time(nullptr) - twoDays, 0}, {::time(nullptr) - twoDays, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(h.file(old)).constData(), times, 0), 0);

    program.create();
    program.showFirstWindow();
    // Not before the access window is drawn.
    EXPECT_TRUE(QFile::exists(h.file(old)));
    // The removal happens while events are processed after the first paint, so the loop waits for
    // it, up to 200 rounds of 10 ms.
    for (int i = 0; i < 200 && QFile::exists(h.file(old)); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_FALSE(QFile::exists(h.file(old)));
    EXPECT_TRUE(QFile::exists(h.file(recent)));
}

// `create()` alone, without showing a window, sets a comma decimal separator, the day/month/year
// date format and the slash separator.
TEST_F(ProgramStart, TheMainMenuSetsTheProgramFormat)
{
    program.create();
    EXPECT_EQ(core::formatSettings().decimalSeparator, u',');
    EXPECT_EQ(core::formatSettings().shortDateFormat, QStringLiteral("dd/mm/yyyy"));
    EXPECT_EQ(core::formatSettings().dateSeparator, u'/');
}

// Under that format "3,5" parses as 3.5, and 7 March 2025 prints as "07/03/2025" with leading
// zeros.
TEST_F(ProgramStart, AfterTheMainMenuIsCreatedNumbersAndDatesUseTheProgramFormat)
{
    program.create();
    EXPECT_EQ(core::parseNumber(QStringLiteral("3,5")), std::optional<double>(3.5));
    EXPECT_EQ(core::formatDate(QDate(2025, 3, 7)), QStringLiteral("07/03/2025"));
}

TEST_F(ProgramStart, ThePasswordChangeWindowIsCreatedHidden)
{
    program.create();
    QWidget* change = ui::window(QStringLiteral("frmCambiaPassword"));
    ASSERT_TRUE(change);
    EXPECT_FALSE(change->isVisible());
}

// The help dialog is opened as a child of the widget that asked for it and shows the given title
// and text. The harness records each dialog opened, so exactly one must appear.
TEST_F(ProgramStart, EveryHelpButtonShowsTheProgramsHelpWindow)
{
    program.create();
    QWidget editor;
    h.dialogs.expect(QStringLiteral("app::TfrmGuida"), [&](QDialog& d) {
        EXPECT_EQ(d.parentWidget(), &editor);
        EXPECT_EQ(ui::controlText(&d, QStringLiteral("lblTitolo")), QStringLiteral("Parco Automezzi."));
        EXPECT_EQ(ui::controlText(&d, QStringLiteral("txtGuida")), QStringLiteral("Testo."));
    });
    ui::GuidaContestuale(&editor, QStringLiteral("Parco Automezzi."), QStringLiteral("Testo."));
    EXPECT_EQ(h.dialogs.opened, QStringList{QStringLiteral("app::TfrmGuida")});
}

// Clicking the access window's exit button ends the event loop with code 0.
TEST_F(ProgramStart, EsciEndsTheProgram)
{
    program.create();
    program.showFirstWindow();
    EXPECT_EQ(runEventLoop([&] { click(find(ui::window(QStringLiteral("frmPassword")), QStringLiteral("cmdEsci"))); }),
              0);
    EXPECT_FALSE(ui::window(QStringLiteral("frmPassword"))->isVisible());
}

// Closing the main menu ends the event loop with code 0.
TEST_F(ProgramStart, ClosingTheMainMenuEndsTheProgram)
{
    program.create();
    QWidget* menu = ui::window(QStringLiteral("frmAvvio"));
    ui::showWindow(menu);
    EXPECT_EQ(runEventLoop([&] { menu->close(); }), 0);
}

// The editor's `FormClose` goes back to the main menu. The editor is shown by switching away from
// the menu, so closing it must show the menu again.
TEST_F(ProgramStart, ClosingAnEditorReturnsToTheMainMenu)
{
    program.create();
    // Stands for any register editor: closing it shows the main menu.
    class Editor : public ui::LongLivedWindow {
    protected:
        void FormClose() override { ui::NavigazioneFinestre(this, QStringLiteral("frmAvvio")); }
    };
    auto* editor = new Editor;
    ui::setFrame(editor, ui::Frame::Maximised);
    program.adopt(QStringLiteral("frmClienti"), editor);
    ui::NavigazioneFinestre(ui::window(QStringLiteral("frmAvvio")), editor);
    editor->close();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(ui::window(QStringLiteral("frmAvvio"))->isVisible());
}

}  // namespace
