/*
 * Builds the list windows and prepares ahead the threads and fonts they use. FinestraElenco holds
 * the model, the line view, the quick find and the print button. ListWindow puts one in a fixed
 * dialog. When the dialog is shown by the program, FormShow resets the quick find, and fillList
 * scans the source through the filter into new lines that setLines hands to the model. A
 * double-click emits lineChosen, then lstRecordsDblClick reloads the record at the line's stored
 * file position through the fill table and closes. When the dialog finishes, FormClose empties the
 * model.
 */
#include "ui/ListWindow.h"

#include "core/Workers.h"
#include "storage/RecordFile.h"
#include "ui/FieldConventions.h"
#include "ui/LineListView.h"
#include "ui/ListPrintout.h"
#include "ui/Messages.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSemaphore>
#include <QShowEvent>
#include <QStyle>
#include <QThreadPool>
#include <QVBoxLayout>

#include <cmath>
#include <functional>
#include <memory>
#include <new>
#include <vector>

namespace ui {

// The label is returned so that a caller can keep it and change its text later, as the constructor
// does with lblTrovate_.
QLabel* addListText(QWidget* parent, QBoxLayout* layout, const char* name, const QString& text, const char* colour)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    if (colour)
        label->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(colour)));
    layout->addWidget(label);
    return label;
}

// The stretch before the buttons pushes them to the right edge. The returned buttons are in the
// order of the initializer list, so callers can pick them by index.
std::vector<QPushButton*> addButtonRow(QWidget* parent, QBoxLayout* into, QWidget* left,
                                       std::initializer_list<std::pair<const char*, const char*>> buttons)
{
    auto* row = new QHBoxLayout;
    if (left)
        row->addWidget(left);
    row->addStretch(1);
    std::vector<QPushButton*> made;
    for (const auto& [name, caption] : buttons) {
        made.push_back(listButton(parent, name, QString::fromUtf8(caption)));
        row->addWidget(made.back());
    }
    into->addLayout(row);
    return made;
}

QPushButton* listButton(QWidget* parent, const char* name, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(110, 30);
    // With auto-default off, a focused button does not become the dialog's default, so Return does
    // not press it that way; Return is routed by FieldConventions instead.
    button->setAutoDefault(false);
    return button;
}

QFont criterionFont()
{
    QFont font(QStringLiteral("Verdana"), 12);
    font.setBold(true);
    return font;
}

namespace {

// Every character a line or a window's text may show: those of Windows-1252.
QString shownCharacters()
{
    // Collects 0x20–0x7E and 0xA0–0xFF, skipping DEL and the 0x7F–0x9F controls, then adds seven
    // typographic characters: the euro sign, curly quotes and dashes.
    QString characters;
    for (char16_t c = 0x20; c <= 0xFF; ++c)
        if (c < 0x7F || c >= 0xA0)
            characters += QChar(c);
    return characters + QStringLiteral("\u20AC\u2018\u2019\u201C\u201D\u2013\u2014");
}

// Looks up `font` and draws every shown character in it at each of the
// quarter-pixel offsets text is drawn at, so that the first window showing
// text in it neither waits for the system's font matching nor draws the
// characters' shapes.
void loadFont(const QFont& font)
{
    // The static string is built on the first call and reused by every later loadFont.
    static const QString characters = shownCharacters();
    QImage canvas(2048, 48, QImage::Format_ARGB32_Premultiplied);
    // Measured as on the screen, so that the font is the one the windows use.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The logical DPI is converted to dots per metre by dividing by 0.0254; for example, 96
        // dpi gives 3780.
        canvas.setDotsPerMeterX(qRound(screen->logicalDotsPerInchX() / 0.0254));
        canvas.setDotsPerMeterY(qRound(screen->logicalDotsPerInchY() / 0.0254));
    }
    QPainter painter(&canvas);
    painter.setFont(font);
    // The text is drawn at the x offsets 0, 0.25, 0.5 and 0.75, each on baseline 32.
    for (int quarter = 0; quarter < 4; ++quarter)
        painter.drawText(QPointF(quarter / 4.0, 32), characters);
}

