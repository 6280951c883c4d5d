// The quote import of the invoice editor: the year of the quote archive, the
// search of its quotes, and the chosen quote written into the invoice on
// screen, which keeps its own number, date, paid flag and position.
#include "documents/invoices/ImportaPreventivi.h"

#include "InvoiceFixture.h"
#include "support/ListWindows.h"
#include "support/TargetWindows.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>

using namespace testing_support;

namespace {

// The warning that btnApri shows for a year not written with four digits.
const QString kFourDigits = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");

// Runs the quote import from a fresh invoice editor whose archive is 2025.fat.
class ImportaPreventivi : public InvoiceEditorTest {
protected:
    // A quote of 2024 with its number, date, customer and total.
    static storage::Record quoteOf(const QString& number, const QString& customer,
                                   const QString& total = QStringLiteral("10,00"))
    {
        // Every quote is dated 05/03/2024, so the search lines can be predicted in the tests
        // below.
        return quote(number, {{"NumFatt", number},
                              {"Data", QStringLiteral("05/03/2024")},
                              {"Cliente", customer},
                              {"TotFattura", total}});
    }

    // Runs the editor's import command; `use` gets the import window, shown.
    template <class Use>
    void import(Use use)
    {
        // Presses cmdImporta and expects a dialog of class TfrmImportaPreventivi, which is handed
        // to `use` while it is shown.
        openFrom("cmdImporta", "TfrmImportaPreventivi",
                 [&](QDialog& d) { use(static_cast<documents::TfrmImportaPreventivi&>(d)); });
    }
    // Opens the year `year` and searches without criteria.
    static void openYear(documents::TfrmImportaPreventivi& w, const QString& year)
    {
        // The year must be set before btnApri, which reads it to pick "<year>.pre". The search
        // afterwards has no criteria and lists every quote of that year.
        w.txtAnno()->setText(year);
        click(find(&w, QStringLiteral("btnApri")));
        search(w);
    }
    // Imports the quote on line `row` of the year's list.
    void importLine(const QString& year, int row)
    {
        import([&](documents::TfrmImportaPreventivi& w) {
            openYear(w, year);
        // Choosing a line imports that quote and closes the import window, as the next check
        // requires.
        choose(w, row);
        EXPECT_FALSE(w.isVisible());
    });
} static bool shown(QWidget& w, const char* panel) { return find(&w, QLatin1String(panel))->isVisibleTo(&w); }
};  // namespace

TEST_F(ImportaPreventivi, OpensOnTheYearPanelWithTheCurrentYearAndTheInvoicesKey)
{
    import([&](documents::TfrmImportaPreventivi& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral(" Importa dati da preventivo"));
    // The caller key "fatture" is the one key whose import writes into the invoice, as
    // AnotherKeyListsButImportsNothing shows.
    EXPECT_EQ(ui::ChiaveChiamante(&w), QStringLiteral("fatture"));
    EXPECT_TRUE(shown(w, "panAnno"));
    EXPECT_FALSE(shown(w, "panAvvio"));
    EXPECT_FALSE(shown(w, "panContainer"));
    // The proposed year is the current year of the test clock, which also dates the new invoice
    // 07/03/2025 below.
    EXPECT_EQ(w.txtAnno()->text(), QStringLiteral("2025"));
    EXPECT_EQ(w.focusWidget(), w.txtAnno());
    EXPECT_EQ(textOf(&w, QStringLiteral("lblTitolo")), QStringLiteral("Importa dati da archivio annuale preventivi."));
    EXPECT_EQ(textOf(&w, QStringLiteral("lblInfo01")),
              QStringLiteral("Utilizzare questo ambiente per compilare il documento attingendo i dati da un "
                             "preventivo."));
    EXPECT_EQ(textOf(&w, QStringLiteral("lblInfo02")),
              QStringLiteral("N.B. Ciascun documento può importare i dati da un solo preventivo."));
    // Return in txtAnno must move on to btnApri.
    expectReturnChain(&w, {{"txtAnno", "btnApri"}});
    click(find(&w, QStringLiteral("btnClose")));
    EXPECT_FALSE(w.isVisible());
});
}

