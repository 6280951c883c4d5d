/*
 * Drives the rate editor TfrmTariffario through the EditorTest fixture: each test finds widgets by
 * object name, types, leaves fields and presses buttons, then checks the texts shown, the messages
 * raised, the dialogs opened and the bytes written to the archive. The amount fields are checked
 * three ways: how they normalise on exit, which keys they accept, and what a value that is not a
 * number provokes. Saving is checked byte by byte at fixed offsets of a record kSize bytes long,
 * and a second save must rewrite that record rather than add one. The remaining tests cover
 * several areas: required fields, toolbar layout, navigation, combos, the Return ring, focus
 * frames and hints, printing, and the windows opened from the toolbar. Each such window is
 * scripted beforehand with a handler that runs when it opens.
 */
#include "registers/rates/Tariffario.h"
#include "registers/rates/TrovaTariffa.h"
#include "storage/Record.h"
#include "storage/layouts/RateLayout.h"
#include "support/EditorFixture.h"
#include "support/ListWindows.h"
#include "support/Records.h"
#include "support/ShownHelp.h"
#include "support/Widgets.h"
#include "ui/Messages.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>

using namespace testing_support;
using registers::TfrmTariffario;

namespace {

// Byte length of one saved rate record; the save tests assert the archive holds exactly this many
// bytes, so a save that appended a second record would fail them.
constexpr int kSize = 4218;

// Opens the frmTariffario editor over a Tariffario.wqk archive and adds helpers shared by the
// tests below.
class RateEditor : public EditorTest<TfrmTariffario> {
protected:
    RateEditor() : EditorTest(QStringLiteral("frmTariffario"), QStringLiteral("Tariffario.wqk")) {}
    // Whether the editor's focus is (or will be, once active) on the control.
    bool focusOn(const char* name)
    {
        // The check also accepts a focused child of the control, such as the line edit inside an
        // editable combo, so a combo counts as focused.
        QWidget* control = find(editor.get(), QString::fromLatin1(name));
        QWidget* focus = editor->focusWidget();
        return focus && (focus == control || control->isAncestorOf(focus));
    }
    // Enters the field, empties it, types `typed` key by key and leaves it.
    QString typeAndLeave(const char* name, const QString& typed)
    {
        auto* edit = find<QLineEdit>(editor.get(), QString::fromLatin1(name));
        enter(edit);
        // Clearing first makes each call start from an empty field, so cases run in a loop don't
        // add to each other's text; leaving is what runs the exit handling the caller reads back.
        edit->clear();
        type(edit, typed);
        leave(edit);
        // The text after the exit handling, e.g. typing "7" returns "7,00".
        return edit->text();
    }
    // Fills the five fields the save refuses to go without, in the order the required-field test
    // checks them.
    void fillRequired()
    {
        set("txtTariffa", QStringLiteral("Giornaliera"));
        set("txtDescrizione", QStringLiteral("Noleggio giornaliero utilitaria"));
        set("txtCodice", QStringLiteral("GIO-UT"));
        set("txtListino", QStringLiteral("Estate 2025"));
        set("txtDescList", QStringLiteral("Utilitaria, un giorno"));
    }
    // Appends one record per code straight into the archive, bypassing the editor, so navigation
    // and search have data; each gets the same rate kind and amount and an attachment path built
    // from its code, e.g. "B2" gives "/allegati/B2.pdf".
    void writeRates(const QStringList& codes)
    {
        std::vector<storage::Record> records;
        for (const QString& code : codes) {
            storage::Record r(storage::TSchedaTariffa);
            r.setText("Tariffa", QStringLiteral("Giornaliera"));
            r.setText("Codice", code);
            r.setText("Importo", QStringLiteral("45,00"));
            r.setText("File01", QStringLiteral("/allegati/") + code + QStringLiteral(".pdf"));
            records.push_back(r);
        }
        appendRecords(fileName(), storage::TSchedaTariffa, records);
    }
};

TEST_F(RateEditor, AmountFieldsNormaliseOnExit)
{
    // Typed text and the text shown after leaving: empty becomes 0,00, fewer than two decimals are
    // padded to two, leading zeros go, at most four decimals stay, e.g. 2,345678 shows 2,3457 and
    // 2,00045 shows 2,0004, 0,00001 shrinks to 0,00, and 99,99999 carries over to 100,00.
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"", "0,00"},           {"7", "7,00"},         {"7,5", "7,50"},        {"12,25", "12,25"},
        {"2,345678", "2,3457"}, {"2,00045", "2,0004"}, {"0012,5", "12,50"},    {",5", "0,50"},
        {"12,", "12,00"},       {"0,00001", "0,00"},   {"99,99999", "100,00"}, {"1,2345", "1,2345"},
    };
    // Both amount fields follow the same rules, so the whole table runs on each.
    for (const char* field : {"txtImporto", "txtPrezzoList"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(field) + " <" + c.typed + ">");
            EXPECT_EQ(typeAndLeave(field, QString::fromLatin1(c.typed)), QString::fromLatin1(c.shown));
        }
    }
    // No case, the empty one included, raises a message.
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST_F(RateEditor, AmountTextThatIsNotANumberIsRefused)
{
    // Typed ("1,2,3", ",") or reaching the field from the program (a fill, a damaged record).
    auto* edit = find<QLineEdit>(editor.get(), QStringLiteral("txtImporto"));
    // Each value is set directly rather than typed, since typing would filter out letters, dots
    // and signs; leaving must refuse it, keep the text unchanged and hold the focus on the field.
    for (const char* value : {"1,2,3", ",", "abc", "1.234", "-", "1e5", "12 5"}) {
        SCOPED_TRACE(value);
        h.messages.clear();
        enter(edit);
        edit->setText(QString::fromLatin1(value));
        leave(edit);
        EXPECT_EQ(edit->text(), QString::fromLatin1(value));
        EXPECT_TRUE(edit->hasFocus());
        EXPECT_EQ(h.messages.texts(),
                  QStringList{QStringLiteral("Attenzione: il valore \"%1\" indicato nel campo \"Importo unitario\" "
                                             "non è un numero.\n\r\n\rCorreggere il valore oppure cancellarlo.")
                                  .arg(QLatin1String(value))});
        // Needed before the next pass, because the focus stays on this field after each refusal.
        edit->clear();
    }
    // An emptied field is accepted on exit and shown as 0,00, as in the empty case of the
    // normalisation table.
    leave(edit);
    EXPECT_EQ(edit->text(), QStringLiteral("0,00"));
}

