#pragma once
// What the benchmarks share:
//  - generated register files, made once and kept outside the repository in a
//    cache folder ($CORVESTA_BENCH_CACHE, else $XDG_CACHE_HOME/corvesta-bench,
//    else ~/.cache/corvesta-bench), one folder per data set;
//  - fresh copies of them, made before each measured run (how a file came
//    into the page cache changes how fast even a plain read of it goes);
//  - the reference every list, summary, chart and export is set beside: a plain
//    memchr pass over the same file, read in 1 MiB blocks, and for an export
//    a plain write of a file of the export's size with the same fsync;
//  - a reporter that prints as usual and remembers each benchmark's wall time.
#include "Judging.h"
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
#include <time.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bench_support {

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

using bench_judging::median;

inline double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The CPU time of this process so far, user and system, every thread.
inline double cpuSeconds()
{
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Wall and CPU time from now on.
class Stopwatch {
public:
    bench_judging::Timing elapsed() const { return {secondsSince(wall_), cpuSeconds() - cpu_}; }

private:
    std::chrono::steady_clock::time_point wall_ = std::chrono::steady_clock::now();
    double cpu_ = cpuSeconds();
};

// The folder measured runs read their fresh copies from (made when missing),
// ending with '/'.
inline QString freshFolder() { return dataFolder(QStringLiteral("fresh")); }

// A copy of a file made afresh.
struct FreshCopy {
    QString path;  // empty: the copy failed
};

// Copies `from` into `folder` under the same name (replacing an earlier copy),
// read and written in 1 MiB blocks, and forces the copy to the disk, so that
// no write-back of it runs while it is measured. The source's pages then
// leave the page cache: a second copy of a large register there would leave
// the opening too little free memory, and its own allocations would make the
// system evict pages of the copy it reads (read again from the disk, at a
// processor cost the warm openings never pay).
inline FreshCopy freshCopy(const QString& from, const QString& folder)
{
    FreshCopy copy;
    const QString to = folder + QFileInfo(from).fileName();
    QFile::remove(to);
    const int in = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC);
    const int out = ::open(QFile::encodeName(to).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    static std::vector<char> buffer(1 << 20);
    bool ok = in >= 0 && out >= 0;
    while (ok) {
        const ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        ok = ::write(out, buffer.data(), static_cast<std::size_t>(n)) == n;
    }
    ok = ok && ::fdatasync(out) == 0;
    if (in >= 0) {
        ::posix_fadvise(in, 0, 0, POSIX_FADV_DONTNEED);
        ::close(in);
    }
    if (out >= 0)
        ok = ::close(out) == 0 && ok;
    if (ok)
        copy.path = to;
    return copy;
}

// The floor of writing a file: `bytes` bytes written plainly into a new file
// "floor.tmp" in `folder` in 1 MiB blocks, then fsync and close, timed. The file
// stays until removeFloor(), so that the measured step beside it does not
// write into the pages it gives back. Nothing on failure.
inline std::optional<bench_judging::Timing> plainWrite(const QString& folder, qint64 bytes)
{
    static const std::vector<char> block(1 << 20, 'x');
    const QByteArray name = QFile::encodeName(folder + QStringLiteral("floor.tmp"));
    ::unlink(name.constData());
    const Stopwatch watch;
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0;
    for (qint64 left = bytes; ok && left > 0;) {
        const auto n = static_cast<std::size_t>(std::min<qint64>(left, qint64(block.size())));
        ok = ::write(fd, block.data(), n) == static_cast<ssize_t>(n);
        left -= qint64(n);
    }
    ok = ok && ::fsync(fd) == 0;
    if (fd >= 0)
        ok = ::close(fd) == 0 && ok;
    const bench_judging::Timing took = watch.elapsed();
    if (!ok)
        return std::nullopt;
    return took;
}
inline void removeFloor(const QString& folder) { QFile::remove(folder + QStringLiteral("floor.tmp")); }

// The bytes this process has had the storage device read for it so far
// ("read_bytes" of /proc/self/io: not those found in the page cache); -1
// where the system does not count them.
inline long long storageReadBytes()
{
    FILE* f = std::fopen("/proc/self/io", "r");
    if (!f)
        return -1;
    char line[256];
    long long bytes = -1;
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, "read_bytes:", 11) == 0)
            bytes = std::strtoll(line + 11, nullptr, 10);
    }
    std::fclose(f);
    return bytes;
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
// propagateSizeHints()", printed for every window shown; "XDG_RUNTIME_DIR not
// set"); other messages pass.
inline void quietPlatformNotices()
{
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (text.startsWith(QLatin1String("This plugin does not support")) ||
            text.contains(QLatin1String("XDG_RUNTIME_DIR")))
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

// The last line of a benchmark's figures, and its exit code.
inline int conclude(const bench_judging::Tally& tally)
{
    const int code = tally.exitCode();
    std::printf("goals %s\n", code == 0   ? "met"
                              : code == 1 ? "NOT MET"
                                          : "NOT JUDGED: something could not be measured");
    return code;
}

}  // namespace bench_support
