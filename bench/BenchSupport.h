#pragma once
// What the benchmarks share: a generated register file and a reporter that
// prints as usual and remembers each benchmark's wall time, for the figures
// each benchmark prints beside its reference after the run.
#include "storage/Record.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QString>

#include <map>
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

// "met" or "NOT MET", as the figures print a goal's outcome.
inline const char* verdict(bool met) { return met ? "met" : "NOT MET"; }

}  // namespace bench_support
