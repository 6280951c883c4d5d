#pragma once
// Catching what the help window is asked to show.
#include "ui/Help.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace testing_support {

// What the help window was asked to show: owner, title and text of the last
// request, and the titles of every request in order.
struct ShownHelp {
    QWidget* owner = nullptr;
    QString title;
    QString text;
    QStringList titles;
};

// Runs `action` with a help window that records what it is asked to show, and
// leaves no help window installed afterwards.
template <class Action>
ShownHelp helpShownBy(Action&& action)
{
    ShownHelp shown;
    ui::setHelpWindow([&shown](QWidget* owner, const QString& title, const QString& text) {
        shown.owner = owner;
        shown.title = title;
        shown.text = text;
        shown.titles << title;
    });
    struct Removal {
        ~Removal() { ui::setHelpWindow({}); }
    } removal;
    action();
    return shown;
}

}  // namespace testing_support
