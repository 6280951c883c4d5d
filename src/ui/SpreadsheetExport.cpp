#include "ui/SpreadsheetExport.h"

#include "core/LargeMemory.h"
#include "core/Workers.h"
#include "platform/Services.h"
#include "storage/ProgramFolder.h"
#include "storage/WholeFile.h"
#include "storage/Windows1252.h"

#include <QIODevice>

#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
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
    {"<td style=\"text-align: right;\">", "<td style=\"text-align: right; mso-number-format:\\@\" sdnum=\"1040;0;@\">"},
};
constexpr qsizetype kLongestOpening = 80;

// Rows are gathered in memory this far, then written.
constexpr qsizetype kWriteBlock = 2 * 1024 * 1024;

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

// The file's bytes, gathered in a buffer and written a block at a time: a
// full block is written on a worker (core::runAside) while the next one is made
// (making the markup of a large grid takes about as long as writing it).
class Output {
public:
    explicit Output(QIODevice& device) : device_(device)
    {
        buffer_.prepare(static_cast<std::size_t>(kWriteBlock));
        spare_.prepare(static_cast<std::size_t>(kWriteBlock));
    }
    // A block still being written is waited for (writing_ ends before the
    // buffers), what it threw dropped: leaving without finish() is leaving
    // by a failure or an exception already.
    ~Output() = default;
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    // Room for `n` more bytes; false when a write failed.
    bool room(qsizetype n)
    {
        if (used_ + n <= qsizetype(buffer_.capacity()))
            return true;
        if (!flush())
            return false;
        buffer_.prepare(static_cast<std::size_t>(n));
        return true;
    }
    void put(std::string_view bytes) { used_ = put(at(), bytes) - buffer_.data(); }
    void putBytes(const QByteArray& bytes)
    {
        put(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    }
    // Writing in place, after room(): where the next byte goes, and the end of
    // what was written there.
    char* at() { return buffer_.data() + used_; }
    void wrote(char* end) { used_ = end - buffer_.data(); }

    static char* put(char* out, std::string_view bytes)
    {
        std::memcpy(out, bytes.data(), bytes.size());
        return out + bytes.size();
    }
    // Windows-1252 text with "&", "<", ">" and the double quote as entities,
    // copied in the same pass that looks for them (room for six times its size;
    // cells are short, a call to copy each would cost more than the copy).
    static char* putEscaped(char* out, QByteArrayView text)
    {
        for (const char c : text) {
            if (special(c))
                out = put(out, entity(c));
            else
                *out++ = c;
        }
        return out;
    }

    // Hands the bytes made so far to the writing thread (once the block
    // before is written); false when a write failed.
    bool flush()
    {
        const qsizetype n = std::exchange(used_, 0);
        if (!written())
            return false;
        if (n == 0)
            return true;
        std::swap(buffer_, spare_);
        writing_ = core::runAside([this, n] { wrote_ = storage::writeAll(device_, QByteArrayView(spare_.data(), n)); });
        return true;
    }
    // Everything written; false when a write failed.
    bool finish() { return flush() && written(); }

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

    // The block in writing is written; false when it failed (what the
    // writing threw is thrown here).
    bool written()
    {
        writing_.wait();
        return wrote_;
    }

    QIODevice& device_;
    core::MappedRegion buffer_;  // the block being made
    core::MappedRegion spare_;   // the block being written
    core::Aside writing_;
    bool wrote_ = true;  // the last block handed over was written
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

bool writeSpreadsheet(QIODevice& device, const SpreadsheetDesign& design, const TextGrid& grid)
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

    // What comes before the text of each exported cell: the end of the cell
    // before (or the row's start) and the cell's opening, with and without
    // the text markers.
    std::vector<int> slot(design.columns.size(), -1);
    std::vector<std::array<std::string, 2>> before;
    for (std::size_t k = 0; k < exported.size(); ++k) {
        const auto c = static_cast<std::size_t>(exported[k]);
        slot[c] = static_cast<int>(k);
        const std::string lead = k == 0 ? "<tr>" : kCellEnd;
        before.push_back(
            {lead + std::string(kCellOpening[right[c]][0]), lead + std::string(kCellOpening[right[c]][1])});
    }
    const std::string rowEnd = exported.empty() ? "<tr></tr>" : std::string(kCellEnd) + "</tr>";
    const qsizetype perRow = qsizetype(exported.size()) * (kLongestOpening + qsizetype(sizeof kCellEnd)) + 16;

    QByteArray textRow;
    for (int r = 0; r < grid.rowCount(); ++r) {
        // A row held as bytes is written in place: at most its bytes escaped
        // (six bytes each) and the cells' openings.
        if (!out.room(6 * grid.encodedSize(r) + perRow))
            return false;
        char* o = out.at();
        const bool encoded = grid.forEachEncodedCell(r, [&](int c, QByteArrayView cell) {
            const int k = slot[static_cast<std::size_t>(c)];
            if (k < 0)
                return;
            cell = trimmed(cell);
            o = Output::put(o, before[static_cast<std::size_t>(k)][isIdentifierCell(cell)]);
            o = Output::putEscaped(o, cell);
        });
        if (encoded) {
            out.wrote(Output::put(o, rowEnd));
            continue;
        }
        // An empty design row, or a row kept as text.
        textRow = "<tr>";
        for (int c : exported) {
            const QString text = grid.cell(r, c);
            const QStringView cell = trimmed(QStringView(text));
            textRow += kCellOpening[right[static_cast<std::size_t>(c)]][isIdentifierCell(cell)];
            appendHtmlText(textRow, cell);
            textRow += kCellEnd;
        }
        textRow += "</tr>";
        if (!out.room(textRow.size()))
            return false;
        out.putBytes(textRow);
    }
    if (!out.room(qsizetype(sizeof kClosing)))
        return false;
    out.put(kClosing);
    return out.finish();
}

ExportResult EsportazioneExcel(QWidget* parent, const SpreadsheetDesign& design, const TextGrid& grid)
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
