#pragma once
#include "app/Guida.h"

#include <vector>

namespace app {
class Program;
}

namespace documents {

// Registers every long-lived window after the access window and the main menu
// (the registers, the contracts and the documents, with their menus), and
// gives the manual their help topics.
void createProgramWindows(app::Program& program);

// The help topics of the program's windows, in the order of the main menu.
std::vector<app::HelpTopic> programHelpTopics();

}  // namespace documents
