// The customer search and export on a register of 100,000 generated customers,
// read from a fresh copy of the generated file, each figure beside its
// reference measured in the same run:
//  - the search with two criteria (every record tested, nothing listed yet) and
//    the search as the search window runs it (lines built, sorted, shown), against
//    `grep -c -i` counting one criterion's matches in the same file;
//  - the resident memory of a process holding the export window with every
//    customer in its grid, against the 330 MB budget.
// Goals: search at most 2x grep, search with the list at most 5x grep, export
// window below 330 MB.
#include "BenchData.h"
#include "BenchSupport.h"
#include "platform/Services.h"
#include "registers/customers/CustomerTables.h"
#include "registers/customers/ExpClienti.h"
#include "registers/customers/TrovaClienti.h"
#include "storage/ProgramFolder.h"
#include "storage/Record.h"
#include "storage/layouts/CustomerLayout.h"
#include "ui/ListWindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>

extern char** environ;

namespace {

constexpr qint64 kRecords = 100000;
constexpr double kMemoryBudgetMB = 330.0;
// The two criteria of the search: name and municipality.
const char* const kNameCriterion = "ros";
const char* const kTownCriterion = "mi";
QString gPath;

// Runs a command, waits for it and returns what it printed. Its output goes
// into a pipe, never to /dev/null: grep notices /dev/null and stops at the
// first match instead of counting.
std::string run(const std::vector<std::string>& args, bool cLocale = false)
{
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> env;
    static char cAll[] = "LC_ALL=C";
    for (char** e = environ; *e; ++e)
        if (!cLocale || std::strncmp(*e, "LC_ALL=", 7) != 0)
            env.push_back(*e);
    if (cLocale)
        env.push_back(cAll);
    env.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::string out;
    char buffer[256];
    for (ssize_t n; spawned == 0 && (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    if (spawned != 0)
        return {};
    int status = 0;
    waitpid(pid, &status, 0);
    return out;
}

std::vector<std::string> grepCommand() { return {"grep", "-c", "-i", kNameCriterion, gPath.toStdString()}; }

// The reference in the user's locale, and in the C locale (bytes only, faster).
void GrepCountOneCriterion(benchmark::State& state)
{
    for (auto _ : state) {
        if (run(grepCommand()).empty()) {
            state.SkipWithError("grep failed");
            return;
        }
    }
}

void GrepCountOneCriterionCLocale(benchmark::State& state)
{
    for (auto _ : state) {
        if (run(grepCommand(), true).empty()) {
            state.SkipWithError("grep failed");
            return;
        }
    }
}

void SearchTwoCriteria(benchmark::State& state)
{
    const ui::ListSource source = registers::customerSource();
    QStringList texts(int(registers::customerCriteria().size()));
    texts[0] = QString::fromLatin1(kNameCriterion);
    texts[1] = QString::fromLatin1(kTownCriterion);
    qint64 hits = 0;
    for (auto _ : state) {
        const ui::RicercaMultiCriterio rule(source.layout, registers::customerCriteria(), texts);
        hits = 0;
        const storage::FileStatus status =
            ui::scanSource(source, [&](qint64, const storage::RecordView& r) { hits += rule.matches(r) ? 1 : 0; });
        if (!status) {
            state.SkipWithError("the archive could not be read");
            return;
        }
    }
    state.counters["hits"] = double(hits);
}

// The search as the window runs it: criteria read, file scanned, lines built,
// sorted and handed to the list. Without criteria every customer is listed.
void searchWindow(benchmark::State& state, bool withCriteria)
{
    int lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<registers::TfrmTrovaClienti>(nullptr);
        if (withCriteria) {
            window->findChild<QLineEdit*>(QStringLiteral("txtCliente"))->setText(QString::fromLatin1(kNameCriterion));
            window->findChild<QLineEdit*>(QStringLiteral("txtComuneRes"))->setText(QString::fromLatin1(kTownCriterion));
        }
        state.ResumeTiming();
        window->btnCercaClick();
        state.PauseTiming();
        lines = window->elenco()->model().count();
        window.reset();
        state.ResumeTiming();
    }
    state.counters["lines"] = lines;
}

void SearchAndSortedList(benchmark::State& state) { searchWindow(state, true); }
void SearchListingEveryCustomer(benchmark::State& state) { searchWindow(state, false); }

BENCHMARK(GrepCountOneCriterion)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(GrepCountOneCriterionCLocale)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(SearchTwoCriteria)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(SearchAndSortedList)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(SearchListingEveryCustomer)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// Answers Yes to the export question and No to opening the file.
class ExportAnswers : public platform::MessageService {
public:
    bool show(QWidget*, platform::MessageKind kind, const QString& text) override
    {
        shown << text;
        return kind != platform::MessageKind::Confirmation || shown.size() == 1;
    }
    QStringList shown;
};

// The child process: the export window over the folder's customer file.
int measureExportWindow(int argc, char** argv, const QString& folder)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    storage::setProgramFolderForTesting(folder);
    ExportAnswers answers;
    platform::install(&answers);
    const long before = bench_support::statusKb("VmRSS:");
    QElapsedTimer clock;
    clock.start();
    auto window = std::make_unique<registers::TfrmExpClienti>(nullptr);
    window->show();
    QApplication::processEvents();
    const qint64 fillMs = clock.restart();
    const long holding = bench_support::statusKb("VmRSS:");
    const int rows = window->grid().rowCount();
    window->cmdEsportaClick();
    const qint64 exportMs = clock.elapsed();
    const long afterExport = bench_support::statusKb("VmRSS:");
    const long peak = bench_support::statusKb("VmHWM:");
    const qint64 fileSize = QFile(storage::programFile(QStringLiteral("Clienti.xls"))).size();
    window.reset();
    platform::install(static_cast<platform::MessageService*>(nullptr));
    std::printf("%d %ld %ld %ld %ld %lld %lld %lld\n", rows, before, holding, afterExport, peak,
                static_cast<long long>(fileSize), static_cast<long long>(fillMs), static_cast<long long>(exportMs));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--export-window") == 0)
        return measureExportWindow(argc, argv, QString::fromLocal8Bit(argv[2]));

    benchmark::Initialize(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString data = bench_data::customerFolder(kRecords);
    // Every measure reads a fresh copy of the generated file.
    const QString folder = bench_support::freshFolder();
    const bench_support::FreshCopy copy = data.isEmpty()
                                              ? bench_support::FreshCopy{}
                                              : bench_support::freshCopy(data + QStringLiteral("Clienti.wqk"), folder);
    if (copy.path.isEmpty()) {
        std::fprintf(stderr, "cannot generate or copy the customer file\n");
        return 2;
    }
    storage::setProgramFolderForTesting(folder);
    gPath = storage::programFile(QStringLiteral("Clienti.wqk"));
    std::printf("customer file: %lld records of %d bytes (%.1f MB)\n", kRecords, storage::TSchedaCliente.size,
                double(kRecords) * storage::TSchedaCliente.size / 1e6);
    std::fflush(stdout);
    std::printf("reference: grep -c -i %s Clienti.wqk prints %s", kNameCriterion, run(grepCommand()).c_str());

    bench_support::TimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double grepUser = reporter.of("GrepCountOneCriterion/");
    const double grepC = reporter.of("GrepCountOneCriterionCLocale");
    const double search = reporter.of("SearchTwoCriteria");
    const double listed = reporter.of("SearchAndSortedList");
    const double everyone = reporter.of("SearchListingEveryCustomer");

    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--export-window"), folder});
    child.waitForFinished(-1);
    const QList<QByteArray> fields = child.readAllStandardOutput().simplified().split(' ');
    const auto mb = [&](int i) { return fields.size() > i ? fields[i].toDouble() / 1024.0 : -1.0; };

    std::printf("\n");
    std::printf("grep -c -i, one criterion      : %8.1f ms in the user's locale, %.1f ms with LC_ALL=C\n",
                grepUser * 1e3, grepC * 1e3);
    // The goals hold against the faster of the two references.
    const double grep = std::min(grepUser > 0 ? grepUser : grepC, grepC > 0 ? grepC : grepUser);
    bench_judging::Tally tally;
    if (grep > 0 && search > 0 && listed > 0) {
        const double r1 = search / grep;
        const double r2 = listed / grep;
        std::printf("search, two criteria           : %8.1f ms = %5.2f x grep (goal: at most 2)  %s\n", search * 1e3,
                    r1, bench_support::verdict(r1 <= 2.0));
        std::printf("search and sorted result list  : %8.1f ms = %5.2f x grep (goal: at most 5)  %s\n", listed * 1e3,
                    r2, bench_support::verdict(r2 <= 5.0));
        std::printf("search listing every customer  : %8.1f ms = %5.2f x grep (no goal)\n", everyone * 1e3,
                    everyone / grep);
        tally.goal(r1 <= 2.0);
        tally.goal(r2 <= 5.0);
    } else {
        std::printf("a search or its reference did not run\n");
        tally.unmeasured();
    }
    if (fields.size() >= 8) {
        std::printf("export window, %s customers  : %8.1f MB resident holding the grid (goal: below %.0f)  %s\n",
                    fields[0].constData(), mb(2), kMemoryBudgetMB, bench_support::verdict(mb(2) < kMemoryBudgetMB));
        std::printf("  before the window %.1f MB; after exporting %.1f MB; peak %.1f MB\n", mb(1), mb(3), mb(4));
        std::printf("  grid filled in %s ms; Clienti.xls (%.1f MB) written in %s ms\n", fields[6].constData(),
                    fields[5].toDouble() / 1e6, fields[7].constData());
        tally.goal(mb(2) < kMemoryBudgetMB);
    } else {
        std::printf("export window: the measuring process failed\n");
        tally.unmeasured();
    }
    QFile::remove(copy.path);
    return bench_support::conclude(tally);
}
