/*
 * Makes the application object first, then the program's windows, shows the first one and runs the
 * event loop until the program ends.
 */
#include "app/Program.h"
#include "documents/ProgramWindows.h"
#include "platform/Application.h"

int main(int argc, char** argv)
{
    platform::Application application(argc, argv);
    app::Program program;
    program.create(&documents::createProgramWindows);
    program.showFirstWindow();
    return application.exec();
}
