// The quote search and the pending-quotes list over the archive the quote
// editor has open: lines, criteria, order, reload into the editor, printout.
#include "documents/output/DocumentLists.h"

#include "QuoteFixture.h"
#include "support/ListWindows.h"
#include "support/TargetWindows.h"
#include "ui/Messages.h"

#include <QDir>
#include <QLabel>
#include <QListView>

using namespace testing_support;

namespace {

class QuoteLists : public QuoteEditorTest {
protected:
    // A quote with its number, date, customer, flag and total.
    static storage::Record quoteOf(const QString& number, const QString& date, const QString& customer,
                                   const QString& flag = QStringLiteral("No"),
                                   const QString& total = QStringLiteral("10,00"))
    {
        storage::Record r =
            quote(number, {{"NumFatt", number}, {"Data", date}, {"Cliente", customer}, {"TotFattura", total}});
        // setText rather than setFlag, so flag texts such as "" or " Sì " are stored exactly as
        // given.
        r.setText("Saldata", flag);
        return r;
    }

    // Runs the editor's command; `use` gets the list window it opens, shown.
    template <class Window, class Use>
    void openList(const char* command, const char* name, Use use)
    {
        // The cast assumes the window that opens really is a Window.
        openFrom(command, name, [&](QDialog& d) { use(static_cast<Window&>(d)); });
    }

    // The editor shows every field of the record (flags by the "Sì"/"No" rule).
    void expectEditorShows(const storage::Record& record)
    {
        // Walks every field of the record's layout, looking each one up by its control name.
        for (const storage::Field& f : record.layout().fields()) {
            const QString control = controlName(f);
            if (f.kind == storage::FieldKind::Flag) {
                // A flag whose text gives no value is not checked.
                if (const std::optional<bool> flag = record.flag(fieldName(f))) {
                    EXPECT_EQ(check(control)->isChecked(), *flag) << control.toStdString();
                }
            } else {
                EXPECT_EQ(textOf(editor.get(), control), record.text(fieldName(f))) << control.toStdString();
            }
        }
    }
};

TEST_F(QuoteLists, TheLineHasFixedColumnsAndTheTotalUnpadded)
{
    storage::Record r = quoteOf(QStringLiteral("12/2025"), QStringLiteral("07/03/2025"),
                                QStringLiteral("Autonoleggi Riuniti del Centro Italia S.r.l."), QStringLiteral("Sì"),
                                QStringLiteral("1.234,50"));
    r.setText("IvaCliente", u"01234567890123");
    r.setText("Riferimenti", u"Vs. ordine");
    const QString line = documents::documentLine(documents::quoteKind()).build(r.view());
    // The customer is cut to 35 characters ("Autonoleggi Riuniti del Centro Ital") and the VAT
    // number to 11. References are padded to 35 ("Vs. ordine" plus 25 blanks), and the total is
    // written without padding.
    EXPECT_EQ(line, QStringLiteral("Prev. n. 12/2025 del 07/03/2025   ") +
                        QStringLiteral("  Autonoleggi Riuniti del Centro Ital") + QStringLiteral("  P.I. 01234567890") +
                        QStringLiteral("  Rif. Vs. ordine") + QString(25, u' ') + QStringLiteral("  Tot. € 1.234,50"));
}

TEST_F(QuoteLists, SearchListsTheQuotesOfTheYearThatMatchEveryCriterion)
{
    // Quote 10 is the only one dated 2024.
    writeQuotes({quoteOf("9", "15/01/2025", "Rossi Mario"), quoteOf("10", "02/02/2024", "Bianchi Luca"),
                 quoteOf("11", "20/02/2025", "BIANCHI ANNA"), quoteOf("12", "03/03/2025", "Verdi Bianca")});
    // Every criterion must match, each as a case-blind piece of the field. "bianc" with "2025"
    // keeps BIANCHI ANNA and Verdi Bianca but drops Bianchi Luca, from 2024. NumFatt "1" then
    // narrows the two Bianchi to 10 and 11.
    const struct {
        std::map<QString, QString> criteria;
        QStringList numbers;  // of the lines, in list order
    } cases[] = {
        {{}, {"10", "11", "12", "9"}},  // every quote, sorted as text: 10 before 9
        {{{"txtCliente", "bianc"}, {"txtData", "2025"}}, {"11", "12"}},
        {{{"txtCliente", "bianchi"}, {"txtNumFatt", "1"}}, {"10", "11"}},
        {{{"txtCliente", "bianchi"}, {"txtNote", "nessuna"}}, {}},
        {{{"txtRiferimenti", "   "}}, {"10", "11", "12", "9"}},  // blanks count as empty
    };
    for (const auto& c : cases) {
        // Each case opens a fresh search window.
        openList<documents::DocumentSearch>("cmdTrova", "TfrmTrovaPreventivi", [&](documents::DocumentSearch& w) {
            search(w, c.criteria);
            QStringList numbers;
            for (const QString& line : lines(w))
                numbers << line.mid(9).section(u' ', 0, 0);
            EXPECT_EQ(numbers, c.numbers);
            EXPECT_EQ(textOf(&w, QStringLiteral("lblTrovate")),
                      QStringLiteral("Il presente elenco contiene %1 schede.").arg(c.numbers.size()));
            w.chiudi();
        });
    }
}

TEST_F(QuoteLists, TheSearchWindowIsTheQuotesWithTheirCriteria)
{
    openList<documents::DocumentSearch>("cmdTrova", "TfrmTrovaPreventivi", [&](documents::DocumentSearch& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral(" Trova preventivi in archivio"));
        EXPECT_EQ(ui::ChiaveChiamante(&w), QStringLiteral("preventivi"));
        EXPECT_EQ(w.focusWidget(), find(&w, QStringLiteral("txtNumFatt")));
        // The captions are lblCampo01 to lblCampo10, in the criteria's order.
        QStringList captions;
        // Collects the ten criterion captions in order.
        for (int n = 1; n <= 10; ++n)
            captions << textOf(&w, QString::asprintf("lblCampo%02d", n));
        EXPECT_EQ(captions, QStringList({"PREVENTIVO N.", "Data emissione (GG/MM/AAAA):",
                                         "Cognome e nome o ragione sociale Cliente:", "Via e numero civico:", "Città:",
                                         "Pagamento:", "Partita IVA:", "Codice fiscale:", "Riferimenti:", "Note:"}));
        // In each pair, Return in the first field moves focus to the second; the last pair wraps
        // back to the first field.
        expectReturnChain(&w,
                          {{"txtNumFatt", "txtData"}, {"txtPagamento", "txtIvaCliente"}, {"txtNote", "txtNumFatt"}});
        w.chiudi();
    });
}

