#pragma once
// The export window of a register: the grid `grdRecords` of the records (a
// running number, then one column per export column), filled when the window
// is shown, and the commands `cmdEsporta` (`EsportazioneExcel` of the grid),
// `cmdGuida` and `cmdEsci` with the hint line `panInfo`.
//
// A register's export window is a table: its title, file, columns and help topic.
#include "ui/ListSource.h"
#include "ui/SpreadsheetExport.h"
#include "ui/TextGrid.h"
#include "ui/Windows.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <functional>

class QLabel;
class QShowEvent;
class QTableView;

namespace ui {

// A grid's rows as the view sees them: column 0 the running number ("N."),
// then the export columns with their grid headers.
class ExportGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    ExportGridModel(const SpreadsheetDesign& design, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // The cells of editable columns in rows that hold a record can be changed.
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    bool hasEditableColumns() const;

    const TextGrid& grid() const { return grid_; }
    // Changes the rows; the views are told once, at the end (also when the
    // edit throws).
    void change(const std::function<void(TextGrid&)>& edit);

private:
    QStringList headers_;         // "N.", then the grid headers
    std::vector<bool> editable_;  // per export column
    TextGrid grid_;
};

struct ExportWindowDesign {
    QString title;
    QSize size{862, 560};
    ListSource source;
    SpreadsheetDesign sheet;
    QString helpTitle;
    QString helpText;
    // The records listed; none: every record, in file order.
    std::function<bool(const storage::RecordView&)> filter;
    // `StringGridSort`: after a complete fill the rows are put in ascending order
    // of this column (an index into sheet.columns), the letters a-z counting as
    // their capitals; each row keeps its running number. -1: file order.
    int sortColumn = -1;
};

// The help text every export window gives, three paragraphs: the export of
// `what` ("i dati dei Clienti in archivio") into a worksheet, the file made at
// once and opened on Yes, and saving it under any name.
QString exportHelpText(const QString& what);

class ExportWindow : public FixedDialog {
    Q_OBJECT
public:
    // A grid shows this many empty rows until it is filled from a file that has records.
    static constexpr int kDesignRows = 10;

    ExportWindow(QWidget* owner, ExportWindowDesign design);

    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick() { chiudi(); }

    const ExportWindowDesign& design() const { return design_; }
    const TextGrid& grid() const { return model_->grid(); }
    ExportGridModel& model() { return *model_; }
    // False after a fill that could not read the archive, or that threw: there
    // is nothing sound to export.
    bool exportOffered() const { return exportOffered_; }
    // Whether the last fill met a file with records.
    bool archiveHadRecords() const { return archiveHadRecords_; }

protected:
    void showEvent(QShowEvent* event) override;
    // Fills the grid (on show); false when the archive could not be read
    // (readStatus() tells why).
    virtual bool FormShow();
    const storage::FileStatus& readStatus() const { return readStatus_; }
    // Runs FormShow; a fill that could not read the archive is reported and
    // withdraws the export. A fill that throws withdraws the export and leaves
    // the grid's empty design rows (the exception goes on to the message of
    // the event loop). Windows that fill on a command of their own call it.
    bool fillAndReport();

private:
    ExportWindowDesign design_;
    ExportGridModel* model_;
    QTableView* grid_;
    QLabel* panInfo_;
    bool exportOffered_ = true;
    bool archiveHadRecords_ = false;
    storage::FileStatus readStatus_;  // of the last fill
};

}  // namespace ui
