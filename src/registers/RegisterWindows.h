#pragma once

namespace app {
class Program;
}

namespace registers {

// Creates the long-lived editors of the registers and hands them to the program.
void createRegisterWindows(app::Program& program);

}  // namespace registers
