#include "ui/ListWindow.h"

#include "ui/FieldConventions.h"
#include "ui/LineListView.h"
#include "ui/ListPrintout.h"
#include "ui/Messages.h"

#include <QEvent>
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
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

#include <cmath>

namespace ui {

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
    button->setAutoDefault(false);
    return button;
}

QFont criterionFont()
{
    QFont font(QStringLiteral("Verdana"), 12);
    font.setBold(true);
    return font;
}

void loadListFonts()
{
    QImage canvas(64, 32, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    for (const QFont& font : {listFont(), criterionFont()}) {
        painter.setFont(font);
        painter.drawText(0, 24, QStringLiteral("Aa0 "));
    }
}

FinestraElenco::FinestraElenco(QWidget* parent, const ListDesign& design)
    : QWidget(parent), design_(design), model_(new SummaryListModel(this, design.pointSize)),
      fields_(new FieldConventions(this))
{
    setObjectName(QStringLiteral("panContainer"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (design_.showCount) {
        lblTrovate_ = addListText(this, layout, "lblTrovate", QStringLiteral("Il presente elenco contiene 0 schede."),
                                  "darkcyan");
        QFont bold = lblTrovate_->font();
        bold.setBold(true);
        lblTrovate_->setFont(bold);
    }

    list_ = new LineListView(model_, this);
    list_->setObjectName(QStringLiteral("lstRecords"));
    list_->setFont(model_->font());
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Long lines wrap (SummaryListModel), so nothing scrolls sideways.
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list_->setTextElideMode(Qt::ElideNone);
    list_->viewport()->installEventFilter(this);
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
    return design_.countLead + QString::number(count) + QStringLiteral(" schede.");
}

void FinestraElenco::setLines(SummaryLines lines)
{
    model_->setLines(std::move(lines), design_.sorted);
    if (lblTrovate_)
        lblTrovate_->setText(countText(model_->count()));
}

void FinestraElenco::resetQuickFind()
{
    find_.reset();
    selectRow(0);
    txtTrova_->clear();
}

int FinestraElenco::selectedRow() const
{
    const QModelIndexList rows = list_->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void FinestraElenco::selectRow(int row)
{
    if (row < 0 || row >= model_->count()) {
        list_->selectionModel()->clearSelection();
        return;
    }
    const QModelIndex index = model_->index(row);
    list_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    list_->scrollTo(index);
}

void FinestraElenco::btnTrovaClick()
{
    const TrovaSuccessivo::Result result = find_.find(
        model_->count(), [this](int i) { return model_->line(i); }, selectedRow(), txtTrova_->text());
    if (result.outcome == TrovaSuccessivo::Outcome::EmptyList) {
        platform::messages().show(this, design_.emptyFindKind, kRicercaNonApplicabile);
        return;
    }
    selectRow(result.selected);
}

void FinestraElenco::btnStampaClick()
{
    const QStringList lines = model_->lines() + trailer_;
    if (design_.print)
        design_.print(this, design_.reportTitle, lines);
    else
        StampaElenco(this, design_.reportTitle, lines);
}

int listWindowWidth(const RigaRiepilogo& line, const QFont& font, int designWidth, int available, int chrome)
{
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
        const int chrome = layout->contentsMargins().left() + layout->contentsMargins().right() +
                           2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth) +
                           style->pixelMetric(QStyle::PM_ScrollBarExtent) +
                           2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 1;
        const QScreen* screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
        // The window's frame takes some of the screen's width too.
        const int available = screen ? screen->availableGeometry().width() - 24 : design_.size.width();
        setFixedWidth(listWindowWidth(*design_.list.line, listFont(design_.list.pointSize), design_.size.width(),
                                      available, chrome));
    }
    connect(elenco_, &FinestraElenco::lineChosen, this, &ListWindow::lstRecordsDblClick);
    connect(elenco_, &FinestraElenco::closeRequested, this, &FixedDialog::chiudi);
    connect(this, &QDialog::finished, this, [this] { FormClose(); });
}

QString ListWindow::fillKey() const { return design_.fixedKey.isEmpty() ? ChiaveChiamante(this) : design_.fixedKey; }

void ListWindow::showEvent(QShowEvent* event)
{
    FixedDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void ListWindow::FormShow()
{
    elenco_->resetQuickFind();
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
    SummaryLines lines = elenco_->newLines();
    const storage::FileStatus status =
        scanSource(design_.source, [&](qint64 position, const storage::RecordView& record) {
            if (design_.filter(record))
                lines.add(*design_.list.line, record, position);
        });
    elenco_->setLines(std::move(lines));
    return status;
}

void ListWindow::lstRecordsDblClick()
{
    const int row = elenco_->selectedRow();
    if (row >= 0 && design_.fills) {
        const storage::FileStatus status =
            RichiamaScheda(design_.source.resolve(), *design_.fills, fillKey(), elenco_->model().position(row));
        if (!status)
            archiveFailure(status);
    }
    chiudi();
}

}  // namespace ui