TEST_F(ImportaPreventivi, AYearOfOtherThanFourDigitsWarnsAndKeepsTheYearPanel)
{
    import([&](documents::TfrmImportaPreventivi& w) {
        // Three, zero and five digits each give exactly one warning and keep the year panel with
        // the focus in txtAnno. Messages are cleared on each pass so every year is counted alone.
        for (const char* year : {"202", "", "20245"}) {
            h.messages.clear();
    w.txtAnno()->setText(QLatin1String(year));
    click(find(&w, QStringLiteral("btnApri")));
    ASSERT_EQ(h.messages.shown.size(), 1u) << year;
    EXPECT_EQ(h.messages.shown[0].kind, platform::MessageKind::Warning);
    EXPECT_EQ(h.messages.shown[0].text, kFourDigits);
    EXPECT_TRUE(shown(w, "panAnno"));
    EXPECT_EQ(w.focusWidget(), w.txtAnno());
}
w.chiudi();
});
}

TEST_F(ImportaPreventivi, TheSearchListsTheQuotesOfTheChosenYear)
{
    // The 2025 quote also matches "rossi". Since it must not appear, the search reads only the
    // opened year's file.
    writeTo(QStringLiteral("2024.pre"),
            {quoteOf("3", "Rossi Mario"), quoteOf("12", "Bianchi Luca"), quoteOf("4", "Rossi Anna")});
    writeTo(QStringLiteral("2025.pre"), {quoteOf("99", "Rossi Ugo")});
    import([&](documents::TfrmImportaPreventivi& w) {
        w.txtAnno()->setText(QStringLiteral("2024"));
    click(find(&w, QStringLiteral("btnApri")));
    EXPECT_EQ(textOf(&w, QStringLiteral("lblFile")), h.file(QStringLiteral("2024.pre")));
    EXPECT_FALSE(shown(w, "panAnno"));
    EXPECT_TRUE(shown(w, "panAvvio"));
    EXPECT_EQ(w.focusWidget(), find(&w, QStringLiteral("txtNumFatt")));
    EXPECT_EQ(textOf(&w, QStringLiteral("titNumFatt")), QStringLiteral("PREVENTIVO N."));

    // "rossi" finds "Rossi Mario" and "Rossi Anna" but not "Bianchi Luca", so the match ignores
    // case. The lines keep the file's order: 3 before 4.
    search(w, {{"txtCliente", "rossi"}});
    EXPECT_TRUE(shown(w, "panContainer"));
    // Builds one list line with the padding the window uses: number and date padded to 25,
    // customer to 35, reference to 35.
    const auto line = [](const char* number, const char* customer) {
        return QStringLiteral("Prev. n. ") +
               (QLatin1String(number) + QStringLiteral(" del 05/03/2024")).leftJustified(25) + QStringLiteral("  ") +
               QString::fromLatin1(customer).leftJustified(35) + QStringLiteral("  P.I. IvaCliente ") +
               QStringLiteral("  Rif. ") + (QStringLiteral("Riferimenti ") + QLatin1String(number)).leftJustified(35) +
               QStringLiteral("  Tot. € 10,00");
    };
    EXPECT_EQ(lines(w), QStringList({line("3", "Rossi Mario"), line("4", "Rossi Anna")}));
    EXPECT_EQ(textOf(&w, QStringLiteral("lblTrovate")), QStringLiteral("Il presente elenco contiene 2 schede."));
    EXPECT_EQ(w.elenco()->design().reportTitle, QStringLiteral("Riepilogo preventivi emessi"));
    w.chiudi();
});
}

TEST_F(ImportaPreventivi, AYearWithoutQuotesGetsItsEmptyArchive)
{
    import([&](documents::TfrmImportaPreventivi& w) {
        // No 2019.pre exists. Opening that year creates the archive as an empty file and lists
        // nothing.
        openYear(w, QStringLiteral("2019"));
    EXPECT_TRUE(lines(w).isEmpty());
    EXPECT_EQ(textOf(&w, QStringLiteral("lblTrovate")), QStringLiteral("Il presente elenco contiene 0 schede."));
    w.chiudi();
});
EXPECT_TRUE(QFile::exists(h.file(QStringLiteral("2019.pre"))));
EXPECT_EQ(h.readFile(QStringLiteral("2019.pre")).size(), 0);
}

