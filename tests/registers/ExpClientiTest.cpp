/*
 * Tests the export window for customers. Opening it reads the archive into a 26-column grid. Its
 * export button asks for confirmation, writes "Clienti.xls" as one line of HTML with a header row
 * and 25 cells for each customer, then asks whether to open the file. The tests answer those
 * questions through the harness's answers, read the written bytes back, and split the data rows
 * with dataRows. Other cases cover identifier cells, an empty archive, a full disk, an unreadable
 * archive and the help topic.
 */
#include "registers/customers/ExpClienti.h"
#include "support/FullDisk.h"
#include "support/Harness.h"
#include "support/SharedScans.h"
#include "support/ShownHelp.h"
#include "support/Widgets.h"
#include "ui/Messages.h"

#include "CustomerRecords.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTableView>

#include <map>

using namespace testing_support;
using platform::MessageKind;
using registers::TfrmExpClienti;

namespace {

// The message texts are compared exactly, with their line breaks as given.
const QString kQuestion = QStringLiteral(
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede presenti in "
    "archivio.\r\n\r\nSi vuole esportare i dati adesso?");
const QString kDone =
    QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
const QString kFailed = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file di Excel non sia già "
    "aperto.");

// The header row as raw bytes, in the same encoding the export writes, so it can be searched for
// directly in the file.
const QByteArray kHeaderRow =
    "<tr><td style=\"text-align: left; font-weight: bold;\" width=250>Cognome e nome Cliente</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=200>Data di nascita</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Comune di nascita</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Recapito preferenziale</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=300>Indirizzo di residenza</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Comune di residenza</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Modalit\xE0 di pagamento</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Tel. casa</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Tel. ufficio</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Tel. cellulare</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Fax</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>E-mail</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Codice fiscale</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Partita IVA</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=300>Carta di credito n.</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=150>Scadenza</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=300>IBAN</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=180>Tipo patente</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Numero patente</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Ente di rilascio</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=200>Data di rilascio</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=200>Data di scadenza</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Conducente supplementare</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=300>Questioni in sospeso</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=300>Note</td></tr>";

// The data rows of an export file, each as its list of cell texts (still in Windows-1252).
std::vector<QList<QByteArray>> dataRows(const QByteArray& file)
{
    std::vector<QList<QByteArray>> rows;
    // Adding the length of "</tr>" skips past the header row, so only data rows are parsed.
    const qsizetype headerEnd = file.indexOf("</tr>") + 5;
    // The lazy match stops each row at its own closing tag.
    static const QRegularExpression row(QStringLiteral("<tr>(.*?)</tr>"));
    // Only plain left-aligned cells match; cells carrying text markers have a different style and
    // are not collected here.
    static const QRegularExpression cell(QStringLiteral("<td style=\"text-align: left;\">(.*?)</td>"));
    // Latin-1 maps each byte to one character and back, so the cell bytes come out unchanged.
    const QString text = QString::fromLatin1(file.mid(headerEnd));
    for (auto r = row.globalMatch(text); r.hasNext();) {
        QList<QByteArray> cells;
        const QString inner = r.next().captured(1);
        for (auto c = cell.globalMatch(inner); c.hasNext();)
            cells << c.next().captured(1).toLatin1();
        rows.push_back(cells);
    }
    return rows;
}

class CustomerExport : public HarnessTest {
protected:
    // Each call builds a new window, and building it reads the archive.
    void open()
    {
        window = std::make_unique<TfrmExpClienti>(&owner);
        window->show();
    }
    void exportNow() { click(find(window.get(), QStringLiteral("cmdEsporta"))); }
    QString path() const { return h.file(QStringLiteral("Clienti.xls")); }

    QWidget owner;
    std::unique_ptr<TfrmExpClienti> window;
};

