#pragma once
// Finding controls by objectName and driving them as a user would.
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QPoint>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <initializer_list>
#include <utility>

class QLineEdit;

namespace testing_support {

// The child of `root` named `name`; fails the test when there is none.
QWidget* findControl(QWidget* root, const QString& name);

template <class T = QWidget>
T* find(QWidget* root, const QString& name)
{
    QWidget* w = findControl(root, name);
    T* typed = qobject_cast<T*>(w);
    if (w && !typed)
        ADD_FAILURE() << name.toStdString() << " is a " << w->metaObject()->className();
    return typed;
}

// Gives the control the focus (as the user entering it).
void enter(QWidget* w);
// Clicks into a field at the right end of its text, as the user does to type
// after what it shows (its window made active first).
void clickInto(QWidget* w);
// Types text into the control key by key (key press and release for each).
void type(QWidget* w, const QString& text);
// Presses and releases one key.
void pressKey(QWidget* w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Clicks a button (or any control) with the left mouse button at its centre.
void click(QWidget* w);
// Clicks at the point `at` of the control with one press and one release at the
// same point of the screen: the release reaches the control at that point as the
// control lies by then, so a control that moves or shrinks under the pointer on
// the press does not click (as on a real screen).
void clickAt(QWidget* w, QPoint at);
// Clicks a command whose handler throws: the exception reaches the message of
// platform::Application::notify. Qt's event delivery is built without
// exception support, so the event copy and guards of the frames the exception
// crosses are never freed (a few hundred bytes, once per exception); the leak
// checker leaves out what is allocated during this click.
void clickThrowing(QWidget* w);
// The control loses the focus, as when the user leaves the field.
void leave(QWidget* w);
// Types text over the whole text of a field, as a user who selects it first
// (the field's completer is dropped: its list would take the next click).
void typeOver(QLineEdit* field, const QString& text);
// Never lets a test wait for a human at a real modal dialog: from
// `patienceMs` on, while the guard lives, every modal dialog still open fails
// the test and is rejected, one after the other.
class DialogGuard {
public:
    explicit DialogGuard(int patienceMs = 30000);

private:
    QTimer timer_;
};
// The text a label, edit, combo or button shows.
QString textOf(QWidget* root, const QString& name);
// Enters the control `from` of `root`, presses Return and checks that the focus
// has moved to the control `to`.
void expectReturnMovesFocus(QWidget* root, const QString& from, const QString& to);
// The same for each step (from, to) in turn.
void expectReturnChain(QWidget* root, std::initializer_list<std::pair<const char*, const char*>> steps);

}  // namespace testing_support
