#pragma once

namespace app {
class Program;
}

namespace registers {

// Registers the long-lived editors of the registers with the program, which
// builds each when it is first needed.
void createRegisterWindows(app::Program& program);

}  // namespace registers