TEST_F(QuoteLists, ADoubleClickReloadsThatQuoteWholeIntoTheEditor)
{
    storage::Record first = quote(QStringLiteral("p1"));
    storage::Record second = quote(QStringLiteral("p2"));
    second.setFlag("Saldata", true);
    // Es03 is set in the record and chkEs05 only on screen, so the reload is checked setting flags
    // both on and off.
    second.setFlag("Es03", true);
    writeQuotes({first, second});
    // Page 3 of rows is shown before the reload, to check that it stays.
    editor->pageArrowClick(3);
    set("txtNumFatt", QStringLiteral("sullo schermo"));
    check(QStringLiteral("chkEs05"))->setChecked(true);

    openList<documents::DocumentSearch>("cmdTrova", "TfrmTrovaPreventivi", [&](documents::DocumentSearch& w) {
        search(w, {{"txtCliente", "p2"}});
        ASSERT_EQ(lines(w).size(), 1);
        // Choosing a line closes the list.
        choose(w, 0);
        EXPECT_FALSE(w.isVisible());
    });
    expectEditorShows(second);
    EXPECT_TRUE(check(QStringLiteral("chkSaldata"))->isChecked());
    EXPECT_TRUE(check(QStringLiteral("chkEs03"))->isChecked());
    EXPECT_FALSE(check(QStringLiteral("chkEs05"))->isChecked());
    // The position is the record's place in the file, here the second.
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("2"));
    // The page of rows, the archive and its year stay.
    EXPECT_EQ(editor->visiblePage(), 3);
    EXPECT_EQ(text("lblFile"), path());
    EXPECT_EQ(text("lblAnno"), QStringLiteral("2025"));
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST_F(QuoteLists, EqualLinesEachReloadTheirOwnQuote)
{
    storage::Record a = quoteOf("7", "01/03/2025", "Rossi Mario");
    // The copy differs only in Note, so both records give the same list line.
    storage::Record b = a;
    b.setText("Note", u"la seconda");
    writeQuotes({a, b});
    for (int row : {0, 1}) {
        openList<documents::DocumentSearch>("cmdTrova", "TfrmTrovaPreventivi", [&](documents::DocumentSearch& w) {
            search(w);
            ASSERT_EQ(lines(w).size(), 2);
            EXPECT_EQ(lines(w)[0], lines(w)[1]);
            // Choosing by row reloads the record at that position, not the first one with matching
            // text.
            choose(w, row);
        });
        EXPECT_EQ(text("lblPosizione"), QString::number(row + 1));
        EXPECT_EQ(text("txtNote"), row == 0 ? QStringLiteral("Note 7") : QStringLiteral("la seconda"));
    }
}

