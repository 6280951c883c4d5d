#pragma once
// `StampaDocumento`: the printed form of a commercial document, filled from the
// controls of its editor as they are on screen (saved or not, the totals as the
// editor shows them: nothing is recomputed), and the three windows that print
// it, preview it or write it as the kind's PDF file. The windows are the same
// for every document kind; the kind table gives their names, texts and files.
#include "platform/report/Report.h"
#include "ui/Windows.h"

#include <QImage>

class QShowEvent;

namespace documents {

class DocumentEditor;
struct DocumentKind;

// What the editor shows, in the kind's report, with `logo` in the logo frame.
platform::report::Report fillDocumentReport(const QWidget* editor, const DocumentKind& kind, const QImage& logo);

enum class PrintEnding {
    Print,    // sent to the printer (the print dialog chooses the copies); the window closes
    Preview,  // shown in the preview window; the window closes with it
    Pdf,      // written to the kind's PDF file, which the user may open at once
};

// The print, preview or PDF window of the kind of `editor` (its owner):
// `btnStampa` fills the report afresh from the editor and ends as its ending
// says; `btnAnnulla` closes. The firm's logo is read once, when it is shown.
class DocumentPrintWindow : public ui::FixedDialog {
    Q_OBJECT
public:
    DocumentPrintWindow(DocumentEditor& editor, PrintEnding ending);

    void btnStampaClick();
    void btnAnnullaClick() { chiudi(); }

    PrintEnding ending() const { return ending_; }
    // The logo `imgLogo` holds since the window was shown.
    const QImage& logo() const { return logo_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void print(const platform::report::Report& report);

    DocumentEditor& editor_;
    PrintEnding ending_;
    QImage logo_;
};

// The editor's print, preview and PDF commands.
void openPrint(DocumentEditor& editor);
void openPreview(DocumentEditor& editor);
void openPdf(DocumentEditor& editor);

}  // namespace documents
