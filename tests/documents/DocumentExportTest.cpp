// The quote export: every quote of the archive the quote editor has open in a
// grid of 25 columns, written into "Preventivi.xls".
#include "documents/output/DocumentLists.h"

#include "QuoteFixture.h"
#include "support/ShownHelp.h"
#include "ui/SpreadsheetExport.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QRegularExpression>
#include <QTableView>

using namespace testing_support;

namespace {

// A cell of an exported row: its alignment and its bytes (Windows-1252).
struct Cell {
    // Either "left" or "right", as captured from the cell's text-align style.
    QString align;
    // The file is read with fromLatin1 and converted back with toLatin1, so each byte round-trips
    // unchanged, for example 0xEC in "Sì".
    QByteArray text;
    // Defaulted equality lets a whole row of cells be compared in one EXPECT_EQ.
    friend bool operator==(const Cell&, const Cell&) = default;
};

// The rows of an export file after its header row.
std::vector<std::vector<Cell>> dataRows(const QByteArray& file)
{
    std::vector<std::vector<Cell>> rows;
    // The pattern is non-greedy, so each match stops at its own </tr> rather than at the last one
    // in the text.
    static const QRegularExpression row(QStringLiteral("<tr>(.*?)</tr>"));
    // Only plain data cells match this pattern. Header cells also carry font-weight and width, so
    // they never match.
    static const QRegularExpression cell(QStringLiteral("<td style=\"text-align: (left|right);\">(.*?)</td>"));
    // Parsing starts just past the first "</tr>" (5 characters), the end of the header row, so
    // only data rows are parsed.
    const QString text = QString::fromLatin1(file.mid(file.indexOf("</tr>") + 5));
    for (auto r = row.globalMatch(text); r.hasNext();) {
        std::vector<Cell> cells;
        const QString inner = r.next().captured(1);
        for (auto c = cell.globalMatch(inner); c.hasNext();) {
            const auto m = c.next();
            cells.push_back({m.captured(1), m.captured(2).toLatin1()});
        }
        // A row with no matching cell still adds an empty vector, so the row count matches the
        // file.
        rows.push_back(cells);
    }
    return rows;
}

class QuoteExport : public QuoteEditorTest {
protected:
    // Opens the export from the editor, answers Yes and No to its two
    // questions, and lets `use` look at the window before and after.
    template <class Before>
    void exportFromEditor(Before before)
    {
        // Answers are used in order: Yes to the first question, No to the second. A No there
        // leaves the file unopened, which the first test checks.
        h.messages.answers = {true, false};
        // This runs the editor's cmdEsporta, and the handler receives the export window.
        openFrom("cmdEsporta", "TfrmExpPreventivi", [&](QDialog& d) {
            before(d);
            click(find(&d, QStringLiteral("cmdEsporta")));
            // The window stays open after an export, which is why cmdEsci has to close it.
            EXPECT_TRUE(d.isVisible());
            click(find(&d, QStringLiteral("cmdEsci")));
            EXPECT_FALSE(d.isVisible());
        });
    }
    void exportFromEditor()
    {
        exportFromEditor([](QDialog&) {});
    }
    // Reads the export file as raw bytes from the test folder.
    QByteArray file() const { return h.readFile(QStringLiteral("Preventivi.xls")); }
    // The grid model, which holds one row per quote plus the counter column.
    static QAbstractItemModel* grid(QDialog& d) { return find<QTableView>(&d, QStringLiteral("grdRecords"))->model(); }
};

TEST_F(QuoteExport, TheWindowShowsEveryQuoteWithTheQuotesHeaders)
{
    // Three quotes are written into the archive the editor has open.
    writeQuotes(3);
    exportFromEditor([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral(" Esporta archivio preventivi in Microsoft Excel"));
        EXPECT_EQ(textOf(&d, QStringLiteral("panInfo")), QStringLiteral("Esportazione archivio in Microsoft Excel."));
        QAbstractItemModel* model = grid(d);
        // The grid has 26 columns and the file 25. Grid column 0, "N.", numbers the rows 1 to 3
        // and is not exported, so file column c is grid column c + 1.
        ASSERT_EQ(model->columnCount(), 26);
        ASSERT_EQ(model->rowCount(), 3);
        QStringList headers;
        for (int c = 0; c < 26; ++c)
            headers << model->headerData(c, Qt::Horizontal).toString();
        EXPECT_EQ(headers, QStringList({"N.",
                                        "Preventivo n.",
                                        "Data emissione",
                                        "Ditta emittente",
                                        "Città",
                                        "Partita IVA",
                                        "Codice fiscale",
                                        "Cognome e nome o ragione sociale Cliente",
                                        "Via e numero civico",
                                        "CAP",
                                        "Città",
                                        "Prov.",
                                        "Partita IVA Cliente",
                                        "Codice fiscale Cliente",
                                        "Riferimenti",
                                        "Pagamento",
                                        "Banca d'appoggio",
                                        "IBAN",
                                        "Totale imponibile",
                                        "% IVA",
                                        "Totale imposta",
                                        "Totale IVA inclusa",
                                        "Totale esente",
                                        "TOTALE PREVENTIVO",
                                        "Note",
                                        "In sospeso"}));
        auto* view = find<QTableView>(&d, QStringLiteral("grdRecords"));
        // Grid column 9 is the postcode.
        EXPECT_EQ(view->columnWidth(9), 100);  // the postcode: 70 in the file
        EXPECT_EQ(view->columnWidth(24), 350);
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(model->index(r, 0).data().toString(), QString::number(r + 1));
        // Grid column 1 holds the record's NumFatt, here from the second quote.
        EXPECT_EQ(model->index(1, 1).data().toString(), QStringLiteral("NumFatt q2"));
        EXPECT_EQ(model->index(2, 25).data().toString(), QStringLiteral("No"));
    });

