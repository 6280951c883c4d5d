#pragma once
// Windows opened as a user opens them, measured beside a reference in the same
// run: the first opening in a fresh process and the openings after it.
//
// For each size and each run the measuring program (the parent)
//  1. copies the data file afresh into the fresh folder (freshCopy) and notes
//     the copy's speed;
//  2. runs the reference over the copy: a memchr pass, and for a window that
//     writes a file a plain write of a file of the same size with the same
//     fsync (the size learnt from a run before, not counted; the file kept
//     until the opening beside it is over, so that neither writes into pages
//     the other has just given back);
//  3. starts itself again as a fresh process ("--open <measure> <records>
//     <folder> <openings>"), which makes the application, does what the
//     program does while it waits at the access window after start (worker
//     threads, list fonts), opens the window once, timed (the first
//     opening), closes it as the user does, then opens
//     it again, each time after a reference run in that process (the repeated
//     openings), and tells the times, the resident memory before the first
//     opening and after each closing, and the peak.
// A reference that reads the copy far below the speed of copying it (the page
// cache in a slow state) is reported beside the figures of its run.
#include "BenchSupport.h"
#include "core/Workers.h"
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
// A tenfold register takes at most this many times as long (linear, with room
// for the noise of a shared machine), or as many times as its reference grew
// when that grew more (writing back a large file with fsync is not linear on
// every machine), with the same room.
inline constexpr double kTenfoldGrowth = 12.5;
// A reference reading slower than this share of the copy's speed is reported.
inline constexpr double kSlowReference = 0.5;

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
// removeFloor). -1 on failure.
inline double referenceSeconds(const OpeningDesign& design, const QString& path, qint64 written)
{
    const auto start = std::chrono::steady_clock::now();
    if (memchrPass(path) < 0)
        return -1;
    double seconds = secondsSince(start);
    if (design.writesFile) {
        const double write = plainWrite(freshFolder(), written);
        if (write < 0)
            return -1;
        seconds += write;
    }
    return seconds;
}

// The measuring process: prints "first <s> <bytes>", a "repeated <reference s>
// <s>" line per later opening and "memory <kB before> <kB after closing, the
// most> <kB peak while open>".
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
    core::startWorkers();
    ui::loadListFonts();
    const QString path = folder + design->fileName;

    const long before = residentKb();
    long after = 0;
    long peak = 0;
    qint64 written = 0;
    for (int i = 0; i < openings; ++i) {
        double reference = 0;
        if (i > 0 && (reference = referenceSeconds(*design, path, written)) < 0)
            return 1;
        if (design->prepare)
            design->prepare();
        const auto start = std::chrono::steady_clock::now();
        written = design->open();
        const double seconds = secondsSince(start);
        if (written < 0)
            return 1;
        peak = std::max(peak, peakKb());
        removeFloor(freshFolder());
        if (design->close)
            design->close();
        QCoreApplication::processEvents();
        after = std::max(after, residentKb());
        if (i == 0)
            std::printf("first %.6f %lld\n", seconds, static_cast<long long>(written));
        else
            std::printf("repeated %.6f %.6f\n", reference, seconds);
    }
    std::printf("memory %ld %ld %ld\n", before, after, peak);
    return 0;
}

// The runs of one opening at one size.
struct OpeningFigures {
    std::vector<double> firstStep, firstReference;
    std::vector<double> repeatedStep, repeatedReference;
    long worstIdleGrowthKb = 0;  // resident after closing less before opening, the most
    long peakKb = 0;
    std::vector<std::string> notes;  // slow references, failures
    bool failed = false;

    static double medianRatio(const std::vector<double>& step, const std::vector<double>& reference)
    {
        std::vector<double> ratios;
        for (std::size_t i = 0; i < step.size() && i < reference.size(); ++i)
            if (reference[i] > 0)
                ratios.push_back(step[i] / reference[i]);
        return median(ratios);
    }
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
        if (f.size() == 3 && f[0] == "first")
            written = f[2].toLongLong();
    }
    QFile::remove(copy.path);
    return ok ? written : -1;
}

// One run: a fresh copy, the reference, and a fresh process opening the window.
inline void runOnce(const OpeningDesign& design, qint64 records, const QString& data, qint64 written,
                    OpeningFigures& out)
{
    const QString fresh = freshFolder();
    const FreshCopy copy = freshCopy(data + design.fileName, fresh);
    if (copy.path.isEmpty()) {
        out.failed = true;
        out.notes.push_back("the data file could not be copied");
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    if (memchrPass(copy.path) < 0) {
        out.failed = true;
        out.notes.push_back("the reference could not read the copy");
        return;
    }
    double reference = secondsSince(start);
    const double readSpeed = reference > 0 ? double(copy.bytes) / reference : 0;
    if (readSpeed < kSlowReference * copy.bytesPerSecond()) {
        char note[200];
        std::snprintf(note, sizeof note,
                      "a reference read the fresh copy at %.0f MB/s, far below the %.0f MB/s of copying it: "
                      "the page cache was slow in that run",
                      readSpeed / 1e6, copy.bytesPerSecond() / 1e6);
        out.notes.push_back(note);
    }
    if (design.writesFile) {
        const double write = plainWrite(fresh, written);
        reference = write < 0 ? -1 : reference + write;
    }

    bool ok = false;
    bool first = false;
    bool memory = false;
    for (const QByteArray& line : measuringProcess(design, records, 1 + kRepeatedOpenings, ok)) {
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() == 3 && f[0] == "first") {
            out.firstStep.push_back(f[1].toDouble());
            out.firstReference.push_back(reference);
            first = true;
        } else if (f.size() == 3 && f[0] == "repeated") {
            out.repeatedReference.push_back(f[1].toDouble());
            out.repeatedStep.push_back(f[2].toDouble());
        } else if (f.size() == 4 && f[0] == "memory") {
            out.worstIdleGrowthKb = std::max(out.worstIdleGrowthKb, f[2].toLong() - f[1].toLong());
            out.peakKb = std::max(out.peakKb, f[3].toLong());
            memory = true;
        }
    }
    removeFloor(fresh);
    QFile::remove(copy.path);
    if (!ok || !first || !memory || reference < 0) {
        out.failed = true;
        out.notes.push_back("the measuring process failed");
    }
}