TEST_F(RateEditor, AmountFieldsTakeOnlyDigitsAndTheCommaUpToTheirCapacity)
{
    // Typed keys are filtered: letters, dots and minus signs are dropped, digits and the comma
    // kept, and input stops at ten characters, so 123456789012 keeps only its first ten digits.
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"a", ""}, {"1.5", "15"}, {"-3", "3"}, {"12,5", "12,5"}, {"123456789012", "1234567890"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto* edit = find<QLineEdit>(editor.get(), QStringLiteral("txtPrezzoList"));
        enter(edit);
        edit->clear();
        type(edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.shown));
    }
}

TEST_F(RateEditor, AmountLongerThanItsFieldAfterNormalisationKeepsItsValue)
{
    // Ten digits fill the field; the completion makes the text longer than the
    // field, and the record keeps the first ten characters: the same amount.
    EXPECT_EQ(typeAndLeave("txtImporto", QStringLiteral("9999999999")), QStringLiteral("9999999999,00"));
    // Ten characters again; padding to two decimals makes eleven, and the record keeps the ten
    // typed ones.
    EXPECT_EQ(typeAndLeave("txtPrezzoList", QStringLiteral("12345678,5")), QStringLiteral("12345678,50"));
    fillRequired();
    press("cmdSalva");
    const QByteArray record = bytes();
    ASSERT_EQ(record.size(), kSize);
    // Each field is stored as a length byte followed by its text; here both amounts have length
    // 10.
    EXPECT_EQ(record.mid(128, 11), QByteArray("\x0a"
                                              "9999999999"));
    EXPECT_EQ(record.mid(1378, 11), QByteArray("\x0a"
                                               "12345678,5"));
    // Moving to a new record and back to the first reloads the saved bytes, so the fields show the
    // stored text without the padded decimals.
    press("cmdNuovo");
    press("cmdPrimo");
    EXPECT_EQ(text("txtImporto"), QStringLiteral("9999999999"));
    EXPECT_EQ(text("txtPrezzoList"), QStringLiteral("12345678,5"));
}