TEST_F(ImportaPreventivi, ImportingAfterNewKeepsTheProposedNumberDateAndPaidFlag)
{
    // Es02 "Sì" ticks its box, Es03 "No" clears it, and an empty Es04 leaves the box as it was.
    // The quote's Saldata is not carried over.
    storage::Record q = quoteOf("7", "Bianchi Luca", "122,00");
    q.setText("Es02", u"Sì");
    q.setText("Es03", u"No");
    q.setText("Es04", u"");  // neither: the box stays as it was
    q.setFlag("Saldata", true);
    writeTo(QStringLiteral("2024.pre"), {q});
    // A new invoice proposes number 1 and today's date. The import must keep both, along with the
    // unticked paid box and the empty position.
    press("cmdNuovo");
    check(QStringLiteral("chkEs03"))->setChecked(true);
    check(QStringLiteral("chkEs04"))->setChecked(true);

    importLine(QStringLiteral("2024"), 0);
    EXPECT_EQ(text("txtNumFatt"), QStringLiteral("1"));
    EXPECT_EQ(text("txtData"), QStringLiteral("07/03/2025"));
    EXPECT_FALSE(check(QStringLiteral("chkSaldata"))->isChecked());
    EXPECT_EQ(text("lblPosizione"), QString());
    // Every text field other than the number and the date must now show the quote's text. Flags
    // are checked one by one below.
    for (const storage::Field& f : storage::TSchedaDocumento.fields) {
        const QString field = fieldName(f);
        if (f.kind == storage::FieldKind::Flag || field == "NumFatt" || field == "Data")
            continue;
        EXPECT_EQ(textOf(editor.get(), controlName(f)), q.text(field)) << field.toStdString();
    }
    EXPECT_TRUE(check(QStringLiteral("chkEs02"))->isChecked());
    EXPECT_FALSE(check(QStringLiteral("chkEs03"))->isChecked());
    EXPECT_TRUE(check(QStringLiteral("chkEs04"))->isChecked());
    EXPECT_FALSE(check(QStringLiteral("chkEs05"))->isChecked());
    // The editor still points at the 2025 invoices, not at the quote archive it read from.
    EXPECT_EQ(text("lblFile"), path());  // still the invoices of 2025
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST_F(ImportaPreventivi, ImportingIntoASavedInvoiceLetsSaveRewriteIt)
{
    // Saves a paid invoice first, so it has position 1 before the import.
    press("cmdNuovo");
    set("txtCliente", QStringLiteral("Rossi Mario"));
    check(QStringLiteral("chkSaldata"))->setChecked(true);
    press("cmdSalva");
    ASSERT_EQ(text("lblPosizione"), QStringLiteral("1"));
    writeTo(QStringLiteral("2024.pre"), {computable(quoteOf("7", "Bianchi Luca"))});

    importLine(QStringLiteral("2024"), 0);
    EXPECT_EQ(text("txtCliente"), QStringLiteral("Bianchi Luca"));
    EXPECT_EQ(text("txtNumFatt"), QStringLiteral("1"));
    EXPECT_TRUE(check(QStringLiteral("chkSaldata"))->isChecked());
    // Keeping position 1 is what makes the next save overwrite record 1 instead of adding a
    // record.
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("1"));

    h.messages.clear();
    press("cmdSalva");
    EXPECT_EQ(h.messages.texts(),
              QStringList({"Le modifiche apportate alla scheda corrente sono state salvate in archivio."}));
    // The file still holds exactly one record, now carrying the imported customer and the
    // invoice's own number and paid flag.
    ASSERT_EQ(bytes().size(), kSize);  // rewritten, not appended
    storage::Record saved(storage::TSchedaDocumento);
    ASSERT_TRUE(saved.setBytes(bytes().constData(), kSize));
    EXPECT_EQ(saved.text("Cliente"), QStringLiteral("Bianchi Luca"));
    EXPECT_EQ(saved.text("NumFatt"), QStringLiteral("1"));
    EXPECT_EQ(saved.text("Saldata"), QStringLiteral("Sì"));
}

TEST_F(ImportaPreventivi, EqualLinesEachImportTheirOwnQuote)
{
    // The two quotes differ only in Note, which the list lines do not show. The import must go by
    // line position and not by the text of the line.
    storage::Record first = quoteOf("7", "Bianchi Luca");
    storage::Record second = first;
    second.setText("Note", u"il secondo");
    writeTo(QStringLiteral("2024.pre"), {first, second});
    importLine(QStringLiteral("2024"), 0);
    EXPECT_EQ(text("txtNote"), QStringLiteral("Note 7"));
    importLine(QStringLiteral("2024"), 1);
    EXPECT_EQ(text("txtNote"), QStringLiteral("il secondo"));
}

