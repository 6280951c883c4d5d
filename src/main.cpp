#include "app/Program.h"
#include "platform/Application.h"

int main(int argc, char** argv)
{
    platform::Application application(argc, argv);
    app::Program program;
    program.create();
    program.showFirstWindow();
    return application.exec();
}
