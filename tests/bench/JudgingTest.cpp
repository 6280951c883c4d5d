// How the benchmarks judge their figures, fed figures as a busy or a quiet
// machine gives them: a reference read from the disk, the order of the start's
// pairs, the growth check and the exit code.
#include "Judging.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace bench_judging;

namespace {

// A reference read from the page cache in `seconds` (wall and CPU alike).
Reference cached(double seconds) { return {{seconds, seconds}, {seconds, seconds}, 0}; }

// A run whose first opening took `first` beside a first reference of
// `firstReference`, then two repeated openings of `repeated` beside
// references of `repeatedReference`, every reference read from the page
// cache (seconds; CPU as wall).
bench_judging::Run runOf(double first, double firstReference, double repeated, double repeatedReference)
{
    bench_judging::Run r;
    r.first = {first, first};
    r.firstReference = cached(firstReference);
    r.repeated = {{repeated, repeated}, {repeated, repeated}};
    r.repeatedReference = {cached(repeatedReference), cached(repeatedReference)};
    return r;
}

// `run` (by default runOf(0.9, 0.6, 0.35, 0.6)) with its first reference replaced.
bench_judging::Run withFirstReference(Reference reference, bench_judging::Run run = runOf(0.9, 0.6, 0.35, 0.6))
{
    run.firstReference = reference;
    return run;
}

// An export of 10,000 customers: its references take 30 ms, a pass of 3.5 ms
// over the page cache, then the write with fsync.
bench_judging::Run smallExport(Reference firstReference)
{
    return withFirstReference(firstReference, runOf(0.05, 0.03, 0.035, 0.03));
}

TEST(Judging, ARunWhoseReferenceReadFromTheDiskOrWaitedIsNotJudged)
{
    const struct {
        const char* name;
        bench_judging::Run run;
        const char* why;  // nullptr: judged
    } cases[] = {
        // A 1,000,000-invoice run on a busy machine: the first reference read
        // the copy from the disk, and the opening after it read what the
        // reference had pulled in (0.27x).
        {"from the disk, as the system counts it", withFirstReference({{3.5, 3.3}, {3.5, 3.3}, 0.9}),
         "a reference read the register from the disk"},
        // Where reading from the disk costs the processor as much as its wait
        // (a virtual disk), only the count tells.
        {"from a virtual disk", withFirstReference({{0.44, 0.42}, {0.44, 0.42}, 1.0}),
         "a reference read the register from the disk"},
        {"a few pages from the disk", withFirstReference({{0.6, 0.6}, {0.6, 0.6}, 0.005}), nullptr},
        // Where the system does not count, the waiting shows it.
        {"from the disk, not counted", withFirstReference({{5.5, 0.7}, {5.5, 0.7}, -1}),
         "a reference waited (for the disk, or for a processor busy with other work)"},
        {"waiting for a processor", withFirstReference({{0.9, 0.45}, {0.9, 0.45}, 0}),
         "a reference waited (for the disk, or for a processor busy with other work)"},
        // At load 20 to 30 a short pass loses its processor for a tick or
        // two: twice its CPU time, a few milliseconds more.
        {"a short pass on a busy machine", smallExport({{0.031, 0.012}, {0.0095, 0.0035}, 0}), nullptr},
        {"a short pass waiting longer", smallExport({{0.037, 0.012}, {0.0155, 0.0035}, 0}),
         "a reference waited (for the disk, or for a processor busy with other work)"},
        // A repeated reference flatters its opening as much.
        {"a repeated reference from the disk",
         [] {
             bench_judging::Run r = runOf(0.9, 0.6, 0.35, 0.6);
             r.repeatedReference[1].fromDisk = 0.5;
             return r;
         }(),
         "a reference read the register from the disk"},
        {"much slower than another", withFirstReference(cached(1.4)),
         "a reference took more than twice as long as another of its run"},
        {"one speed", runOf(0.9, 0.62, 0.35, 0.6), nullptr},
        // 10,000 customers on a quiet machine: passes of 2 and 4 ms.
        {"twice as long, by a few milliseconds", runOf(0.0135, 0.0022, 0.0084, 0.0042), nullptr},
        {"within twice each other, not counted", withFirstReference({{1.1, 1.0}, {1.0, 1.0}, -1}), nullptr},
        // An export's reference writes with fsync, which waits: only its read counts.
        {"an export's write waits", withFirstReference({{0.9, 0.7}, {0.6, 0.6}, 0}), nullptr},
        {"no reference measured", withFirstReference({}),
         "a reference waited (for the disk, or for a processor busy with other work)"},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> why = unsteady(c.run);
        EXPECT_EQ(why, c.why ? std::optional<std::string>(c.why) : std::nullopt) << c.name;
    }
}

TEST(Judging, ASizeIsJudgedOnlyWhenEveryRunIsSteady)
{
    const std::vector<bench_judging::Run> runs{runOf(1.0, 0.5, 0.5, 0.5), runOf(1.2, 0.6, 0.6, 0.6),
                                               runOf(0.8, 0.4, 0.4, 0.4)};
    const SizeFigures all = SizeFigures::of(runs, 3);
    EXPECT_TRUE(all.judged);
    EXPECT_DOUBLE_EQ(all.firstRatios().wall, 2.0);
    EXPECT_DOUBLE_EQ(all.repeatedRatios().wall, 1.0);
    EXPECT_DOUBLE_EQ(all.repeatedRatios().cpu, 1.0);
    // A run that stayed unsteady through its attempts leaves the size short
    // of runs: not judged, never met; shown from its unsteady runs, not judged.
    EXPECT_FALSE(SizeFigures::of({runs[0], runs[1]}, 3).judged);
    EXPECT_FALSE(SizeFigures::of({}, 3).judged);
    EXPECT_FALSE(SizeFigures::of(runs, 3, false).judged);
}

TEST(Judging, GrowthIsCheckedOnlyBetweenJudgedSizes)
{
    const SizeFigures small = SizeFigures::of({runOf(0.1, 0.05, 0.05, 0.05)}, 1);
    // Tenfold register, tenfold times: linear.
    const std::optional<Growth> linear = growth(small, SizeFigures::of({runOf(1.0, 0.5, 0.5, 0.5)}, 1));
    ASSERT_TRUE(linear);
    EXPECT_NEAR(linear->first, 10, 1e-9);
    EXPECT_NEAR(linear->most, kTenfoldGrowth, 1e-9);
    EXPECT_TRUE(linear->linear);
    // Thirtyfold: not linear.
    const std::optional<Growth> steep = growth(small, SizeFigures::of({runOf(3.0, 0.5, 0.5, 0.5)}, 1));
    ASSERT_TRUE(steep);
    EXPECT_FALSE(steep->linear);
    // A size whose runs' references kept reading from the disk would allow
    // any growth (the reference grew x70 and allowed x84): it lacks judged
    // runs, and no growth is judged from it.
    const SizeFigures diskBound = SizeFigures::of({runOf(3.0, 0.6, 0.5, 0.6)}, 2);
    EXPECT_FALSE(growth(small, diskBound));
    EXPECT_FALSE(growth(diskBound, small));
}

TEST(Judging, StartPairsAlternateAndEachOrderMeetsTheGoalOnItsOwn)
{
    std::vector<bool> order;
    for (int pair = 0; pair < 4; ++pair)
        order.push_back(programFirst(pair));
    EXPECT_EQ(order, (std::vector<bool>{false, true, false, true}));

    const auto pairsOf = [](double ratioBareFirst, double ratioProgramFirst) {
        std::vector<StartPair> pairs;
        for (int pair = 0; pair < 14; ++pair) {
            const bool first = programFirst(pair);
            const double ratio = first ? ratioProgramFirst : ratioBareFirst;
            pairs.push_back({{0.1 * ratio, 0.08 * ratio}, {0.1, 0.08}, first});
        }
        return pairs;
    };
    const struct {
        const char* name;
        std::vector<StartPair> pairs;
        bool met;
    } cases[] = {
        // Whichever starts first loads what the other then finds in memory:
        // the program after the bare one looks fast (0.30x), before it slow.
        {"the order flatters the program", pairsOf(0.30, 1.75), false},
        {"the order flatters the bare program", pairsOf(1.75, 0.30), false},
        {"within the goal in both orders", pairsOf(1.2, 1.4), true},
        {"one order only", {{{0.12, 0.1}, {0.1, 0.1}, false}}, false},
    };
    for (const auto& c : cases) {
        const StartJudgement j = judgeStarts(c.pairs, 1.5);
        EXPECT_EQ(j.met, c.met) << c.name;
    }
    const StartJudgement j = judgeStarts(pairsOf(0.30, 1.75), 1.5);
    EXPECT_TRUE(j.judged);
    EXPECT_NEAR(j.bareFirst.wall, 0.30, 1e-9);
    EXPECT_NEAR(j.programFirst.wall, 1.75, 1e-9);
    EXPECT_NEAR(j.programFirst.cpu, 1.75, 1e-9);
    EXPECT_FALSE(judgeStarts({{{0.12, 0.1}, {0.1, 0.1}, false}}, 1.5).judged);
}

TEST(Judging, TheExitCodeSaysMetNotMetOrNotMeasured)
{
    const struct {
        std::vector<bool> goals;
        bool unmeasured;
        int code;
    } cases[] = {
        {{true, true}, false, 0}, {{true, false}, false, 1}, {{true}, true, 2}, {{}, true, 2},
        {{false}, true, 1},  // a goal not met is said even when something else was not measured
    };
    for (const auto& c : cases) {
        Tally tally;
        for (const bool met : c.goals)
            tally.goal(met);
        if (c.unmeasured)
            tally.unmeasured();
        EXPECT_EQ(tally.exitCode(), c.code);
        EXPECT_EQ(tally.allMet(), c.code == 0);
    }
}

}  // namespace
