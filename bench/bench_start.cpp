// The program's start: from exec to the access window drawn, beside a bare Qt
// Widgets program that links Qt only and shows a window like the access window
// (bare_access_window, built beside this benchmark), measured in pairs in the
// same run. Each start is a fresh process that reports the first frame of its
// window and ends at once; this executable started with "--program" starts the
// program the way main() does. Goal: the program's start takes at most 1.5x
// the bare program's, first start and later ones.
#include "BenchSupport.h"
#include "FirstFrame.h"
#include "app/Program.h"
#include "documents/ProgramWindows.h"
#include "platform/Application.h"
#include "ui/Windows.h"

#include <QWidget>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kRuns = 15;
constexpr double kGoal = 1.5;

// The program as main() starts it.
int startProgram(int argc, char** argv)
{
    platform::Application application(argc, argv);
    app::Program program;
    program.create(&documents::createProgramWindows);
    program.showFirstWindow();
    bench_support::FirstFrame frame;
    ui::window(QStringLiteral("frmPassword"))->installEventFilter(&frame);
    return application.exec();
}

std::string selfPath()
{
    char path[4096];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    return std::string(path, n > 0 ? static_cast<std::size_t>(n) : 0);
}

// Starts `program` (with `argument` when given) and waits for its first frame:
// the seconds from the start, or -1 when it ended without one.
double timedStart(const std::string& program, const char* argument)
{
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    // The platform's notices ("XDG_RUNTIME_DIR not set") would fill the report.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string path = program;
    std::string arg = argument ? argument : "";
    char* argv[] = {path.data(), argument ? arg.data() : nullptr, nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    char buffer[16];
    const ssize_t n = spawned == 0 ? ::read(fds[0], buffer, sizeof buffer) : -1;
    const double seconds = bench_support::secondsSince(start);
    ::close(fds[0]);
    if (spawned == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
    }
    return n > 0 && std::strncmp(buffer, "drawn", 5) == 0 ? seconds : -1;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsSet("CORVESTA_BENCH_PLATFORM") ? qgetenv("CORVESTA_BENCH_PLATFORM")
                                                                                    : QByteArray("offscreen"));
    if (argc == 2 && std::strcmp(argv[1], "--program") == 0)
        return startProgram(argc, argv);

    const std::string self = selfPath();
    const std::string bare = self.substr(0, self.rfind('/') + 1) + "bare_access_window";
    // Each run: the bare program, then the program, each a fresh process.
    std::vector<double> program, reference, ratios;
    for (int run = 0; run < kRuns; ++run) {
        const double b = timedStart(bare, nullptr);
        const double p = timedStart(self, "--program");
        if (b <= 0 || p <= 0) {
            std::printf("the start could not be measured (%s)\n", b <= 0 ? "bare program" : "program");
            return 1;
        }
        reference.push_back(b);
        program.push_back(p);
        ratios.push_back(p / b);
    }
    // The first pair (libraries perhaps not yet in the page cache) and the others.
    const std::vector<double> later(ratios.begin() + 1, ratios.end());
    const double firstRatio = ratios.front();
    const double laterRatio = bench_support::median(later);
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    std::printf("\nexec to the access window drawn (%s), beside a bare Qt Widgets program showing a like window\n",
                platform.constData());
    std::printf("%-9s %13s %13s %8s\n", "start", "time", "bare program", "ratio");
    std::printf("%-9s %10.1f ms %10.1f ms %7.2fx   goal <= %.1fx  %s\n", "first", program.front() * 1e3,
                reference.front() * 1e3, firstRatio, kGoal, bench_support::verdict(firstRatio <= kGoal));
    std::printf("%-9s %10.1f ms %10.1f ms %7.2fx   goal <= %.1fx  %s   (median of %d)\n", "repeated",
                bench_support::median({program.begin() + 1, program.end()}) * 1e3,
                bench_support::median({reference.begin() + 1, reference.end()}) * 1e3, laterRatio, kGoal,
                bench_support::verdict(laterRatio <= kGoal), kRuns - 1);
    std::printf("goals %s\n", bench_support::verdict(firstRatio <= kGoal && laterRatio <= kGoal));
    return 0;
}