TEST_F(RateEditor, SavedRecordHasTheLayoutBytes)
{
    fillRequired();
    find<QComboBox>(editor.get(), QStringLiteral("txtVeicolo"))->setEditText(QStringLiteral("Risciò"));
    set("txtPosti", QStringLiteral("  5  "));
    typeAndLeave("txtImporto", QStringLiteral("45"));
    typeAndLeave("txtPrezzoList", QStringLiteral("39,9"));
    // Typed in lower case with a blank; the record holds it upper-cased with the blank removed.
    QWidget* iban = find(editor.get(), QStringLiteral("txtIban"));
    enter(iban);
    type(iban, QStringLiteral("it60 x054"));
    set("txtRequisiti", QString(300, u'r'));
    // Before this save the seats text carries blanks and the requirements text is 300 characters;
    // the record stores the seats as "5" and the requirements cut to 250.
    press("cmdSalva");
    // The first save appends a new record, so the position becomes 1.
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("1"));
    EXPECT_EQ(h.messages.texts().last(), QStringLiteral("La scheda corrente è stata inserita in archivio."));

    const QByteArray record = bytes();
    ASSERT_EQ(record.size(), kSize);
    EXPECT_EQ(record.mid(0, 12), QByteArray("\x0bGiornaliera"));
    EXPECT_EQ(record.mid(107, 7), QByteArray("\x06GIO-UT"));
    EXPECT_EQ(record.mid(128, 6), QByteArray("\x05"
                                             "45,00"));
    EXPECT_EQ(record.mid(641, 7), QByteArray("\x06Risci\xf2"));  // Windows-1252
    EXPECT_EQ(record.mid(794, 2), QByteArray("\x01"
                                             "5"));
    EXPECT_EQ(record.mid(1327, 12), QByteArray("\x0b"
                                               "Estate 2025"));
    EXPECT_EQ(record.mid(1378, 6), QByteArray("\x05"
                                              "39,90"));
    EXPECT_EQ(record.mid(1389, 22), QByteArray("\x15Utilitaria, un giorno"));
    EXPECT_EQ(record.mid(1598, 9), QByteArray("\x08IT60X054"));
    EXPECT_EQ(static_cast<unsigned char>(record[2461]), 250u);  // cut to its capacity
    EXPECT_EQ(record.mid(2462, 250), QByteArray(250, 'r'));
    // Six attachment slots start 251 bytes apart, e.g. 2712 and 2963; each length byte is zero.
    for (int offset : {2712, 2963, 3214, 3465, 3716, 3967})
        EXPECT_EQ(record[offset], '\0') << offset;  // no attachments

    // Changes rewrite the same record.
    set("txtNote", QStringLiteral("alta stagione"));
    // A record that already has a position is rewritten in place: the size stays kSize and the
    // message speaks of saved changes instead of an insertion.
    press("cmdSalva");
    EXPECT_EQ(h.messages.texts().last(),
              QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    ASSERT_EQ(bytes().size(), kSize);
    EXPECT_EQ(bytes().mid(1677, 14), QByteArray("\x0d"
                                                "alta stagione"));
}

TEST_F(RateEditor, RequiredFieldsAreCheckedInOrder)
{
    // With everything empty the rate kind is asked for first.
    expectRequiredInOrder(
        {
            {"txtTariffa", "Attenzione: per salvare la scheda è necessario indicare il tipo di tariffa."},
            {"txtDescrizione",
             "Attenzione: per salvare la scheda è necessario indicare la descrizione della tariffa da riportare in "
             "fattura."},
            {"txtCodice",
             "Attenzione: per salvare la scheda è necessario indicare il codice della tariffa da riportare in "
             "fattura."},
            {"txtListino",
             "Attenzione: per salvare la scheda è necessario indicare il nome del listino di appartenenza della "
             "tariffa."},
            {"txtDescList",
             "Attenzione: per salvare la scheda è necessario indicare la descrizione della tariffa da riportare in "
             "listino."},
        },
        [&] { fillRequired(); });
}