inline void printRow(qint64 records, const char* opening, const std::vector<double>& step,
                     const std::vector<double>& reference, double goal, bool& met)
{
    const double ratio = OpeningFigures::medianRatio(step, reference);
    std::printf("%9lld  %-9s %10.1f ms %10.1f ms %7.2fx", records, opening, median(step) * 1e3, median(reference) * 1e3,
                ratio);
    if (records < kGoalFrom || goal <= 0) {
        std::printf("   (no goal at this size)\n");
        return;
    }
    const bool ok = !step.empty() && ratio <= goal;
    std::printf("   goal <= %.1fx  %s\n", goal, verdict(ok));
    met = met && ok;
}

// Measures every design at every size and prints the figures; the process
// exits here when it is a measuring process. Returns the exit code: 0 when
// everything was measured (goals met or not), 1 when something failed.
inline int runOpenings(int argc, char** argv, const std::vector<OpeningDesign>& designs)
{
    if (argc == 6 && std::strcmp(argv[1], "--open") == 0)
        return measureOpenings(argc, argv, designs);
    QCoreApplication app(argc, argv);
#ifdef CORVESTA_BUILD_TYPE
    std::printf("%s build; at each size %d runs, each a fresh process: its first opening, then %d more\n",
                CORVESTA_BUILD_TYPE, kRunsPerSize, kRepeatedOpenings);
#endif
    bool measured = true;
    bool met = true;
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
            for (int run = 0; run < kRunsPerSize && !f.failed; ++run)
                runOnce(design, records, data, written, f);
        }

        std::printf("\n%s: each opening beside %s over a fresh copy of the register\n", design.label.c_str(),
                    design.writesFile ? "a memchr pass and a plain write of a file of the output's size with fsync"
                                      : "a memchr pass");
        std::printf("%9s  %-9s %13s %13s %8s\n", "records", "opening", "time", "reference", "ratio");
        for (std::size_t s = 0; s < figures.size(); ++s) {
            const OpeningFigures& f = figures[s];
            const qint64 records = openingSizes()[s];
            if (f.failed) {
                measured = false;
                std::printf("%9lld  did not run\n", records);
            } else {
                printRow(records, "first", f.firstStep, f.firstReference, design.goal, met);
                printRow(records, "repeated", f.repeatedStep, f.repeatedReference, design.goal, met);
            }
            for (const std::string& note : f.notes)
                std::printf("%9s  note: %s\n", "", note.c_str());
        }
        // Growth per tenfold register, first and repeated openings.
        for (std::size_t s = 1; s < figures.size(); ++s) {
            const OpeningFigures& small = figures[s - 1];
            const OpeningFigures& large = figures[s];
            if (small.failed || large.failed)
                continue;
            const double first = median(large.firstStep) / median(small.firstStep);
            const double repeated = median(large.repeatedStep) / median(small.repeatedStep);
            const double reference = std::max(median(large.firstReference) / median(small.firstReference),
                                              median(large.repeatedReference) / median(small.repeatedReference));
            const double most = std::max(kTenfoldGrowth, reference * kTenfoldGrowth / 10);
            const bool linear = first <= most && repeated <= most;
            std::printf(
                "growth from %lld to %lld records: x%.1f first, x%.1f repeated, reference x%.1f "
                "(linear: at most x%.1f)  %s\n",
                openingSizes()[s - 1], openingSizes()[s], first, repeated, reference, most, verdict(linear));
            met = met && linear;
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
            met = met && idle;
            if (design.peakShare > 0) {
                const double fileMB = double(QFileInfo(design.data(records) + design.fileName).size()) / 1048576.0;
                const double peakMB = f.peakKb / 1024.0;
                const bool below = peakMB < fileMB * design.peakShare;
                std::printf("; peak resident %.1f MB, register %.1f MB", peakMB, fileMB);
                if (records >= kGoalFrom) {
                    std::printf(" (goal: below %.1f MB)  %s", fileMB * design.peakShare, verdict(below));
                    met = met && below;
                }
            }
            std::printf("\n");
        }
    }
    std::printf("goals %s\n", verdict(met && measured));
    return measured ? 0 : 1;
}

}  // namespace bench_support
