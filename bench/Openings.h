#pragma once
// Windows opened as a user opens them, measured beside a reference in the same
// run: the first opening in a fresh process and the openings after it.
//
// For each size and each run the measuring program (the parent)
//  1. copies the data file afresh into the fresh folder (freshCopy) and reads
//     it once, untimed;
//  2. runs the reference over the copy: a memchr pass, and for a window that
//     writes a file a plain write of a file of the same size with the same
//     fsync (the size learnt from a run before, not counted; the file kept
//     until the opening beside it is over, so that neither writes into pages
//     the other has just given back);
//  3. starts itself again as a fresh process ("--open <measure> <records>
//     <folder> <openings>"), which makes the application, does what the
//     program does while it waits at the access window after start
//     (ui::prepareListWork: worker threads and their scan memory, Qt's
//     painting threads, list fonts), opens the window once, timed (the first
//     opening), closes it as the user does, then opens
//     it again, each time after a reference run in that process (the repeated
//     openings), and tells the times, the resident memory before the first
//     opening and after each closing, and the peak.
// Every step is timed in wall and CPU time. A run whose references are
// unsteady (one read from the disk or waited: bench_judging::unsteady) is
// measured again.
#include "BenchSupport.h"
#include "Judging.h"
#include "storage/ProgramFolder.h"
#include "ui/ListWindow.h"

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace bench_support {

// The record counts every opening is measured at, and the runs (each a fresh
// process) at each.
inline const std::vector<qint64>& openingSizes()
{
    static const std::vector<qint64> all{10000, 100000, 1000000};
    return all;
}
inline constexpr int kRunsPerSize = 5;
// Openings after the first in each process.
inline constexpr int kRepeatedOpenings = 2;
// Goals hold from this many records on; below, drawing the window weighs more
// than the file.
inline constexpr qint64 kGoalFrom = 100000;
// After a window closes the resident memory is back within this much of what
// it was before the window opened.
inline constexpr double kIdleMarginMB = 50;

using bench_judging::Timing;

// One window's opening.
struct OpeningDesign {
    std::string name;   // on the command line of the measuring process ("CustomerList")
    std::string label;  // in the figures ("every customer listed, sorted and drawn")
    double goal = 0;    // the most an opening may take, as a multiple of its reference
    QString fileName;   // the register file it reads, in the data folder
    // The data folder of `records` records (generated once); empty: it could not be made.
    std::function<QString(qint64 records)> data;
    // The window writes a file: the reference then also writes one of its size.
    bool writesFile = false;
    // The most the resident memory may reach while the window is open, as a
    // share of the register's size (0: no goal).
    double peakShare = 0;
    // In the measuring process, with the program folder set to the fresh folder:
    std::function<void()> setUp;    // once, before the first opening
    std::function<void()> prepare;  // before each opening, untimed
    std::function<qint64()> open;   // the opening: the bytes of the file it wrote (0: none), -1 failed
    std::function<void()> close;    // after each opening, untimed: the window closed as the user closes it
};

// kB of resident memory now, and at most so far.
inline long residentKb() { return statusKb("VmRSS:"); }
inline long peakKb() { return statusKb("VmHWM:"); }

// The reference of an opening over `path`: the memchr pass and, when the
// window writes `written` bytes, the plain write of as many (its file left for
// removeFloor). Nothing on failure.
inline std::optional<bench_judging::Reference> reference(const OpeningDesign& design, const QString& path,
                                                         qint64 written)
{
    bench_judging::Reference r;
    const long long fetchedBefore = storageReadBytes();
    const Stopwatch watch;
    const qint64 bytes = memchrPass(path);
    if (bytes < 0)
        return std::nullopt;
    r.read = watch.elapsed();
    const long long fetchedAfter = storageReadBytes();
    if (fetchedBefore >= 0 && fetchedAfter >= 0 && bytes > 0)
        r.fromDisk = double(fetchedAfter - fetchedBefore) / double(bytes);
    r.took = r.read;
    if (design.writesFile) {
        const std::optional<Timing> write = plainWrite(freshFolder(), written);
        if (!write)
            return std::nullopt;
        r.took.wall += write->wall;
        r.took.cpu += write->cpu;
    }
    return r;
}

// A reference as the measuring process tells it, and back.
inline void printReference(const bench_judging::Reference& r)
{
    std::printf("%.6f %.6f %.6f %.6f %.6f", r.took.wall, r.took.cpu, r.read.wall, r.read.cpu, r.fromDisk);
}
inline bench_judging::Reference referenceOf(const QList<QByteArray>& f, int from)
{
    return {{f[from].toDouble(), f[from + 1].toDouble()},
            {f[from + 2].toDouble(), f[from + 3].toDouble()},
            f[from + 4].toDouble()};
}

// The measuring process: prints "first <wall s> <cpu s> <bytes>", a
// "repeated <reference (printReference)> <wall s> <cpu s>" line per later
// opening and "memory <kB before> <kB after closing, the most> <kB peak while
// open>".
inline int measureOpenings(int argc, char** argv, const std::vector<OpeningDesign>& designs)
{
    const std::string name = argv[2];
    const QString folder = QString::fromLocal8Bit(argv[4]);
    const int openings = std::atoi(argv[5]);
    const auto design = std::find_if(designs.begin(), designs.end(), [&](const auto& d) { return d.name == name; });
    if (design == designs.end())
        return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    quietPlatformNotices();
    QApplication app(argc, argv);
    storage::setProgramFolderForTesting(folder);
    if (design->setUp)
        design->setUp();
    // As the program does while it waits at the access window after start.
    ui::prepareListWork();
    const QString path = folder + design->fileName;

    const long before = residentKb();
    long after = 0;
    long peak = 0;
    qint64 written = 0;
    for (int i = 0; i < openings; ++i) {
        std::optional<bench_judging::Reference> referenceTook;
        if (i > 0 && !(referenceTook = reference(*design, path, written)))
            return 1;
        if (design->prepare)
            design->prepare();
        const Stopwatch watch;
        written = design->open();
        const Timing took = watch.elapsed();
        if (written < 0)
            return 1;
        peak = std::max(peak, peakKb());
        removeFloor(freshFolder());
        if (design->close)
            design->close();
        QCoreApplication::processEvents();
        after = std::max(after, residentKb());
        if (i == 0)
            std::printf("first %.6f %.6f %lld\n", took.wall, took.cpu, static_cast<long long>(written));
        else {
            std::printf("repeated ");
            printReference(*referenceTook);
            std::printf(" %.6f %.6f\n", took.wall, took.cpu);
        }
    }
    std::printf("memory %ld %ld %ld\n", before, after, peak);
    return 0;
}

// The runs of one opening at one size.
struct OpeningFigures {
    std::vector<bench_judging::Run> steady;    // the runs judged
    std::vector<bench_judging::Run> unsteady;  // the last attempt of each run that stayed unsteady
    bench_judging::SizeFigures judged;
    long worstIdleGrowthKb = 0;  // resident after closing less before opening, the most
    long peakKb = 0;
    std::vector<std::string> notes;  // slow references, runs measured again, failures
    bool failed = false;
};

// Starts the measuring process for one run over the fresh folder; its output.
inline QList<QByteArray> measuringProcess(const OpeningDesign& design, qint64 records, int openings, bool& ok)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--open"), QString::fromStdString(design.name), QString::number(records), freshFolder(),
                 QString::number(openings)});
    child.waitForFinished(-1);
    ok = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    return child.readAllStandardOutput().split('\n');
}