TEST_F(RateEditor, ToolbarRunsAlongTheTopInItsGroups)
{
    EXPECT_EQ(editor->windowTitle(), QStringLiteral(" Corvesta 2.0 - Tariffario Noleggi"));
    QWidget* bar = find(editor.get(), QStringLiteral("panComandi"));
    // Only widget items are collected, so spacers or stretches in the bar's layout never enter the
    // order.
    auto* layout = qobject_cast<QBoxLayout*>(bar->layout());
    ASSERT_TRUE(layout);
    QStringList order;
    for (int i = 0; i < layout->count(); ++i) {
        if (QWidget* w = layout->itemAt(i)->widget())
            order << w->objectName();
    }
    EXPECT_EQ(order, QStringList({"cmdNuovo", "cmdDuplica", "cmdSalva", "cmdTrova", "cmdFile", "cmdStampa",
                                  "panNavigazione", "cmdEsporta", "cmdListino", "cmdGuida", "cmdEsci"}));
    // The arrows and position label sit inside panNavigazione, so they are checked as descendants
    // of the bar rather than as items of its layout.
    for (const char* arrow : {"cmdPrimo", "cmdIndietro", "lblPosizione", "cmdAvanti", "cmdUltimo"})
        EXPECT_TRUE(bar->isAncestorOf(find(editor.get(), QString::fromLatin1(arrow)))) << arrow;
    // No preview, no PDF, no e-mail.
    for (const char* absent : {"cmdAnteprima", "cmdPDF", "btnEmail"})
        EXPECT_EQ(editor->findChild<QWidget*>(QString::fromLatin1(absent)), nullptr) << absent;
    // The bar is above the sections, the hint line below them.
    const int barBottom = bar->mapTo(editor.get(), QPoint(0, bar->height())).y();
    QWidget* firstSection = find(editor.get(), QStringLiteral("grpTariffa"));
    QWidget* panInfo = find(editor.get(), QStringLiteral("panInfo"));
    // Mapping both points into the editor's coordinates lets widgets with different parents be
    // ordered top to bottom.
    EXPECT_LE(barBottom, firstSection->mapTo(editor.get(), QPoint()).y());
    EXPECT_GT(panInfo->mapTo(editor.get(), QPoint()).y(), firstSection->mapTo(editor.get(), QPoint()).y());
}

TEST_F(RateEditor, NavigationDuplicateAndClearing)
{
    writeRates({QStringLiteral("A1"), QStringLiteral("B2")});
    press("cmdUltimo");
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("2"));
    EXPECT_EQ(text("txtCodice"), QStringLiteral("B2"));
    EXPECT_EQ(text("txtTariffa"), QStringLiteral("Giornaliera"));
    EXPECT_EQ(text("lblFile01"), QStringLiteral("/allegati/B2.pdf"));

    // Duplicating keeps the field values but drops the position and the attachment, and puts the
    // focus back on the rate kind.
    press("cmdDuplica");
    EXPECT_EQ(text("lblPosizione"), QString());
    EXPECT_EQ(text("lblFile01"), QString());
    EXPECT_EQ(text("txtCodice"), QStringLiteral("B2"));
    EXPECT_TRUE(focusOn("txtTariffa"));

    // New empties all four combos and the text fields and clears the position.
    press("cmdNuovo");
    for (const char* combo : {"txtTariffa", "txtVeicolo", "txtClasse", "txtAlimentazione"})
        expectEmptyCombo(combo);
    EXPECT_EQ(text("txtCodice"), QString());
    EXPECT_EQ(text("lblPosizione"), QString());
}

TEST_F(RateEditor, CombosOfferTheirListsAndAcceptFreeText)
{
    // Each entry names a combo, an item count and two items it is expected to offer.
    const ComboItems combos[] = {
        {"txtTariffa", 6, "Oraria", "Chilometrica"},
        {"txtVeicolo", 19, "Autobus", "Yacht"},
        {"txtClasse", 8, "Compatta", "Speciale"},
        {"txtAlimentazione", 6, "Benzina", "Metano"},
    };
    for (const auto& c : combos)
        expectOffers(c);
    // A value outside the list stays as the current text, so the rate kind accepts free input.
    auto* kind = find<QComboBox>(editor.get(), QStringLiteral("txtTariffa"));
    enter(kind);
    type(kind->lineEdit(), QStringLiteral("Biennale"));
    EXPECT_EQ(kind->currentText(), QStringLiteral("Biennale"));
}

