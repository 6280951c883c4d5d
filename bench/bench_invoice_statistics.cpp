// The yearly invoice summary and the chart of monthly income over a yearly
// invoice archive of 10,000, 100,000 and 1,000,000 invoices, each run beside a
// plain memchr pass over the same file:
//  - the yearly summary shown as the invoice editor opens it: every invoice of
//    the year listed in file order, the four totals added up, the window drawn;
//  - the chart window's "Apri": the twelve monthly sums and the chart drawn.
// Goals: each at most 2x the memchr pass from 100,000 invoices on (below that
// the drawing of the window weighs more than the file).
#include "BenchData.h"
#include "BenchSupport.h"
#include "documents/invoices/RiepiloghiFatture.h"
#include "documents/invoices/Statistiche.h"
#include "storage/ProgramFolder.h"
#include "ui/ListWindow.h"
#include "ui/Windows.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>

#include <cstdio>
#include <memory>

namespace {

constexpr char kSummary[] = "YearlyInvoiceSummary";
constexpr char kChart[] = "MonthlyIncomeChart";
constexpr double kGoal = 2.0;

QString gFolder;
// The invoice editor as the summaries read it: the archive path and its year.
std::unique_ptr<QWidget> gEditor;
std::unique_ptr<documents::TfrmRiepAnnuale> gSummary;
std::unique_ptr<documents::TfrmStatistiche> gChart;

QString archive() { return gFolder + QString::number(bench_data::kInvoiceYear) + QStringLiteral(".fat"); }

bool setUp(qint64 n)
{
    gFolder = bench_data::invoiceFolder(n);
    if (gFolder.isEmpty())
        return false;
    storage::setProgramFolderForTesting(gFolder);
    ui::setControlText(gEditor.get(), QStringLiteral("lblFile"), archive());
    ui::setControlText(gEditor.get(), QStringLiteral("lblAnno"), QString::number(bench_data::kInvoiceYear));
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    bench_support::OffscreenApplication app(argc, argv);
    gEditor = std::make_unique<QWidget>();
    ui::addHiddenLabel(gEditor.get(), QStringLiteral("lblFile"));
    ui::addHiddenLabel(gEditor.get(), QStringLiteral("lblAnno"));
    ui::registerWindow(QStringLiteral("frmFatture"), gEditor.get());
    gChart = std::make_unique<documents::TfrmStatistiche>();

    for (const bench_support::Size& size : bench_support::sizes()) {
        const qint64 n = size.records;
        bench_support::registerPaired({
            .name = bench_support::sized(kSummary, n),
            .runs = size.runs,
            .setUp = [n] { return setUp(n); },
            .file = archive,
            .prepare = [] { gSummary = std::make_unique<documents::TfrmRiepAnnuale>(nullptr); },
            // Shown: filled at once, then drawn.
            .step =
                [] {
                    gSummary->show();
                    QApplication::processEvents();
                    return gSummary->elenco()->model().count() > 0;
                },
            .finish = [] { gSummary.reset(); },
        });
        bench_support::registerPaired({
            .name = bench_support::sized(kChart, n),
            .runs = size.runs,
            .setUp = [n] { return setUp(n); },
            .file = archive,
            .prepare =
                [] {
                    gChart->show();
                    QApplication::processEvents();
                    gChart->findChild<QLineEdit*>(QStringLiteral("txtAnno"))
                        ->setText(QString::number(bench_data::kInvoiceYear));
                },
            .step =
                [] {
                    gChart->btnApriClick();
                    QApplication::processEvents();
                    return gChart->findChild<QWidget*>(QStringLiteral("panContainer"))->isVisible();
                },
            .finish = [] { gChart->hide(); },
        });
    }
    bench_support::TimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    bench_support::printTableHead();
    bool met = true;
    for (const auto& [measure, label] : {std::pair{kSummary, "yearly invoice summary, shown and drawn"},
                                         std::pair{kChart, "monthly income chart, added up and drawn"}})
        for (const bench_support::Size& size : bench_support::sizes())
            met = bench_support::printRatio(label, size.records,
                                            bench_support::pairs()[bench_support::sized(measure, size.records)],
                                            size.records >= 100000 ? kGoal : 0) &&
                  met;
    std::printf("goals %s\n", bench_support::verdict(met));
    gChart.reset();
    gSummary.reset();
    ui::unregisterWindow(QStringLiteral("frmFatture"));
    gEditor.reset();
    return 0;
}
