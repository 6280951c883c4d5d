#pragma once
// Runs one test of this test binary in a separate process: the same executable,
// re-started with a filter that selects one DISABLED_ test, and a few environment
// variables that tell that test what to do. Used where a test needs a second
// process (two workstations appending), another user or a resource limit.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace storage_test {

using Variables = std::vector<std::pair<QString, QString>>;

// Starts "StorageChild.DISABLED_<name>" in a new process.
std::unique_ptr<QProcess> startChild(const QString& name, const Variables& variables);

// Waits for a started child; returns its exit code, -1 when it crashed or timed out
// (its output then goes to the test log).
int finishChild(QProcess& child, int timeoutMs = 120000);

// Starts, waits, returns the exit code.
int runChild(const QString& name, const Variables& variables);

// Starts one child "StorageChild.DISABLED_<name>" per set of variables and
// lets them begin their work at one moment: each also gets the paths, inside
// `folder`, of a file it writes when prepared and of a file it then waits for
// (readyThenWaitForGo); that one is written once all are prepared.
std::vector<std::unique_ptr<QProcess>> startTogether(const QString& name, const QString& folder,
                                                     const std::vector<Variables>& children);

// In a child started together with others: says it is prepared, then waits
// for the others.
void readyThenWaitForGo();

// A variable set for the child, empty in a normal run.
QString childVariable(const char* name);

}  // namespace storage_test
