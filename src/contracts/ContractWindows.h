#pragma once

namespace app {
class Program;
}

namespace contracts {

// Creates the long-lived contract windows and hands them to the program.
void createContractWindows(app::Program& program);

}  // namespace contracts
