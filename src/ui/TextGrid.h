#pragma once
// The cells of an export grid, kept compactly: every text of a row lies in one
// shared block of characters and a cell is only where it ends, so a grid of a
// hundred thousand records with 25 columns stays a few tens of megabytes.
// Each row also carries its running number (the grid's column 0).
#include <QString>
#include <QStringView>

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace ui {

class TextGrid {
public:
    explicit TextGrid(int columns = 0) { reset(columns); }

    // Empties the grid and gives it `columns` text columns (the running number aside).
    void reset(int columns);
    int columnCount() const { return columns_; }
    int rowCount() const { return static_cast<int>(rows_.size()); }

    // Adds a row with its running number; missing cells are empty, extra ones ignored.
    void addRow(qint64 number, std::span<const QString> cells);
    // Adds rows without a number and without text (a grid's empty design rows).
    void addEmptyRows(int count);

    QStringView cell(int row, int column) const;
    // Replaces the text of one cell of a row that has cells (not an empty
    // design row); false when there is no such cell. The row's earlier text
    // stays unused in its block.
    bool setCell(int row, int column, QStringView text);
    // The running number as shown ("" for an empty row).
    QString number(int row) const;

    // Reorders the rows by the text of `column` (every cell and the running
    // number travel with their row).
    void sortBy(int column, const std::function<bool(QStringView, QStringView)>& less);

    // Characters held by the cells (for the memory budget).
    qsizetype characters() const { return used_; }

private:
    struct Row {
        qint64 number = -1;    // -1: an empty row
        quint32 chunk = 0;
        quint32 start = 0;     // first character of the row in its chunk
        quint32 cellBase = 0;  // index of the row's first cell end in ends_
    };
    char16_t* reserve(qsizetype length, quint32& chunk, quint32& start);

    int columns_ = 0;
    std::vector<Row> rows_;
    std::vector<quint32> ends_;  // per cell: its end, counted from the row's start
    std::vector<std::unique_ptr<char16_t[]>> chunks_;
    std::vector<qsizetype> chunkSizes_;
    qsizetype chunkUsed_ = 0;
    qsizetype used_ = 0;
};

}  // namespace ui
