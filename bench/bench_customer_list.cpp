// Every customer listed, sorted and drawn, as the customer search lists them
// with no criterion: the file read, a summary line built per customer, the
// lines sorted as the list box sorts them and the window drawn, at 10,000,
// 100,000 and 1,000,000 customers, each run beside a plain memchr pass over the
// same file. Goals: at most 3x the memchr pass at 100,000 and 1,000,000
// customers, and a time that grows no faster than n log n.
#include "BenchData.h"
#include "BenchSupport.h"
#include "registers/customers/TrovaClienti.h"
#include "ui/ListWindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

constexpr char kMeasure[] = "CustomerList";
constexpr double kGoal = 3.0;

std::unique_ptr<registers::TfrmTrovaClienti> gWindow;
QString gFolder;

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    bench_support::OffscreenApplication app(argc, argv);
    for (const bench_support::Size& size : bench_support::sizes()) {
        bench_support::PairedMeasure m = bench_data::customerMeasure(kMeasure, size, gFolder);
        m.prepare = [] {
            gWindow = std::make_unique<registers::TfrmTrovaClienti>(nullptr);
            gWindow->show();
            QApplication::processEvents();
        };
        // No criterion: every customer is listed, then the window is drawn.
        m.step = [n = size.records] {
            gWindow->btnCercaClick();
            QApplication::processEvents();
            return gWindow->elenco()->model().count() == n;
        };
        m.finish = [] { gWindow.reset(); };
        bench_support::registerPaired(std::move(m));
    }
    bench_support::TimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    bench_support::printTableHead();
    bool met = true;
    for (const bench_support::Size& size : bench_support::sizes())
        met = bench_support::printRatio("every customer listed, sorted and drawn", size.records,
                                        bench_support::pairs()[bench_support::sized(kMeasure, size.records)],
                                        size.records >= 100000 ? kGoal : 0) &&
              met;
    // Growth per tenfold record count, against n log n.
    const auto& all = bench_support::sizes();
    for (std::size_t i = 1; i < all.size(); ++i) {
        const bench_support::Pairs& small = bench_support::pairs()[bench_support::sized(kMeasure, all[i - 1].records)];
        const bench_support::Pairs& large = bench_support::pairs()[bench_support::sized(kMeasure, all[i].records)];
        if (small.step.empty() || large.step.empty())
            continue;
        const double n = double(all[i - 1].records);
        const double m = double(all[i].records);
        const double growth = large.medianStep() / small.medianStep();
        const double bound = m * std::log(m) / (n * std::log(n));
        const bool linear = growth <= bound;
        std::printf("growth from %lld to %lld customers: x%.1f for x%.0f records (n log n allows x%.1f)  %s\n",
                    all[i - 1].records, all[i].records, growth, m / n, bound, bench_support::verdict(linear));
        met = met && linear;
    }
    std::printf("goals %s\n", bench_support::verdict(met));
    return 0;
}