// The grid has one more column than the file: a leading "N." column numbering the rows from 1.
TEST_F(CustomerExport, TheGridShowsEveryCustomerInFileOrder)
{
    appendCustomers({fullCustomer("uno"), fullCustomer("due", false, {{"ProvRes", ""}}), fullCustomer("tre")});
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral(" Esporta archivio Clienti in Microsoft Excel"));
    EXPECT_EQ(window->size(), QSize(862, 560));
    EXPECT_EQ(textOf(window.get(), QStringLiteral("panInfo")),
              QStringLiteral("Esportazione archivio in Microsoft Excel."));
    auto* grid = find<QTableView>(window.get(), QStringLiteral("grdRecords"));
    const QAbstractItemModel* model = grid->model();
    ASSERT_EQ(model->columnCount(), 26);
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("N."));
    EXPECT_EQ(model->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Comune / Stato estero di nascita"));
    EXPECT_EQ(model->headerData(25, Qt::Horizontal).toString(), QStringLiteral("Note"));
    EXPECT_EQ(grid->columnWidth(0), 60);
    EXPECT_EQ(grid->columnWidth(3), 250);
    EXPECT_EQ(grid->columnWidth(25), 350);
    EXPECT_TRUE(grid->alternatingRowColors());
    EXPECT_EQ(grid->rowHeight(0), 21);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(model->index(r, 0).data().toString(), QString::number(r + 1));
    EXPECT_EQ(model->index(1, 1).data().toString(), QStringLiteral("Cliente due"));
    {
        // Read by parts, as a large archive is: the same rows and numbers.
        ScanParts scan(true);
        TfrmExpClienti second(&owner);
        second.show();
        const QAbstractItemModel* parted = find<QTableView>(&second, QStringLiteral("grdRecords"))->model();
        ASSERT_EQ(parted->rowCount(), 3);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < parted->columnCount(); ++c)
                EXPECT_EQ(parted->index(r, c).data(), model->index(r, c).data()) << r << ", " << c;
    }
    // The birth column joins town and province; the province is the tag's first two letters in
    // upper case.
    EXPECT_EQ(model->index(1, 3).data().toString(), QStringLiteral("ComuneNasc due DU"));
    // The blank is always there, also without a province.
    EXPECT_EQ(model->index(1, 6).data().toString(), QStringLiteral("ComuneRes due "));
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST_F(CustomerExport, TheFileIsOneLineOfHtmlWithAHeaderAndTwentyFiveCellsARow)
{
    appendCustomers({fullCustomer("uno", false, {{"Note", "Sì, <b>urgente</b> & \"subito\""}}),
                     fullCustomer("due", false, {{"ProvRes", ""}}), fullCustomer("tre")});
    open();
    exportNow();
    // Both questions are asked and the file is then opened, with no answers set.
    EXPECT_EQ(h.messages.texts(), (QStringList{kQuestion, kDone}));
    EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Confirmation);
    EXPECT_EQ(h.messages.shown[1].kind, MessageKind::Confirmation);
    EXPECT_EQ(h.opener.opened, QStringList{u'"' + path() + u'"'});

    const QByteArray file = h.readFile(QStringLiteral("Clienti.xls"));
    EXPECT_TRUE(
        file.startsWith("<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
                        "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
                        "xmlns=\"http://www.w3.org/TR/REC-html40\"><head>"));
    EXPECT_TRUE(file.endsWith("</table></body></html>"));
    // No line breaks anywhere: the whole document is one line.
    EXPECT_FALSE(file.contains('\n'));
    EXPECT_FALSE(file.contains('\r'));
    EXPECT_FALSE(file.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(file.contains("<x:Name>Riepilogo Clienti</x:Name>"));
    EXPECT_TRUE(file.contains("<table x:str>" + kHeaderRow));

    const auto rows = dataRows(file);
    ASSERT_EQ(rows.size(), 3u);
    for (const auto& row : rows)
        EXPECT_EQ(row.size(), 25);
    EXPECT_EQ(rows[0][0], "Cliente uno");
    // Markup characters in a note are written as entities, and the non-ASCII character stays a
    // single byte.
    EXPECT_EQ(rows[0][24], "S\xEC, &lt;b&gt;urgente&lt;/b&gt; &amp; &quot;subito&quot;");
    // The trailing blank seen in the grid is trimmed in the file.
    EXPECT_EQ(rows[1][5], "ComuneRes due");  // the cell is trimmed when written
    EXPECT_EQ(rows[2][2], "ComuneNasc tre TR");
    EXPECT_EQ(rows[2][23], "Questioni tre");
}