// The fonts of the list windows: their lines, the quick find, and their
// texts in the window's font, plain and bold.
std::vector<QFont> listWindowFonts()
{
    // The fonts come in this order: criterionFont, the application font, its bold form, then
    // listFont for each of kListPointSizes (11 and 12). That makes five fonts.
    QFont bold = QApplication::font();
    bold.setBold(true);
    std::vector<QFont> fonts{criterionFont(), QApplication::font(), bold};
    for (const int size : kListPointSizes)
        fonts.push_back(listFont(size));
    return fonts;
}

// The worker threads, and on each of them and on this thread the block memory
// scans read into.
void prepareScanThreads()
{
    // The same step is handed to prepareWorkers for the worker threads and then run here for the
    // calling thread.
    const auto keptBlock = [] { storage::prepareKeptBlock(storage::RecordFile::kScanBlockBytes); };
    core::prepareWorkers(keptBlock);
    try {
        keptBlock();
    } catch (const std::bad_alloc&) {
        // Taken by this thread's first scan instead.
    }
}

// Qt's painting threads, made once and kept: Qt makes them when a fill is
// large enough to share (a list's scroll bar) and ends them after half a
// minute without work, so every list opened later would make them again.
void startPaintThreads()
{
    QThreadPool* pool = QThreadPool::globalInstance();
    // A negative expiry timeout keeps the pool's threads alive indefinitely once they have
    // started.
    pool->setExpiryTimeout(-1);
    // Each task holds its thread until all have begun, so that each begins
    // on a thread of its own.
    struct Gate {
        QSemaphore begun, go;
    };
    // The gate is shared with every task, so it stays alive after this function returns, even for
    // tasks that only start once the wait below has given up.
    const auto gate = std::make_shared<Gate>();
    const int threads = pool->maxThreadCount();
    for (int i = 0; i < threads; ++i)
        pool->start([gate] {
            gate->begun.release();
            gate->go.acquire();
        });
    // Waits up to 1000 ms for every task to signal it has begun. The go permits are released
    // whether or not the wait succeeded, so no task stays blocked.
    gate->begun.tryAcquire(threads, 1000);
    gate->go.release(threads);
}

}  // namespace

std::vector<std::function<void()>> listWorkSteps()
{
    // The steps run in this order: scan threads, paint threads, then one step per font from
    // listWindowFonts.
    std::vector<std::function<void()>> steps{prepareScanThreads, startPaintThreads};
    for (const QFont& font : listWindowFonts())
        steps.emplace_back([font] { loadFont(font); });
    return steps;
}

void prepareListWork()
{
    for (const auto& step : listWorkSteps())
        step();
}

