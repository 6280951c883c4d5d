/*
 * Tests the contract editor with driver where it differs from the one without driver. It covers
 * its title, the settings section it reads and writes, its own numbering, the extra fields it
 * stores and where they land in the record, the kilometre count and its input filters, its Return
 * chain, its windows and help, and what the customer picker leaves alone. Each test gets a fresh
 * editor on its start panel and opens a year through open. It drives controls by name through set,
 * press and text, while the harness records the messages and dialogs.
 */
#include "ContractFixture.h"
#include "app/Settings.h"
#include "contracts/ncc/ContrattiNCC.h"
#include "storage/IniFile.h"
#include "storage/layouts/ContractNccLayout.h"
#include "storage/layouts/CustomerLayout.h"
#include "support/EditorFixture.h"
#include "support/Harness.h"
#include "support/Records.h"
#include "support/ShownHelp.h"
#include "support/Widgets.h"
#include "ui/SearchWindow.h"

#include <QFile>
#include <QLineEdit>

using namespace testing_support;
using platform::MessageKind;

namespace {

// Byte size of one saved record, which the save test requires of the record it reads back before
// looking at any offset.
constexpr int kSize = 4896;

// The contract editor with driver, made fresh for each test; it starts on its
// start panel. Only what differs from the contract without driver is tested here.
class NccEditor : public ContractTest<contracts::TfrmContrattiNCC> {
protected:
    NccEditor() : ContractTest(QStringLiteral("frmContrattiNCC"), QStringLiteral("2025.ncc")) {}

