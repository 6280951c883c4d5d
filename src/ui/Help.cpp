/*
 * A single help function lives in a function-local static; each help request is passed to it only
 * while one is installed.
 */
#include "ui/Help.h"

namespace ui {

namespace {
HelpWindow& installed()
{
    static HelpWindow window;
    return window;
}
}  // namespace

void setHelpWindow(HelpWindow window) { installed() = std::move(window); }

void GuidaContestuale(QWidget* owner, const QString& title, const QString& text)
{
    if (installed())
        installed()(owner, title, text);
}

}  // namespace ui
