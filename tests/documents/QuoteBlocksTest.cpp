// The firm, customer, number-and-payment and vehicle blocks of the quote
// editor: their fields, buttons, pickers and the firm's settings.
#include "QuoteFixture.h"

#include "registers/customers/TrovaClienti.h"
#include "registers/fleet/TrovaFlotta.h"
#include "storage/layouts/CustomerLayout.h"
#include "storage/layouts/VehicleLayout.h"
#include "support/ListWindows.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>

using namespace testing_support;

namespace {

class QuoteBlocks : public QuoteEditorTest {};

TEST_F(QuoteBlocks, HeaderFieldsTakeTheirRecordCapacities)
{
    // Walks the quote record's fields and tests each header text box against its field's capacity.
    for (const storage::Field& f : storage::TSchedaDocumento.fields) {
        const QString name = controlName(f);
        // Row fields end in two digits, like txtQuant01, and are skipped along with everything
        // that is not a txt box.
        if (!name.startsWith(QLatin1String("txt")) || name.contains(QRegularExpression(QStringLiteral("\\d\\d$"))))
            continue;
        // Totals and the VAT rate are skipped too.
        if (name.startsWith(QLatin1String("txtTot")) || name == QStringLiteral("txtPercIva"))
            continue;
        SCOPED_TRACE(name.toStdString());
        QWidget* control = find(editor.get(), name);
        // editOf reaches the line edit inside a control, so combo boxes such as the provinces are
        // tested like plain boxes.
        QLineEdit* e = ui::editOf(control);
        ASSERT_NE(e, nullptr);
        enter(control);
        e->clear();
        // Two characters over capacity: a field of 5 gets seven 7s and must keep five.
        type(e, QString(f.capacity + 2, u'7'));
        EXPECT_EQ(e->text().size(), f.capacity);
    }
}

TEST_F(QuoteBlocks, ReturnRunsTheHeaderChainRound)
{
    // The list ends where it starts, so the last Return proves the chain wraps from txtNote back
    // to txtDitta.
    const QStringList chain = {
        "txtDitta",        "txtViaDitta",    "txtCapDitta",   "txtCittaDitta",     "txtProvDitta",   "txtIvaDitta",
        "txtCodFiscDitta", "txtLibero01",    "txtLibero02",   "txtCliente",        "txtViaCliente",  "txtCapCliente",
        "txtCittaCliente", "txtProvCliente", "txtIvaCliente", "txtCodFiscCliente", "txtRiferimenti", "txtNumFatt",
        "txtData",         "txtPagamento",   "txtBanca",      "txtIban",           "txtNote",        "txtDitta"};
    enter(find(editor.get(), chain[0]));
    for (qsizetype i = 1; i < chain.size(); ++i) {
        // Return goes to whatever holds the focus, so each step depends on the one before.
        pressKey(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(focusOn(chain[i])) << chain[i].toStdString();
    }
}

TEST_F(QuoteBlocks, VatNumbersTakeOnlyDigitsAndCodesAreUpperCasedAsTyped)
{
    for (const char* name : {"txtIvaDitta", "txtIvaCliente"}) {
        QLineEdit* e = edit(QLatin1String(name));
        enter(e);
        // "IT 012a34" keeps only its digits, 01234; Left puts the cursor before the 4 and
        // Backspace removes the 3, giving 0124.
        type(e, QStringLiteral("IT 012a34"));
        pressKey(e, Qt::Key_Left);
        pressKey(e, Qt::Key_Backspace);
        EXPECT_EQ(e->text(), QStringLiteral("0124")) << name;
    }
    const struct {
        const char* name;
        const char* typed;
        const char* shown;
    } folds[] = {
        {"txtCodFiscDitta", "rssmra80a01h501u", "RSSMRA80A01H501U"},
        {"txtCodFiscCliente", "bnc", "BNC"},
        {"txtIban", "it60 x05 ", "IT60X05"},  // a blank at the end goes at once
        {"txtProvDitta", "mi", "MI"},
        {"txtProvCliente", "to", "TO"},
    };
    for (const auto& f : folds) {
        QWidget* control = find(editor.get(), QLatin1String(f.name));
        enter(control);
        type(ui::editOf(control), QString::fromLatin1(f.typed));
        EXPECT_EQ(ui::editOf(control)->text(), QString::fromLatin1(f.shown)) << f.name;
    }
    // Leaving the customer's province upper-cases what the program put there.
    auto* province = find<QComboBox>(editor.get(), QStringLiteral("txtProvCliente"));
    // setEditText bypasses the typing filter, as a value the program writes would.
    enter(province);
    province->setEditText(QStringLiteral(" rm "));
    leave(province);
    // Leaving trims the customer's province and upper-cases it: " rm " becomes RM.
    EXPECT_EQ(province->currentText(), QStringLiteral("RM"));
    auto* firmProvince = find<QComboBox>(editor.get(), QStringLiteral("txtProvDitta"));
    enter(firmProvince);
    firmProvince->setEditText(QStringLiteral(" zz"));
    leave(firmProvince);
    // The firm's province gets no such treatment on leaving.
    EXPECT_EQ(firmProvince->currentText(), QStringLiteral(" zz"));
    // The customer's province list holds 112 entries after these edits.
    EXPECT_EQ(province->count(), 112);
}

TEST_F(QuoteBlocks, ClearingTheFirmKeepsPaymentAndVatRate)
{
    // Every firm setting gets the same value and the editor is reopened, so all of them are on
    // screen before the clear.
    for (const documents::SettingKey& k : documents::kFirmKeys)
        setSetting(documents::kFirmSection, QString::fromLatin1(k.key), QStringLiteral("valore"));
    reopen();
    press("btnCancDitta");
    int i = 0;
    for (const documents::SettingKey& k : documents::kFirmKeys)
        EXPECT_EQ(text(k.control), i++ < 9 ? QString() : QStringLiteral("valore")) << k.control;
    EXPECT_TRUE(focusOn(QStringLiteral("txtDitta")));
    EXPECT_TRUE(h.messages.shown.empty());

    // Leaving the editor writes the firm block back to the settings, so the cleared keys are
    // stored empty.
    press("cmdEsci");
    EXPECT_EQ(setting(documents::kFirmSection, QStringLiteral("Nome")), QString());
    EXPECT_EQ(setting(documents::kFirmSection, QStringLiteral("Campo Libero 2")), QString());
    EXPECT_EQ(setting(documents::kFirmSection, QStringLiteral("Pagamento")), QStringLiteral("valore"));
    EXPECT_EQ(setting(documents::kFirmSection, QStringLiteral("Aliquota Iva")), QStringLiteral("valore"));
}

TEST_F(QuoteBlocks, CheckButtonsOpenTheCheckerForTheirField)
{
    const struct {
        const char* field;
        const char* value;
        const char* button;
        const char* dialog;
        const char* edit;
        const char* prefill;
    } cases[] = {
        {"txtCodFiscDitta", " 01234567890 ", "btnCodFiscDitta", "app::TfrmPartitaIva", "txtPartitaIva", "01234567890"},
        {"txtCodFiscDitta", "RSSMRA80A01H501U", "btnCodFiscDitta", "app::TfrmCodFisc", "txtCodFisc",
         "RSSMRA80A01H501U"},
        {"txtCodFiscCliente", "", "btnCodFiscCliente", "app::TfrmCodFisc", "txtCodFisc", ""},
        {"txtCodFiscCliente", "0123456789X", "btnCodFiscCliente", "app::TfrmCodFisc", "txtCodFisc", "0123456789X"},
        {"txtIvaDitta", "01234567890", "btnIvaDitta", "app::TfrmPartitaIva", "txtPartitaIva", "01234567890"},
        {"txtIvaCliente", "  987 ", "btnIvaCliente", "app::TfrmPartitaIva", "txtPartitaIva", "987"},
    };
    // The value picks the checker: the firm's " 01234567890 " opens the VAT checker and its
    // RSSMRA80A01H501U the fiscal-code one, while the customer's fiscal-code button opens the
    // fiscal-code checker for both the empty and the 0123456789X values; the prefill is the value
    // trimmed.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " <" + c.value + ">");
        set(c.field, QString::fromLatin1(c.value));
        // A dialog that never opens leaves this text, which fails the prefill check.
        QString seen = QStringLiteral("(not opened)");
        h.dialogs.expect(QString::fromLatin1(c.dialog),
                         [&](QDialog& d) { seen = textOf(&d, QString::fromLatin1(c.edit)); });
        press(c.button);
        EXPECT_EQ(seen, QString::fromLatin1(c.prefill));
        EXPECT_EQ(text(c.field), QString::fromLatin1(c.value));  // the checkers change nothing here
    }
}

TEST_F(QuoteBlocks, TodayWritesTheDateAndKeepsTheFocus)
{
    enter(edit(QStringLiteral("txtNote")));
    press("impOggi");
    // The harness's date goes into txtData even though txtNote holds the focus.
    EXPECT_EQ(text("txtData"), QStringLiteral("07/03/2025"));
    EXPECT_TRUE(focusOn(QStringLiteral("txtNote")));
}

TEST_F(QuoteBlocks, TheCustomerPickerWritesTheCustomerAndThePaymentTerms)
{
    storage::Record customer(storage::TSchedaCliente);
    customer.setText("Cliente", QStringLiteral("ROSSI MARIO"));
    customer.setText("IndirizzoRes", QStringLiteral("Via Po 3"));
    customer.setText("CapRes", QStringLiteral("10100"));
    customer.setText("ComuneRes", QStringLiteral("Torino"));
    customer.setText("ProvRes", QStringLiteral("TO"));
    customer.setText("CodFisc", QStringLiteral("RSSMRA80A01L219X"));
    customer.setText("PartitaIva", QStringLiteral("01234567890"));
    // 120 characters of Estremi, more than the saved file keeps.
    customer.setText("Estremi", QString(120, u'e'));
    appendRecords(QStringLiteral("Clienti.wqk"), storage::TSchedaCliente, {customer});

    set("txtRiferimenti", QStringLiteral("Sig.ra Neri"));
    set("txtPagamento", QStringLiteral("Bonifico"));
    set("memTarga", QStringLiteral("AB123CD"));
    set("txtNumFatt", QStringLiteral("4"));
    set("lblPosizione", QStringLiteral("2"));
    QString key;
    // The handler records the key the picker was called with, searches for rossi and picks the
    // first row.
    h.dialogs.expect(QStringLiteral("registers::TfrmTrovaClienti"), [&key](QDialog& d) {
        auto& window = static_cast<registers::TfrmTrovaClienti&>(d);
        key = ui::ChiaveChiamante(&window);
        search(window, {{"txtCliente", "rossi"}});
        choose(window, 0);
    });
    press("impCliente");
    EXPECT_EQ(key, QStringLiteral("preventivi"));
    EXPECT_EQ(text("txtCliente"), QStringLiteral("ROSSI MARIO"));
    EXPECT_EQ(text("txtViaCliente"), QStringLiteral("Via Po 3"));
    EXPECT_EQ(text("txtCapCliente"), QStringLiteral("10100"));
    EXPECT_EQ(text("txtCittaCliente"), QStringLiteral("Torino"));
    EXPECT_EQ(text("txtProvCliente"), QStringLiteral("TO"));
    EXPECT_EQ(text("txtCodFiscCliente"), QStringLiteral("RSSMRA80A01L219X"));
    EXPECT_EQ(text("txtIvaCliente"), QStringLiteral("01234567890"));
    // The picker puts the customer's Estremi in the payment field, all 120 characters on screen.
    EXPECT_EQ(text("txtPagamento"), QString(120, u'e'));
    // Fields the picker has no data for keep what was set before it opened.
    for (const auto& [name, value] : {std::pair{"txtRiferimenti", "Sig.ra Neri"}, std::pair{"memTarga", "AB123CD"},
                                      std::pair{"txtNumFatt", "4"}, std::pair{"lblPosizione", "2"}})
        EXPECT_EQ(text(name), QString::fromLatin1(value)) << name;

    // Saved, the payment terms keep their first fifty characters.
    set("txtData", QStringLiteral("07/03/2025"));
    set("lblPosizione", QString());
    press("cmdSalva");
    // 51 bytes from offset 667 of the saved file: a byte 0x32, then fifty e; the other seventy are
    // not stored.
    EXPECT_EQ(bytes().mid(667, 51), QByteArray("\x32") + QByteArray(50, 'e'));
}

TEST_F(QuoteBlocks, TheVehiclePickerWritesTheSixVehicleLabels)
{
    storage::Record vehicle(storage::TSchedaAutomezzo);
    vehicle.setText("Veicolo", QStringLiteral("Autovettura"));
    vehicle.setText("Marca", QStringLiteral("FIAT"));
    vehicle.setText("Modello", QStringLiteral("Panda"));
    vehicle.setText("Colore", QStringLiteral("Bianco"));
    vehicle.setText("Immatricolazione", QStringLiteral("01/02/2020"));
    vehicle.setText("Alimentazione", QStringLiteral("Benzina"));
    vehicle.setText("Targa", QStringLiteral("AB123CD"));
    appendRecords(QStringLiteral("Flotta_Automezzi.wqk"), storage::TSchedaAutomezzo, {vehicle});

    set("txtCliente", QStringLiteral("Rossi"));
    QString key;
    // As with customers: the key is recorded, the search runs with no criteria and the first
    // vehicle is picked.
    h.dialogs.expect(QStringLiteral("registers::TfrmTrovaFlotta"), [&key](QDialog& d) {
        auto& window = static_cast<registers::TfrmTrovaFlotta&>(d);
        key = ui::ChiaveChiamante(&window);
        search(window);
        choose(window, 0);
    });
    press("cmdDatiComputer");
    EXPECT_EQ(key, QStringLiteral("preventivi"));
    // blockLabels lists the six labels in the order the values below are checked.
    EXPECT_EQ(editor->blockLabels(), QStringList({"memVeicolo", "memMarca", "memColore", "memImmatricolazione",
                                                  "memAlimentazione", "memTarga"}));
    // Make and model share one label, joined by a space.
    const char* expected[] = {"Autovettura", "FIAT Panda", "Bianco", "01/02/2020", "Benzina", "AB123CD"};
    int i = 0;
    for (const QString& label : editor->blockLabels()) {
        EXPECT_EQ(textOf(editor.get(), label), QString::fromLatin1(expected[i++])) << label.toStdString();
        // The labels hold the data while staying hidden inside the editor.
        EXPECT_FALSE(find<QLabel>(editor.get(), label)->isVisibleTo(editor.get()));
    }
    // The vehicle picker leaves the customer alone.
    EXPECT_EQ(text("txtCliente"), QStringLiteral("Rossi"));

    // New empties the vehicle.
    press("cmdNuovo");
    for (const QString& label : editor->blockLabels())
        EXPECT_EQ(textOf(editor.get(), label), QString()) << label.toStdString();
}

}  // namespace