TEST_F(RateEditor, ReturnFollowsTheChainAndRingsBack)
{
    // Each pair is a field and the one Return moves to; the last pair wraps from the requirements
    // back to the rate kind, closing the ring.
    expectReturnChain(editor.get(), {{"txtCodice", "txtImporto"},
                                     {"txtImporto", "txtConteggio"},
                                     {"txtPosti", "txtRitiro"},
                                     {"txtPrezzoList", "txtDescList"},
                                     {"txtIntestatario", "txtNote"},
                                     {"txtNote", "txtPatente"},
                                     {"txtRequisiti", "txtTariffa"}});
}

TEST_F(RateEditor, FocusedFieldIsHighlighted)
{
    QWidget* amount = find(editor.get(), QStringLiteral("txtImporto"));
    QWidget* frame = find(editor.get(), QStringLiteral("effImporto"));
    enter(amount);
    // The effImporto frame shows only while its field has focus; effRequisiti is only checked to
    // exist.
    EXPECT_TRUE(frame->isVisible());
    leave(amount);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_NE(editor->findChild<QWidget*>(QStringLiteral("effRequisiti")), nullptr);
}

TEST_F(RateEditor, HintLineFollowsTheMouse)
{
    expectHints("Pronto per stampare una nuova scheda...",
                {{"cmdListino", "Visualizza il listino delle tariffe."},
                 {"btnIban", "Controlla l'IBAN."},
                 {"cmdUltimo", "Visualizza l'ultima scheda in archivio."}},
                "grpListino");
}

TEST_F(RateEditor, ShowingStartsOnANewRecordAndClosingReturnsToTheMenu)
{
    // A record is loaded first so that showing the editor again has something to clear.
    writeRates({QStringLiteral("A1")});
    press("cmdPrimo");
    expectShowingAgainStartsNewAndEsciReturnsToTheMenu("txtCodice");
}

TEST_F(RateEditor, RecordSheetIsPrintedAtOnceFromTheScreen)
{
    fillRequired();
    find<QComboBox>(editor.get(), QStringLiteral("txtClasse"))->setEditText(QStringLiteral("Economica"));
    set("txtPosti", QStringLiteral("5"));
    typeAndLeave("txtImporto", QStringLiteral("45"));
    // Printing works from the screen fields alone: exactly one portrait job, read back as PDF
    // text.
    press("cmdStampa");
    ASSERT_EQ(h.printer->jobs.size(), 1u);
    EXPECT_EQ(h.printer->jobs[0].orientation, QPageLayout::Portrait);
    const QString printed = pdfText(h.printer->jobs[0].pdfPath);
    for (const char* expected :
         {"SCHEDA TARIFFA NOLEGGIO VEICOLO", "Descrizione in fattura:", "Noleggio giornaliero utilitaria",
          "Importo unitario:", "45,00", "Altri requisiti:", "Stampa eseguita in data 07/03/2025 alle ore 10:30:00"}) {
        EXPECT_TRUE(printed.contains(QString::fromUtf8(expected))) << expected;
    }
    // Class and seats share one line, joined by a dash with any whitespace around it.
    EXPECT_TRUE(printed.contains(QRegularExpression(QStringLiteral("Economica\\s+-\\s+Posti: 5"))));
    // Nothing was saved, nothing asked.
    EXPECT_FALSE(QFile::exists(path()));
    EXPECT_TRUE(h.messages.shown.empty());
    EXPECT_TRUE(h.dialogs.opened.isEmpty());
}

