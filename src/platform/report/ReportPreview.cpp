/*
 * Shows a report in a dialog with a toolbar, a hidden thumbnail list and a QPrintPreviewWidget
 * side by side in a splitter. The preview widget renders onto the dialog's own printer by asking
 * the report to paint whenever it needs pages. Every way of moving between pages (arrows, spin
 * box, thumbnails) goes through goToPage, and previewChanged then brings the spin box, page label,
 * thumbnail selection and arrow states into line. Signal blockers keep those updates from feeding
 * back into goToPage, and thumbnails are only built the first time they are shown.
 */
#include "platform/report/ReportPreview.h"

#include "platform/Screen.h"
#include "platform/report/Report.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPrintPreviewWidget>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace platform::report {

namespace {

// Thumbnails are drawn at this resolution.
constexpr double kThumbnailDpi = 24;

// The desktop theme's icon `theme`, else the picture `own` that Qt's own
// preview carries.
QIcon previewIcon(const char* theme, const char* own)
{
    // Two sizes, 24 and 32 pixels, give the fallback a picture near the toolbar's icon size;
    // QIcon::fromTheme returns the fallback when the desktop theme has no icon of that name.
    const QString base = QStringLiteral(":/qt-project.org/dialogs/qprintpreviewdialog/images/") + QLatin1String(own);
    QIcon fallback;
    fallback.addFile(base + QStringLiteral("-24.png"), QSize(24, 24));
    fallback.addFile(base + QStringLiteral("-32.png"), QSize(32, 32));
    return QIcon::fromTheme(QLatin1String(theme), fallback);
}

}  // namespace

