#pragma once
// `StampaContrattoBreve`: the printed short contract (and, without driver, the
// vehicle check sheet). A small dialog prints report templates filled from what
// the contract editor shows, saved or not: each memo of a report is named like
// a control of the editor and receives its label followed by the control's
// trimmed text; the logo and the printing time complete the page. A button
// opens the general conditions the firm keeps in the program folder.
#include "platform/report/Report.h"
#include "ui/Windows.h"

#include <QImage>

#include <vector>

namespace contracts {

// A memo of a report: the object, named like the editor's control whose text
// it shows, and the label written before that text ("" for the value alone).
struct ReportMemo {
    const char* object;
    const char* label;
};

// A report of the dialog and the button that prints it.
struct ShortReport {
    const char* button;
    const char* caption;
    QString templateName;
    std::vector<ReportMemo> memos;
};

struct ShortContractDesign {
    QString title;  // the window's title and its heading
    QSize size;
    QString editorVariable;  // the contract editor the memos are read from
    QString conditionsFile;  // the general conditions, in the program folder
    std::vector<ShortReport> reports;
};

// The warning shown when the conditions document `fileName` is not in the
// program folder.
QString missingConditionsText(const QString& fileName);

class StampaContrattoBreve : public ui::FixedDialog {
    Q_OBJECT
public:
    StampaContrattoBreve(QWidget* owner, ShortContractDesign design);

    // Report `index` filled from the editor: portrait, the logo, the memos in
    // the order of the table, the printing time in txtCalce.
    platform::report::Report filledReport(std::size_t index) const;
    // Prints report `index` through the print dialog and closes the dialog;
    // cancelled or failed, the dialog stays open.
    void print(std::size_t index);
    // Opens the conditions document (a missing one is told in a warning); the
    // dialog stays open.
    void btnCondizioniClick();
    void btnAnnullaClick() { chiudi(); }

    // The logo the reports carry: "Logo.bmp" of the program folder, loaded when
    // the dialog is shown, or the program's own picture when it cannot be read
    // or is a symbolic link (app::LogoDitta).
    const QImage& logo() const { return logo_; }
    const ShortContractDesign& design() const { return design_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    ShortContractDesign design_;
    QImage logo_;
};

}  // namespace contracts
