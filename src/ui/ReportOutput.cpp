#include "ui/ReportOutput.h"

#include "platform/OpenTarget.h"
#include "platform/Services.h"
#include "storage/ProgramFolder.h"

namespace ui {

const QString kPrintFailedText = QStringLiteral(
    "Attenzione: la stampa non può essere eseguita.\r\n\r\nVerificare che una stampante sia installata e "
    "disponibile.");

bool printReport(QWidget* parent, const platform::report::Report& report)
{
    if (report.print(parent))
        return true;
    platform::warning(parent, kPrintFailedText);
    return false;
}

PdfExportResult EsportazionePDF(QWidget* parent, const platform::report::Report& report,
                                const QString& fileName, const PdfExportTexts& texts)
{
    const QString path = storage::programFile(fileName);
    if (!report.exportPdf(path)) {
        platform::warning(parent, texts.failure);
        return PdfExportResult::Failed;
    }
    if (!platform::confirm(parent, texts.question))
        return PdfExportResult::NotOpened;
    platform::TMisc::Open(u'"' + path + u'"');
    return PdfExportResult::Opened;
}

}  // namespace ui