FinestraElenco::FinestraElenco(QWidget* parent, const ListDesign& design)
    : QWidget(parent), design_(design), model_(new SummaryListModel(this, design.pointSize)),
      fields_(new FieldConventions(this))
{
    setObjectName(QStringLiteral("panContainer"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The count label exists only in windows that ask for it; elsewhere lblTrovate_ stays null,
    // and setLines checks for that.
    if (design_.showCount) {
        lblTrovate_ = addListText(this, layout, "lblTrovate", QStringLiteral("Il presente elenco contiene 0 schede."),
                                  "darkcyan");
        QFont bold = lblTrovate_->font();
        bold.setBold(true);
        lblTrovate_->setFont(bold);
    }

    list_ = new LineListView(model_, this);
    list_->setObjectName(QStringLiteral("lstRecords"));
    // The view uses the model's font, so the rows the model measures match what the view draws.
    list_->setFont(model_->font());
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Long lines wrap (SummaryListModel), so nothing scrolls sideways.
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list_->setTextElideMode(Qt::ElideNone);
    // Viewport resizes go through eventFilter to fitRows, so lines rewrap to each new width.
    list_->viewport()->installEventFilter(this);
    // With recall off, a double-click emits nothing.
    connect(list_, &QListView::doubleClicked, this, [this] {
        if (design_.recall)
            Q_EMIT lineChosen();
    });
    layout->addWidget(list_, 1);

    auto* findRow = new QHBoxLayout;
    txtTrova_ = new QLineEdit(this);
    txtTrova_->setObjectName(QStringLiteral("txtTrova"));
    txtTrova_->setFont(criterionFont());
    findRow->addWidget(txtTrova_, 1);
    auto* btnTrova = listButton(this, "btnTrova", QStringLiteral("Trova"));
    findRow->addWidget(btnTrova);
    layout->addLayout(findRow);

    addListText(this, layout, "lblRigo01",
                QStringLiteral("Immettere una o più parole consecutive presenti nella scheda in elenco da cercare e "
                               "premere il pulsante Trova."));
    addListText(this, layout, "lblRigo02",
                QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare di "
                               "nuovo clic su Trova."));
    if (design_.recall)
        addListText(this, layout, "lblRigo03",
                    QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic."), "crimson");

    // The print button comes first and the close button second, so buttons[0] and buttons[1] below
    // refer to them in that order.
    const auto buttons = addButtonRow(this, layout, nullptr,
                                      {{"btnStampa", design_.printCaption}, {design_.closeName, design_.closeCaption}});

    connect(btnTrova, &QPushButton::clicked, this, &FinestraElenco::btnTrovaClick);
    connect(buttons[0], &QPushButton::clicked, this, &FinestraElenco::btnStampaClick);
    connect(buttons[1], &QPushButton::clicked, this, &FinestraElenco::closeRequested);

    fields_->highlight({QStringLiteral("txtTrova")});
    // Return in the quick-find text moves to Trova; it does not search.
    fields_->returnChain({QStringLiteral("txtTrova"), QStringLiteral("btnTrova")}, false);
}

bool FinestraElenco::eventFilter(QObject* watched, QEvent* event)
{
    // Only viewport resizes are acted on, and every event is still passed to QWidget::eventFilter.
    if (watched == list_->viewport() && event->type() == QEvent::Resize)
        fitRows();
    return QWidget::eventFilter(watched, event);
}

void FinestraElenco::fitRows()
{
    // The item's text keeps a margin on either side (as the style draws it).
    const int margin = list_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list_) + 1;
    const int width = list_->viewport()->width();
    model_->setRowWidth(width, width - 2 * margin - 1);
}

QString FinestraElenco::countText(int count) const
{
    // With the default lead and a count of 12, this gives "Il presente riepilogo contiene 12
    // schede."
    return design_.countLead + QString::number(count) + QStringLiteral(" schede.");
}

void FinestraElenco::setLines(SummaryLines lines)
{
    // The count is read back from the model after setting, so the label shows the number of lines
    // the model holds.
    model_->setLines(std::move(lines), design_.sorted);
    if (lblTrovate_)
        lblTrovate_->setText(countText(model_->count()));
}

void FinestraElenco::resetQuickFind()
{
    find_.reset();
    // On an empty list, row 0 is out of range, so selectRow just clears the selection.
    selectRow(0);
    txtTrova_->clear();
}

int FinestraElenco::selectedRow() const
{
    const QModelIndexList rows = list_->selectionModel()->selectedRows();
    // Single selection is set, so at most one row is selected. With none selected the result is
    // −1.
    return rows.isEmpty() ? -1 : rows.first().row();
}

void FinestraElenco::selectRow(int row)
{
    // Any row outside 0 to count−1, including −1, clears the selection instead of selecting
    // anything.
    if (row < 0 || row >= model_->count()) {
        list_->selectionModel()->clearSelection();
        return;
    }
    const QModelIndex index = model_->index(row);
    // ClearAndSelect makes the row both the current index and the only selected row. scrollTo then
    // brings it into view.
    list_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    list_->scrollTo(index);
}

void FinestraElenco::btnTrovaClick()
{
    // The search starts from the selected row and reads lines from the model by index. find_ keeps
    // its state between clicks until resetQuickFind resets it.
    const TrovaSuccessivo::Result result = find_.find(
        model_->count(), [this](int i) { return model_->line(i); }, selectedRow(), txtTrova_->text());
    if (result.outcome == TrovaSuccessivo::Outcome::EmptyList) {
        // An empty list shows the notice in the design's message box kind and leaves the selection
        // untouched.
        platform::messages().show(this, design_.emptyFindKind, kRicercaNonApplicabile);
        return;
    }
    selectRow(result.selected);
}

void FinestraElenco::btnStampaClick()
{
    // The trailer lines are printed after the model's lines.
    const QStringList lines = model_->lines() + trailer_;
    if (design_.print)
        design_.print(this, design_.reportTitle, lines);
    else
        StampaElenco(this, design_.reportTitle, lines);
}

int listWindowWidth(const RigaRiepilogo& line, const QFont& font, int designWidth, int available, int chrome)
{
    // For example, with an 'M' advance of 9.5, a fixed length of 80 and chrome of 40: 9.5 × 92 =
    // 874, plus 40 gives 914. With 1896 available and a design width of 862, the result is 914.
    // The width never falls below designWidth, and exceeds available only when designWidth does.
    const int wanted =
        chrome + static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(u'M') * (line.fixedLength() + 12)));
    return std::max(designWidth, std::min(wanted, available));
}

