/*
 * Checks the export of a text grid as an HTML table that spreadsheets can open, along with the
 * grid itself. writeSpreadsheet writes fixed head fragments, a bold header row for the exported
 * columns and one row per grid row. Cell text is trimmed, escaped through appendHtmlText into
 * Windows-1252 bytes, and digit-only identifiers are marked as text. TextGrid keeps each row's
 * cells together with its running number, sorts rows by a column, and changes single cells in
 * place.
 */
#include "support/Harness.h"
#include "ui/SpreadsheetExport.h"
#include "ui/TextGrid.h"

#include <QBuffer>

#include <array>

using namespace testing_support;

namespace {

// The second column has no export caption and width 0, so it is left out of the file: exported
// rows have two cells (widths 250 and 120), and the third column is right aligned.
ui::SpreadsheetDesign smallDesign()
{
    return {"Prova.xls",
            "Foglio & prova",
            {
                {"Nome", 100, {}, "Nome", 250},
                {"Nascosta", 100, {}, {}, 0},  // shown in the grid, not exported
                {"Importo", 80, {}, "Importo", 120, ui::CellAlign::Right},
            }};
}

// Writes into an in-memory buffer; writeSpreadsheet must report success.
QByteArray write(const ui::SpreadsheetDesign& design, const ui::TextGrid& grid)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(ui::writeSpreadsheet(buffer, design, grid));
    return buffer.data();
}

TEST(SpreadsheetExport, WritesTheFixedFragmentsTheHeaderAndTheRowsOnOneLine)
{
    ui::TextGrid grid(3);
    // "  Rossi  " is exported trimmed as "Rossi", and the "x" in the unexported column never
    // appears.
    const std::array<QString, 3> row{QStringLiteral("  Rossi  "), QStringLiteral("x"), QStringLiteral("1,50")};
    grid.addRow(1, row);
    // The whole document is one line with no newlines between fragments, and the sheet name's & is
    // escaped as &amp;.
    const QByteArray expected =
        "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
        "xmlns=\"http://www.w3.org/TR/REC-html40\"><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
        "charset=windows-1252\"><!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>"
        "<x:Name>Foglio &amp; prova</x:Name><x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
        "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes><x:ProtectContents>False</x:ProtectContents>"
        "<x:ProtectObjects>False</x:ProtectObjects><x:ProtectScenarios>False</x:ProtectScenarios>"
        "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]-->"
        "</head><body><table x:str><tr>"
        "<td style=\"text-align: left; font-weight: bold;\" width=250>Nome</td>"
        "<td style=\"text-align: left; font-weight: bold;\" width=120>Importo</td></tr>"
        "<tr><td style=\"text-align: left;\">Rossi</td><td style=\"text-align: right;\">1,50</td></tr>"
        "</table></body></html>";
    EXPECT_EQ(write(smallDesign(), grid), expected);
}

