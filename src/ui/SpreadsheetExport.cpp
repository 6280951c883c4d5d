#include "ui/SpreadsheetExport.h"

#include "platform/Services.h"
#include "storage/ProgramFolder.h"
#include "storage/WholeFile.h"
#include "storage/Windows1252.h"

#include <QIODevice>

namespace ui {

const QString kExportQuestion = QStringLiteral(
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede presenti in "
    "archivio.\r\n\r\nSi vuole esportare i dati adesso?");
const QString kExportDone =
    QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
const QString kExportFailed = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file di Excel non sia già "
    "aperto.");

namespace {

// The fixed fragments before the worksheet's name, between it and the header
// row, and after the last row.
constexpr char kOpening[] =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
    "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" xmlns=\"http://www.w3.org/TR/REC-html40\">"
    "<head>"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
    "<!--[if gte mso 9]><xml>"
    "<x:ExcelWorkbook>"
    "<x:ExcelWorksheets>"
    "<x:ExcelWorksheet>"
    "<x:Name>";
constexpr char kAfterName[] =
    "</x:Name>"
    "<x:WorksheetOptions>"
    "<x:Selected/>"
    "<x:Panes>"
    "<x:Pane>"
    "<x:Number>1</x:Number>"
    "<x:ActiveRow>3</x:ActiveRow>"
    "</x:Pane>"
    "</x:Panes>"
    "<x:ProtectContents>False</x:ProtectContents>"
    "<x:ProtectObjects>False</x:ProtectObjects>"
    "<x:ProtectScenarios>False</x:ProtectScenarios>"
    "</x:WorksheetOptions>"
    "</x:ExcelWorksheet>"
    "</x:ExcelWorksheets>"
    "</x:ExcelWorkbook>"
    "</xml><![endif]-->"
    "</head>"
    "<body>"
    "<table x:str>"
    "<tr>";
constexpr char kHeaderCell[] = "<td style=\"text-align: left; font-weight: bold;\" width=";
constexpr char kLeftCell[] = "<td style=\"text-align: left;\">";
constexpr char kRightCell[] = "<td style=\"text-align: right;\">";
constexpr char kCellEnd[] = "</td>";
constexpr char kClosing[] = "</table></body></html>";

// Rows are gathered in memory this far, then written.
constexpr qsizetype kWriteBlock = 256 * 1024;

// The platform trim (every character up to U+0020 at both ends) of a cell.
QStringView trimmed(QStringView text)
{
    while (!text.isEmpty() && text.front().unicode() <= 0x20)
        text = text.sliced(1);
    while (!text.isEmpty() && text.back().unicode() <= 0x20)
        text.chop(1);
    return text;
}

}  // namespace

void appendHtmlText(QByteArray& out, QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        switch (c) {
        case u'&': out += "&amp;"; continue;
        case u'<': out += "&lt;"; continue;
        case u'>': out += "&gt;"; continue;
        case u'"': out += "&quot;"; continue;
        default: break;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
            continue;
        }
        const char byte = storage::toWindows1252(c);
        if (byte != '?') {
            out += byte;
            continue;
        }
        char32_t code = c;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(c, text[i + 1].unicode());
            ++i;
        }
        out += "&#" + QByteArray::number(static_cast<uint>(code)) + ';';
    }
}

bool writeSpreadsheet(QIODevice& device, const SpreadsheetSpec& design, const TextGrid& grid)
{
    QByteArray block;
    block.reserve(kWriteBlock + 4096);
    auto flushIfFull = [&](bool force) {
        if (!force && block.size() < kWriteBlock)
            return true;
        const bool ok = storage::writeAll(device, block);
        block.clear();
        return ok;
    };

    block += kOpening;
    appendHtmlText(block, design.worksheet);
    block += kAfterName;
    std::vector<int> exported;
    for (std::size_t c = 0; c < design.columns.size(); ++c) {
        const ExportColumn& column = design.columns[c];
        if (column.fileHeader.isEmpty())
            continue;
        exported.push_back(static_cast<int>(c));
        block += kHeaderCell;
        block += QByteArray::number(column.fileWidth);
        block += '>';
        appendHtmlText(block, column.fileHeader);
        block += kCellEnd;
    }
    block += "</tr>";
    for (int r = 0; r < grid.rowCount(); ++r) {
        block += "<tr>";
        for (int c : exported) {
            block += design.columns[static_cast<std::size_t>(c)].align == CellAlign::Right ? kRightCell : kLeftCell;
            appendHtmlText(block, trimmed(grid.cell(r, c)));
            block += kCellEnd;
        }
        block += "</tr>";
        if (!flushIfFull(false))
            return false;
    }
    block += kClosing;
    return flushIfFull(true);
}

ExportResult EsportazioneExcel(QWidget* parent, const SpreadsheetSpec& design, const TextGrid& grid)
{
    if (!platform::confirm(parent, kExportQuestion))
        return ExportResult::Cancelled;
    const QString path = storage::programFile(design.fileName);
    if (!storage::saveWholeFile(path, [&](QIODevice& device) { return writeSpreadsheet(device, design, grid); })) {
        platform::plain(parent, kExportFailed);
        return ExportResult::Failed;
    }
    return offerToOpen(parent, path, kExportDone);
}

}  // namespace ui