ListWindow::ListWindow(QWidget* owner, ListWindowDesign design)
    : FixedDialog(owner, Frame::FixedCentredScreen, design.size), design_(std::move(design))
{
    setWindowTitle(design_.title);
    auto* layout = new QVBoxLayout(this);
    elenco_ = new FinestraElenco(this, design_.list);
    layout->addWidget(elenco_);
    // Wider than designed where the screen has room for the whole line.
    if (design_.list.line) {
        const QStyle* style = elenco_->lstRecords()->style();
        // Besides the layout margins, frame and scroll bar, this adds 2 × (focus margin + 1) + 1,
        // the same text margin fitRows takes off the viewport width, so the line gets the text
        // width it was measured for.
        const int chrome = layout->contentsMargins().left() + layout->contentsMargins().right() +
                           2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth) +
                           style->pixelMetric(QStyle::PM_ScrollBarExtent) +
                           2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 1;
        // The owner's screen is used, falling back to the primary screen.
        const QScreen* screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
        // The window's frame takes some of the screen's width too.
        const int available = screen ? screen->availableGeometry().width() - 24 : design_.size.width();
        setFixedWidth(listWindowWidth(*design_.list.line, listFont(design_.list.pointSize), design_.size.width(),
                                      available, chrome));
    }
    connect(elenco_, &FinestraElenco::lineChosen, this, &ListWindow::lstRecordsDblClick);
    connect(elenco_, &FinestraElenco::closeRequested, this, &FixedDialog::chiudi);
    // When the dialog finishes, for any reason, the model's lines are cleared.
    connect(this, &QDialog::finished, this, [this] { FormClose(); });
}

// A non-empty fixedKey takes precedence over the caller's key.
QString ListWindow::fillKey() const { return design_.fixedKey.isEmpty() ? ChiaveChiamante(this) : design_.fixedKey; }

void ListWindow::showEvent(QShowEvent* event)
{
    FixedDialog::showEvent(event);
    // Spontaneous shows, those coming from the window system, do not run FormShow, so the list is
    // reset and refilled only when the program shows the window.
    if (!event->spontaneous())
        FormShow();
}

void ListWindow::FormShow()
{
    elenco_->resetQuickFind();
    // Without a filter the window does not fill itself here. A fill failure is shown, and focus
    // still goes to txtTrova.
    if (design_.filter) {
        if (const storage::FileStatus status = fillList(); !status)
            archiveFailure(status);
    }
    elenco_->txtTrova()->setFocus();
}

void ListWindow::FormClose() { elenco_->model().clear(); }

void ListWindow::archiveFailure(const storage::FileStatus& status)
{
    platform::plain(this, archiveAccessText(status, design_.source.resolve()));
}

storage::FileStatus ListWindow::fillList()
{
    // The lines start empty and sorted or not as the design says. Each record the filter accepts
    // adds a line carrying its file position, which lstRecordsDblClick reloads from.
    SummaryLines lines = elenco_->newLines();
    const storage::FileStatus status =
        scanSource(design_.source, [&](qint64 position, const storage::RecordView& record) {
            if (design_.filter(record))
                lines.add(*design_.list.line, record, position);
        });
    // The lines are set whether or not the scan failed, so the list shows what was gathered. If
    // the file never opened, it shows nothing.
    elenco_->setLines(std::move(lines));
    return status;
}

void ListWindow::lstRecordsDblClick()
{
    const int row = elenco_->selectedRow();
    // With no line selected or no fill table, nothing is reloaded, and the window still closes.
    if (row >= 0 && design_.fills) {
        const storage::FileStatus status =
            RichiamaScheda(design_.source.resolve(), *design_.fills, fillKey(), elenco_->model().position(row));
        if (!status)
            archiveFailure(status);
    }
    // The window closes in every case, including after a failure has been shown.
    chiudi();
}

}  // namespace ui
