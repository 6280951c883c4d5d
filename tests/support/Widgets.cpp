#include "support/Widgets.h"

#include "ui/Windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QTest>

namespace testing_support {

QWidget* findControl(QWidget* root, const QString& name)
{
    if (!root) {
        ADD_FAILURE() << "no window to look for " << name.toStdString();
        return nullptr;
    }
    if (root->objectName() == name)
        return root;
    auto* w = root->findChild<QWidget*>(name);
    if (!w)
        ADD_FAILURE() << "no control named " << name.toStdString();
    return w;
}

void enter(QWidget* w)
{
    if (!w)
        return;
    w->setFocus(Qt::OtherFocusReason);
    QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
    if (QApplication::focusWidget() != w)
        QCoreApplication::sendEvent(w, &in);
}

void type(QWidget* w, const QString& text)
{
    if (w)
        QTest::keyClicks(w, text);
}

void pressKey(QWidget* w, int key, Qt::KeyboardModifiers modifiers)
{
    if (w)
        QTest::keyClick(w, static_cast<Qt::Key>(key), modifiers);
}

void click(QWidget* w)
{
    if (!w)
        return;
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->click();
        return;
    }
    QTest::mouseClick(w, Qt::LeftButton);
}

void leave(QWidget* w)
{
    if (!w)
        return;
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w, &out);
    if (w->hasFocus())
        w->clearFocus();
}

QString textOf(QWidget* root, const QString& name)
{
    findControl(root, name);
    return ui::controlText(root, name);
}

}  // namespace testing_support
