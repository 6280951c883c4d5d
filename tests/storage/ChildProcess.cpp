#include "ChildProcess.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace storage_test {

std::unique_ptr<QProcess> startChild(const QString& name, const Variables& variables)
{
    auto child = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [key, value] : variables)
        environment.insert(key, value);
    child->setProcessEnvironment(environment);
    child->setProcessChannelMode(QProcess::MergedChannels);
    child->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_also_run_disabled_tests"),
                  QStringLiteral("--gtest_filter=StorageChild.DISABLED_") + name});
    return child;
}

int finishChild(QProcess& child, int timeoutMs)
{
    const bool finished = child.waitForFinished(timeoutMs);
    const QByteArray output = child.readAll();
    if (!finished) {
        child.kill();
        child.waitForFinished();
    }
    const int code = finished && child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    if (code != 0)
        ADD_FAILURE() << "child process failed (" << code << "):\n" << output.toStdString();
    return code;
}

int runChild(const QString& name, const Variables& variables)
{
    auto child = startChild(name, variables);
    return finishChild(*child);
}

QString childVariable(const char* name) { return qEnvironmentVariable(name); }

}  // namespace storage_test
