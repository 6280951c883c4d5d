// The customer export window over 10,000, 100,000 and 1,000,000 customers: the
// window shown (its grid filled from the file and drawn) and "Clienti.xls"
// written, the first time in a fresh process and again after it, each beside
// its floor over the same fresh copy of the customer file: a memchr pass over
// it and a plain write of a file of the export's size with the same fsync (the
// markup of the file is fixed, so writing it belongs to the floor).
// Goals from 100,000 customers on: at most 2x the floor, first and repeated; a
// time that grows linearly; a peak resident size below a quarter of the
// customer file; the resident memory back within 50 MB once the window closes.
#include "BenchData.h"
#include "Openings.h"
#include "platform/Services.h"
#include "registers/customers/ExpClienti.h"
#include "storage/ProgramFolder.h"
#include "ui/SpreadsheetExport.h"

#include <QApplication>
#include <QFileInfo>

#include <memory>

namespace {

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

ExportAnswers gAnswers;
std::unique_ptr<registers::TfrmExpClienti> gWindow;

QString spreadsheet() { return storage::programFile(QStringLiteral("Clienti.xls")); }

}  // namespace

int main(int argc, char** argv)
{
    bench_support::OpeningDesign exported;
    exported.name = "CustomerExport";
    exported.label = "export window filled, drawn, .xls written";
    exported.goal = 2.0;
    exported.fileName = QStringLiteral("Clienti.wqk");
    exported.data = bench_data::customerFolder;
    exported.writesFile = true;
    exported.peakShare = 0.25;
    exported.setUp = [] { platform::install(&gAnswers); };
    exported.prepare = [] { gWindow = std::make_unique<registers::TfrmExpClienti>(nullptr); };
    // Shown (filled and drawn), then Esporta answered Yes.
    exported.open = [] {
        gWindow->show();
        QApplication::processEvents();
        gWindow->cmdEsportaClick();
        const qint64 written = QFileInfo(spreadsheet()).size();
        return gAnswers.failed || written <= 0 ? qint64(-1) : written;
    };
    exported.close = [] {
        gWindow->cmdEsciClick();
        gWindow.reset();
        QFile::remove(spreadsheet());
    };
    return bench_support::runOpenings(argc, argv, {exported});
}