    // Finds a line edit of the editor by object name, for typing, focus and filter checks.
    QLineEdit* field(const char* name) { return find<QLineEdit>(editor.get(), QString::fromLatin1(name)); }
};

// Only the Contratti NCC section fills the editor: Ditta and Sede Ritiro show, while Foro, written
// in the NSC section, stays empty. The editor is hidden and shown again after the settings are
// written.
TEST_F(NccEditor, OpensTheYearlyArchiveWithDriverAndClearsTheFourAmounts)
{
    EXPECT_EQ(editor->windowTitle(), QStringLiteral(" Corvesta 2.0 - Contratti di Corvesta con conducente"));
    writeSettings(QStringLiteral("Contratti NCC"), {{"Ditta", "Viaggi Adriatico"}, {"Sede Ritiro", "Rimini"}});
    writeSettings(QStringLiteral("Contratti NSC"), {{"Foro", "Bologna"}});
    editor->hide();
    editor->show();
    open(QStringLiteral("2024"));
    EXPECT_EQ(text("lblFile"), h.file(QStringLiteral("2024.ncc")));
    EXPECT_EQ(editor->windowTitle(), QStringLiteral(" Corvesta 2.0 - Contratti di Corvesta con conducente anno 2024"));
    EXPECT_EQ(text("txtDitta"), QStringLiteral("Viaggi Adriatico"));
    EXPECT_EQ(text("txtSedeRit"), QStringLiteral("Rimini"));
    EXPECT_EQ(text("txtForo"), QString());

    set("txtConducenteSup", QStringLiteral("Verdi Luca"));
    set("txtKmPrevisti", QStringLiteral("300"));
    set("txtAddebito", QStringLiteral("40,00"));
    // A new record sets the four amounts to 0,00 and empties the driver and distance fields, but
    // keeps the firm name read from the settings.
    press("cmdNuovo");
    for (const char* amount : {"txtImporto", "txtTotale", "txtAddebito", "txtCauzione"})
        EXPECT_EQ(text(amount), QStringLiteral("0,00")) << amount;
    EXPECT_EQ(text("txtConducenteSup"), QString());
    EXPECT_EQ(text("txtKmPrevisti"), QString());
    EXPECT_EQ(text("txtDitta"), QStringLiteral("Viaggi Adriatico"));

    set("txtSedeRic", QStringLiteral("Cesena"));
    // Leaving writes the return place under Contratti NCC and leaves Contratti NSC without it.
    press("cmdEsci");
    storage::IniFile settings(app::settingsPath());
    EXPECT_EQ(settings.value(QStringLiteral("Contratti NCC"), QStringLiteral("Sede Riconsegna")),
              QStringLiteral("Cesena"));
    EXPECT_EQ(settings.value(QStringLiteral("Contratti NSC"), QStringLiteral("Sede Riconsegna")), QString());
}

// The NSC numbering, starting at 500 without year, is ignored. The NCC one starts at 10 with the
// year shown, and with two records already in the archive the new number is 12/2025. No message is
// raised.
TEST_F(NccEditor, NewNumbersFromTheNumberingWithDriverOnly)
{
    appendRecords(fileName(), storage::TSchedaContrattoNCC,
                  {filledRecord(storage::TSchedaContrattoNCC, QStringLiteral("1")),
                   filledRecord(storage::TSchedaContrattoNCC, QStringLiteral("2"))});
    writeSettings(QStringLiteral("Numerazione Contratti NSC"), {{"Inizio", "500"}, {"Indicazione Anno Solare", "No"}});
    writeSettings(QStringLiteral("Numerazione Contratti NCC"), {{"Inizio", "10"}, {"Indicazione Anno Solare", "Sì"}});
    open();
    press("cmdNuovo");
    EXPECT_TRUE(h.messages.shown.empty());
    EXPECT_EQ(text("txtNumContratto"), QStringLiteral("12/2025"));
    EXPECT_EQ(text("txtDataInizio"), QStringLiteral("07/03/2025"));
}

// Saving the first record into a new archive reports an insertion and shows position 1.
TEST_F(NccEditor, SaveWritesTheRecordWithDriverAtItsOffsets)
{
    open();
    const std::pair<const char*, const char*> values[] = {
        {"txtDitta", "Viaggi Adriatico"},   {"txtNumContratto", "3"},
        {"txtData", "05/03/2025"},          {"txtLuogo", "Rimini"},
        {"txtCliente", "Rossi Mario"},      {"txtConducente", "Neri Paolo"},
        {"txtConducenteSup", "Verdi Luca"}, {"txtAddebito", "40,00"},
        {"txtKmPrevisti", "320"},           {"txtKmParte", "45000"},
        {"txtKmRientro", "45320"},          {"txtCauzione", "200,00"},
        {"txtNote", "andata e ritorno"},
    };
    for (const auto& [control, value] : values)
        set(control, QString::fromUtf8(value));
    press("cmdSalva");
    EXPECT_EQ(h.messages.texts(), QStringList{QStringLiteral("La scheda corrente è stata inserita in archivio.")});
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("1"));
    // Each expected entry is a count byte followed by that many characters, such as 0x0b, 11,
    // before the 11 characters of Rossi Mario. The last entry is a two-character No that none of
    // the set controls was given.
    const QByteArray record = bytes();
    ASSERT_EQ(record.size(), kSize);
    const struct {
        int offset;
        QByteArray bytes;
    } expected[] = {
        {324, QByteArray("\x0bRossi Mario")},
        {641, QByteArray("\x0aNeri Paolo")},
        {892, QByteArray("\x0aVerdi Luca")},
        {2235, QByteArray("\x05"
                          "40,00")},
        {2388, QByteArray("\x03"
                          "320")},
        {2409, QByteArray("\x05"
                          "45000")},
        {2430, QByteArray("\x05"
                          "45320")},
        {2451, QByteArray("\x06"
                          "200,00")},
        {3136, QByteArray("\x10"
                          "andata e ritorno")},
        {3387, QByteArray("\x02No")},
    };
    for (const auto& e : expected)
        EXPECT_EQ(record.mid(e.offset, e.bytes.size()), e.bytes) << e.offset;

    // Browsing brings every field back.
    press("cmdNuovo");
    press("cmdPrimo");
    EXPECT_EQ(text("txtConducenteSup"), QStringLiteral("Verdi Luca"));
    EXPECT_EQ(text("txtKmPrevisti"), QStringLiteral("320"));
    EXPECT_EQ(text("txtAddebito"), QStringLiteral("40,00"));
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("1"));
}

