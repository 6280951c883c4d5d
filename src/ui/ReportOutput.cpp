/*
 * Writes a filled report as a PDF in the program folder, warns and stops when that fails, then
 * asks whether to open the written file.
 */
#include "ui/ReportOutput.h"

#include "platform/OpenTarget.h"
#include "platform/Services.h"
#include "storage/ProgramFolder.h"

namespace ui {

PdfExportResult EsportazionePDF(QWidget* parent, const platform::report::Report& report, const QString& fileName,
                                const PdfExportTexts& texts)
{
    const QString path = storage::programFile(fileName);
    if (!report.exportPdf(path)) {
        platform::warning(parent, texts.failure);
        return PdfExportResult::Failed;
    }
    // Only a No skips the opening; the file stays written either way.
    if (!platform::confirm(parent, texts.question))
        return PdfExportResult::NotOpened;
    platform::TMisc::Open(u'"' + path + u'"', parent);
    return PdfExportResult::Opened;
}

}  // namespace ui
