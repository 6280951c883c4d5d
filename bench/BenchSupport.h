#pragma once
// What the benchmarks share:
//  - generated register files, made once and kept outside the repository in a
//    cache folder ($CORVESTA_BENCH_CACHE, else $XDG_CACHE_HOME/corvesta-bench,
//    else ~/.cache/corvesta-bench), one folder per data set;
//  - the reference every list, summary, chart and export is set beside: a plain
//    memchr pass over the same file, read in 1 MiB blocks;
//  - paired runs: each iteration times the reference, then the measured step,
//    and the figures are the medians of those pairs;
//  - a reporter that prints as usual and remembers each benchmark's wall time.
#include "storage/Record.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QtGlobal>

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench_support {

// The record counts every scaling measure runs at, and how many paired runs
// each gets (fewer for the larger files, to keep `make bench` short).
struct Size {
    qint64 records;
    int runs;
};
inline const std::vector<Size>& sizes()
{
    static const std::vector<Size> all{{10000, 11}, {100000, 5}, {1000000, 3}};
    return all;
}

// Writes `count` records of `layout` into a new file at `path`, record i filled
// by `fill(record, i)`, in blocks of about 4 MiB.
template <class Fill>
bool writeRecords(const QString& path, storage::Layout layout, qint64 count, Fill fill)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    storage::Record r(layout);
    QByteArray block;
    for (qint64 i = 0; i < count; ++i) {
        fill(r, i);
        block += r.bytes();
        if (block.size() > 4 * 1024 * 1024) {
            if (file.write(block) != block.size())
                return false;
            block.clear();
        }
    }
    return file.write(block) == block.size() && file.flush();
}

// The cache folder of generated data sets.
inline QString cacheFolder()
{
    if (const char* own = std::getenv("CORVESTA_BENCH_CACHE"); own && *own)
        return QString::fromLocal8Bit(own);
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
        return QString::fromLocal8Bit(xdg) + QStringLiteral("/corvesta-bench");
    return QDir::homePath() + QStringLiteral("/.cache/corvesta-bench");
}

// The folder `name` of the cache (made when missing), ending with '/', as the
// program folder of a measure.
inline QString dataFolder(const QString& name)
{
    const QString path = cacheFolder() + u'/' + name;
    QDir().mkpath(path);
    return path + u'/';
}

// `path` holding `count` records of `layout`: generated once (through a
// temporary name, so an interrupted run leaves no short file behind), kept for
// later runs. False when it cannot be written.
template <class Fill>
bool ensureRecords(const QString& path, storage::Layout layout, qint64 count, Fill fill)
{
    if (QFileInfo(path).size() == count * layout.size())
        return true;
    std::printf("generating %s (%lld records)...\n", qPrintable(path), count);
    std::fflush(stdout);
    const QString part = path + QStringLiteral(".part");
    if (!writeRecords(part, layout, count, fill)) {
        QFile::remove(part);
        return false;
    }
    QFile::remove(path);
    return QFile::rename(part, path);
}

// The reference: the file read front to end in 1 MiB blocks, each block passed
// through memchr for every line feed. Returns the bytes read (-1 on failure).
inline qint64 memchrPass(const QString& path)
{
    static std::vector<char> buffer(1 << 20);
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    qint64 total = 0;
    qint64 found = 0;
    for (;;) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n <= 0)
            break;
        total += n;
        const char* p = buffer.data();
        const char* end = p + n;
        while ((p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p))))) {
            ++found;
            ++p;
        }
    }
    ::close(fd);
    benchmark::DoNotOptimize(found);
    return total;
}

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

inline double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The times of one paired measure: the step and its reference, run by run.
struct Pairs {
    std::vector<double> step;
    std::vector<double> reference;
    std::string error;

    double medianStep() const { return median(step); }
    double medianReference() const { return median(reference); }
    // The median of the runs' own ratios.
    double medianRatio() const
    {
        std::vector<double> ratios;
        for (std::size_t i = 0; i < step.size() && i < reference.size(); ++i)
            if (reference[i] > 0)
                ratios.push_back(step[i] / reference[i]);
        return median(ratios);
    }
};

inline std::map<std::string, Pairs>& pairs()
{
    static std::map<std::string, Pairs> all;
    return all;
}

// One paired measure: before each run `prepare` (untimed), then the reference
// and the `step`, each timed; then `finish` (untimed). The reference is a memchr
// pass over `file()` unless `reference` is given. `setUp` runs once, before the
// first run (generating the data set); it returns false when the measure
// cannot run.
struct PairedMeasure {
    std::string name;
    int runs = 3;
    std::function<bool()> setUp;
    std::function<QString()> file;
    std::function<bool()> reference;  // false: the reference failed
    std::function<void()> prepare;
    std::function<bool()> step;  // false: the step failed
    std::function<void()> finish;
};