// Departure and planned readings are rewritten as whole numbers, an empty or blank one as 0, and
// the return reading is their sum. So 45000 + 320 gives 45320, and 999999999999998 + 1 reaches the
// 15-digit limit and is still summed. Eighteen characters ending in 45 count as 45, so the return
// is 50 while the departure keeps its zeros. The return is preset to 7 so each case shows it
// overwritten.
TEST_F(NccEditor, TheKilometreCountAddsThePlannedDistanceToTheDeparture)
{
    open();
    const struct {
        const char* departure;
        const char* planned;
        const char* departureAfter;
        const char* plannedAfter;
        const char* back;
    } cases[] = {
        {"45000", "320", "45000", "320", "45320"},
        {"", "150", "0", "150", "150"},
        {"  ", "", "0", "0", "0"},
        {"999999999999998", "1", "999999999999998", "1", "999999999999999"},
        // Leading zeros are no digits of the reading.
        {"000000000000000045", "5", "000000000000000045", "5", "50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.back);
        set("txtKmParte", QString::fromLatin1(c.departure));
        set("txtKmPrevisti", QString::fromLatin1(c.planned));
        set("txtKmRientro", QStringLiteral("7"));
        press("btnCalcolaKm");
        EXPECT_TRUE(h.messages.shown.empty());
        EXPECT_EQ(text("txtKmParte"), QString::fromLatin1(c.departureAfter));
        EXPECT_EQ(text("txtKmPrevisti"), QString::fromLatin1(c.plannedAfter));
        EXPECT_EQ(text("txtKmRientro"), QString::fromLatin1(c.back));
    }
    // A text that is no whole number, or a reading or sum of more than 15
    // digits (which could not be summed exactly), stops the count before the
    // return mileage is written.
    const QString notWhole = QStringLiteral(
        "Attenzione: per poter effettuare il calcolo dei chilometri è necessario indicare dei numeri interi.");
    const QString tooLong = QStringLiteral(
        "Attenzione: il calcolo dei chilometri ammette al massimo 15 cifre, per i "
        "km alla partenza, per quelli di percorrenza e per il loro totale.");
    // Each refused case names the control that gets the focus. A dot or comma makes a reading not
    // whole. A 16-digit departure and a 20-digit planned distance are too long. 999999999999999 +
    // 1 would give 16 digits, so the departure is refused though both parts fit.
    const struct {
        const char* departure;
        const char* planned;
        const QString& message;
        const char* focus;
    } refused[] = {
        {"45.000", "320", notWhole, "txtKmParte"},        {"45000", "3,5", notWhole, "txtKmPrevisti"},
        {"1234567890123456", "1", tooLong, "txtKmParte"}, {"1", "99999999999999999999", tooLong, "txtKmPrevisti"},
        {"999999999999999", "1", tooLong, "txtKmParte"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.departure);
        // Cleared each round so that only this case's warning is counted.
        h.messages.clear();
        set("txtKmParte", QString::fromLatin1(r.departure));
        set("txtKmPrevisti", QString::fromLatin1(r.planned));
        set("txtKmRientro", QStringLiteral("7"));
        press("btnCalcolaKm");
        ASSERT_EQ(h.messages.shown.size(), 1u);
        EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Warning);
        EXPECT_EQ(h.messages.shown[0].text, r.message);
        EXPECT_EQ(text("txtKmRientro"), QStringLiteral("7"));
        EXPECT_EQ(editor->focusWidget(), field(r.focus));
    }
}

// Kilometre fields keep digits only: 3a,2 0 becomes 320 and -45,000 becomes 45000. The charge
// keeps digits and the comma, and leaving it writes two decimals, so 40,5 becomes 40,50.
TEST_F(NccEditor, KilometresTakeDigitsOnlyAndTheDailyChargeIsAnAmount)
{
    open();
    const struct {
        const char* control;
        const char* typed;
        const char* shown;
    } cases[] = {
        {"txtKmPrevisti", "3a,2 0", "320"},
        {"txtKmParte", "-45,000", "45000"},
        {"txtKmRientro", "x1", "1"},
        {"txtAddebito", "4a0,5", "40,5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        QLineEdit* edit = field(c.control);
        enter(edit);
        edit->clear();
        type(edit, QString::fromUtf8(c.typed));
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.shown));
    }
    leave(field("txtAddebito"));
    EXPECT_EQ(text("txtAddebito"), QStringLiteral("40,50"));
}

