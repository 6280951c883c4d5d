/*
 * Runs single tests of this same test binary as child processes, waits for them, and lines several
 * children up so that they begin at one moment. The parent side uses startChild, finishChild,
 * runChild and startTogether; a child started by startTogether calls readyThenWaitForGo, which
 * reads the two paths startTogether placed in its environment. Readiness and the go signal are
 * nothing but the existence of empty files, so the folder has to be one that both sides see and
 * that holds no such files beforehand.
 */
#include "ChildProcess.h"

#include "support/ThreadSanitizer.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>

namespace storage_test {

std::unique_ptr<QProcess> startChild(const QString& name, const Variables& variables)
{
    auto child = std::make_unique<QProcess>();
    // When the harness does not allow child processes, the QProcess is returned without being
    // started.
    if (!testing_support::childProcessAllowed("one test as a process of its own"))
        return child;
    // The child inherits the parent's environment, with the given variables added or replacing
    // ones of the same name.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [key, value] : variables)
        environment.insert(key, value);
    child->setProcessEnvironment(environment);
    // Merged channels put stderr into the single stream that finishChild reads and logs on
    // failure.
    child->setProcessChannelMode(QProcess::MergedChannels);
    // Same executable; the filter selects StorageChild.DISABLED_<name>, which runs only because
    // disabled tests are allowed too.
    child->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_also_run_disabled_tests"),
                  QStringLiteral("--gtest_filter=StorageChild.DISABLED_") + name});
    return child;
}

int finishChild(QProcess& child, int timeoutMs)
{
    const bool finished = child.waitForFinished(timeoutMs);
    // Output is read before any kill, so a child that hung still has its output logged.
    const QByteArray output = child.readAll();
    if (!finished) {
        child.kill();
        child.waitForFinished();
    }
    // A timeout or crash gives -1; only a normal exit passes its own code on.
    const int code = finished && child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    // Any nonzero code, -1 included, fails the current test and logs the child's output.
    if (code != 0)
        ADD_FAILURE() << "child process failed (" << code << "):\n" << output.toStdString();
    return code;
}

int runChild(const QString& name, const Variables& variables)
{
    auto child = startChild(name, variables);
    return finishChild(*child);
}

std::vector<std::unique_ptr<QProcess>> startTogether(const QString& name, const QString& folder,
                                                     const std::vector<Variables>& children)
{
    const QString go = folder + QStringLiteral("/go");
    std::vector<std::unique_ptr<QProcess>> started;
    QStringList ready;
    for (const Variables& variables : children) {
        // Ready files are numbered from 0 in the order of the children.
        ready << folder + QStringLiteral("/ready") + QString::number(ready.size());
        Variables all = variables;
        all.emplace_back(QStringLiteral("CORVESTA_CHILD_READY"), ready.back());
        all.emplace_back(QStringLiteral("CORVESTA_CHILD_GO"), go);
        started.push_back(startChild(name, all));
    }
    // Polls every 5 ms for at most 60 seconds; go is written after that even if some child never
    // got ready.
    for (int waited = 0; waited < 60000; waited += 5) {
        if (std::all_of(ready.begin(), ready.end(), [](const QString& f) { return QFileInfo::exists(f); }))
            break;
        QThread::msleep(5);
    }
    // Opening for writing creates the empty go file the children poll for.
    QFile(go).open(QIODevice::WriteOnly);
    return started;
}

void readyThenWaitForGo()
{
    // Creates this child's ready file, then polls each millisecond for go, carrying on after about
    // 60 seconds even without it.
    QFile(childVariable("CORVESTA_CHILD_READY")).open(QIODevice::WriteOnly);
    const QString go = childVariable("CORVESTA_CHILD_GO");
    for (int waited = 0; !QFileInfo::exists(go) && waited < 60000; waited += 1)
        QThread::msleep(1);
}

QString childVariable(const char* name) { return qEnvironmentVariable(name); }

}  // namespace storage_test