// The size of the file the window writes at `records` (0 when it writes none):
// one opening, not counted.
inline qint64 writtenSize(const OpeningDesign& design, qint64 records, const QString& data)
{
    if (!design.writesFile)
        return 0;
    const FreshCopy copy = freshCopy(data + design.fileName, freshFolder());
    bool ok = false;
    qint64 written = -1;
    for (const QByteArray& line : measuringProcess(design, records, 1, ok)) {
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() == 4 && f[0] == "first")
            written = f[3].toLongLong();
    }
    QFile::remove(copy.path);
    return ok ? written : -1;
}

// One run: a fresh copy, the reference, and a fresh process opening the
// window. Nothing when it failed (said in the notes).
inline std::optional<bench_judging::Run> runOnce(const OpeningDesign& design, qint64 records, const QString& data,
                                                 qint64 written, OpeningFigures& out)
{
    const QString fresh = freshFolder();
    const FreshCopy copy = freshCopy(data + design.fileName, fresh);
    if (copy.path.isEmpty()) {
        out.notes.push_back("the data file could not be copied");
        return std::nullopt;
    }
    // Read once, untimed: the copy's pages, written once, are the first the
    // system evicts when memory is short; read a second time they stay. The
    // reference and the opening then both find it read once before.
    memchrPass(copy.path);
    const std::optional<bench_judging::Reference> firstReference = reference(design, copy.path, written);

    bench_judging::Run run;
    bool ok = false;
    bool first = false;
    bool memory = false;
    for (const QByteArray& line : measuringProcess(design, records, 1 + kRepeatedOpenings, ok)) {
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() == 4 && f[0] == "first") {
            run.first = {f[1].toDouble(), f[2].toDouble()};
            first = true;
        } else if (f.size() == 8 && f[0] == "repeated") {
            run.repeatedReference.push_back(referenceOf(f, 1));
            run.repeated.push_back({f[6].toDouble(), f[7].toDouble()});
        } else if (f.size() == 4 && f[0] == "memory") {
            out.worstIdleGrowthKb = std::max(out.worstIdleGrowthKb, f[2].toLong() - f[1].toLong());
            out.peakKb = std::max(out.peakKb, f[3].toLong());
            memory = true;
        }
    }
    removeFloor(fresh);
    QFile::remove(copy.path);
    if (!ok || !first || !memory || !firstReference) {
        out.notes.push_back("the measuring process failed");
        return std::nullopt;
    }
    run.firstReference = *firstReference;
    return run;
}

