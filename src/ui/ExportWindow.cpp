/*
 * A table model over a TextGrid with a leading row-number column, and a fixed dialog that fills it
 * from an archive when shown and exports it. A show requested by the program runs fillAndReport.
 * It calls FormShow to scan the source in parts, join the parts into the model and keep the read
 * status. On failure or a throw, exportOffered_ is cleared and the export button disabled. Every
 * structural change to the grid goes through change(), which brackets it with a model reset so
 * views never work on a half-changed grid.
 */
#include "ui/ExportWindow.h"

#include "platform/Services.h"
#include "ui/Builders.h"
#include "ui/FieldConventions.h"
#include "ui/Help.h"
#include "ui/Messages.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace ui {

namespace {
// Width in pixels of the "N." column.
constexpr int kNumberWidth = 60;
// Fixed height of each grid row, in pixels.
constexpr int kRowHeight = 21;
}  // namespace

ExportGridModel::ExportGridModel(const SpreadsheetDesign& design, QObject* parent)
    : QAbstractTableModel(parent), headers_{QStringLiteral("N.")}, grid_(static_cast<int>(design.columns.size()))
{
    for (const ExportColumn& column : design.columns) {
        headers_ << column.gridHeader;
        editable_.push_back(column.editable);
    }
}

// A flat table: a valid parent has no children.
int ExportGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : grid_.rowCount(); }

int ExportGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1 + grid_.columnCount();
}

QVariant ExportGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    if (index.column() == 0)
        return grid_.number(index.row());
    return grid_.cell(index.row(), index.column() - 1);
}

QVariant ExportGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // value() gives an empty string for a section past the last header.
    return headers_.value(section);
}

bool ExportGridModel::hasEditableColumns() const
{
    return std::find(editable_.begin(), editable_.end(), true) != editable_.end();
}

Qt::ItemFlags ExportGridModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Model column 0 maps to -1 here and is never editable; other cells are editable only when
    // their design column is and their row has a non-empty number.
    const int column = index.column() - 1;
    if (index.isValid() && column >= 0 && editable_[static_cast<std::size_t>(column)] &&
        !grid_.number(index.row()).isEmpty())
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool ExportGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Reusing flags() makes edits through the model API obey the same rules as edits from the
    // view.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    // The grid may refuse the text; then nothing changes and no dataChanged is sent.
    if (!grid_.setCell(index.row(), index.column() - 1, value.toString()))
        return false;
    Q_EMIT dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

void ExportGridModel::change(const std::function<void(TextGrid&)>& edit)
{
    beginResetModel();
    try {
        edit(grid_);
    } catch (...) {
        // The views see whatever the edit left; the caller puts it right.
        endResetModel();
        throw;
    }
    endResetModel();
}

