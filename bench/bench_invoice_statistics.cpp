// The yearly invoice summary and the chart of monthly income over a yearly
// invoice archive of 10,000, 100,000 and 1,000,000 invoices, the first time in
// a fresh process and again after it, each beside a memchr pass over the same
// fresh copy of the file:
//  - the yearly summary shown as the invoice editor opens it: every invoice of
//    the year listed in file order, the four totals added up, the window drawn;
//  - the chart window's "Apri": the twelve monthly sums and the chart drawn.
// Goals from 100,000 invoices on (below that the drawing of the window weighs
// more than the file): each at most 2x the memchr pass, first and repeated; a
// time that grows linearly; the resident memory back within 50 MB once the
// window closes.
#include "BenchData.h"
#include "Openings.h"
#include "documents/invoices/RiepiloghiFatture.h"
#include "documents/invoices/Statistiche.h"
#include "storage/ProgramFolder.h"
#include "ui/ListWindow.h"
#include "ui/Windows.h"

#include <QApplication>
#include <QLineEdit>

#include <memory>

namespace {

const QString kArchive = QString::number(bench_data::kInvoiceYear) + QStringLiteral(".fat");

// The invoice editor as the summaries read it: the archive path and its year.
std::unique_ptr<QWidget> gEditor;
std::unique_ptr<documents::TfrmRiepAnnuale> gSummary;
std::unique_ptr<documents::TfrmStatistiche> gChart;

}  // namespace

int main(int argc, char** argv)
{
    bench_support::OpeningDesign summary;
    summary.name = "YearlyInvoiceSummary";
    summary.label = "yearly invoice summary, shown and drawn";
    summary.goal = 2.0;
    summary.fileName = kArchive;
    summary.data = bench_data::invoiceFolder;
    summary.setUp = [] {
        gEditor = std::make_unique<QWidget>();
        ui::addHiddenLabel(gEditor.get(), QStringLiteral("lblFile"), storage::programFile(kArchive));
        ui::addHiddenLabel(gEditor.get(), QStringLiteral("lblAnno"), QString::number(bench_data::kInvoiceYear));
        ui::registerWindow(QStringLiteral("frmFatture"), gEditor.get());
    };
    summary.prepare = [] { gSummary = std::make_unique<documents::TfrmRiepAnnuale>(nullptr); };
    // Shown: filled at once, then drawn.
    summary.open = [] {
        gSummary->show();
        QApplication::processEvents();
        return gSummary->elenco()->model().count() > 0 ? qint64(0) : qint64(-1);
    };
    summary.close = [] {
        gSummary->chiudi();
        gSummary.reset();
    };

    bench_support::OpeningDesign chart;
    chart.name = "MonthlyIncomeChart";
    chart.label = "monthly income chart, added up and drawn";
    chart.goal = 2.0;
    chart.fileName = kArchive;
    chart.data = bench_data::invoiceFolder;
    // A long-lived window, made once; each opening shows it and types the year.
    chart.setUp = [] { gChart = std::make_unique<documents::TfrmStatistiche>(); };
    chart.prepare = [] {
        gChart->show();
        QApplication::processEvents();
        gChart->findChild<QLineEdit*>(QStringLiteral("txtAnno"))->setText(QString::number(bench_data::kInvoiceYear));
    };
    chart.open = [] {
        gChart->btnApriClick();
        QApplication::processEvents();
        return gChart->findChild<QWidget*>(QStringLiteral("panContainer"))->isVisible() ? qint64(0) : qint64(-1);
    };
    chart.close = [] { gChart->btnEsciClick(); };
    return bench_support::runOpenings(argc, argv, {summary, chart});
}
