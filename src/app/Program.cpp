#include "app/Program.h"

#include "app/Avvio.h"
#include "app/CambiaPassword.h"
#include "app/Guida.h"
#include "app/Manual.h"
#include "app/Password.h"
#include "core/Format.h"
#include "storage/ProgramFolder.h"
#include "storage/WholeFile.h"
#include "ui/Help.h"
#include "ui/ListWindow.h"
#include "ui/Windows.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <functional>
#include <vector>

namespace app {

namespace {

// Builds the registered windows that are not built yet, one per turn of the
// event loop, from the first time the watched window has been painted; then
// takes the rest of the start, a step per turn: the user's keys and clicks are
// served between two steps.
class IdleBuilder : public QObject {
public:
    explicit IdleBuilder(QWidget* watched) : watched_(watched), rest_(restOfStart())
    {
        watched->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == watched_ && event->type() == QEvent::Paint) {
            watched_->removeEventFilter(this);
            // After the frame is complete.
            QTimer::singleShot(0, this, &IdleBuilder::buildOne);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void buildOne()
    {
        if (!ui::buildNextWindow()) {
            if (rest_.empty())
                return;
            rest_.front()();
            rest_.pop_front();
        }
        QTimer::singleShot(0, this, &IdleBuilder::buildOne);
    }

    // The rest of the start, once every window is built: what the first list
    // would make for itself, then the leftovers of interrupted saves removed.
    static std::deque<std::function<void()>> restOfStart()
    {
        const std::vector<std::function<void()>> steps = ui::listWorkSteps();
        std::deque<std::function<void()>> rest(steps.begin(), steps.end());
        rest.emplace_back([] { storage::removeLeftoverFreshFiles(storage::CartellaProgramma()); });
        return rest;
    }

    QPointer<QWidget> watched_;
    std::deque<std::function<void()>> rest_;
};

}  // namespace

Program::Program() = default;

Program::~Program()
{
    idleBuilder_.reset();
    ui::setHelpWindow({});
    setManualTopics({});
    // Windows never built are no longer offered: nothing is built while closing.
    for (const QString& variable : later_) {
        const bool built =
            std::any_of(windows_.begin(), windows_.end(), [&](const auto& w) { return w.first == variable; });
        if (!built)
            ui::unregisterWindow(variable);
    }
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

void Program::adoptLater(const QString& variable, std::function<QWidget*()> make)
{
    later_.push_back(variable);
    ui::registerWindowBuilder(variable, [this, variable, make = std::move(make)] {
        QWidget* window = make();
        adopt(variable, window);
        return window;
    });
}

void Program::create(const std::function<void(Program&)>& createOthers)
{
    // Every window's help button shows this program's help window.
    ui::setHelpWindow(
        [](QWidget* owner, const QString& title, const QString& text) { GuidaContestuale(owner, title, text); });
    adopt(QStringLiteral("frmPassword"), new TfrmPassword);
    // The main menu's creation step sets the format; it is in force from the
    // start, also while the menu itself is not built yet.
    core::applyProgramFormat();
    adoptLater<TfrmAvvio>(QStringLiteral("frmAvvio"));
    if (createOthers)
        createOthers(*this);
    adoptLater<TfrmCambiaPassword>(QStringLiteral("frmCambiaPassword"));
}

void Program::showFirstWindow()
{
    QWidget* access = ui::window(QStringLiteral("frmPassword"));
    idleBuilder_ = std::make_unique<IdleBuilder>(access);
    ui::showWindow(access);
}

}  // namespace app
