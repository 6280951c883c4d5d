#pragma once

namespace app {
class Program;
}

namespace documents {

// Registers the long-lived document editors with the program, which builds
// each when it is first needed.
void createDocumentWindows(app::Program& program);

}  // namespace documents
