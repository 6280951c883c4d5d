#pragma once

namespace app {
class Program;
}

namespace documents {

// Creates the long-lived document editors and hands them to the program.
void createDocumentWindows(app::Program& program);

}  // namespace documents
