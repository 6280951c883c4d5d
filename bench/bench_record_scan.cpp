// Full scan of a 100,000-record customer file (every record read, three fields
// decoded), measured beside a plain sequential read of the same file in 64 KiB
// chunks, in the same run. Goal: the scan runs at no less than half the plain rate.
#include "BenchSupport.h"
#include "storage/RecordFile.h"
#include "storage/layouts/CustomerLayout.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>
#include <cstdio>

namespace {

// Number of records written and expected back; every size check uses kRecords times the record
// size of TSchedaCliente.
constexpr qint64 kRecords = 100000;
// Chunk size of the plain read, 64 × 1024 = 65,536 bytes per read() call.
constexpr int kChunk = 64 * 1024;
// Set by main before any benchmark runs, so both benchmarks read the same generated file.
QString gPath;

bool generate(const QString& path)
{
    // Record i gets distinct customer, email and note text, and Ricontatta is set only where i is
    // divisible by three, so a third of the records carry the flag.
    return bench_support::writeRecords(path, storage::TSchedaCliente, kRecords, [](storage::Record& r, qint64 i) {
        r.setText(u"Cliente", QStringLiteral("CLIENTE %1 ROSSI").arg(i));
        r.setText(u"Email", QStringLiteral("cliente%1@esempio.it").arg(i));
        r.setText(u"Note", QStringLiteral("Nota numero %1 con qualche parola in più: però è così.").arg(i));
        r.setText(u"ComuneRes", QStringLiteral("Forlì"));
        r.setFlag(u"Ricontatta", i % 3 == 0);
    });
}

// Reads the whole file with raw POSIX calls and decodes nothing, giving the baseline the scan is
// compared with.
void PlainRead64KiB(benchmark::State& state)
{
    std::vector<char> buffer(kChunk);
    const QByteArray name = QFile::encodeName(gPath);
    for (auto _ : state) {
        const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            state.SkipWithError("cannot open the file");
            return;
        }
        qint64 total = 0;
        unsigned sum = 0;
        for (;;) {
            // A return of 0 means end of file and a negative one means a read error; both stop the
            // loop, and an early stop is caught by the size check below.
            const ssize_t n = ::read(fd, buffer.data(), buffer.size());
            if (n <= 0)
                break;
            total += n;
            // Adding the first byte of each chunk and passing the sum to DoNotOptimize keeps the
            // compiler from dropping the reads.
            sum += static_cast<unsigned char>(buffer[0]);
        }
        ::close(fd);
        benchmark::DoNotOptimize(sum);
        // The bytes read must equal records times record size; any other total ends the benchmark
        // with an error instead of reporting a rate.
        if (total != kRecords * storage::TSchedaCliente.size) {
            state.SkipWithError("short read");
            return;
        }
    }
    // Counting records as items lets the two benchmarks be compared per record, not only per byte.
    state.SetItemsProcessed(state.iterations() * kRecords);
    state.SetBytesProcessed(state.iterations() * kRecords * storage::TSchedaCliente.size);
}

void RecordScanThreeFields(benchmark::State& state)
{
    // Field indices are resolved at compile time, so the scan does no name lookup per record.
    constexpr int kCliente = storage::TSchedaCliente.indexOf("Cliente");
    constexpr int kEmail = storage::TSchedaCliente.indexOf("Email");
    constexpr int kRicontatta = storage::TSchedaCliente.indexOf("Ricontatta");
    for (auto _ : state) {
        // Each iteration opens the archive afresh, so opening is part of the measured scan.
        storage::RecordFile file;
        if (!file.ApriArchivio(gPath, storage::TSchedaCliente)) {
            state.SkipWithError("cannot open the archive");
            return;
        }
        qint64 seen = 0;
        qint64 characters = 0;
        qint64 flagged = 0;
        const storage::FileStatus status = file.forEach([&](qint64, const storage::RecordView& r) {
            characters += r.text(kCliente).size() + r.text(kEmail).size();
            // A flag the record cannot give counts as not set.
            flagged += r.flag(kRicontatta).value_or(false) ? 1 : 0;
            ++seen;
        });
        file.close();
        benchmark::DoNotOptimize(characters);
        benchmark::DoNotOptimize(flagged);
        // A failed status or a record count other than kRecords marks the run as failed.
        if (!status || seen != kRecords) {
            state.SkipWithError("scan failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
    state.SetBytesProcessed(state.iterations() * kRecords * storage::TSchedaCliente.size);
}

// Wall time with at least one second of runs per benchmark, which is what the records-per-second
// ratio in main is built on.
BENCHMARK(PlainRead64KiB)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(RecordScanThreeFields)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // The folder and the generated file are removed when dir goes out of scope at the end of main.
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 2;
    }
    gPath = dir.filePath(QStringLiteral("Clienti.wqk"));
    if (!generate(gPath)) {
        std::fprintf(stderr, "cannot generate %s\n", qPrintable(gPath));
        return 2;
    }
    std::printf("customer file: %lld records of %d bytes (%.1f MiB)\n", kRecords, storage::TSchedaCliente.size,
                double(kRecords) * storage::TSchedaCliente.size / (1024.0 * 1024.0));
    bench_support::TimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // Records per second of wall time.
    const auto rate = [&](const char* name) {
        // A benchmark that did not run reports no time, and its rate becomes 0, which main treats
        // as unmeasured.
        const double seconds = reporter.of(name);
        return seconds > 0 ? double(kRecords) / seconds : 0.0;
    };
    const double plain = rate("PlainRead64KiB");
    const double scan = rate("RecordScanThreeFields");
    // One record's size in MiB, so records per second times mib gives MiB per second.
    const double mib = storage::TSchedaCliente.size / (1024.0 * 1024.0);
    std::printf("\nplain read, 64 KiB chunks : %12.0f records/s (%7.0f MiB/s)\n", plain, plain * mib);
    std::printf("record scan, three fields : %12.0f records/s (%7.0f MiB/s)\n", scan, scan * mib);
    bench_judging::Tally tally;
    if (plain <= 0 || scan <= 0) {
        std::printf("a benchmark did not run\n");
        tally.unmeasured();
        return bench_support::conclude(tally);
    }
    // For example a plain read at 2,000,000 records/s and a scan at 1,100,000 records/s give 0.55,
    // which meets the goal of at least 0.50.
    const double ratio = scan / plain;
    std::printf("scan / plain read         : %12.2f (goal: at least 0.50) %s\n", ratio,
                bench_support::verdict(ratio >= 0.5));
    tally.goal(ratio >= 0.5);
    return bench_support::conclude(tally);
}
