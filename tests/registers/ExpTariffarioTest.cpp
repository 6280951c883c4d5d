/*
 * Checks the rate-register export window against two known records. The fixture appends them to
 * Tariffario.wqk and then opens TfrmExpTariffario under a plain parent widget, so every test
 * starts from the same data. One test reads the grid's model for headers, widths and cell texts.
 * One clicks the export button and inspects the HTML-table file the harness captured, plus the
 * quoted path handed to the opener. One checks the help topic. The grid and the file carry the
 * same fields, but the grid adds a leading row-number column and uses its own widths.
 */
#include "registers/rates/ExpTariffario.h"
#include "storage/layouts/RateLayout.h"
#include "support/Harness.h"
#include "support/Records.h"
#include "support/ShownHelp.h"
#include "support/Widgets.h"

#include <QAbstractItemModel>
#include <QTableView>

using namespace testing_support;
using registers::TfrmExpTariffario;

namespace {

// Header row the file must carry right after the table tag: 25 bold, left-aligned cells, one per
// exported field. Each cell has a fixed width that differs from the grid's; Tariffa is 250 here
// but 200 in the grid.
const QByteArray kHeaderRow =
    "<tr><td style=\"text-align: left; font-weight: bold;\" width=250>Tariffa</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=300>Descrizione in fattura</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=200>Codice</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=200>Importo unitario</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=300>Criterio conteggio</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=300>Criterio calcolo eccedenza</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Tipo veicolo</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Classe</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Alimentazione</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=150>Posti</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=300>Modalit\xE0 di ritiro</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=300>Modalit\xE0 di riconsegna</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Listino di appartenenza</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=200>Prezzo in listino</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=300>Descrizione in listino</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Modalit\xE0 di pagamento</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Banca d'appoggio</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Cauzione</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>IBAN</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Intestatario C/C</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=300>Note</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=200>Patente</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=300>Documenti richiesti</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=300>Assicurazioni</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=300>Altri requisiti</td></tr>";

class RateExport : public HarnessTest {
protected:
    void SetUp() override
    {
        // Record "uno" overrides Importo and "due" overrides PrezzoList. All other text fields
        // keep their filled "<field> <tag>" text, which is what the later cell checks read back.
        appendRecords(QStringLiteral("Tariffario.wqk"), storage::TSchedaTariffa,
                      {filledRecord(storage::TSchedaTariffa, QStringLiteral("uno"), {{"Importo", "45,00"}}),
                       filledRecord(storage::TSchedaTariffa, QStringLiteral("due"), {{"PrezzoList", "39,90"}})});
        window = std::make_unique<TfrmExpTariffario>(&owner);
        window->show();
    }
    QWidget owner;
    // Declared after owner, so it is destroyed first and leaves owner's children before owner
    // itself goes.
    std::unique_ptr<TfrmExpTariffario> window;
};

TEST_F(RateExport, TheGridShowsEveryRateInFileOrder)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral(" Esporta archivio Tariffario in Microsoft Excel"));
    EXPECT_EQ(window->size(), QSize(862, 560));
    auto* grid = find<QTableView>(window.get(), QStringLiteral("grdRecords"));
    const QAbstractItemModel* model = grid->model();
    // 26 columns are the row number plus the 25 fields of kHeaderRow, so grid column n matches
    // header cell n-1; column 5 is the fifth header, Criterio conteggio.
    ASSERT_EQ(model->columnCount(), 26);
    ASSERT_EQ(model->rowCount(), 2);
    const struct {
        int column;
        const char* header;
        int width;
    } columns[] = {{0, "N.", 60},
                   {1, "Tariffa", 200},
                   {5, "Criterio conteggio", 250},
                   {10, "Posti", 80},
                   {14, "Prezzo in listino", 150},
                   {22, "Patente", 120},
                   {25, "Altri requisiti", 300}};
    for (const auto& c : columns) {
        SCOPED_TRACE(c.header);
        EXPECT_EQ(model->headerData(c.column, Qt::Horizontal).toString(), QString::fromLatin1(c.header));
        EXPECT_EQ(grid->columnWidth(c.column), c.width);
    }
    // Row numbers start at 1. Column 4 is Importo unitario, which holds the overridden text
    // exactly as stored, comma and all.
    EXPECT_EQ(model->index(0, 0).data().toString(), QStringLiteral("1"));
    EXPECT_EQ(model->index(0, 4).data().toString(), QStringLiteral("45,00"));
    EXPECT_EQ(model->index(1, 1).data().toString(), QStringLiteral("Tariffa due"));
    EXPECT_EQ(model->index(1, 14).data().toString(), QStringLiteral("39,90"));
    EXPECT_EQ(model->index(1, 25).data().toString(), QStringLiteral("Requisiti due"));
    // Loading both records raises no message box.
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST_F(RateExport, TheFileHasItsWorksheetHeaderAndLeftAlignedCells)
{
    click(find(window.get(), QStringLiteral("cmdEsporta")));
    const QString path = h.file(QStringLiteral("Tariffario.xls"));
    // The exported path is passed to the opener wrapped in double quotes.
    EXPECT_EQ(h.opener.opened, QStringList{u'"' + path + u'"'});
    const QByteArray file = h.readFile(QStringLiteral("Tariffario.xls"));
    EXPECT_TRUE(file.contains("<x:Name>Tariffario Noleggi</x:Name>"));
    EXPECT_TRUE(file.contains("<table x:str>" + kHeaderRow));
    // Every body cell is left-aligned, amounts included.
    EXPECT_FALSE(file.contains("text-align: right"));
    EXPECT_TRUE(
        file.contains("<tr><td style=\"text-align: left;\">Tariffa uno</td>"
                      "<td style=\"text-align: left;\">Descrizione uno</td>"
                      "<td style=\"text-align: left;\">Codice uno</td>"
                      "<td style=\"text-align: left;\">45,00</td>"));
    // One header row plus one row per record. With 25 cells each, the 3 rows give the 75 cells
    // counted next.
    EXPECT_EQ(file.count("<tr>"), 3);
    EXPECT_EQ(file.count("<td"), 3 * 25);
    EXPECT_FALSE(file.contains("File01"));  // attachments are not exported
}

TEST_F(RateExport, HelpShowsTheExportTopic)
{
    const ShownHelp help = helpShownBy([&] { click(find(window.get(), QStringLiteral("cmdGuida"))); });
    EXPECT_EQ(help.title, QStringLiteral("Esportazione archivio Tariffario in Microsoft Excel."));
    // Paragraphs are separated by a blank CRLF line, so three parts means three paragraphs.
    EXPECT_EQ(help.text.split(QStringLiteral("\r\n\r\n")).size(), 3);
}

}  // namespace
