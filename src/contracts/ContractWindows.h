#pragma once

namespace app {
class Program;
}

namespace contracts {

// Registers the long-lived contract windows with the program, which builds
// each when it is first needed.
void createContractWindows(app::Program& program);

}  // namespace contracts
