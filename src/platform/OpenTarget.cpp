#include "platform/OpenTarget.h"

#include "platform/Services.h"
#include "storage/ProgramFolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

#include <fcntl.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <optional>
#include <vector>

namespace platform {

QString stripEnclosingQuotes(const QString& text)
{
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))
        return text.mid(1, text.size() - 2);
    return text;
}

QUrl fileUrl(const QString& text) { return QUrl::fromLocalFile(stripEnclosingQuotes(text)); }

namespace {

// A file's warning: `opening` (ending with the file's quoted name), `cause`,
// then where the file lies.
QString fileWarning(const QString& path, const QString& opening, const QString& cause)
{
    const QFileInfo file(path);
    const QString folder = QDir::cleanPath(file.absolutePath());
    const QString where = folder == QDir::cleanPath(storage::CartellaProgramma())
                              ? QStringLiteral("Il file si trova nella cartella del programma: ")
                              : QStringLiteral("Il file si trova nella cartella: ");
    return opening + file.fileName() + u'"' + cause + QStringLiteral("\r\n\r\n") + where +
           QDir::toNativeSeparators(folder);
}

// How a link is named in its warning: a mail link by its address alone.
QString shownLink(const QUrl& link)
{
    const bool mail = link.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0;
    return mail ? link.toDisplayString(QUrl::RemoveQuery) : link.toDisplayString();
}

}  // namespace

QString noProgramText(const QString& path)
{
    return fileWarning(path, QStringLiteral("Attenzione: impossibile aprire il file \""),
                       QStringLiteral(": nessun programma associato a questo tipo di file."));
}

QString notOpenedText(const QString& path)
{
    return fileWarning(path, QStringLiteral("Attenzione: il file \""), QStringLiteral(" non può essere aperto."));
}

QString noProgramForLinkText(const QUrl& link)
{
    return QStringLiteral("Attenzione: impossibile aprire il collegamento \"") + shownLink(link) +
           QStringLiteral("\": nessun programma associato a questo tipo di collegamento.");
}

QString notOpenedLinkText(const QUrl& link)
{
    return QStringLiteral("Attenzione: il collegamento \"") + shownLink(link) +
           QStringLiteral("\" non può essere aperto.");
}

namespace {

// A warning shown when the desktop answers, which may be after the window that
// asked is gone (the PDF window closes once it has handed its file over): it
// goes over the nearest window of the asking one's line that is still shown,
// else over the active window. `noProgram` tells of no program for the target,
// `notOpened` of a program that failed.
std::function<void(OpenFailure)> warningWhenFailed(QWidget* asking, QString noProgram, QString notOpened)
{
    std::vector<QPointer<QWidget>> line;
    for (QWidget* w = asking; w; w = w->parentWidget())
        line.emplace_back(w);
    return [line = std::move(line), noProgram = std::move(noProgram),
            notOpened = std::move(notOpened)](OpenFailure failure) {
        QWidget* over = QApplication::activeWindow();
        for (const QPointer<QWidget>& w : line) {
            if (w && w->isVisible()) {
                over = w;
                break;
            }
        }
        warning(over, failure == OpenFailure::NoProgram ? noProgram : notOpened);
    };
}

}  // namespace

namespace TMisc {
void Open(const QString& sCommand, QWidget* parent)
{
    const QUrl file = fileUrl(sCommand);
    const QString path = file.toLocalFile();
    opener().open(file, warningWhenFailed(parent, noProgramText(path), notOpenedText(path)));
}
}  // namespace TMisc

void openLink(const QUrl& link, QWidget* parent)
{
    opener().open(link, warningWhenFailed(parent, noProgramForLinkText(link), notOpenedLinkText(link)));
}

namespace {

constexpr char kOpenerProgram[] = "xdg-open";
// The opener program's status when it found no application for the target
// ("no method available"); every other status but 0 is a failure to open.
constexpr int kNoApplication = 3;

// Starts `program` with the one argument `argument`, without a shell: standard
// input from /dev/null, every signal at its default and none blocked, as a
// program started from the desktop has them. No value when it cannot start.
std::optional<pid_t> startProgram(const QString& program, const QByteArray& argument)
{
    const QByteArray path = QFile::encodeName(program);
    QByteArray name(kOpenerProgram);
    char* const argv[] = {name.data(), const_cast<char*>(argument.constData()), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, path.constData(), &actions, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        return std::nullopt;
    return pid;
}

// Watches one opener program from the event loop, never blocking: it is reaped
// as soon as it ends (its process descriptor wakes the loop; without one, the
// watch asks five times a second) and `failed` runs, with what its status
// tells, when it ended with a status other than 0. Destroying the watch leaves
// the program running.
class ProgramWatch final : public QObject {
public:
    ProgramWatch(pid_t pid, std::function<void(OpenFailure)> failed, QObject* parent)
        : QObject(parent), pid_(pid), failed_(std::move(failed)),
          descriptor_(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)))
    {
        if (descriptor_ >= 0) {
            notifier_ = new QSocketNotifier(descriptor_, QSocketNotifier::Read, this);
            connect(notifier_, &QSocketNotifier::activated, this, &ProgramWatch::check);
        } else {
            timer_ = new QTimer(this);
            connect(timer_, &QTimer::timeout, this, &ProgramWatch::check);
            timer_->start(200);
        }
    }
    ~ProgramWatch() override
    {
        delete notifier_;  // before its descriptor closes
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    ProgramWatch(const ProgramWatch&) = delete;
    ProgramWatch& operator=(const ProgramWatch&) = delete;

private:
    void check()
    {
        if (ended_)
            return;
        int status = 0;
        pid_t reaped = 0;
        do
            reaped = ::waitpid(pid_, &status, WNOHANG);
        while (reaped < 0 && errno == EINTR);
        if (reaped == 0)
            return;  // still running, perhaps as the viewer
        ended_ = true;
        if (notifier_)
            notifier_->setEnabled(false);
        if (timer_)
            timer_->stop();
        // An opener program killed by a signal reports nothing: the viewer it
        // ran, or the session, was ended from outside.
        const bool failed = reaped == pid_ && WIFEXITED(status) && WEXITSTATUS(status) != 0;
        const OpenFailure failure =
            failed && WEXITSTATUS(status) == kNoApplication ? OpenFailure::NoProgram : OpenFailure::Failed;
        std::function<void(OpenFailure)> report = std::move(failed_);
        deleteLater();
        if (failed && report)
            report(failure);  // may run a modal box: nothing of the watch is used after it
    }

    pid_t pid_;
    std::function<void(OpenFailure)> failed_;
    int descriptor_;
    QSocketNotifier* notifier_ = nullptr;
    QTimer* timer_ = nullptr;
    bool ended_ = false;
};

}  // namespace

DesktopOpener::~DesktopOpener() { delete watches_.data(); }

void DesktopOpener::open(const QUrl& target, std::function<void(OpenFailure)> failed)
{
    // No opener program at all: the desktop has no program to open anything with.
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(kOpenerProgram));
    if (program.isEmpty()) {
        if (failed)
            failed(OpenFailure::NoProgram);
        return;
    }
    const std::optional<pid_t> started = startProgram(program, target.toString(QUrl::FullyEncoded).toUtf8());
    if (!started) {
        if (failed)
            failed(OpenFailure::Failed);
        return;
    }
    if (!watches_)
        watches_ = new QObject(QCoreApplication::instance());
    new ProgramWatch(*started, std::move(failed), watches_);
}

}  // namespace platform