    const QByteArray f = file();
    // This is the sheet name written into the workbook XML of the file.
    EXPECT_TRUE(f.contains("<x:Name>Riepilogo annuale preventivi</x:Name>"));
    EXPECT_TRUE(
        f.contains("<td style=\"text-align: left; font-weight: bold;\" width=160>Preventivo n.</td>"
                   "<td style=\"text-align: left; font-weight: bold;\" width=120>Data emissione</td>"));
    // The file's customer header is shorter than the grid's.
    EXPECT_TRUE(f.contains("width=250>Cognome e nome Cliente</td>"));
    EXPECT_TRUE(f.contains("width=70>CAP</td>"));
    EXPECT_TRUE(
        f.contains("width=150>TOTALE PREVENTIVO</td>"
                   "<td style=\"text-align: left; font-weight: bold;\" width=350>Note</td>"
                   "<td style=\"text-align: left; font-weight: bold;\" width=100>In sospeso</td></tr>"));
    EXPECT_EQ(h.opener.opened, QStringList());  // No: the file is not opened
}

TEST_F(QuoteExport, EachQuoteIsARowInFileOrderWithTheAmountsRightAligned)
{
    // TotImposta "0,00" checks that a zero amount is written as it is, not left blank. Saldata set
    // makes the last cell "Sì".
    storage::Record pending = quote(QStringLiteral("q2"), {{"TotImposta", "0,00"}, {"PercIva", "22"}});
    pending.setFlag("Saldata", true);
    writeQuotes({quote(QStringLiteral("q1")), pending, quote(QStringLiteral("q3"))});
    exportFromEditor();
    const auto rows = dataRows(file());
    ASSERT_EQ(rows.size(), 3u);
    // These are the 25 exported fields in column order: file column c holds fields[c].
    const char* fields[] = {"NumFatt",      "Data",       "Ditta",          "CittaDitta",  "IvaDitta",
                            "CodFiscDitta", "Cliente",    "ViaCliente",     "CapCliente",  "CittaCliente",
                            "ProvCliente",  "IvaCliente", "CodFiscCliente", "Riferimenti", "Pagamento",
                            "Banca",        "Iban",       "TotImponibile",  "PercIva",     "TotImposta",
                            "TotIva",       "TotEsente",  "TotFattura",     "Note",        "Saldata"};
    std::vector<Cell> expected;
    // Columns 17 to 22, TotImponibile through TotFattura (PercIva included), are right-aligned;
    // all others are left-aligned. Saldata is compared as "Sì" in Latin-1.
    for (int c = 0; c < 25; ++c) {
        const QString value = pending.text(QLatin1String(fields[c]));
        expected.push_back({c >= 17 && c <= 22 ? QStringLiteral("right") : QStringLiteral("left"),
                            c == 24 ? QByteArray("S\xEC") : value.toLatin1()});
    }
    EXPECT_EQ(rows[1], expected);
    EXPECT_EQ(rows[1][19].text, QByteArray("0,00"));
    // Rows follow the order of the archive file: q1, q2, q3.
    EXPECT_EQ(rows[0][0].text, QByteArray("NumFatt q1"));
    EXPECT_EQ(rows[2][0].text, QByteArray("NumFatt q3"));
    EXPECT_EQ(rows[2][24].text, QByteArray("No"));
}