// Every run of one size, each measured again while its references are
// unsteady (bench_judging::unsteady).
inline void runSize(const OpeningDesign& design, qint64 records, const QString& data, qint64 written,
                    OpeningFigures& out)
{
    for (int slot = 0; slot < kRunsPerSize; ++slot) {
        std::optional<bench_judging::Run> run;
        std::optional<std::string> why;
        for (int attempt = 0; attempt < bench_judging::kAttemptsPerRun; ++attempt) {
            run = runOnce(design, records, data, written, out);
            if (!run) {
                out.failed = true;
                return;
            }
            if (!(why = bench_judging::unsteady(*run)))
                break;
            out.notes.push_back(*why + (attempt + 1 < bench_judging::kAttemptsPerRun ? ": measured again"
                                                                                     : ": that run is not judged"));
        }
        (why ? out.unsteady : out.steady).push_back(*run);
    }
    out.judged = out.unsteady.empty() ? bench_judging::SizeFigures::of(out.steady, kRunsPerSize)
                                      : bench_judging::SizeFigures::of(out.unsteady, kRunsPerSize, false);
}

// One row of figures; `judged` false: shown without a verdict.
inline void printRow(qint64 records, const char* opening, const std::vector<Timing>& step,
                     const std::vector<Timing>& reference, double goal, bool judged, bench_judging::Tally& tally)
{
    using namespace bench_judging;
    const Ratios ratios = medianRatios(step, reference);
    std::printf("%9lld  %-9s %9.1f ms %9.1f ms %6.2fx %9.1f ms %9.1f ms %6.2fx", records, opening,
                median(walls(step)) * 1e3, median(walls(reference)) * 1e3, ratios.wall, median(cpus(step)) * 1e3,
                median(cpus(reference)) * 1e3, ratios.cpu);
    if (records < kGoalFrom || goal <= 0) {
        std::printf("   (no goal at this size)\n");
        return;
    }
    if (!judged) {
        std::printf("   goal <= %.1fx  NOT JUDGED\n", goal);
        tally.unmeasured();
        return;
    }
    const bool ok = !step.empty() && ratios.wall <= goal;
    std::printf("   goal <= %.1fx  %s\n", goal, verdict(ok));
    tally.goal(ok);
}

