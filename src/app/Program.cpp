#include "app/Program.h"

#include "app/Avvio.h"
#include "app/CambiaPassword.h"
#include "app/Guida.h"
#include "app/Manual.h"
#include "app/Password.h"
#include "ui/Help.h"
#include "ui/Windows.h"

namespace app {

Program::Program() = default;

Program::~Program()
{
    ui::setHelpWindow({});
    setManualTopics({});
    // Later windows first: they may refer to the earlier ones while closing.
    while (!windows_.empty()) {
        ui::unregisterWindow(windows_.back().first);
        windows_.pop_back();
    }
}

void Program::adopt(const QString& variable, QWidget* window)
{
    window->hide();
    ui::registerWindow(variable, window);
    windows_.emplace_back(variable, std::unique_ptr<QWidget>(window));
}

void Program::create(const std::function<void(Program&)>& createOthers)
{
    // Every window's help button shows this program's help window.
    ui::setHelpWindow([](QWidget* owner, const QString& title, const QString& text) {
        GuidaContestuale(owner, title, text);
    });
    adopt(QStringLiteral("frmPassword"), new TfrmPassword);
    adopt(QStringLiteral("frmAvvio"), new TfrmAvvio);
    if (createOthers)
        createOthers(*this);
    adopt(QStringLiteral("frmCambiaPassword"), new TfrmCambiaPassword);
}

void Program::showFirstWindow() { ui::showWindow(ui::window(QStringLiteral("frmPassword"))); }

}  // namespace app