ReportPreview::ReportPreview(const Report& report, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                          Qt::WindowCloseButtonHint),
      report_(report), printer_(QPrinter::HighResolution)
{
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(report.name());
    // Name and orientation are set on the printer before the preview widget is built on it, so the
    // first rendering already uses the report's orientation.
    printer_.setDocName(report.name());
    printer_.setPageOrientation(report.orientation());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* toolbar = new QToolBar(this);
    toolbar->setObjectName(QStringLiteral("tlbAnteprima"));
    toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    layout->addWidget(toolbar);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    // The list stays empty and hidden until the thumbnails command is first checked;
    // showThumbnails fills it then.
    thumbnails_ = new QListWidget(splitter);
    thumbnails_->setObjectName(QStringLiteral("lstMiniature"));
    thumbnails_->setViewMode(QListView::IconMode);
    thumbnails_->setFlow(QListView::TopToBottom);
    thumbnails_->setMovement(QListView::Static);
    thumbnails_->setIconSize(QSize(120, 170));
    thumbnails_->setMaximumWidth(190);
    thumbnails_->hide();
    // The preview draws on printer_, so its pages take the printer's page setup and resolution.
    view_ = new QPrintPreviewWidget(&printer_, splitter);
    view_->setObjectName(QStringLiteral("prwAnteprima"));
    // Index 1 is the preview widget, so it takes all the width the splitter gains.
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter, 1);

    // The object names given here are the keys previewChanged later looks up through command(), so
    // renaming one here means renaming it there too.
    QAction* print =
        addCommand(QStringLiteral("actStampa"), QStringLiteral("Stampa"), previewIcon("document-print", "printer"));
    toolbar->addAction(print);
    toolbar->addSeparator();
    QAction* zoomIn =
        addCommand(QStringLiteral("actZoomAvanti"), QStringLiteral("Ingrandisci"), previewIcon("zoom-in", "zoom-in"));
    QAction* zoomOut =
        addCommand(QStringLiteral("actZoomIndietro"), QStringLiteral("Riduci"), previewIcon("zoom-out", "zoom-out"));
    QAction* fitWidth = addCommand(QStringLiteral("actLarghezzaPagina"), QStringLiteral("Larghezza pagina"),
                                   previewIcon("zoom-fit-width", "zoom-fit-width"));
    QAction* fitPage = addCommand(QStringLiteral("actPaginaIntera"), QStringLiteral("Pagina intera"),
                                  previewIcon("zoom-fit-best", "zoom-fit-page"));
    toolbar->addActions({zoomIn, zoomOut, fitWidth, fitPage});
    toolbar->addSeparator();
    QAction* fullScreen = addCommand(
        QStringLiteral("actSchermoIntero"), QStringLiteral("Schermo intero"),
        QIcon::fromTheme(QStringLiteral("view-fullscreen"), style()->standardIcon(QStyle::SP_TitleBarMaxButton)));
    fullScreen->setCheckable(true);
    QAction* thumbs = addCommand(QStringLiteral("actMiniature"), QStringLiteral("Miniature"),
                                 previewIcon("view-grid", "view-pages-overview"));
    thumbs->setCheckable(true);
    toolbar->addActions({fullScreen, thumbs});
    toolbar->addSeparator();
    QAction* first = addCommand(QStringLiteral("actPrimaPagina"), QStringLiteral("Prima pagina"),
                                previewIcon("go-first", "go-first"));
    QAction* previous = addCommand(QStringLiteral("actPaginaPrecedente"), QStringLiteral("Pagina precedente"),
                                   previewIcon("go-previous", "go-previous"));
    toolbar->addActions({first, previous});
    auto* pageBox = new QWidget(toolbar);
    auto* pageLayout = new QHBoxLayout(pageBox);
    pageLayout->setContentsMargins(6, 0, 6, 0);
    page_ = new QSpinBox(pageBox);
    page_->setObjectName(QStringLiteral("txtPagina"));
    // A single page until previewChanged learns the real count from the preview.
    page_->setRange(1, 1);
    pages_ = new QLabel(pageBox);
    pages_->setObjectName(QStringLiteral("lblPagine"));
    pageLayout->addWidget(new QLabel(QStringLiteral("Pagina"), pageBox));
    pageLayout->addWidget(page_);
    pageLayout->addWidget(pages_);
    toolbar->addWidget(pageBox);
    QAction* next = addCommand(QStringLiteral("actPaginaSuccessiva"), QStringLiteral("Pagina successiva"),
                               previewIcon("go-next", "go-next"));
    QAction* last = addCommand(QStringLiteral("actUltimaPagina"), QStringLiteral("Ultima pagina"),
                               previewIcon("go-last", "go-last"));
    toolbar->addActions({next, last});
    // The page arrows speak through their pictures (and tooltips).
    for (QAction* arrow : {first, previous, next, last})
        if (auto* button = qobject_cast<QToolButton*>(toolbar->widgetForAction(arrow)))
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    toolbar->addSeparator();
    QAction* close = addCommand(QStringLiteral("actChiudi"), QStringLiteral("Chiudi"),
                                style()->standardIcon(QStyle::SP_DialogCloseButton));
    toolbar->addAction(close);

    // The report paints itself onto whatever printer the preview hands over, each time the preview
    // is refreshed.
    connect(view_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* target) { report_.paint(*target); });
    connect(view_, &QPrintPreviewWidget::previewChanged, this, &ReportPreview::previewChanged);
    connect(print, &QAction::triggered, this, &ReportPreview::print);
    connect(zoomIn, &QAction::triggered, view_, [this] { view_->zoomIn(); });
    connect(zoomOut, &QAction::triggered, view_, [this] { view_->zoomOut(); });
    connect(fitWidth, &QAction::triggered, view_, &QPrintPreviewWidget::fitToWidth);
    connect(fitPage, &QAction::triggered, view_, &QPrintPreviewWidget::fitInView);
    connect(fullScreen, &QAction::toggled, this, &ReportPreview::setFullScreen);
    connect(thumbs, &QAction::toggled, this, &ReportPreview::showThumbnails);
    connect(first, &QAction::triggered, this, [this] { goToPage(1); });
    // Previous and next may ask for page 0 or for one past the end; goToPage ignores both.
    connect(previous, &QAction::triggered, this, [this] { goToPage(view_->currentPage() - 1); });
    connect(next, &QAction::triggered, this, [this] { goToPage(view_->currentPage() + 1); });
    connect(last, &QAction::triggered, this, [this] { goToPage(view_->pageCount()); });
    // previewChanged blocks this spin box while it sets the value, so updating the display does
    // not call goToPage again.
    connect(page_, &QSpinBox::valueChanged, this, &ReportPreview::goToPage);
    // A cleared list reports row -1, which becomes page 0 and is ignored by goToPage.
    connect(thumbnails_, &QListWidget::currentRowChanged, this, [this](int row) { goToPage(row + 1); });
    connect(close, &QAction::triggered, this, &QDialog::accept);

    // Fitting to width before the first update means the pages open already scaled to the window's
    // width.
    view_->fitToWidth();
    view_->updatePreview();
    maximiseOnScreen(this);
}