ExportWindow::ExportWindow(QWidget* owner, ExportWindowDesign design)
    : FixedDialog(owner, Frame::FixedCentredScreen, design.size), design_(std::move(design)),
      model_(new ExportGridModel(design_.sheet, this))
{
    setWindowTitle(design_.title);
    // The grid holds empty design rows before any fill, and keeps them if the archive has no
    // records.
    model_->change([](TextGrid& grid) { grid.addEmptyRows(kDesignRows); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(commandBar(this, {{QStringLiteral("cmdEsporta"), QStringLiteral("Esporta"), Picture::Export},
                                        {QStringLiteral("cmdGuida"), QStringLiteral("Guida"), Picture::Help},
                                        {QStringLiteral("cmdEsci"), QStringLiteral("Esci"), Picture::Exit}}));

    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("grdRecords"));
    grid_->setModel(model_);
    grid_->setAlternatingRowColors(true);
    // Editors open only when some column is editable; otherwise the view never starts one.
    grid_->setEditTriggers(model_->hasEditableColumns()
                               ? QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                                     QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                               : QAbstractItemView::NoEditTriggers);
    grid_->setWordWrap(false);
    grid_->verticalHeader()->setVisible(false);
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->verticalHeader()->setDefaultSectionSize(kRowHeight);
    grid_->horizontalHeader()->setHighlightSections(false);
    grid_->setColumnWidth(0, kNumberWidth);
    for (std::size_t c = 0; c < design_.sheet.columns.size(); ++c)
        grid_->setColumnWidth(static_cast<int>(c) + 1, design_.sheet.columns[c].gridWidth);
    layout->addWidget(grid_, 1);

    panInfo_ = hintLine(this, QStringLiteral("Esportazione archivio in Microsoft Excel."));
    layout->addWidget(panInfo_);

    auto* fields = new FieldConventions(this);
    fields->hintLine(panInfo_);
    fields->hint(QStringLiteral("cmdEsporta"), QStringLiteral("Esporta l'archivio in formato Microsoft Excel."));
    fields->hint(QStringLiteral("cmdGuida"), QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
    fields->hint(QStringLiteral("cmdEsci"), QStringLiteral("Esci da questo ambiente di lavoro."));
    fields->hintBackground(this);
    fields->hintBackground(grid_->viewport());
    // The command bar is looked up by its object name, and this step is skipped when no such child
    // exists.
    if (auto* bar = findChild<QWidget*>(QStringLiteral("panComandi")))
        fields->hintBackground(bar);

    connectButtons(this, {
                             {"cmdEsporta", &ExportWindow::cmdEsportaClick},
                             {"cmdGuida", &ExportWindow::cmdGuidaClick},
                             {"cmdEsci", &ExportWindow::cmdEsciClick},
                         });
}

void ExportWindow::showEvent(QShowEvent* event)
{
    FixedDialog::showEvent(event);
    // Only a show the program requests refills the grid; a spontaneous show from the window system
    // keeps what it holds.
    if (!event->spontaneous())
        fillAndReport();
}

bool ExportWindow::fillAndReport()
{
    // After withdraw(), cmdEsportaClick ignores clicks and the button stays disabled.
    const auto withdraw = [this] {
        exportOffered_ = false;
        findChild<QAbstractButton*>(QStringLiteral("cmdEsporta"))->setEnabled(false);
    };
    try {
        // A true result means the read succeeded; only then does export stay offered.
        if (FormShow())
            return true;
    } catch (...) {
        // No part of a fill that threw is shown, nor what the grid held before.
        withdraw();
        // The grid is cut back to its columns plus the design rows, then the exception goes on to
        // the caller.
        model_->change([](TextGrid& grid) {
            grid.reset(grid.columnCount());
            grid.addEmptyRows(kDesignRows);
        });
        throw;
    }
    withdraw();
    // A failed or empty read is reported with the kept read status and the resolved source.
    platform::plain(this, archiveAccessText(readStatus_, design_.source.resolve()));
    return false;
}

bool ExportWindow::FormShow()
{
    const storage::Layout layout = design_.source.layout;
    std::vector<RecordValue> values;
    values.reserve(design_.sheet.columns.size());
    // Byte writing is used only if every column can encode; maxBytes sums each column's largest
    // size, so one buffer of that size holds a whole row.
    bool encodable = true;
    qsizetype maxBytes = 0;
    for (const ExportColumn& column : design_.sheet.columns) {
        values.emplace_back(layout, column.value);
        encodable = encodable && values.back().encodable();
        maxBytes += values.back().maxBytes();
    }
    // A row is written straight from the record's bytes into the grid; a
    // column with a fixed text outside Windows-1252 makes its rows text. A
    // large archive is read by parts at once, each filling a grid of its own
    // numbered from 1; the parts are then joined in order, renumbered.
    const int columns = static_cast<int>(values.size());
    // Each part has its own grid, its count of kept rows, and a cell vector reused by the text
    // path for every row.
    struct Part {
        TextGrid grid;
        qint64 rows = 0;
        std::vector<QString> cells;
    };
    std::vector<Part> parts;
    // An alias of the member, so the first callback records directly whether the archive had
    // records.
    bool& records = archiveHadRecords_;
    records = false;
    const storage::FileStatus status = scanSourceShared(
        design_.source,
        [&](int count, qint64 total) {
            // The first callback gives the part count and record total; each part reserves an
            // equal share plus one, so 1000 records in 3 parts reserve 334 rows each.
            records = total > 0;
            for (int p = 0; p < count; ++p) {
                parts.push_back({TextGrid(columns), 0, std::vector<QString>(values.size())});
                if (encodable)
                    parts.back().grid.reserve(total / count + 1, maxBytes);
            }
        },
        [&](int p, qint64, const storage::RecordView& record) {
            // Records the filter rejects are not counted, so a part's numbering has no gaps.
            if (design_.filter && !design_.filter(record))
                return;
            Part& part = parts[static_cast<std::size_t>(p)];
            // Row numbers count within the part, from 1.
            ++part.rows;
            if (!encodable) {
                for (std::size_t c = 0; c < values.size(); ++c)
                    part.cells[c] = values[c].text(record);
                part.grid.addRow(part.rows, part.cells);
                return;
            }
            // Each column writes its bytes straight into the row being added, through its
            // writeBytes.
            part.grid.addEncodedRow(part.rows, maxBytes, [&](int c, char* out) {
                return values[static_cast<std::size_t>(c)].writeBytes(record, out);
            });
        });

    model_->change([&](TextGrid& grid) {
        // An archive without records leaves the empty design rows.
        if (!records)
            return;
        grid.reset(columns);
        qint64 before = 0;
        for (Part& part : parts) {
            // Each part goes in after the rows before it, so parts of 5 and 3 rows end as rows 1–5
            // and 6–8.
            grid.append(std::move(part.grid), before);
            before += part.rows;
        }
        // Sorting happens only after a complete, successful read; a partial read keeps the
        // archive's order.
        if (status.ok() && design_.sortColumn >= 0)
            grid.sortFolded(design_.sortColumn);
    });
    // Kept so fillAndReport can report why the read failed.
    readStatus_ = status;
    return status.ok();
}

void ExportWindow::cmdEsportaClick()
{
    // After a failed fill, export clicks do nothing.
    if (!exportOffered_)
        return;
    EsportazioneExcel(this, design_.sheet, model_->grid());
}

// The help text wraps `what`, the thing exported, in fixed sentences separated by CR LF pairs.
QString exportHelpText(const QString& what)
{
    return QStringLiteral("Il pulsante Esporta consente di esportare ") + what +
           QStringLiteral(
               " in un foglio di lavoro che può essere aperto con qualsiasi programma di fogli di calcolo "
               "in grado di leggere il formato di Microsoft Excel.\r\n\r\n"
               "Dopo aver aperto questa finestra è sufficiente fare clic sull'icona Esporta: il file viene "
               "creato subito e viene aperto nel programma di fogli di calcolo rispondendo Sì alla domanda "
               "che segue.\r\n\r\n"
               "Il file ottenuto può quindi essere salvato in qualsiasi cartella e con qualsiasi nome.");
}

// Contextual help with the title and text given in the window's design.
void ExportWindow::cmdGuidaClick() { GuidaContestuale(this, design_.helpTitle, design_.helpText); }

}  // namespace ui