inline void registerPaired(PairedMeasure measure)
{
    const int runs = measure.runs;
    const std::string name = measure.name;
    benchmark::RegisterBenchmark(name.c_str(),
                                 [m = std::move(measure)](benchmark::State& state) {
                                     Pairs& out = pairs()[m.name];
                                     out = {};
                                     if (m.setUp && !m.setUp()) {
                                         out.error = "the data set could not be made";
                                         state.SkipWithError(out.error.c_str());
                                         return;
                                     }
                                     for (auto _ : state) {
                                         if (m.prepare)
                                             m.prepare();
                                         auto start = std::chrono::steady_clock::now();
                                         if (m.reference ? !m.reference() : memchrPass(m.file()) < 0) {
                                             out.error = "the reference could not run";
                                             state.SkipWithError(out.error.c_str());
                                             return;
                                         }
                                         const double reference = secondsSince(start);
                                         start = std::chrono::steady_clock::now();
                                         const bool ok = m.step();
                                         const double step = secondsSince(start);
                                         if (m.finish)
                                             m.finish();
                                         if (!ok) {
                                             out.error = "the measured step failed";
                                             state.SkipWithError(out.error.c_str());
                                             return;
                                         }
                                         state.SetIterationTime(step);
                                         out.step.push_back(step);
                                         out.reference.push_back(reference);
                                     }
                                     state.counters["reference_ms"] = out.medianReference() * 1e3;
                                     state.counters["ratio"] = out.medianRatio();
                                 })
        ->Iterations(runs)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

// The name of a paired measure at a size: "CustomerList/100000".
inline std::string sized(const char* measure, qint64 records)
{
    return std::string(measure) + '/' + std::to_string(records);
}

// Prints one line of the table: the measure at a size, its time beside the
// reference, the ratio and, when there is a goal (maxRatio > 0), its outcome.
// Returns whether the goal is met (true when there is none).
inline bool printRatio(const char* label, qint64 records, const Pairs& p, double maxRatio)
{
    if (!p.error.empty() || p.step.empty()) {
        std::printf("%-44s %9lld  did not run (%s)\n", label, records,
                    p.error.empty() ? "filtered out" : p.error.c_str());
        return p.error.empty();
    }
    const double ratio = p.medianRatio();
    std::printf("%-44s %9lld %10.1f ms %10.1f ms %10.1f ms %7.2fx", label, records, p.medianStep() * 1e3,
                p.step.front() * 1e3, p.medianReference() * 1e3, ratio);
    if (maxRatio <= 0) {
        std::printf("   (no goal at this size)\n");
        return true;
    }
    const bool met = ratio <= maxRatio;
    std::printf("   goal <= %.1fx  %s\n", maxRatio, met ? "met" : "NOT MET");
    return met;
}

inline void printTableHead()
{
    // The time and the ratio are medians; the first run also pays for mapping
    // the memory the later runs find ready.
    std::printf("\n%-44s %9s %13s %13s %13s %8s\n", "measure", "records", "time", "first run", "memchr pass", "ratio");
}

// kB from a line of /proc/self/status ("VmRSS:", "VmHWM:"); -1 when absent.
inline long statusKb(const char* key)
{
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f)
        return -1;
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, key, std::strlen(key)) == 0)
            kb = std::strtol(line + std::strlen(key), nullptr, 10);
    }
    std::fclose(f);
    return kb;
}

// Prints as usual and remembers each benchmark's wall time per iteration.
class TimeReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations == 0 || run.real_accumulated_time <= 0)
                continue;
            seconds[run.benchmark_name()] = run.real_accumulated_time / double(run.iterations);
        }
    }
    // The seconds per iteration of the first benchmark whose name starts with
    // `prefix` (0 when none ran).
    double of(const std::string& prefix) const
    {
        for (const auto& [name, s] : seconds)
            if (name.rfind(prefix, 0) == 0)
                return s;
        return 0;
    }
    std::map<std::string, double> seconds;
};

// Leaves out the offscreen platform's notices ("This plugin does not support
// propagateSizeHints()"), printed for every window shown; other messages pass.
inline void quietPlatformNotices()
{
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (text.startsWith(QLatin1String("This plugin does not support")))
            return;
        if (previous)
            previous(type, context, text);
    });
}

// The Qt application of a benchmark: the offscreen platform, without its
// notices. Made in main(), after benchmark::Initialize.
class OffscreenApplication {
public:
    OffscreenApplication(int& argc, char** argv) : app_((qputenv("QT_QPA_PLATFORM", "offscreen"), argc), argv)
    {
        quietPlatformNotices();
    }

private:
    QApplication app_;
};

// "met" or "NOT MET", as the figures print a goal's outcome.
inline const char* verdict(bool met) { return met ? "met" : "NOT MET"; }

}  // namespace bench_support