QAction* ReportPreview::addCommand(const QString& name, const QString& text, const QIcon& icon)
{
    auto* action = new QAction(icon, text, this);
    action->setObjectName(name);
    action->setToolTip(text);
    return action;
}

// Looks the action up among the dialog's children by object name; previewChanged dereferences the
// result, so each name it asks for must match one given in the constructor.
QAction* ReportPreview::command(const QString& name) const { return findChild<QAction*>(name); }

void ReportPreview::print() { printReport(this, report_); }

void ReportPreview::showThumbnails(bool shown)
{
    // The list is filled only once, on the first showing; the blocker keeps the new rows from
    // firing currentRowChanged, and so goToPage, while they are added.
    if (shown && thumbnails_->count() == 0) {
        const QSignalBlocker blocker(thumbnails_);
        const int count = report_.pageCount();
        for (int i = 0; i < count; ++i) {
            const QImage image = report_.pageImage(i, kThumbnailDpi);
            auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(image)), QString::number(i + 1), thumbnails_);
            item->setTextAlignment(Qt::AlignHCenter);
        }
        // Rows are 0-based and pages 1-based, so page 3 selects row 2.
        thumbnails_->setCurrentRow(view_->currentPage() - 1);
    }
    thumbnails_->setVisible(shown);
}

void ReportPreview::setFullScreen(bool on)
{
    if (on)
        setWindowState(windowState() | Qt::WindowFullScreen);
    else
        setWindowState((windowState() & ~Qt::WindowFullScreen) | Qt::WindowMaximized);
}

void ReportPreview::goToPage(int page)
{
    // This one check covers every caller; for example, previous on page 1 asks for page 0 and
    // nothing happens.
    if (page < 1 || page > view_->pageCount())
        return;
    view_->setCurrentPage(page);
    // Called directly so the spin box, thumbnails and arrows follow the new page straight away.
    previewChanged();
}

void ReportPreview::previewChanged()
{
    // At least 1 keeps the spin box range valid (1 to 1) while the preview has no pages yet.
    const int count = std::max(1, view_->pageCount());
    const int current = view_->currentPage();
    // Both blockers stop setValue and setCurrentRow from raising signals that would call goToPage
    // back.
    const QSignalBlocker pageBlocker(page_);
    const QSignalBlocker thumbBlocker(thumbnails_);
    page_->setRange(1, count);
    page_->setValue(current);
    pages_->setText(QStringLiteral("di %1").arg(count));
    if (thumbnails_->count() > 0)
        thumbnails_->setCurrentRow(current - 1);
    // For example, page 1 of 3 disables first and previous and leaves next and last enabled; on a
    // single page all four are disabled.
    command(QStringLiteral("actPrimaPagina"))->setEnabled(current > 1);
    command(QStringLiteral("actPaginaPrecedente"))->setEnabled(current > 1);
    command(QStringLiteral("actPaginaSuccessiva"))->setEnabled(current < count);
    command(QStringLiteral("actUltimaPagina"))->setEnabled(current < count);
}

}  // namespace platform::report