TEST_F(QuoteLists, WithAnotherKeyTheSearchListsButReloadsNothing)
{
    writeQuotes(2);
    // Only the exact key "preventivi" reloads. A different case or an empty key still lists the
    // quotes but loads nothing.
    for (const char* key : {"fatture", "Preventivi", ""}) {
        SCOPED_TRACE(key);
        set("txtCliente", QStringLiteral("sullo schermo"));
        // The window is built directly so its caller key can be set before it is shown.
        documents::DocumentSearch w(editor.get(), documents::quoteKind());
        ui::setChiaveChiamante(&w, QLatin1String(key));
        w.show();
        search(w);
        EXPECT_EQ(lines(w).size(), 2);
        choose(w, 1);
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(text("txtCliente"), QStringLiteral("sullo schermo"));
        EXPECT_EQ(text("lblPosizione"), QString());
    }
}

TEST_F(QuoteLists, ThePendingListShowsThePendingQuotesInFileOrder)
{
    // The flags are "Sì", "No", "", " Sì " and "Sì". The lines listed are those whose text,
    // without blanks, is "Sì": 9, 12 and 1.
    writeQuotes({quoteOf("9", "15/01/2025", "Rossi Mario", "Sì"), quoteOf("10", "02/02/2025", "Bianchi Luca", "No"),
                 quoteOf("11", "20/02/2025", "Neri Anna", ""), quoteOf("12", "21/02/2025", "Gialli Ugo", " Sì "),
                 quoteOf("1", "22/02/2025", "Blu Ada", "Sì")});
    openList<documents::DocumentPending>("cmdSospese", "TfrmSospesi", [&](documents::DocumentPending& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Riepilogo preventivi in sospeso"));
        EXPECT_EQ(w.focusWidget(), find(&w, QStringLiteral("txtTrova")));
        EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("lblTrovate")), nullptr);  // no count
        QStringList numbers;
        for (const QString& line : lines(w))
            numbers << line.mid(9).section(u' ', 0, 0);
        // Lines follow file order, not sorted order, so 1 comes last.
        EXPECT_EQ(numbers, QStringList({"9", "12", "1"}));
        choose(w, 1);
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(text("txtNumFatt"), QStringLiteral("12"));
    EXPECT_EQ(text("txtCliente"), QStringLiteral("Gialli Ugo"));
    // The second line is quote 12, the fourth record in the file.
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("4"));
    EXPECT_TRUE(check(QStringLiteral("chkSaldata"))->isChecked());
}

TEST_F(QuoteLists, BothListsPrintTheirLinesUnderTheirTitles)
{
    writeQuotes({quoteOf("9", "15/01/2025", "Rossi Mario", "Sì"), quoteOf("10", "02/02/2025", "Bianchi Luca")});
    openList<documents::DocumentSearch>("cmdTrova", "TfrmTrovaPreventivi", [&](documents::DocumentSearch& w) {
        search(w);
        click(find(&w, QStringLiteral("btnStampa")));
        EXPECT_TRUE(w.isVisible());
        w.chiudi();
    });
    openList<documents::DocumentPending>("cmdSospese", "TfrmSospesi", [&](documents::DocumentPending& w) {
        click(find(&w, QStringLiteral("btnStampa")));
        w.chiudi();
    });
    // One print job per list, in the order they were printed.
    ASSERT_EQ(h.printer->jobs.size(), 2u);
    const QString found = pdfText(h.printer->jobs[0].pdfPath);
    EXPECT_TRUE(found.contains(QStringLiteral("Riepilogo preventivi emessi")));
    EXPECT_TRUE(found.contains(QStringLiteral("Bianchi Luca")));
    EXPECT_TRUE(found.contains(QStringLiteral("Rossi Mario")));
    const QString pending = pdfText(h.printer->jobs[1].pdfPath);
    EXPECT_TRUE(pending.contains(QStringLiteral("Riepilogo preventivi in sospeso")));
    EXPECT_TRUE(pending.contains(QStringLiteral("Rossi Mario")));
    // Bianchi Luca's flag is "No", so the pending printout leaves him out.
    EXPECT_FALSE(pending.contains(QStringLiteral("Bianchi Luca")));
}