TEST_F(ImportaPreventivi, AnotherKeyListsButImportsNothing)
{
    writeTo(QStringLiteral("2024.pre"), {quoteOf("7", "Bianchi Luca")});
    set("txtCliente", QStringLiteral("sullo schermo"));
    // Keys that differ from "fatture" only in case, or are empty, still list the quote and close
    // on choosing, but write nothing into the invoice.
    for (const char* key : {"preventivi", "Fatture", ""}) {
        documents::TfrmImportaPreventivi w(editor.get());
        ui::setChiaveChiamante(&w, QLatin1String(key));
        w.show();
        openYear(w, QStringLiteral("2024"));
        EXPECT_EQ(lines(w).size(), 1);
        choose(w, 0);
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(text("txtCliente"), QStringLiteral("sullo schermo")) << key;
    }
}

TEST(ImportaDatiPreventivo, WritesFirmCustomerVehicleRowsByColumnFlagsAndTotalsInOrder)
{
    Harness h;
    // A bare invoice window that records each control write in order, with lblPosizione among its
    // controls.
    BareWindow invoice(QStringLiteral("frmFatture"), storage::TSchedaDocumento, {QStringLiteral("lblPosizione")});
    // Every control starts as "prima", so any control the import skips still reads "prima".
    invoice.preset(QStringLiteral("prima"));
    storage::Record q = filledRecord(storage::TSchedaDocumento, QStringLiteral("q"));
    q.setText("Es05", u"Sì");
    q.setText("Saldata", u"Sì");
    ASSERT_TRUE(documents::ImportaDatiPreventivo().apply(QStringLiteral("fatture"), q.view(), 3));

    QStringList expected;
    // Each expected entry is "control=text", the same form in which the bare window records its
    // writes.
    const auto add = [&](const QString& control, const QString& field) { expected << control + u'=' + q.text(field); };
    for (const char* field :
         {"Ditta",      "ViaDitta",       "CapDitta",    "CittaDitta", "ProvDitta",  "IvaDitta",     "CodFiscDitta",
          "Libero01",   "Libero02",       "Cliente",     "ViaCliente", "CapCliente", "CittaCliente", "ProvCliente",
          "IvaCliente", "CodFiscCliente", "Riferimenti", "Pagamento",  "Banca",      "Iban",         "Note"})
        add(QStringLiteral("txt") + QLatin1String(field), QLatin1String(field));
    // The rows are written column by column: Quant01 to Quant30, then Codice01 to Codice30, and so
    // on.
    for (const char* column : {"Quant", "Codice", "Desc", "Prezzo", "PercSconto", "Importo"})
        for (int row = 1; row <= 30; ++row) {
            const QString field = QString::asprintf("%s%02d", column, row);
            add(QStringLiteral("txt") + field, field);
        }
    // Among the check boxes, only chkEs05 is expected in the writes, as "1" for the quote's "Sì".
    // Saldata, also "Sì", is not written.
    expected << QStringLiteral("chkEs05=1");
    for (const char* field : {"TotImponibile", "PercIva", "TotImposta", "TotIva", "TotEsente", "TotFattura"})
        add(QStringLiteral("txt") + QLatin1String(field), QLatin1String(field));
    EXPECT_EQ(invoice.writes, expected);
    // The plate text goes to memTarga, which is checked by its final text rather than in the list
    // of writes.
    EXPECT_EQ(invoice.text(QStringLiteral("memTarga")), q.text("Targa"));
    // Never the quote's number, date, flag, nor the invoice's position.
    EXPECT_EQ(invoice.text(QStringLiteral("txtNumFatt")), QStringLiteral("prima"));
    EXPECT_EQ(invoice.text(QStringLiteral("txtData")), QStringLiteral("prima"));
    EXPECT_EQ(invoice.text(QStringLiteral("lblPosizione")), QStringLiteral("prima"));
    // The import handles exactly one caller key.
    EXPECT_EQ(documents::ImportaDatiPreventivo().keys(), QStringList({"fatture"}));
}

}  // namespace