// The identifiers a customer holds, as the export writes them: the ones a
// spreadsheet program would read as numbers (a leading zero, more than fifteen
// digits) carry the text markers, every other cell is written as before.
const std::map<QString, QString> kIdentifiers = {
    {QStringLiteral("TelCasa"), QStringLiteral("0612345678")},
    {QStringLiteral("TelUff"), QStringLiteral("06 1234567")},
    {QStringLiteral("TelCel"), QStringLiteral("3331234567")},
    {QStringLiteral("PartitaIva"), QStringLiteral("01234567890")},
    {QStringLiteral("Carta"), QStringLiteral("6759649826438453123")},
    {QStringLiteral("NumPat"), QStringLiteral("U1234567X")},
    {QStringLiteral("Note"), QStringLiteral("00184")},
};

// Leading-zero values (TelCasa, PartitaIva, Note) and the 19-digit card get the text style, making
// four marked cells; 3331234567, "06 1234567" and U1234567X stay plain.
TEST_F(CustomerExport, IdentifierCellsCarryTheTextMarkers)
{
    appendCustomers({fullCustomer("uno", false, kIdentifiers)});
    open();
    exportNow();
    const QByteArray file = h.readFile(QStringLiteral("Clienti.xls"));
    const QByteArray left = "<td style=\"text-align: left;\">";
    const QByteArray text = "<td style=\"text-align: left; mso-number-format:\\@\" sdnum=\"1040;0;@\">";
    EXPECT_TRUE(file.contains(text + "0612345678</td>" + left + "06 1234567</td>" + left + "3331234567</td>"));
    EXPECT_TRUE(file.contains(text + "01234567890</td>" + text + "6759649826438453123</td>"));
    EXPECT_TRUE(file.contains(left + "U1234567X</td>"));
    // Note is the last cell of the last row, so the marked cell is followed directly by the
    // closing tags.
    EXPECT_TRUE(file.endsWith(text + "00184</td></tr></table></body></html>"));
    EXPECT_EQ(file.count("sdnum="), 4);
    EXPECT_EQ(file.count("mso-number-format"), 4);
}

// Writes the sample the LibreOffice check (scripts/check_spreadsheet_export.sh)
// opens: run only on request, with the file's path in CORVESTA_SAMPLE_XLS.
TEST_F(CustomerExport, DISABLED_WritesTheSampleTheSpreadsheetCheckOpens)
{
    const QString sample = qEnvironmentVariable("CORVESTA_SAMPLE_XLS");
    // Without the variable there is nowhere to write, so the test is skipped.
    if (sample.isEmpty())
        GTEST_SKIP() << "CORVESTA_SAMPLE_XLS names the file to write";
    appendCustomers({fullCustomer("uno", false, kIdentifiers), fullCustomer("due")});
    open();
    exportNow();
    // QFile::copy does not overwrite an existing file, so any earlier sample is removed first.
    QFile::remove(sample);
    ASSERT_TRUE(QFile::copy(path(), sample));
}