// Measures every design at every size and prints the figures; the process
// exits here when it is a measuring process. Returns the exit code
// (bench_judging::Tally).
inline int runOpenings(int argc, char** argv, const std::vector<OpeningDesign>& designs)
{
    if (argc == 6 && std::strcmp(argv[1], "--open") == 0)
        return measureOpenings(argc, argv, designs);
    QCoreApplication app(argc, argv);
#ifdef CORVESTA_BUILD_TYPE
    std::printf("%s build; at each size %d runs, each a fresh process: its first opening, then %d more\n",
                CORVESTA_BUILD_TYPE, kRunsPerSize, kRepeatedOpenings);
#endif
    bench_judging::Tally tally;
    for (const OpeningDesign& design : designs) {
        std::vector<OpeningFigures> figures;
        for (const qint64 records : openingSizes()) {
            OpeningFigures& f = figures.emplace_back();
            const QString data = design.data(records);
            if (data.isEmpty()) {
                f.failed = true;
                f.notes.push_back("the data set could not be made");
                continue;
            }
            const qint64 written = writtenSize(design, records, data);
            if (written < 0) {
                f.failed = true;
                f.notes.push_back("the size of the file written could not be learnt");
                continue;
            }
            runSize(design, records, data, written, f);
        }

        std::printf("\n%s: each opening beside %s over a fresh copy of the register\n", design.label.c_str(),
                    design.writesFile ? "a memchr pass and a plain write of a file of the output's size with fsync"
                                      : "a memchr pass");
        std::printf("%9s  %-9s %12s %12s %7s %12s %12s %7s\n", "records", "opening", "wall", "reference", "ratio",
                    "CPU", "reference", "ratio");
        for (std::size_t s = 0; s < figures.size(); ++s) {
            const OpeningFigures& f = figures[s];
            const qint64 records = openingSizes()[s];
            if (f.failed) {
                tally.unmeasured();
                std::printf("%9lld  did not run\n", records);
            } else {
                const bool judged = f.judged.judged;
                printRow(records, "first", f.judged.first, f.judged.firstReference, design.goal, judged, tally);
                printRow(records, "repeated", f.judged.repeated, f.judged.repeatedReference, design.goal, judged,
                         tally);
            }
            for (const std::string& note : f.notes)
                std::printf("%9s  note: %s\n", "", note.c_str());
        }
        // Growth per tenfold register, first and repeated openings.
        for (std::size_t s = 1; s < figures.size(); ++s) {
            const std::optional<bench_judging::Growth> g =
                bench_judging::growth(figures[s - 1].judged, figures[s].judged);
            if (!g) {
                std::printf("growth from %lld to %lld records: NOT JUDGED\n", openingSizes()[s - 1], openingSizes()[s]);
                tally.unmeasured();
                continue;
            }
            std::printf(
                "growth from %lld to %lld records: x%.1f first, x%.1f repeated, reference x%.1f "
                "(linear: at most x%.1f)  %s\n",
                openingSizes()[s - 1], openingSizes()[s], g->first, g->repeated, g->reference, g->most,
                verdict(g->linear));
            tally.goal(g->linear);
        }
        // Memory: back to where it was once the window closes; the peak while open.
        for (std::size_t s = 0; s < figures.size(); ++s) {
            const OpeningFigures& f = figures[s];
            if (f.failed)
                continue;
            const qint64 records = openingSizes()[s];
            const double growth = f.worstIdleGrowthKb / 1024.0;
            const bool idle = growth <= kIdleMarginMB;
            std::printf(
                "%9lld records: resident after closing %+.1f MB against before opening, the most "
                "(goal: within %.0f MB)  %s",
                records, growth, kIdleMarginMB, verdict(idle));
            tally.goal(idle);
            if (design.peakShare > 0) {
                const double fileMB = double(QFileInfo(design.data(records) + design.fileName).size()) / 1048576.0;
                const double peakMB = f.peakKb / 1024.0;
                const bool below = peakMB < fileMB * design.peakShare;
                std::printf("; peak resident %.1f MB, register %.1f MB", peakMB, fileMB);
                if (records >= kGoalFrom) {
                    std::printf(" (goal: below %.1f MB)  %s", fileMB * design.peakShare, verdict(below));
                    tally.goal(below);
                }
            }
            std::printf("\n");
        }
    }
    return conclude(tally);
}

}  // namespace bench_support