// Return is checked along two stretches of the chain, each entered at its first control; the focus
// may land on the named control or inside it.
TEST_F(NccEditor, ReturnFollowsTheChainWithDriverAndHintsAndHelpAreItsOwn)
{
    open();
    const char* chain[] = {"txtProvNasc", "txtAssicurazioni", "txtPagamento", "txtConducente", "txtVeicolo"};
    const char* tail[] = {"txtCauzione", "txtConducenteSup", "txtAddebito", "txtForo",
                          "txtPrivacy",  "txtNote",          "txtDitta"};
    for (const auto& part : {std::vector<const char*>(std::begin(chain), std::end(chain)),
                             std::vector<const char*>(std::begin(tail), std::end(tail))}) {
        QWidget* from = find(editor.get(), QString::fromLatin1(part.front()));
        enter(from);
        for (std::size_t i = 1; i < part.size(); ++i) {
            pressKey(editor->focusWidget(), Qt::Key_Return);
            QWidget* expected = find(editor.get(), QString::fromLatin1(part[i]));
            QWidget* focus = editor->focusWidget();
            EXPECT_TRUE(focus == expected || expected->isAncestorOf(focus)) << part[i];
        }
    }
    EXPECT_EQ(hintOnEntering("btnCalcolaKm"),
              QStringLiteral("Calcola il chilometraggio al rientro del veicolo (km partenza + km percorrenza)."));
    // The search window must carry contrattincc in lblMemory, and the other two are only checked
    // to open with the editor as parent. A window that never opens leaves key at (not opened),
    // which fails the comparison.
    const struct {
        const char* command;
        const char* dialog;
        const char* key;
    } windows[] = {
        {"cmdTrova", "contracts::TfrmTrovaContrattiNCC", "contrattincc"},
        {"cmdDaSaldare", "contracts::TfrmDaSaldareNCC", nullptr},
        {"cmdEsporta", "contracts::TfrmExpContrattiNCC", nullptr},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.command);
        QString key = QStringLiteral("(not opened)");
        h.dialogs.expect(QString::fromLatin1(w.dialog), [&](QDialog& d) {
            EXPECT_EQ(d.parentWidget(), editor.get());
            key = w.key ? textOf(&d, QStringLiteral("lblMemory")) : QString();
        });
        press(w.command);
        EXPECT_EQ(key, w.key ? QString::fromLatin1(w.key) : QString());
    }
    const ShownHelp help = helpShownBy([&] { press("cmdGuida"); });
    EXPECT_EQ(help.title, QStringLiteral("Contratti di Corvesta con conducente."));
    // Nine paragraphs separated by blank lines.
    EXPECT_EQ(help.text.split(QStringLiteral("\r\n\r\n")).size(), 9);
    EXPECT_TRUE(help.text.contains(QStringLiteral("Corvesta 2.0")));
}

// The customer record names a driver, yet after the pick the driver typed earlier stays and the
// additional driver stays empty, while Estremi fills the payment field.
TEST_F(NccEditor, TheCustomerPickerLeavesDriverAndAdditionalDriver)
{
    storage::Record customer = filledRecord(storage::TSchedaCliente, QStringLiteral("c"),
                                            {{QStringLiteral("Cliente"), QStringLiteral("Bianchi Anna")},
                                             {QStringLiteral("Estremi"), QStringLiteral("Bonifico")},
                                             {QStringLiteral("Conducente"), QStringLiteral("Bianchi Luca")}});
    appendRecords(QString::fromLatin1(storage::kCustomerFileName), storage::TSchedaCliente, {customer});
    open();
    set("txtConducente", QStringLiteral("Neri Paolo"));
    h.dialogs.expect(QStringLiteral("registers::TfrmTrovaClienti"), [&](QDialog& d) {
        EXPECT_EQ(textOf(&d, QStringLiteral("lblMemory")), QStringLiteral("contrattincc"));
        auto& search = static_cast<ui::FinestraRicerca&>(d);
        click(find(&search, QStringLiteral("btnCerca")));
        search.elenco()->selectRow(0);
        search.lstRecordsDblClick();
    });
    press("impCliente");
    EXPECT_EQ(text("txtCliente"), QStringLiteral("Bianchi Anna"));
    EXPECT_EQ(text("txtPagamento"), QStringLiteral("Bonifico"));
    EXPECT_EQ(text("txtConducente"), QStringLiteral("Neri Paolo"));
    EXPECT_EQ(text("txtConducenteSup"), QString());
}

}  // namespace