// An empty archive is created on opening and shows as ten blank rows, and exporting it writes ten
// rows of 25 empty cells.
TEST_F(CustomerExport, AnEmptyArchiveShowsAndExportsTenEmptyRows)
{
    open();
    EXPECT_TRUE(QFile::exists(h.file(QStringLiteral("Clienti.wqk"))));
    const QAbstractItemModel* model = find<QTableView>(window.get(), QStringLiteral("grdRecords"))->model();
    ASSERT_EQ(model->rowCount(), 10);
    EXPECT_EQ(model->index(0, 0).data().toString(), QString());
    exportNow();
    const auto rows = dataRows(h.readFile(QStringLiteral("Clienti.xls")));
    ASSERT_EQ(rows.size(), 10u);
    for (const auto& row : rows)
        EXPECT_EQ(row, QList<QByteArray>(25));
}

// A no to the first question writes nothing. Yes and then no writes the file, opens nothing and
// leaves the window open.
TEST_F(CustomerExport, TheAnswersDecideWhatIsWrittenAndOpened)
{
    appendCustomers({fullCustomer("uno")});
    open();
    h.messages.answers = {false};
    exportNow();
    EXPECT_FALSE(QFile::exists(path()));
    EXPECT_EQ(h.messages.texts(), QStringList{kQuestion});

    h.messages.clear();
    h.messages.answers = {true, false};
    exportNow();
    EXPECT_TRUE(QFile::exists(path()));
    EXPECT_EQ(h.messages.texts(), (QStringList{kQuestion, kDone}));
    EXPECT_TRUE(h.opener.opened.isEmpty());
    EXPECT_TRUE(window->isVisible());  // the window stays open

    click(find(window.get(), QStringLiteral("cmdEsci")));
    EXPECT_FALSE(window->isVisible());
}

TEST_F(CustomerExport, AnExportOnAFullDiskKeepsThePreviousFileAndSaysSo)
{
    std::vector<storage::Record> many;
    for (int i = 0; i < 40; ++i)
        many.push_back(fullCustomer(QString::number(i)));
    appendCustomers(many);
    open();
    FullDisk disk;
    // The earlier export is written before the disk is filled; the failed export must leave it
    // unchanged.
    disk.writeFile(QStringLiteral("Clienti.xls"), "export precedente");
    // If this environment cannot produce a full disk, the test is skipped.
    if (!disk.fill())
        GTEST_SKIP() << "no write fault can be produced here";
    exportNow();
    disk.free();

    EXPECT_EQ(h.messages.texts(), (QStringList{kQuestion, kFailed}));
    EXPECT_EQ(h.messages.shown[1].kind, MessageKind::Plain);
    EXPECT_TRUE(h.opener.opened.isEmpty());
    EXPECT_EQ(disk.readFile(QStringLiteral("Clienti.xls")), QByteArray("export precedente"));
    // Only the earlier file remains in the folder after the failure.
    EXPECT_EQ(disk.files(), QStringList{QStringLiteral("Clienti.xls")});
}

// The archive cannot be opened: the problem is reported once, the export button is disabled, and
// calling its handler directly neither shows another message nor writes a file.
TEST_F(CustomerExport, AnArchiveThatCannotBeReadIsReportedAndNotExported)
{
    ASSERT_TRUE(QDir(h.folder()).mkdir(QStringLiteral("Clienti.wqk")));
    open();
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Plain);
    EXPECT_EQ(h.messages.shown[0].text, ui::kArchivioInaccessibile);
    EXPECT_FALSE(find<QAbstractButton>(window.get(), QStringLiteral("cmdEsporta"))->isEnabled());
    window->cmdEsportaClick();
    EXPECT_EQ(h.messages.shown.size(), 1u);
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(CustomerExport, HelpShowsTheExportTopic)
{
    const ShownHelp help = helpShownBy([&] {
        open();
        click(find(window.get(), QStringLiteral("cmdGuida")));
    });
    EXPECT_EQ(help.title, QStringLiteral("Esportazione archivio Clienti in Microsoft Excel."));
    // The help text has three paragraphs separated by blank CRLF lines.
    EXPECT_EQ(help.text.split(QStringLiteral("\r\n\r\n")).size(), 3);
}

}  // namespace
