#include "platform/OpenTarget.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/wait.h>
#include <csignal>
#include <functional>

using testing_support::HarnessTest;

namespace {

TEST(OpenTarget, HandsAHostilePathOverAsOneLocalFile)
{
    const QString path = QStringLiteral("/tmp/a \"b\" $(touch x) `id` ; rm -rf ~ 'c'.pdf");
    const QUrl url = platform::fileUrl(u'"' + path + u'"');
    EXPECT_TRUE(url.isLocalFile());
    EXPECT_EQ(url.toLocalFile(), path);
}

TEST(OpenTarget, StripsOnlyEnclosingQuotes)
{
    EXPECT_EQ(platform::stripEnclosingQuotes(QStringLiteral("\"a\"b\"")), QStringLiteral("a\"b"));
    EXPECT_EQ(platform::stripEnclosingQuotes(QStringLiteral("\"abc")), QStringLiteral("\"abc"));
    EXPECT_EQ(platform::stripEnclosingQuotes(QStringLiteral("\"")), QStringLiteral("\""));
}

TEST_F(HarnessTest, AFileIsAlwaysOpenedAsALocalFileWhateverItsPathBeginsWith)
{
    const char* paths[] = {
        "/x/Guida.pdf",       "www.example.com",       "mailto:mario@example.com", "https://example.com/a.pdf",
        "HTTP://example.com", "Documenti/verbale.pdf", "file:///etc/passwd"};
    for (const char* p : paths) {
        SCOPED_TRACE(p);
        h.opener.urls.clear();
        const QString path = QString::fromUtf8(p);
        platform::TMisc::Open(u'"' + path + u'"', nullptr);
        ASSERT_EQ(h.opener.urls.size(), 1);
        EXPECT_TRUE(h.opener.urls[0].isLocalFile());
        EXPECT_EQ(h.opener.urls[0].toLocalFile(), path);
    }
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST_F(HarnessTest, LinksTheProgramBuiltStayLinks)
{
    const char* links[] = {"https://www.example.com/corvesta", "mailto:mario.rossi@example.com?subject=Prova%201"};
    for (const char* l : links) {
        SCOPED_TRACE(l);
        h.opener.urls.clear();
        const QUrl link(QString::fromUtf8(l), QUrl::StrictMode);
        platform::openLink(link, nullptr);
        ASSERT_EQ(h.opener.urls.size(), 1);
        EXPECT_FALSE(h.opener.urls[0].isLocalFile());
        EXPECT_EQ(h.opener.urls[0], link);
    }
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST_F(HarnessTest, ALinkTheDesktopCannotOpenIsNamedInAWarningOverTheWindowThatAsked)
{
    const QString noProgram = QStringLiteral(
        "Attenzione: impossibile aprire il collegamento \"%1\": nessun programma "
        "associato a questo tipo di collegamento.");
    const QString notOpened = QStringLiteral("Attenzione: il collegamento \"%1\" non può essere aperto.");
    const struct {
        const char* link;
        const char* named;
        platform::OpenFailure failure;
        const QString& warning;
    } cases[] = {
        {"https://www.example.com/corvesta", "https://www.example.com/corvesta", platform::OpenFailure::NoProgram,
         noProgram},
        {"mailto:mario.rossi@example.com?subject=Prova%201&body=Salve%2C", "mailto:mario.rossi@example.com",
         platform::OpenFailure::NoProgram, noProgram},
        {"https://www.example.com/corvesta", "https://www.example.com/corvesta", platform::OpenFailure::Failed,
         notOpened},
        {"mailto:mario.rossi@example.com?subject=Prova%201&body=Salve%2C", "mailto:mario.rossi@example.com",
         platform::OpenFailure::Failed, notOpened},
    };
    QWidget window;
    window.show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        SCOPED_TRACE(c.failure == platform::OpenFailure::NoProgram ? "no program" : "failed");
        h.messages.clear();
        h.opener.refuses = c.failure;
        platform::openLink(QUrl(QString::fromUtf8(c.link), QUrl::StrictMode), &window);
        ASSERT_EQ(h.messages.shown.size(), 1u);
        EXPECT_EQ(h.messages.shown[0].kind, platform::MessageKind::Warning);
        EXPECT_EQ(h.messages.shown[0].text, c.warning.arg(QString::fromUtf8(c.named)));
        EXPECT_EQ(h.messages.shown[0].parent, &window);
    }
}

// The desktop's opener program, played by a shell script put first on PATH for
// the life of the object; with no script PATH holds no opener program at all.
// Each run notes, beside the script, how many arguments it got and the first
// one ("arguments"), then its process id ("pid"), before the script's own end.
class StandInOpener {
public:
    explicit StandInOpener(const char* end) : path_(qgetenv("PATH"))
    {
        const QByteArray folder = QFile::encodeName(folder_.path());
        if (!end) {
            qputenv("PATH", folder);
            return;
        }
        QFile script(folder_.filePath(QStringLiteral("xdg-open")));
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(
            "#!/bin/sh\n"
            "cd '" +
            folder +
            "' || exit 9\n"
            "printf '%s\\n' \"$#\" \"$1\" > arguments\n"
            "echo $$ > pid.new && mv pid.new pid\n" +
            QByteArray(end));
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", folder + ':' + path_);
    }
    ~StandInOpener() { qputenv("PATH", path_); }
    StandInOpener(const StandInOpener&) = delete;
    StandInOpener& operator=(const StandInOpener&) = delete;

    // The process id of the run once it has noted it (events are processed
    // meanwhile); 0 when it never ran.
    pid_t run() const
    {
        QFile pid(folder_.filePath(QStringLiteral("pid")));
        if (!QTest::qWaitFor([&] { return pid.exists(); }, 20000) || !pid.open(QIODevice::ReadOnly))
            return 0;
        return pid.readAll().trimmed().toInt();
    }
    QByteArray arguments() const
    {
        QFile file(folder_.filePath(QStringLiteral("arguments")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir folder_;
    QByteArray path_;
};

// A process that still exists and has not ended: neither gone nor a zombie.
bool stillRunning(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype afterName = line.lastIndexOf(')');
    return afterName > 0 && line.size() > afterName + 2 && line[afterName + 2] != 'Z';
}

// Whether the process has ended and been reaped (its status read).
bool reaped(pid_t pid) { return !QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)); }

// How the desktop's opener program ends when it finds no application for the
// target, and when the application it ran fails.
constexpr char kNoMethod[] = "echo \"xdg-open: no method available for opening '$1'\" >&2\nexit 3\n";
constexpr char kViewerFailed[] = "sh -c 'exit 1' || exit 4\n";

TEST_F(HarnessTest, TheDesktopsOpenerProgramSaysWhetherTheFileOpened)
{
    const QString file = h.file(QStringLiteral("Preventivo 1 \"bis\" $(id).pdf"));
    const QUrl mail(QStringLiteral("mailto:mario.rossi@example.com?subject=Prova%201"), QUrl::StrictMode);
    const QString noProgram = platform::noProgramText(file);
    const QString notOpened = QStringLiteral(
                                  "Attenzione: il file \"Preventivo 1 \"bis\" $(id).pdf\" non può essere "
                                  "aperto.\r\n\r\nIl file si trova nella cartella del programma: ") +
                              QDir::cleanPath(h.folder());
    const QString mailNotOpened =
        QStringLiteral("Attenzione: il collegamento \"mailto:mario.rossi@example.com\" non può essere aperto.");
    const struct {
        const char* what;
        const char* end;  // how the opener program ends; none: there is no opener program
        bool link;        // the mail link rather than the file
        QString warning;  // empty: none
    } cases[] = {
        {"no opener program at all", nullptr, false, noProgram},
        {"no method available", kNoMethod, false, noProgram},
        {"opened", "exit 0\n", false, {}},
        {"the viewer failed", kViewerFailed, false, notOpened},
        {"a file that does not exist", "exit 2\n", false, notOpened},
        {"a wrong command line", "exit 1\n", false, notOpened},
        {"a file it may not read", "exit 5\n", false, notOpened},
        {"a mail link with no method available", kNoMethod, true, platform::noProgramForLinkText(mail)},
        {"a mail link whose mail program failed", kViewerFailed, true, mailNotOpened},
    };
    platform::DesktopOpener desktop;
    platform::install(&desktop);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        h.messages.clear();
        StandInOpener standIn(c.end);
        // The window that asked, over the window it was opened from; it closes
        // once it has handed the file over, as the PDF window does.
        QWidget owner;
        owner.show();
        auto* asking = new QDialog(&owner);
        asking->show();
        if (c.link)
            platform::openLink(mail, asking);
        else
            platform::TMisc::Open(u'"' + file + u'"', asking);
        if (!c.end) {
            // Nothing to run: the warning comes at once, over the asking window.
            ASSERT_EQ(h.messages.shown.size(), 1u);
            EXPECT_EQ(h.messages.shown[0].kind, platform::MessageKind::Warning);
            EXPECT_EQ(h.messages.shown[0].text, c.warning);
            EXPECT_EQ(h.messages.shown[0].parent, asking);
            delete asking;
            continue;
        }
        // The call returned without waiting for the opener program's answer.
        EXPECT_TRUE(h.messages.shown.empty());
        delete asking;
        const pid_t run = standIn.run();
        ASSERT_GT(run, 0);
        EXPECT_TRUE(QTest::qWaitFor([run] { return reaped(run); }, 20000));
        const QUrl target = c.link ? mail : QUrl::fromLocalFile(file);
        EXPECT_EQ(standIn.arguments(), "1\n" + target.toString(QUrl::FullyEncoded).toUtf8() + '\n');
        if (c.warning.isEmpty()) {
            EXPECT_TRUE(h.messages.shown.empty());
            continue;
        }
        ASSERT_EQ(h.messages.shown.size(), 1u);
        EXPECT_EQ(h.messages.shown[0].kind, platform::MessageKind::Warning);
        EXPECT_EQ(h.messages.shown[0].text, c.warning);
        EXPECT_EQ(h.messages.shown[0].parent, &owner);  // the asking window is gone
    }
    platform::install(&h.opener);
}

TEST_F(HarnessTest, AViewerTheDesktopsOpenerRunsOutlivesTheOpenerAndTheWindowNeverWaits)
{
    StandInOpener standIn("exec sleep 600 </dev/null >/dev/null 2>&1\n");
    struct EndAtLast {
        pid_t pid = 0;
        ~EndAtLast()
        {
            if (pid > 0 && ::kill(pid, SIGKILL) == 0)
                ::waitpid(pid, nullptr, 0);
        }
    } viewer;
    QWidget window;
    window.show();
    {
        platform::DesktopOpener desktop;
        platform::install(&desktop);
        platform::TMisc::Open(u'"' + h.file(QStringLiteral("Guida.pdf")) + u'"', &window);
        viewer.pid = standIn.run();
        ASSERT_GT(viewer.pid, 0);
        // Open has returned while the viewer runs in the foreground.
        EXPECT_TRUE(stillRunning(viewer.pid));
        QTest::qWait(200);
        EXPECT_TRUE(stillRunning(viewer.pid));
        EXPECT_TRUE(h.messages.shown.empty());
        platform::install(&h.opener);
    }  // the services are torn down, as when the program quits
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::qWait(200);
    EXPECT_TRUE(stillRunning(viewer.pid));
    EXPECT_TRUE(h.messages.shown.empty());
}

}  // namespace
