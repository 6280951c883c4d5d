#pragma once
// How the benchmarks judge their figures, apart from measuring them (the
// standard library only, so that the tests feed it figures of their own):
//  - a run of an opening is judged only when its references are steady and
//    agree: a reference that read the register from the disk instead of the
//    page cache, or waited for a processor, took longer than the floor it
//    stands for, and the opening beside it looks faster than it is (the
//    opening after a disk-bound reference even reads what it pulled in). Such
//    a run is measured again; a size whose runs stay unsteady is not judged,
//    never "met";
//  - the program and the bare program start in pairs of alternating order,
//    after both have started once, and each order must meet the goal on its
//    own, so that whichever starts first cannot flatter the other;
//  - wall and CPU time (user and system, every thread) are both given: the
//    wall figures need free cores, the CPU figures tell what the work cost;
//  - the exit code: 0 when every goal is met, 1 when one is not, otherwise 2
//    when something could not be measured.
#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace bench_judging {

// The seconds a step took: wall and CPU time.
struct Timing {
    double wall = 0;
    double cpu = 0;
};

// A reference: the whole of it (a memchr pass over the register, and for a
// window that writes a file a plain write of as many bytes), its memchr pass
// alone, and the share of the bytes that pass read which the storage device
// had to give (the rest came from the page cache; -1 where the system does not
// count them).
struct Reference {
    Timing took, read;
    double fromDisk = -1;
};

// One run of an opening: the first opening in a fresh process beside its
// reference, then the repeated openings, each beside a reference of its own.
struct Run {
    Timing first;
    Reference firstReference;
    std::vector<Timing> repeated;
    std::vector<Reference> repeatedReference;
};

// A memchr pass read from the disk when more than this share of its bytes came
// from the storage device.
inline constexpr double kFromDisk = 0.01;
// A memchr pass over the page cache keeps a processor busy all along: one whose
// wall time exceeds its CPU time this many times, and by more than
// kWaitedSeconds, waited (for the disk, or for a processor taken by other
// work). On a busy machine even a pass that read nothing from the disk loses
// its processor for a scheduler's tick or two (4 ms each): a pass of a few
// milliseconds then takes twice its CPU time, which says nothing of the floor
// it stands for, while reading any register from the disk waits far longer.
inline constexpr double kWaited = 1.5;
inline constexpr double kWaitedSeconds = 0.008;
// The references of one run read the same copy of the same file: the slowest
// takes at most this many times the fastest, or at most kReferenceSpreadSeconds
// more (a pass of a few milliseconds over a small register doubles with a
// scheduler's tick or a page fault, which no disk explains).
inline constexpr double kReferenceSpread = 2.0;
inline constexpr double kReferenceSpreadSeconds = 0.010;
// The attempts at each run before its size is left unjudged.
inline constexpr int kAttemptsPerRun = 3;

// Why a run cannot be judged; nothing when it can.
inline std::optional<std::string> unsteady(const Run& run)
{
    std::vector<const Reference*> references{&run.firstReference};
    for (const Reference& r : run.repeatedReference)
        references.push_back(&r);
    for (const Reference* r : references) {
        if (r->fromDisk > kFromDisk)
            return "a reference read the register from the disk";
        if (!(r->read.wall > 0) ||
            (r->read.wall > kWaited * r->read.cpu && r->read.wall - r->read.cpu > kWaitedSeconds))
            return "a reference waited (for the disk, or for a processor busy with other work)";
    }
    const auto [fastest, slowest] =
        std::minmax_element(references.begin(), references.end(),
                            [](const Reference* a, const Reference* b) { return a->took.wall < b->took.wall; });
    if ((*slowest)->took.wall > kReferenceSpread * (*fastest)->took.wall &&
        (*slowest)->took.wall - (*fastest)->took.wall > kReferenceSpreadSeconds)
        return "a reference took more than twice as long as another of its run";
    return std::nullopt;
}

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

inline std::vector<double> walls(const std::vector<Timing>& timings)
{
    std::vector<double> out;
    for (const Timing& t : timings)
        out.push_back(t.wall);
    return out;
}

inline std::vector<double> cpus(const std::vector<Timing>& timings)
{
    std::vector<double> out;
    for (const Timing& t : timings)
        out.push_back(t.cpu);
    return out;
}

