#pragma once
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QObject;
class QWidget;

namespace app {

// The long-lived windows of one run, registered by their variable names and
// kept until the end. The access window is built at start; every other one is
// registered at start and built when first looked up (ui::window) or, once the
// access window has been drawn, one at a time while the program waits for the
// user, so that the access window appears without waiting for the others.
class Program {
public:
    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Builds the access window first (so that it is the main window), then
    // registers the main menu, every other long-lived window through
    // `createOthers` (which calls `adopt` or `adoptLater` for each) and the
    // password-change window. Sets the program's number and date format, as
    // the main menu's creation step does, and installs the help window that
    // every help button (ui::GuidaContestuale) shows.
    void create(const std::function<void(Program&)>& createOthers = {});
    // Shows the access window. Once it has been drawn, the windows not built
    // yet are built one by one between the user's actions; then what the first
    // list, summary, chart or export would make for itself is made
    // (ui::prepareListWork: threads, scan memory, fonts) and the fresh files
    // that interrupted saves left in the program folder more than a day ago
    // removed (storage::removeLeftoverFreshFiles).
    void showFirstWindow();

    // Takes a long-lived window and registers it under its variable name.
    void adopt(const QString& variable, QWidget* window);
    // Registers a long-lived window that `make` builds when it is first needed.
    void adoptLater(const QString& variable, std::function<QWidget*()> make);
    template <class Window>
    void adoptLater(const QString& variable)
    {
        adoptLater(variable, [] { return new Window; });
    }

private:
    std::vector<std::pair<QString, std::unique_ptr<QWidget>>> windows_;
    // Registered with adoptLater (built or not).
    std::vector<QString> later_;
    std::unique_ptr<QObject> idleBuilder_;
};

}  // namespace app
