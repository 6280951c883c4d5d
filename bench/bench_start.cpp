// The program's start: from exec to the access window drawn, beside a bare Qt
// Widgets window started from the same executable (same libraries, same
// build), measured in pairs in the same run. Each start is a fresh process,
// started the way main() starts the program, that reports the first frame of
// its window and ends at once. Goal: the program's start takes at most 1.5x
// the bare window's.
#include "BenchSupport.h"
#include "app/Program.h"
#include "documents/ProgramWindows.h"
#include "platform/Application.h"
#include "ui/Windows.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>
#include <cstring>
#include <string>

extern char** environ;

namespace {

constexpr int kRuns = 15;
constexpr double kGoal = 1.5;

// Ends the process as soon as the window it watches has been painted once:
// the frame is complete when the events queued during the paint run.
class FirstFrame : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [] {
                static const char line[] = "drawn\n";
                [[maybe_unused]] const ssize_t n = ::write(STDOUT_FILENO, line, sizeof line - 1);
                ::_exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

// The program as main() starts it.
int startProgram(int argc, char** argv)
{
    platform::Application application(argc, argv);
    app::Program program;
    program.create(&documents::createProgramWindows);
    program.showFirstWindow();
    FirstFrame frame;
    ui::window(QStringLiteral("frmPassword"))->installEventFilter(&frame);
    return application.exec();
}

// A bare Qt Widgets window.
int startBareWindow(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(400, 200);
    window.show();
    FirstFrame frame;
    window.installEventFilter(&frame);
    return application.exec();
}

// Starts this executable with `mode` and waits for its first frame; false when
// it ended without one.
bool timedStart(const char* mode)
{
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    // The platform's notices ("XDG_RUNTIME_DIR not set") would fill the report.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    static std::string self = [] {
        char path[4096];
        const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
        return std::string(path, n > 0 ? static_cast<std::size_t>(n) : 0);
    }();
    char* argv[] = {self.data(), const_cast<char*>(mode), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    char buffer[16];
    const ssize_t n = spawned == 0 ? ::read(fds[0], buffer, sizeof buffer) : -1;
    ::close(fds[0]);
    if (spawned == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
    }
    return n > 0 && std::strncmp(buffer, "drawn", 5) == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsSet("CORVESTA_BENCH_PLATFORM") ? qgetenv("CORVESTA_BENCH_PLATFORM")
                                                                                    : QByteArray("offscreen"));
    if (argc == 2 && std::strcmp(argv[1], "--program") == 0)
        return startProgram(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "--bare") == 0)
        return startBareWindow(argc, argv);

    benchmark::Initialize(&argc, argv);
    {
        bench_support::PairedMeasure m;
        m.name = "StartToAccessWindowDrawn";
        m.runs = kRuns;
        m.reference = [] { return timedStart("--bare"); };
        m.step = [] { return timedStart("--program"); };
        bench_support::registerPaired(std::move(m));
    };
    bench_support::TimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const bench_support::Pairs& p = bench_support::pairs()["StartToAccessWindowDrawn"];
    if (!p.error.empty() || p.step.empty()) {
        std::printf("the start could not be measured\n");
        return 1;
    }
    const double ratio = p.medianRatio();
    std::printf("\nexec to the access window drawn (%s): %.1f ms; bare Qt window: %.1f ms; %.2fx (goal <= %.1fx)  %s\n",
                qgetenv("QT_QPA_PLATFORM").constData(), p.medianStep() * 1e3, p.medianReference() * 1e3, ratio, kGoal,
                bench_support::verdict(ratio <= kGoal));
    return 0;
}