// The ratios of steps to their references, wall and CPU, as medians over runs.
struct Ratios {
    double wall = 0;
    double cpu = 0;
};
inline Ratios medianRatios(const std::vector<Timing>& steps, const std::vector<Timing>& references)
{
    std::vector<double> wall, cpu;
    for (std::size_t i = 0; i < steps.size() && i < references.size(); ++i) {
        if (references[i].wall > 0)
            wall.push_back(steps[i].wall / references[i].wall);
        if (references[i].cpu > 0)
            cpu.push_back(steps[i].cpu / references[i].cpu);
    }
    return {median(wall), median(cpu)};
}

// The figures of one size, first and repeated openings apart, from its runs.
struct SizeFigures {
    std::vector<Timing> first, firstReference, repeated, repeatedReference;
    bool judged = false;  // every run wanted was steady

    // `runs` are the steady runs; or, with `steady` false, the last attempts
    // of runs that stayed unsteady, shown and not judged.
    static SizeFigures of(const std::vector<Run>& runs, int runsWanted, bool steady = true)
    {
        SizeFigures f;
        for (const Run& run : runs) {
            f.first.push_back(run.first);
            f.firstReference.push_back(run.firstReference.took);
            f.repeated.insert(f.repeated.end(), run.repeated.begin(), run.repeated.end());
            for (const Reference& r : run.repeatedReference)
                f.repeatedReference.push_back(r.took);
        }
        f.judged = steady && runsWanted > 0 && static_cast<int>(runs.size()) == runsWanted;
        return f;
    }
    Ratios firstRatios() const { return medianRatios(first, firstReference); }
    Ratios repeatedRatios() const { return medianRatios(repeated, repeatedReference); }
};

// A tenfold register takes at most this many times as long (linear, with room
// for the noise of a shared machine), or as many times as its reference grew
// when that grew more (writing back a large file with fsync is not linear on
// every machine), with the same room.
inline constexpr double kTenfoldGrowth = 12.5;

struct Growth {
    double first = 0, repeated = 0, reference = 0, most = 0;
    bool linear = false;
};
// The growth from `small` to the tenfold `large`; nothing when either size is
// not judged: a reference read from the disk would allow any growth.
inline std::optional<Growth> growth(const SizeFigures& small, const SizeFigures& large)
{
    if (!small.judged || !large.judged)
        return std::nullopt;
    const auto of = [](const std::vector<Timing>& l, const std::vector<Timing>& s) {
        return median(walls(l)) / median(walls(s));
    };
    Growth g;
    g.first = of(large.first, small.first);
    g.repeated = of(large.repeated, small.repeated);
    g.reference =
        std::max(of(large.firstReference, small.firstReference), of(large.repeatedReference, small.repeatedReference));
    g.most = std::max(kTenfoldGrowth, g.reference * kTenfoldGrowth / 10);
    g.linear = g.first <= g.most && g.repeated <= g.most;
    return g;
}

// The start: pairs of the program and the bare program, each a fresh process.
// Pair 0 starts the bare program first, pair 1 the program, and so on.
inline bool programFirst(int pair) { return pair % 2 == 1; }

struct StartPair {
    Timing program, bare;
    bool programFirst = false;
};

struct StartJudgement {
    Ratios bareFirst, programFirst;  // median ratios of the pairs of each order
    bool met = false;                // each order within the goal
    bool judged = false;             // pairs of both orders were measured
};

inline StartJudgement judgeStarts(const std::vector<StartPair>& pairs, double goal)
{
    StartJudgement j;
    std::vector<Timing> steps[2], references[2];
    for (const StartPair& p : pairs) {
        steps[p.programFirst].push_back(p.program);
        references[p.programFirst].push_back(p.bare);
    }
    j.bareFirst = medianRatios(steps[0], references[0]);
    j.programFirst = medianRatios(steps[1], references[1]);
    j.judged = !steps[0].empty() && !steps[1].empty();
    j.met = j.judged && j.bareFirst.wall <= goal && j.programFirst.wall <= goal;
    return j;
}

// The outcome of a benchmark program, from its goals and measures.
class Tally {
public:
    // A goal measured: met or not.
    void goal(bool met) { notMet_ = notMet_ || !met; }
    // Something that could not be measured or judged.
    void unmeasured() { unmeasured_ = true; }
    bool allMet() const { return !notMet_ && !unmeasured_; }
    // 0 every goal met, 1 a goal not met, else 2 something not measured.
    int exitCode() const { return notMet_ ? 1 : unmeasured_ ? 2 : 0; }

private:
    bool notMet_ = false;
    bool unmeasured_ = false;
};

}  // namespace bench_judging