TEST_F(RateEditor, TheSearchReloadsTheChosenRateWithItsPosition)
{
    writeRates({QStringLiteral("A1"), QStringLiteral("B2")});
    // Runs when the search opens: it checks the caller key, searches the code in lower case and
    // picks the first line, so the match ignores case.
    h.dialogs.expect(QStringLiteral("registers::TfrmTrovaTariffa"), [](QDialog& d) {
        d.show();
        auto& search = static_cast<registers::TfrmTrovaTariffa&>(d);
        EXPECT_EQ(ui::ChiaveChiamante(&search), QStringLiteral("tariffario"));
        testing_support::search(search, {{QStringLiteral("txtCodice"), QStringLiteral("b2")}});
        choose(search, 0);
    });
    press("cmdTrova");
    EXPECT_EQ(h.dialogs.opened, QStringList{QStringLiteral("registers::TfrmTrovaTariffa")});
    // The chosen record comes back whole, position included; B2 was written second.
    EXPECT_EQ(text("txtCodice"), QStringLiteral("B2"));
    EXPECT_EQ(text("txtTariffa"), QStringLiteral("Giornaliera"));
    EXPECT_EQ(text("txtImporto"), QStringLiteral("45,00"));
    EXPECT_EQ(text("lblFile01"), QStringLiteral("/allegati/B2.pdf"));
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("2"));
}

TEST_F(RateEditor, ThePriceListOpensOnTheRatesListName)
{
    set("txtListino", QStringLiteral("  Estate 2025 "));
    QString prefilled;
    // Captures the list name the price-list dialog opens with; the editor passes it trimmed of the
    // blanks set above.
    h.dialogs.expect(QStringLiteral("registers::TfrmListino"),
                     [&](QDialog& d) { prefilled = textOf(&d, QStringLiteral("txtTipologia")); });
    press("cmdListino");
    EXPECT_EQ(prefilled, QStringLiteral("Estate 2025"));
}

TEST_F(RateEditor, AttachmentsGoThroughTheDialogIntoTheHiddenLabels)
{
    set("lblFile01", QStringLiteral(" /listini/estate.pdf "));
    set("lblDesc01", QStringLiteral("Listino estate"));
    // The dialog receives the hidden attachment labels trimmed; on apply, its second row is copied
    // back into lblFile02 and lblDesc02.
    h.dialogs.expect(QStringLiteral("app::TfrmAllegaCartella"), [](QDialog& d) {
        EXPECT_EQ(ui::ChiaveChiamante(&d), QStringLiteral("tariffario"));
        EXPECT_EQ(textOf(&d, QStringLiteral("txtFile01")), QStringLiteral("/listini/estate.pdf"));
        EXPECT_EQ(textOf(&d, QStringLiteral("txtDesc01")), QStringLiteral("Listino estate"));
        find<QLineEdit>(&d, QStringLiteral("txtDesc02"))->setText(QStringLiteral("Condizioni"));
        find<QLineEdit>(&d, QStringLiteral("txtFile02"))->setText(QStringLiteral("/listini/condizioni.pdf"));
        click(find(&d, QStringLiteral("btnApplica")));
    });
    press("cmdFile");
    EXPECT_EQ(text("lblFile02"), QStringLiteral("/listini/condizioni.pdf"));
    EXPECT_EQ(text("lblDesc02"), QStringLiteral("Condizioni"));
}

TEST_F(RateEditor, TheIbanCheckerGetsTheTrimmedIban)
{
    set("txtIban", QStringLiteral("  IT60X0542811101000000123456 "));
    QString shown;
    // The checker opens with the IBAN trimmed at both ends.
    h.dialogs.expect(QStringLiteral("app::TfrmIban"),
                     [&](QDialog& d) { shown = textOf(&d, QStringLiteral("txtIban")); });
    press("btnIban");
    EXPECT_EQ(shown, QStringLiteral("IT60X0542811101000000123456"));
}

TEST_F(RateEditor, TheExportWindowOpens)
{
    // An empty handler lets the window open without doing anything in it.
    h.dialogs.expect(QStringLiteral("registers::TfrmExpTariffario"), [](QDialog&) {});
    press("cmdEsporta");
    EXPECT_EQ(h.dialogs.opened, QStringList{QStringLiteral("registers::TfrmExpTariffario")});
}

TEST_F(RateEditor, HelpShowsTheRateTopic)
{
    const ShownHelp help = helpShownBy([&] { press("cmdGuida"); });
    EXPECT_EQ(help.title, QStringLiteral("Tariffario Noleggi."));
    // The help text splits on blank lines into six paragraphs.
    EXPECT_EQ(help.text.split(QStringLiteral("\r\n\r\n")).size(), 6);
    EXPECT_TRUE(help.text.contains(QStringLiteral("Corvesta 2.0")));
}

}  // namespace
