#include "ui/SpreadsheetExport.h"

#include "platform/Services.h"
#include "storage/ProgramFolder.h"
#include "storage/Windows1252.h"

#include <QIODevice>

#include <cstring>
#include <string_view>
#include <vector>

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
constexpr char kCellEnd[] = "</td>";
constexpr char kClosing[] = "</table></body></html>";

// The opening of a data cell by its alignment, and the same with the text
// markers of an identifier cell (both spreadsheet programs then keep its
// digits as text).
constexpr std::string_view kCellOpening[2][2] = {
    {"<td style=\"text-align: left;\">", "<td style=\"text-align: left; mso-number-format:\\@\" sdnum=\"1040;0;@\">"},
    {"<td style=\"text-align: right;\">",
     "<td style=\"text-align: right; mso-number-format:\\@\" sdnum=\"1040;0;@\">"},
};
constexpr qsizetype kLongestOpening = 80;

// Rows are gathered in memory this far, then written.
constexpr qsizetype kWriteBlock = 1024 * 1024;

// The platform trim (every character up to U+0020 at both ends) of a cell; in
// Windows-1252 the same bytes.
unsigned codeOf(char c) { return static_cast<unsigned char>(c); }
unsigned codeOf(QChar c) { return c.unicode(); }

template <class View>
View trimmed(View text)
{
    while (!text.isEmpty() && codeOf(text.front()) <= 0x20)
        text = text.sliced(1);
    while (!text.isEmpty() && codeOf(text.back()) <= 0x20)
        text.chop(1);
    return text;
}

// An identifier cell: only digits, with a leading zero ("00184") or more than
// fifteen of them (a card number), which a spreadsheet program would otherwise
// read as a number and cut.
template <class View>
bool isIdentifierCell(View text)
{
    if (text.isEmpty())
        return false;
    for (const auto c : text)
        if (codeOf(c) < '0' || codeOf(c) > '9')
            return false;
    return text.size() > 15 || (text.size() > 1 && codeOf(text.front()) == '0');
}

// The file's bytes, gathered in a buffer and written a block at a time.
class Output {
public:
    explicit Output(QIODevice& device) : device_(device), buffer_(static_cast<std::size_t>(kWriteBlock)) {}

    // Room for `n` more bytes; false when a write failed.
    bool room(qsizetype n)
    {
        if (used_ + n <= qsizetype(buffer_.size()))
            return true;
        if (!flush())
            return false;
        if (n > qsizetype(buffer_.size()))
            buffer_.resize(static_cast<std::size_t>(n));
        return true;
    }
    void put(std::string_view bytes)
    {
        std::memcpy(buffer_.data() + used_, bytes.data(), bytes.size());
        used_ += static_cast<qsizetype>(bytes.size());
    }
    void putBytes(const QByteArray& bytes) { put(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))); }
    // Puts Windows-1252 text with "&", "<", ">" and the double quote as entities,
    // copying the runs between them whole (room for six times its size).
    void putEscaped(QByteArrayView text)
    {
        const char* p = text.data();
        const char* const end = p + text.size();
        while (p < end) {
            const char* run = p;
            while (p < end && !special(*p))
                ++p;
            if (p > run)
                put(std::string_view(run, static_cast<std::size_t>(p - run)));
            if (p < end)
                put(entity(*p++));
        }
    }
    bool flush()
    {
        const bool ok = used_ == 0 || device_.write(buffer_.data(), used_) == used_;
        used_ = 0;
        return ok;
    }

private:
    static bool special(char c) { return c == '&' || c == '<' || c == '>' || c == '"'; }
    static std::string_view entity(char c)
    {
        switch (c) {
        case '&': return "&amp;";
        case '<': return "&lt;";
        case '>': return "&gt;";
        default: return "&quot;";
        }
    }

    QIODevice& device_;
    std::vector<char> buffer_;
    qsizetype used_ = 0;
};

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
    Output out(device);
    QByteArray head = kOpening;
    appendHtmlText(head, design.worksheet);
    head += kAfterName;
    std::vector<int> exported;
    std::vector<bool> right(design.columns.size());
    for (std::size_t c = 0; c < design.columns.size(); ++c) {
        const ExportColumn& column = design.columns[c];
        right[c] = column.align == CellAlign::Right;
        if (column.fileHeader.isEmpty())
            continue;
        exported.push_back(static_cast<int>(c));
        head += kHeaderCell;
        head += QByteArray::number(column.fileWidth);
        head += '>';
        appendHtmlText(head, column.fileHeader);
        head += kCellEnd;
    }
    head += "</tr>";
    if (!out.room(head.size()))
        return false;
    out.putBytes(head);

    // A row's cells in grid order, with whether each is exported.
    std::vector<bool> isExported(design.columns.size());
    for (int c : exported)
        isExported[static_cast<std::size_t>(c)] = true;
    QByteArray textRow;
    for (int r = 0; r < grid.rowCount(); ++r) {
        if (!out.room(4))
            return false;
        out.put("<tr>");
        bool ok = true;
        const bool encoded = grid.forEachEncodedCell(r, [&](int c, QByteArrayView cell) {
            if (!isExported[static_cast<std::size_t>(c)] || !ok)
                return;
            cell = trimmed(cell);
            ok = out.room(kLongestOpening + 6 * cell.size() + qsizetype(sizeof kCellEnd));
            if (!ok)
                return;
            out.put(kCellOpening[right[static_cast<std::size_t>(c)]][isIdentifierCell(cell)]);
            out.putEscaped(cell);
            out.put(kCellEnd);
        });
        if (!encoded) {
            // An empty design row, or a row kept as text.
            textRow.clear();
            for (int c : exported) {
                const QString text = grid.cell(r, c);
                const QStringView cell = trimmed(QStringView(text));
                textRow += kCellOpening[right[static_cast<std::size_t>(c)]][isIdentifierCell(cell)];
                appendHtmlText(textRow, cell);
                textRow += kCellEnd;
            }
            ok = out.room(textRow.size());
            if (ok)
                out.putBytes(textRow);
        }
        if (!ok || !out.room(5))
            return false;
        out.put("</tr>");
    }
    if (!out.room(qsizetype(sizeof kClosing)))
        return false;
    out.put(kClosing);
    return out.flush();
}

ExportResult EsportazioneExcel(QWidget* parent, const SpreadsheetSpec& design, const TextGrid& grid)
{
    if (!platform::confirm(parent, kExportQuestion))
        return ExportResult::Cancelled;
    const QString path = storage::programFile(design.fileName);
    if (!writeWholeFile(path, [&](QIODevice& device) { return writeSpreadsheet(device, design, grid); })) {
        platform::plain(parent, kExportFailed);
        return ExportResult::Failed;
    }
    return offerToOpen(parent, path, kExportDone);
}

}  // namespace ui