TEST_F(QuoteLists, AnArchiveThatCannotBeReadIsReportedAndTheCriteriaStay)
{
    // A folder sits where the archive file should be, so reading it fails.
    ASSERT_TRUE(QDir(h.folder()).mkdir(fileName()));  // a folder where the archive should be
    openList<documents::DocumentSearch>("cmdTrova", "TfrmTrovaPreventivi", [&](documents::DocumentSearch& w) {
        search(w);
        // The start panel stays and the results panel stays hidden.
        EXPECT_TRUE(find(&w, QStringLiteral("panAvvio"))->isVisible());
        EXPECT_FALSE(find(&w, QStringLiteral("panContainer"))->isVisible());
        w.chiudi();
    });
    // Exactly one message is shown, and it is plain.
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].kind, platform::MessageKind::Plain);
    EXPECT_EQ(h.messages.shown[0].text, ui::kArchivioInaccessibile);
}

}  // namespace

namespace {

// The lists of another kind are the same windows told by its row: a
// delivery-note row reads the longer delivery-note records and selects "No".
const documents::DocumentKind& deliveryNotes()
{
    // Copies the quote kind and changes only the variable, layout, block, caller key, line prefix,
    // pending value and search window.
    static const documents::DocumentKind kind = [] {
        documents::DocumentKind k = documents::quoteKind();
        k.variable = QStringLiteral("frmDDT");
        k.layout = storage::TSchedaDDT;
        k.block = documents::BlockKind::Transport;
        k.callerKey = QStringLiteral("ddt");
        k.output.linePrefix = QStringLiteral("DDT n. ");
        // A delivery note counts as pending while Saldata is "No", that is, not yet delivered.
        k.output.pendingValue = QStringLiteral("No");
        k.output.searchWindow = QStringLiteral("TfrmTrovaDDT");
        return k;
    }();
    return kind;
}

// A BareWindow named frmDDT, with the layout's controls, receives the chosen record.
class DeliveryNoteLists : public HarnessTest {
protected:
    DeliveryNoteLists() : editor(QStringLiteral("frmDDT"), storage::TSchedaDDT, {"lblPosizione", "lblFile"})
    {
        // lblFile names the 2024 archive the lists read.
        ui::setControlText(editor.window(), QStringLiteral("lblFile"), h.file(QStringLiteral("2024.ddt")));
    }
    static storage::Record note(const char* tag, bool delivered)
    {
        storage::Record r = filledRecord(storage::TSchedaDDT, QLatin1String(tag));
        r.setFlag("Saldata", delivered);
        // Every Es flag is set false, so all 30 rows carry a flag value.
        for (int row = 1; row <= 30; ++row)
            r.setFlag(QString::asprintf("Es%02d", row), false);
        return r;
    }
    QWidget owner;
    BareWindow editor;
};

TEST_F(DeliveryNoteLists, ReadTheirOwnRecordsAndSelectTheirOwnFlag)
{
    appendRecords(QStringLiteral("2024.ddt"), storage::TSchedaDDT,
                  {note("d1", false), note("d2", true), note("d3", false)});
    // 3 × 4957 = 14871: the file holds three whole delivery-note records.
    ASSERT_EQ(h.readFile(QStringLiteral("2024.ddt")).size(), 14871);

    documents::DocumentSearch search(&owner, deliveryNotes());
    ui::setChiaveChiamante(&search, QStringLiteral("ddt"));
    search.show();
    // "note d" matches the Note of all three records, case-blind.
    testing_support::search(search, {{"txtNote", "note d"}});
    ASSERT_EQ(lines(search).size(), 3);
    EXPECT_TRUE(lines(search)[0].startsWith(QStringLiteral("DDT n. NumFatt d1 del Data d1")));
    // TotFattura's capacity of 10 cuts "TotFattura d1" to "TotFattura".
    EXPECT_TRUE(lines(search)[0].endsWith(QStringLiteral("Tot. € TotFattura")));

    documents::DocumentPending pending(&owner, deliveryNotes());
    pending.show();
    // Only d1 and d3, the ones not delivered, are pending.
    ASSERT_EQ(lines(pending).size(), 2);
    // The second pending line is d3, the third record in the file.
    choose(pending, 1);
    EXPECT_EQ(editor.text(QStringLiteral("txtNumFatt")), QStringLiteral("NumFatt d3"));
    EXPECT_EQ(editor.text(QStringLiteral("memVettore")), QStringLiteral("Vettore d3"));
    // Quant01 holds 6 characters, so "Quant01 d3" is cut to "Quant0".
    EXPECT_EQ(editor.text(QStringLiteral("txtQuant01")), QStringLiteral("Quant0"));
    EXPECT_EQ(editor.text(QStringLiteral("txtNote")), QStringLiteral("Note d3"));
    EXPECT_EQ(editor.text(QStringLiteral("lblPosizione")), QStringLiteral("3"));
}

}  // namespace
