/*
 * Finds controls by object name and drives them with QTest events as a user would. enter and
 * clickInto first make the control's top-level window active, since focus and pointer events need
 * an active window. Each driver returns quietly on a null control, because findControl has already
 * failed the test for it. clickAt holds the pressed widget through a QPointer, so a control
 * deleted by its own press is never touched. DialogGuard polls for modal dialogs on a timer, so a
 * forgotten dialog fails the test instead of hanging it.
 */
#include "support/Widgets.h"

#include "ui/Windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace testing_support {

QWidget* findControl(QWidget* root, const QString& name)
{
    if (!root) {
        ADD_FAILURE() << "no window to look for " << name.toStdString();
        return nullptr;
    }
    // The root itself matches when it has that name, so a window can be found by its own name.
    if (root->objectName() == name)
        return root;
    auto* w = root->findChild<QWidget*>(name);
    if (!w)
        ADD_FAILURE() << "no control named " << name.toStdString();
    return w;
}

namespace {

void activate(QWidget* window)
{
    // Showing and waiting again is skipped for a window that is already active.
    if (window->isActiveWindow())
        return;
    if (!window->isVisible())
        window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    // The wait gives up after two seconds and fails the test, but the caller goes on.
    if (!QTest::qWaitForWindowActive(window, 2000))
        ADD_FAILURE() << "window did not become active";
}

}  // namespace

void enter(QWidget* w)
{
    if (!w)
        return;
    activate(w->window());
    w->setFocus(Qt::OtherFocusReason);
    if (QApplication::focusWidget() != w && !w->hasFocus())
        ADD_FAILURE() << w->objectName().toStdString() << " did not take the focus";
}

void clickInto(QWidget* w)
{
    if (!w)
        return;
    activate(w->window());
    // Three pixels in from the right edge at half height: a 100×20 field is clicked at (97, 10),
    // after the end of its text.
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(w->width() - 3, w->height() / 2));
}

void type(QWidget* w, const QString& text)
{
    if (!w)
        return;
    for (QChar c : text) {
        // Latin-1 characters have key codes of their capital's value.
        const char16_t upper = c.toUpper().unicode();
        // 'a' (0x61) becomes 0x41, which is Qt::Key_A. Characters at or above 0x100 get
        // Key_unknown but still carry their text.
        const auto key = upper < 0x100 ? static_cast<Qt::Key>(upper) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, w, key, QString(c), Qt::NoModifier);
    }
}

void typeOver(QLineEdit* field, const QString& text)
{
    if (!field)
        return;
    field->setCompleter(nullptr);
    clickInto(field);
    // Selecting comes after the click, since the click places the cursor and would drop an earlier
    // selection; the typed text then replaces everything.
    field->selectAll();
    type(field, text);
}

DialogGuard::DialogGuard(int patienceMs)
{
    // The first timeout comes after patienceMs. The interval then drops to 100 ms, so a dialog
    // opened after a rejection is also found soon.
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        timer_.setInterval(100);
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ADD_FAILURE() << "a dialog was still open: " << dialog->metaObject()->className();
            dialog->reject();
        }
    });
    timer_.start(patienceMs);
}

void pressKey(QWidget* w, int key, Qt::KeyboardModifiers modifiers)
{
    if (w)
        QTest::keyClick(w, static_cast<Qt::Key>(key), modifiers);
}

void click(QWidget* w)
{
    if (w)
        clickAt(w, w->rect().center());
}

void clickThrowing(QWidget* w)
{
#if defined(__SANITIZE_ADDRESS__)
    // While this lives, the leak checker ignores allocations, covering what the throwing handler
    // leaves behind.
    const __lsan::ScopedDisabler leftBehind;
#endif
    click(w);
}

void clickAt(QWidget* w, QPoint at)
{
    if (!w)
        return;
    // The window system gives the release to the widget that took the press,
    // at the pointer's place as that widget lies when the release comes.
    const QPointer<QWidget> pressed(w);
    // The global point is taken before the press, because the press may move or resize the widget.
    const QPoint pointer = w->mapToGlobal(at);
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, at);
    // A press that deleted the widget gets no release.
    if (!pressed)
        return;
    QPoint release = pressed->mapFromGlobal(pointer);
    // QTest reads the point (0, 0) as "the centre"; one pixel off is still the same corner.
    if (release.isNull())
        release = QPoint(0, 1);
    QTest::mouseRelease(pressed, Qt::LeftButton, Qt::NoModifier, release);
}

void leave(QWidget* w)
{
    if (!w)
        return;
    // A focused control loses focus for real. An unfocused one gets a synthetic FocusOut instead,
    // so its leave handling still runs.
    if (w->hasFocus()) {
        w->clearFocus();
        return;
    }
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w, &out);
}

QString textOf(QWidget* root, const QString& name)
{
    // Called only so that a missing control fails the test; the text comes from ui::controlText.
    findControl(root, name);
    return ui::controlText(root, name);
}

void expectReturnMovesFocus(QWidget* root, const QString& from, const QString& to)
{
    QWidget* start = findControl(root, from);
    QWidget* target = findControl(root, to);
    // ASSERT returns from this helper only, so the caller's test goes on.
    ASSERT_TRUE(start && target);
    enter(start);
    pressKey(start, Qt::Key_Return);
    EXPECT_TRUE(target->hasFocus()) << from.toStdString() << " -> " << to.toStdString();
}

void expectReturnChain(QWidget* root, std::initializer_list<std::pair<const char*, const char*>> steps)
{
    // A failed or missing step does not stop the later steps, each of which reports its own from
    // -> to.
    for (const auto& [from, to] : steps)
        expectReturnMovesFocus(root, QLatin1String(from), QLatin1String(to));
}

}  // namespace testing_support
