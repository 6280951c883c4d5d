#pragma once
// Helpers of the shell-window tests.
#include "support/FullDisk.h"
#include "support/Harness.h"
#include "support/OddFiles.h"
#include "support/Widgets.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace app_testing {

// Puts the password store delivered with the program at `path`.
inline void installDeliveredStore(const QString& path)
{
    QFile store(QStringLiteral(":/store/unins000.dll"));
    ASSERT_TRUE(store.open(QIODevice::ReadOnly));
    QFile target(path);
    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    ASSERT_EQ(target.write(store.readAll()), store.size());
}

// ... into the test's program folder.
inline void installDeliveredStore(const testing_support::Harness& h)
{
    installDeliveredStore(h.file(QStringLiteral("unins000.dll")));
}

// Shows a window and makes it the active one, so that focus moves can be checked.
inline void activate(QWidget* window)
{
    if (!window->isVisible())
        window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, 2000)) << window->objectName().toStdString();
}

// Runs the program's event loop with `act` as its first event and returns the
// loop's exit code; a loop still running after five seconds ends with 99. The
// guard goes with the call, so it never ends a later test's loop.
inline int runEventLoop(const std::function<void()>& act)
{
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(5000);
    QTimer::singleShot(0, act);
    return QApplication::exec();
}

// The control that has the focus, by name ("" when none).
inline QString focused()
{
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

// The messages shown so far, as kind and text.
inline std::vector<std::pair<platform::MessageKind, QString>> shown(const testing_support::Harness& h)
{
    std::vector<std::pair<platform::MessageKind, QString>> list;
    for (const auto& m : h.messages.shown)
        list.emplace_back(m.kind, m.text);
    return list;
}

}  // namespace app_testing
