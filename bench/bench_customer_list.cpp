// Every customer listed, sorted and drawn, as the customer search lists them
// with no criterion: the file read, a summary line built per customer, the
// lines sorted as the list box sorts them and the window drawn, at 10,000,
// 100,000 and 1,000,000 customers, the first time in a fresh process and again
// after it, each beside a memchr pass over the same fresh copy of the file.
// Goals from 100,000 customers on: at most 3x the memchr pass, first and
// repeated; a time that grows linearly; the resident memory back within 50 MB
// once the window closes.
#include "BenchData.h"
#include "Openings.h"
#include "registers/customers/TrovaClienti.h"
#include "ui/ListWindow.h"

#include <QApplication>

#include <memory>

namespace {

std::unique_ptr<registers::TfrmTrovaClienti> gWindow;

}  // namespace

int main(int argc, char** argv)
{
    bench_support::OpeningDesign list;
    list.name = "CustomerList";
    list.label = "every customer listed, sorted and drawn";
    list.goal = 3.0;
    list.fileName = QStringLiteral("Clienti.wqk");
    list.data = bench_data::customerFolder;
    // The search window shown with its criteria, as its command opens it.
    list.prepare = [] {
        gWindow = std::make_unique<registers::TfrmTrovaClienti>(nullptr);
        gWindow->show();
        QApplication::processEvents();
    };
    // No criterion: Cerca lists every customer, then the window is drawn.
    list.open = [] {
        gWindow->btnCercaClick();
        QApplication::processEvents();
        return gWindow->elenco()->model().count() > 0 ? qint64(0) : qint64(-1);
    };
    // Closed with its button, then freed, as a dialog is.
    list.close = [] {
        gWindow->chiudi();
        gWindow.reset();
    };
    return bench_support::runOpenings(argc, argv, {list});
}
