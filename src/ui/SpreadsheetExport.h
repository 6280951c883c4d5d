#pragma once
// `EsportazioneExcel`: the spreadsheet export of every export window. The grid
// is written into a ".xls" file in the program folder as an HTML table with the
// spreadsheet program's namespaces and worksheet options, all on one line, in
// Windows-1252, after a question; then the program offers to open it.
//
// An export is told by a table: the file, the worksheet and the columns. A
// column has its grid header and width, its value from the record, its header
// and width in the file and its alignment:
//
//   const ui::SpreadsheetDesign design{"Clienti.xls", "Riepilogo Clienti", {
//       {"Cognome e nome Cliente", 250, {ui::fld("Cliente")}, "Cognome e nome Cliente", 250},
//       {"Comune di residenza", 250, {ui::fld("ComuneRes"), " ", ui::fld("ProvRes")},
//        "Comune di residenza", 250},
//   }};
#include "ui/DocumentFile.h"
#include "ui/RecordValue.h"
#include "ui/TextGrid.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <vector>

class QIODevice;
class QWidget;

namespace ui {

enum class CellAlign { Left, Right };

// One grid column after the running number (grid column 0, never exported).
struct ExportColumn {
    QString gridHeader;
    int gridWidth = 0;
    ValueParts value;
    QString fileHeader;  // empty: shown in the grid, not exported
    int fileWidth = 0;
    CellAlign align = CellAlign::Left;
    // The grid's cells of this column may be changed on screen (rows that hold
    // a record); the export writes them as they then stand. The archive is
    // never changed.
    bool editable = false;
};

struct SpreadsheetDesign {
    QString fileName;   // in the program folder, replaced by each export
    QString worksheet;  // the worksheet's name inside the file
    std::vector<ExportColumn> columns;
};

// The texts of the export.
extern const QString kExportQuestion;  // before exporting (confirmation)
extern const QString kExportDone;      // after exporting: open the file? (confirmation)
extern const QString kExportFailed;    // the file could not be written (plain box)

// Appends `text` as HTML text in Windows-1252: "&", "<", ">" and the double
// quote become entities, a character Windows-1252 does not have becomes "&#N;"
// (N its code point).
void appendHtmlText(QByteArray& out, QStringView text);

// Writes the whole file: the fixed fragments, the header row of the exported
// columns, one row per grid row (each cell trimmed), all on one line with no
// byte-order mark. A cell of digits only, with a leading zero or more than
// fifteen digits (a postal code, a telephone or card number), carries the text
// markers both spreadsheet programs honour (mso-number-format:\@ in its style,
// sdnum="1040;0;@"), so that it is read as the text it is. False when the
// device refuses a write.
bool writeSpreadsheet(QIODevice& device, const SpreadsheetDesign& design, const TextGrid& grid);

// Cancelled, Failed, NotOpened or Opened.
using ExportResult = DocumentResult;

// The export command: the question, the file (written whole or not at all), the
// question to open it, and "open" with the quoted path.
ExportResult EsportazioneExcel(QWidget* parent, const SpreadsheetDesign& design, const TextGrid& grid);

}  // namespace ui
