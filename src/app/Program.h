#pragma once
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace app {

// The long-lived windows of one run: created at start, registered by their
// variable names, kept until the end.
class Program {
public:
    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Creates the access window first (so that it is the main window), then the
    // main menu, then every other long-lived window through `createOthers`,
    // which calls `adopt` for each, and the password-change window. Installs the
    // help window that every help button (ui::GuidaContestuale) shows.
    void create(const std::function<void(Program&)>& createOthers = {});
    // Shows the access window; everything else waits for the user.
    void showFirstWindow();

    // Takes a long-lived window and registers it under its variable name.
    void adopt(const QString& variable, QWidget* window);

private:
    std::vector<std::pair<QString, std::unique_ptr<QWidget>>> windows_;
};

}  // namespace app
