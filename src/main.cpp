#include "app/Program.h"
#include "contracts/ContractWindows.h"
#include "documents/DocumentWindows.h"
#include "platform/Application.h"
#include "registers/RegisterWindows.h"

int main(int argc, char** argv)
{
    platform::Application application(argc, argv);
    app::Program program;
    program.create([](app::Program& p) {
        registers::createRegisterWindows(p);
        contracts::createContractWindows(p);
        documents::createDocumentWindows(p);
    });
    program.showFirstWindow();
    return application.exec();
}
