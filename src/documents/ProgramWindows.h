#pragma once

namespace app {
class Program;
}

namespace documents {

// Registers every long-lived window after the access window and the main menu
// (the registers, the contracts and the documents, with their menus).
void createProgramWindows(app::Program& program);

}  // namespace documents
