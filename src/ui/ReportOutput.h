#pragma once
// The endings a filled report goes to: the printer (through the print dialog),
// the preview window, or a PDF file in the program folder (`EsportazionePDF`).
#include "platform/report/Report.h"

#include <QString>

class QWidget;

namespace ui {

// Printing a report through the print dialog, and the text shown when the
// printer cannot print.
using platform::report::kPrintFailedText;
using platform::report::printReport;

// The texts of the PDF ending; document windows give their own.
struct PdfExportTexts {
    // Asked after a successful export (confirmation, Yes and No).
    QString question =
        QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il file?");
    // Shown (warning) when the file cannot be written.
    QString failure = QStringLiteral(
        "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il documento non sia "
        "già aperto.");
};

enum class PdfExportResult {
    Failed,     // nothing written (any earlier file kept); the failure was shown
    Opened,     // written, and handed to the desktop to open (TMisc.Open tells when it has no program for it)
    NotOpened,  // written; the user answered No
};

// `EsportazionePDF`: writes the report to the program folder + `fileName`
// (an existing file is replaced without a question), then asks the question;
// any answer but No opens the file with `TMisc.Open`.
PdfExportResult EsportazionePDF(QWidget* parent, const platform::report::Report& report, const QString& fileName,
                                const PdfExportTexts& texts = {});

}  // namespace ui
