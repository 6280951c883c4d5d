#pragma once
// The print preview of a report: it opens maximised on the screen's available
// area with the page at the window's width, and offers print (through the
// print dialog), zoom (in, out, page width, whole page), full screen,
// thumbnails of the pages, page navigation and close. Nothing in it changes
// the report.
#include <QDialog>
#include <QPrinter>

class QAction;
class QLabel;
class QListWidget;
class QPrintPreviewWidget;
class QSpinBox;

namespace platform::report {

class Report;

class ReportPreview : public QDialog {
    Q_OBJECT
public:
    // `report` must outlive the preview.
    explicit ReportPreview(const Report& report, QWidget* parent = nullptr);

    QPrintPreviewWidget* view() const { return view_; }
    QListWidget* thumbnails() const { return thumbnails_; }
    // The command named `name` ("actStampa", "actZoomAvanti", ...).
    QAction* command(const QString& name) const;

private:
    QAction* addCommand(const QString& name, const QString& text, const QIcon& icon);
    void print();
    void showThumbnails(bool shown);
    void setFullScreen(bool on);
    void goToPage(int page);
    void previewChanged();

    const Report& report_;
    QPrinter printer_;
    QPrintPreviewWidget* view_;
    QListWidget* thumbnails_;
    QSpinBox* page_;
    QLabel* pages_;
};

}  // namespace platform::report
