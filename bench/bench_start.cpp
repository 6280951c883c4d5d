// The program's start: from exec to the access window drawn, beside a bare Qt
// Widgets program that links Qt only and shows a window like the access window
// (bare_access_window, built beside this benchmark), measured in pairs in the
// same run. Each start is a fresh process that reports the first frame of its
// window and ends at once; this executable started with "--program" starts the
// program the way main() does. Both programs start once first, unjudged (the
// first start of all pays for loading Qt from the disk); then the pairs
// alternate which of the two starts first. Goal: with either order first, the
// program's start takes at most 1.5x the bare program's (median of the pairs).
#include "BenchSupport.h"
#include "FirstFrame.h"
#include "app/Program.h"
#include "documents/ProgramWindows.h"
#include "platform/Application.h"
#include "ui/Windows.h"

#include <QWidget>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Pairs after the first starts, half of them in each order.
constexpr int kPairs = 14;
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
// the wall time from the start and the CPU time of the whole process (user
// and system, every thread, until it ended), or nothing when it ended without
// a frame.
std::optional<bench_judging::Timing> timedStart(const std::string& program, const char* argument)
{
    int fds[2];
    if (pipe(fds) != 0)
        return std::nullopt;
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
    rusage usage{};
    if (spawned == 0) {
        int status = 0;
        ::wait4(pid, &status, 0, &usage);
    }
    if (n <= 0 || std::strncmp(buffer, "drawn", 5) != 0)
        return std::nullopt;
    const auto secondsOf = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
    return bench_judging::Timing{seconds, secondsOf(usage.ru_utime) + secondsOf(usage.ru_stime)};
}

void printOrder(const char* order, const std::vector<bench_judging::StartPair>& pairs, bool programFirst,
                const bench_judging::Ratios& ratios)
{
    std::vector<double> program[2], bare[2];
    for (const bench_judging::StartPair& p : pairs) {
        if (p.programFirst != programFirst)
            continue;
        program[0].push_back(p.program.wall);
        program[1].push_back(p.program.cpu);
        bare[0].push_back(p.bare.wall);
        bare[1].push_back(p.bare.cpu);
    }
    std::printf("%-16s %9.1f ms %9.1f ms %6.2fx %9.1f ms %9.1f ms %6.2fx   goal <= %.1fx  %s   (median of %zu)\n",
                order, bench_support::median(program[0]) * 1e3, bench_support::median(bare[0]) * 1e3, ratios.wall,
                bench_support::median(program[1]) * 1e3, bench_support::median(bare[1]) * 1e3, ratios.cpu, kGoal,
                bench_support::verdict(ratios.wall <= kGoal), program[0].size());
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
    bench_judging::Tally tally;
    // Both programs once, unjudged: the first start of all loads Qt from the disk.
    const std::optional<bench_judging::Timing> coldBare = timedStart(bare, nullptr);
    const std::optional<bench_judging::Timing> coldProgram = timedStart(self, "--program");
    if (!coldBare || !coldProgram) {
        std::printf("the start could not be measured (%s)\n", !coldBare ? "bare program" : "program");
        tally.unmeasured();
        return bench_support::conclude(tally);
    }
    // Then pairs in alternating order.
    std::vector<bench_judging::StartPair> pairs;
    for (int pair = 0; pair < kPairs; ++pair) {
        bench_judging::StartPair p;
        p.programFirst = bench_judging::programFirst(pair);
        std::optional<bench_judging::Timing> program, reference;
        if (p.programFirst)
            program = timedStart(self, "--program");
        reference = timedStart(bare, nullptr);
        if (!p.programFirst)
            program = timedStart(self, "--program");
        if (!program || !reference) {
            std::printf("the start could not be measured (%s)\n", !reference ? "bare program" : "program");
            tally.unmeasured();
            return bench_support::conclude(tally);
        }
        p.program = *program;
        p.bare = *reference;
        pairs.push_back(p);
    }
    const bench_judging::StartJudgement judged = bench_judging::judgeStarts(pairs, kGoal);
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    std::printf("\nexec to the access window drawn (%s), beside a bare Qt Widgets program showing a like window\n",
                platform.constData());
    std::printf("%-16s %12s %12s %7s %12s %12s %7s\n", "start", "wall", "bare program", "ratio", "CPU", "bare program",
                "ratio");
    std::printf(
        "%-16s %9.1f ms %9.1f ms %6.2fx %9.1f ms %9.1f ms %6.2fx   (not judged: the bare program "
        "started first and loaded Qt)\n",
        "first of all", coldProgram->wall * 1e3, coldBare->wall * 1e3, coldProgram->wall / coldBare->wall,
        coldProgram->cpu * 1e3, coldBare->cpu * 1e3, coldProgram->cpu / coldBare->cpu);
    printOrder("bare first", pairs, false, judged.bareFirst);
    printOrder("program first", pairs, true, judged.programFirst);
    if (judged.judged)
        tally.goal(judged.met);
    else
        tally.unmeasured();
    return bench_support::conclude(tally);
}
