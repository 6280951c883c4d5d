// The customer export window over 10,000, 100,000 and 1,000,000 customers:
// the window shown (its grid filled from the file and drawn) and "Clienti.xls"
// written, each run beside a plain memchr pass over the customer file. The
// resident memory is measured in a fresh process per size: the peak while the
// window holds every customer and writes the file.
// Goals from 100,000 customers on: at most 4x the memchr pass, and a peak
// resident size below a quarter of the customer file's size.
#include "BenchData.h"
#include "BenchSupport.h"
#include "platform/Services.h"
#include "registers/customers/ExpClienti.h"
#include "storage/ProgramFolder.h"
#include "ui/SpreadsheetExport.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QProcess>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr char kMeasure[] = "CustomerExport";
constexpr double kGoal = 4.0;

// Yes to the export, No to opening the file.
class ExportAnswers : public platform::MessageService {
public:
    bool show(QWidget*, platform::MessageKind kind, const QString& text) override
    {
        if (kind != platform::MessageKind::Confirmation)
            failed = true;
        return text == ui::kExportQuestion;
    }
    bool failed = false;
};

QString gFolder;
std::unique_ptr<registers::TfrmExpClienti> gWindow;

QString spreadsheet() { return gFolder + QStringLiteral("Clienti.xls"); }

// The two parts of each run, by size: the window shown (its grid filled and
// drawn) and the file written.
std::map<qint64, std::vector<double>> gShown;
std::map<qint64, std::vector<double>> gWritten;

// The window shown (filled and drawn) and its export run.
bool exportAll(const ExportAnswers& answers, qint64 records = 0)
{
    const auto start = std::chrono::steady_clock::now();
    gWindow->show();
    QApplication::processEvents();
    const double shown = bench_support::secondsSince(start);
    gWindow->cmdEsportaClick();
    gShown[records].push_back(shown);
    gWritten[records].push_back(bench_support::secondsSince(start) - shown);
    return !answers.failed && QFile::exists(spreadsheet());
}

// The child process: one export of `count` customers; prints the peak resident
// kB and the size of the file written.
int measureMemory(int argc, char** argv, qint64 count)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench_support::quietPlatformNotices();
    ExportAnswers answers;
    platform::install(&answers);
    gFolder = bench_data::customerFolder(count);
    storage::setProgramFolderForTesting(gFolder);
    gWindow = std::make_unique<registers::TfrmExpClienti>(nullptr);
    const bool ok = exportAll(answers);
    const long peak = bench_support::statusKb("VmHWM:");
    const qint64 written = QFile(spreadsheet()).size();
    gWindow.reset();
    QFile::remove(spreadsheet());
    platform::install(static_cast<platform::MessageService*>(nullptr));
    if (!ok)
        return 1;
    std::printf("%ld %lld\n", peak, static_cast<long long>(written));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--memory") == 0)
        return measureMemory(argc, argv, QByteArray(argv[2]).toLongLong());

    benchmark::Initialize(&argc, argv);
    bench_support::OffscreenApplication app(argc, argv);
    ExportAnswers answers;
    platform::install(&answers);
    for (const bench_support::Size& size : bench_support::sizes()) {
        bench_support::PairedMeasure m = bench_data::customerMeasure(kMeasure, size, gFolder);
        m.prepare = [] { gWindow = std::make_unique<registers::TfrmExpClienti>(nullptr); };
        m.step = [&answers, n = size.records] { return exportAll(answers, n); };
        m.finish = [] {
            gWindow.reset();
            QFile::remove(spreadsheet());
        };
        bench_support::registerPaired(std::move(m));
    }
    bench_support::TimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    platform::install(static_cast<platform::MessageService*>(nullptr));

    bench_support::printTableHead();
    bool met = true;
    for (const bench_support::Size& size : bench_support::sizes()) {
        const bench_support::Pairs& p = bench_support::pairs()[bench_support::sized(kMeasure, size.records)];
        met = bench_support::printRatio("export window filled, drawn, .xls written", size.records, p,
                                        size.records >= 100000 ? kGoal : 0) &&
              met;
    }
    // The file written includes what the system does to store it (the save
    // file is synced to disk before it replaces the old one).
    for (const bench_support::Size& size : bench_support::sizes())
        if (!gShown[size.records].empty())
            std::printf("  of which, at %lld customers: window filled and drawn %.1f ms, Clienti.xls written %.1f ms\n",
                        size.records, bench_support::median(gShown[size.records]) * 1e3,
                        bench_support::median(gWritten[size.records]) * 1e3);
    std::printf("\n");
    for (const bench_support::Size& size : bench_support::sizes()) {
        if (bench_support::pairs()[bench_support::sized(kMeasure, size.records)].step.empty())
            continue;
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--memory"), QString::number(size.records)});
        child.waitForFinished(-1);
        const QList<QByteArray> fields = child.readAllStandardOutput().simplified().split(' ');
        if (child.exitCode() != 0 || fields.size() < 2) {
            std::printf("export of %lld customers: the measuring process failed\n", size.records);
            met = false;
            continue;
        }
        const double peakMB = fields[0].toDouble() / 1024.0;
        const double fileMB = double(size.records) * storage::TSchedaCliente.size / (1024.0 * 1024.0);
        const bool below = peakMB < fileMB / 4;
        std::printf(
            "export of %9lld customers: peak resident %7.1f MB; customer file %7.1f MB (a quarter: %6.1f MB); "
            "Clienti.xls %7.1f MB",
            size.records, peakMB, fileMB, fileMB / 4, fields[1].toDouble() / (1024.0 * 1024.0));
        if (size.records >= 100000) {
            std::printf("  %s\n", bench_support::verdict(below));
            met = met && below;
        } else {
            std::printf("  (no goal at this size)\n");
        }
    }
    std::printf("goals %s\n", bench_support::verdict(met));
    return 0;
}