TEST(SpreadsheetExport, CellTextsAreEscapedAndWrittenInWindows1252)
{
    // The characters &, <, > and " become entities, but the apostrophe stays. Windows-1252
    // characters become their single byte (ì is EC). Anything else becomes a decimal reference to
    // the whole code point, so U+1F600 gives 128512, not two surrogate values.
    const struct {
        const char* text;
        QByteArray bytes;
    } cases[] = {
        {"<b>nota</b>", "&lt;b&gt;nota&lt;/b&gt;"},
        {"Rossi & Figli \"srl\"", "Rossi &amp; Figli &quot;srl&quot;"},
        {"Sì, però", "S\xEC, per\xF2"},
        {"€ 10", "\x80 10"},
        {"\u2603 neve", "&#9731; neve"},
        {"\U0001F600", "&#128512;"},
        {"'apice'", "'apice'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QByteArray out;
        ui::appendHtmlText(out, QString::fromUtf8(c.text));
        EXPECT_EQ(out, c.bytes);
    }
}

TEST(SpreadsheetExport, IdentifierCellsCarryTheTextMarkersAndNoOtherCellDoes)
{
    const QByteArray left = "<td style=\"text-align: left;\">";
    const QByteArray right = "<td style=\"text-align: right;\">";
    const QByteArray leftText = "<td style=\"text-align: left; mso-number-format:\\@\" sdnum=\"1040;0;@\">";
    const QByteArray rightText = "<td style=\"text-align: right; mso-number-format:\\@\" sdnum=\"1040;0;@\">";
    // After trimming, the marked cases are digit-only strings with a leading zero and more than
    // one digit, or with 16 or 19 digits. The other lengths shown, any other characters, an empty
    // cell and non-ASCII digits stay unmarked.
    const struct {
        const char* text;
        bool marked;
    } cases[] = {
        {"00184", true},                // a postal code
        {"01234567890", true},          // a VAT number with its leading zero
        {" 0612345678 ", true},         // trimmed first
        {"4111111111111111", true},     // sixteen digits: a card number
        {"1234567890123456789", true},  // nineteen: a longer card number
        {"123456789012345", false},     // fifteen digits are read whole
        {"12345678901", false},
        {"0", false},
        {"0,50", false},
        {"06 1234567", false},  // not digits only: already text
        {"0612a", false},
        {"", false},
        {"\u0660\u0661", false},  // other digits than 0-9
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        ui::TextGrid grid(3);
        // The same text in both exported columns checks the marker on left- and right-aligned
        // cells; "x" sits in the skipped column.
        grid.addRow(1, std::array<QString, 3>{text, QStringLiteral("x"), text});
        const QByteArray bytes = write(smallDesign(), grid);
        QByteArray cell;
        // The expected cell is built the way the writer builds it: the trimmed text passed through
        // appendHtmlText.
        ui::appendHtmlText(cell, text.trimmed());
        const QByteArray row = "<tr>" + (c.marked ? leftText : left) + cell + "</td>" + (c.marked ? rightText : right) +
                               cell + "</td></tr>";
        EXPECT_TRUE(bytes.endsWith(row + "</table></body></html>")) << bytes.right(300).constData();
    }
}

TEST(SpreadsheetExport, RowsWithCharactersOutsideWindows1252AreWrittenAsTheOthers)
{
    ui::TextGrid grid(3);
    // A character outside Windows-1252 changes nothing else in its row: it becomes &#9731;, and
    // "007" in the same row is still marked as text.
    grid.addRow(
        1, std::array<QString, 3>{QStringLiteral("Neve \u2603 & sole"), QStringLiteral("x"), QStringLiteral("007")});
    grid.addRow(2, std::array<QString, 3>{QStringLiteral("Però <b>"), QStringLiteral("y"), QStringLiteral("1,50")});
    EXPECT_EQ(grid.cell(0, 0), QStringLiteral("Neve \u2603 & sole"));
    const QByteArray bytes = write(smallDesign(), grid);
    EXPECT_TRUE(bytes.endsWith(
        "<tr><td style=\"text-align: left;\">Neve &#9731; &amp; sole</td>"
        "<td style=\"text-align: right; mso-number-format:\\@\" sdnum=\"1040;0;@\">007</td></tr>"
        "<tr><td style=\"text-align: left;\">Per\xF2 &lt;b&gt;</td><td style=\"text-align: right;\">1,50</td></tr>"
        "</table></body></html>"));
    // A cell changed to text outside Windows-1252, and back.
    EXPECT_TRUE(grid.setCell(1, 1, u"\u20AC \u2603"));
    EXPECT_EQ(grid.cell(1, 1), QStringLiteral("\u20AC \u2603"));
    EXPECT_EQ(grid.cell(1, 0), QStringLiteral("Però <b>"));
    EXPECT_TRUE(grid.setCell(1, 1, u"y"));
    EXPECT_EQ(grid.cell(1, 1), QStringLiteral("y"));
}

TEST(TextGrid, KeepsCellsAndRunningNumbersTogetherWhenSorted)
{
    ui::TextGrid grid(2);
    grid.addRow(1, std::array<QString, 2>{QStringLiteral("c"), QStringLiteral("terzo")});
    grid.addRow(2, std::array<QString, 2>{QStringLiteral("A"), QStringLiteral("primo")});
    // A row given fewer cells than the grid has columns reads its missing cells as empty.
    grid.addRow(3, std::array<QString, 1>{QStringLiteral("b")});  // a missing cell is empty
    // An added empty row has neither a number nor cells.
    grid.addEmptyRows(1);
    EXPECT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(grid.cell(2, 1), QString());
    EXPECT_EQ(grid.number(3), QString());
    EXPECT_EQ(grid.cell(3, 0), QString());

    // Sorting on column 0 ignores case, so "A" < "b" < "c". The empty row sorts first, and each
    // row's number and other cells move with it.
    grid.sortFolded(0);
    QStringList seen;
    for (int r = 0; r < grid.rowCount(); ++r)
        seen << grid.number(r) + u':' + grid.cell(r, 0) + u':' + grid.cell(r, 1);
    EXPECT_EQ(seen, (QStringList{"::", "2:A:primo", "3:b:", "1:c:terzo"}));
}

TEST(TextGrid, HoldsRowsLongerThanOneBlock)
{
    ui::TextGrid grid(2);
    // A 700000-character cell must come back whole without disturbing the row stored after it.
    const QString big(700000, u'x');
    grid.addRow(1, std::array<QString, 2>{QStringLiteral("prima"), big});
    grid.addRow(2, std::array<QString, 2>{QStringLiteral("seconda"), QStringLiteral("y")});
    EXPECT_EQ(grid.cell(0, 1).size(), big.size());
    EXPECT_EQ(grid.cell(1, 0), QStringLiteral("seconda"));
    EXPECT_EQ(grid.cell(1, 1), QStringLiteral("y"));
}

TEST(TextGrid, ChangesOneCellOfARowThatHoldsARecord)
{
    ui::TextGrid grid(3);
    grid.addRow(1, std::array<QString, 3>{QStringLiteral("a"), QStringLiteral("bb"), QStringLiteral("c")});
    grid.addRow(2, std::array<QString, 3>{QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("f")});
    grid.addEmptyRows(1);
    EXPECT_TRUE(grid.setCell(0, 1, u"una parola"));
    EXPECT_TRUE(grid.setCell(0, 2, u""));
    EXPECT_EQ(grid.cell(0, 0), QStringLiteral("a"));
    EXPECT_EQ(grid.cell(0, 1), QStringLiteral("una parola"));
    EXPECT_EQ(grid.cell(0, 2), QString());
    EXPECT_EQ(grid.cell(1, 1), QStringLiteral("e"));  // the next row is untouched
    EXPECT_EQ(grid.number(0), QStringLiteral("1"));
    // Row 0 now holds 1 + 10 + 0 = 11 characters and row 1 holds 3; the empty row adds none.
    EXPECT_EQ(grid.characters(), 11 + 3);  // what the cells hold now
    // An empty design row has no cells to change, nor has a row or column outside the grid.
    EXPECT_FALSE(grid.setCell(2, 0, u"x"));
    EXPECT_FALSE(grid.setCell(3, 0, u"x"));
    EXPECT_FALSE(grid.setCell(0, 3, u"x"));
    EXPECT_EQ(grid.cell(2, 0), QString());
}

}  // namespace
