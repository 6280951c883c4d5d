#pragma once
// `GuidaContestuale`: a window's help button shows the help window with the
// window's topic title and text. The help window itself belongs to the program
// shell, which installs it at start; until one is installed asking for help
// does nothing.
#include <QString>

#include <functional>

class QWidget;

namespace ui {

using HelpWindow = std::function<void(QWidget* owner, const QString& title, const QString& text)>;

// Installs the help window (an empty function removes it).
void setHelpWindow(HelpWindow window);

void GuidaContestuale(QWidget* owner, const QString& title, const QString& text);

}  // namespace ui
