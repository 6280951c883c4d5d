#pragma once
// A report: a template loaded by name, filled by the program object by object,
// then printed, previewed or written as PDF.
//
//   Report r = Report::load(QStringLiteral("scheda"));   // ":/reports/scheda.json"
//   r.setText(QStringLiteral("txtTitolo"), title);
//   printReport(window, r);  r.preview(window);  r.exportPdf(path);
//
// Naming an object the template does not have is a programming error: debug
// builds throw std::logic_error saying which report and object; release builds
// log it and go on (nothing is set, nothing crashes).
#include "platform/Services.h"
#include "platform/report/ReportModel.h"

#include <QColor>
#include <QImage>
#include <QString>

class QPainter;
class QPagedPaintDevice;
class QWidget;

namespace platform::report {

class Report {
public:
    // An empty report (no pages, nothing to print).
    Report() = default;
    explicit Report(Template tpl);

    // The template ":/reports/<name>.json". A missing or malformed template is
    // a programming error, as above; release builds get an empty report.
    static Report load(const QString& name);

    bool isValid() const { return valid_; }
    const QString& name() const { return tpl_.reportName; }
    // Renames the report (print job and preview; PDFs too unless the template names their title).
    void setName(const QString& name) { tpl_.reportName = name; }
    // The title and subject written into the report's PDFs.
    QString pdfTitle() const { return tpl_.pdfTitle.isEmpty() ? tpl_.reportName : tpl_.pdfTitle; }
    const Template& layout() const { return tpl_; }

    QPageLayout::Orientation orientation() const { return tpl_.orientation; }
    void setOrientation(QPageLayout::Orientation orientation) { tpl_.orientation = orientation; }

    // The object named `name`, on the page or in a band; nullptr when absent.
    const ReportObject* object(const QString& name) const;
    bool has(const QString& name) const { return object(name) != nullptr; }

    // Sets a text object's text; false when there is no such text object.
    bool setText(const QString& name, const QString& text);
    // Sets a picture object's picture; false when there is no such picture object.
    bool setPicture(const QString& name, const QImage& picture);
    // Sets an object's fill (an invalid colour: none); false when there is no such object.
    bool setFill(const QString& name, const QColor& fill);

    // The text of an object as filled (tags not interpreted); empty when absent.
    QString text(const QString& name) const;
    // The runs an object's text is drawn in: its "<b>" tags interpreted when
    // the object allows them, otherwise one plain run.
    std::vector<TextRun> runs(const QString& name) const;

    // The filled report laid out into pages, "[DATE]" as today's date from the
    // clock service.
    std::vector<Page> pages() const;

    // The number of pages the filled report lays out into.
    int pageCount() const { return static_cast<int>(pages().size()); }

    // Draws the pages of `range` on a paged device (printer, PDF writer,
    // preview), setting its paper, orientation and margins. False when
    // painting cannot start or no page lies in the range.
    bool paint(QPagedPaintDevice& device, platform::PageRange range = {}) const;
    // One page as a picture at `dpi` (white paper).
    QImage pageImage(int page, double dpi) const;

    // Prints the report as the print dialog's choice says (its copies, each a
    // job of its own named after the report, and its pages). False when the
    // printer could not print it.
    bool print(const platform::PrintChoice& choice) const;
    // Shows the print preview (ReportPreview), run through the dialog host.
    void preview(QWidget* parent) const;
    // Writes the report as a PDF file (fonts embedded; title and subject the
    // report name). The file is replaced only when it was written whole: on
    // failure any earlier file stays as it was. False on failure.
    bool exportPdf(const QString& path) const;

private:
    ReportObject* find(const QString& name);
    // The object to fill, or nullptr after reporting the programming error.
    ReportObject* fillable(const QString& name, ObjectKind kind);

    Template tpl_;
    bool valid_ = false;
};

// The producer text written into the PDFs the program creates.
QString pdfProducer();

// Shown when the printer cannot print.
extern const QString kPrintFailedText;

// Prints a report through the print dialog, asked once: the user picks the
// printer, the copies and the pages; Cancel prints nothing. A printer that
// cannot print is reported with kPrintFailedText. True when it was printed.
bool printReport(QWidget* parent, const Report& report);

}  // namespace platform::report