TEST_F(QuoteExport, AnEmptyArchiveExportsTheTenEmptyRows)
{
    // An archive with no quotes still gives 10 blank rows in the grid, and the file repeats them
    // with 25 empty cells each.
    exportFromEditor([&](QDialog& d) { EXPECT_EQ(grid(d)->rowCount(), 10); });
    const auto rows = dataRows(file());
    ASSERT_EQ(rows.size(), 10u);
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 25u);
        for (const Cell& cell : row)
            EXPECT_TRUE(cell.text.isEmpty());
    }
}

TEST_F(QuoteExport, TheLastSixColumnsCanBeChangedBeforeExportingAndTheArchiveStays)
{
    writeQuotes(2);
    // The archive bytes are kept so the end of the test can show that grid edits are never written
    // back.
    const QByteArray archive = bytes();
    exportFromEditor([&](QDialog& d) {
        QAbstractItemModel* model = grid(d);
        for (int c = 0; c < 26; ++c)
            EXPECT_EQ(bool(model->flags(model->index(0, c)) & Qt::ItemIsEditable), c >= 20) << c;
        // Grid column 23 is TotFattura. The grid keeps the blanks, but the file gets "99,90" in
        // file column 22, right-aligned.
        EXPECT_TRUE(model->setData(model->index(1, 23), QStringLiteral(" 99,90 ")));
        // The typed "Sì" reaches the file as S followed by byte 0xEC.
        EXPECT_TRUE(model->setData(model->index(0, 25), QStringLiteral("Sì")));
        // PercIva, grid column 19, refuses the edit, so the file keeps the record's own value.
        EXPECT_FALSE(model->setData(model->index(0, 19), QStringLiteral("10")));
        EXPECT_EQ(model->index(1, 23).data().toString(), QStringLiteral(" 99,90 "));
        // Editing one cell leaves its neighbour, Note, as it was loaded.
        EXPECT_EQ(model->index(1, 24).data().toString(), QStringLiteral("Note q2"));
    });
    const auto rows = dataRows(file());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1][22], (Cell{QStringLiteral("right"), "99,90"}));
    EXPECT_EQ(rows[1][23].text, QByteArray("Note q2"));
    EXPECT_EQ(rows[0][24].text, QByteArray("S\xEC"));
    EXPECT_EQ(rows[0][18].text, QByteArray("PercIva q1"));
    EXPECT_EQ(bytes(), archive);
}

TEST_F(QuoteExport, MarkupInAValueIsWrittenAsText)
{
    writeQuotes({quote(QStringLiteral("q1"), {{"Cliente", "Rossi & Figli <srl>"}})});
    exportFromEditor();
    // The ampersand and angle brackets are written as entities, so a value cannot open or close a
    // tag.
    EXPECT_EQ(dataRows(file())[0][6].text, QByteArray("Rossi &amp; Figli &lt;srl&gt;"));
}

TEST_F(QuoteExport, ASecondExportReplacesTheFileAndAFileInUseIsReported)
{
    writeQuotes(1);
    exportFromEditor();
    // The archive now has two quotes. Getting two rows rather than three shows the second export
    // replaced the file.
    writeQuotes(1);
    exportFromEditor();
    EXPECT_EQ(dataRows(file()).size(), 2u);

    ASSERT_TRUE(QFile::remove(h.file(QStringLiteral("Preventivi.xls"))));
    // A folder with the file's name makes writing the export fail.
    ASSERT_TRUE(QDir(h.folder()).mkdir(QStringLiteral("Preventivi.xls")));
    // Earlier messages are cleared so the indexes below count only this export.
    h.messages.clear();
    exportFromEditor();
    // The second message shown during this export is the plain failure report.
    ASSERT_EQ(h.messages.shown.size(), 2u);
    EXPECT_EQ(h.messages.shown[1].kind, platform::MessageKind::Plain);
    EXPECT_EQ(h.messages.shown[1].text, ui::kExportFailed);
}

TEST_F(QuoteExport, GuidaShowsTheExportTopic)
{
    openFrom("cmdEsporta", "TfrmExpPreventivi", [&](QDialog& d) {
        const ShownHelp shown = helpShownBy([&] { click(find(&d, QStringLiteral("cmdGuida"))); });
        EXPECT_EQ(shown.title, QStringLiteral("Esportazione archivio preventivi in Microsoft Excel."));
        // Paragraphs of the help text are separated by an empty line in CRLF form.
        const QStringList paragraphs = shown.text.split(QStringLiteral("\r\n\r\n"));
        ASSERT_EQ(paragraphs.size(), 3);
        EXPECT_TRUE(paragraphs[0].contains(QStringLiteral("tutti i preventivi emessi")));
        click(find(&d, QStringLiteral("cmdEsci")));
    });
}

}  // namespace
