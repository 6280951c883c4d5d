/*
 * Exercises the fines editor TfrmMulte through the shared EditorTest fixture, which registers it
 * as frmMulte over the Multe.wqk archive. Helpers fill the seven fields that Save requires, append
 * fine records whose text fields carry a tag, and read back the [Multe] section of the settings
 * file. The tests cover the record's fixed byte layout, the order of the required-field checks,
 * the five texts remembered across sessions, navigation, amount normalising, upper-casing, the
 * Return ring and combo lists, hints, the dialogs each command opens, attachments, the tax-code
 * button and help.
 */
#include "registers/fines/Multe.h"
#include "storage/IniFile.h"
#include "storage/layouts/FineLayout.h"
#include "support/EditorFixture.h"
#include "support/Records.h"
#include "support/ShownHelp.h"
#include "support/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>

using namespace testing_support;
using platform::MessageKind;
using registers::TfrmMulte;

namespace {

const QString kFile = QStringLiteral("Multe.wqk");
// Information text the navigation commands give when the archive holds no record.
const QString kEmpty = QStringLiteral("L'archivio non contiene nessuna scheda.");

class FineEditor : public EditorTest<TfrmMulte> {
protected:
    // The registered window name and the archive file handed to the shared fixture.
    FineEditor() : EditorTest(QStringLiteral("frmMulte"), kFile) {}

    QCheckBox* sospeso() { return find<QCheckBox>(editor.get(), QStringLiteral("chkSospeso")); }
    // The seven fields, filled in the order Save checks them.
    void fillRequired()
    {
        set("txtDitta", QStringLiteral("Autonoleggi Rossi S.r.l."));
        set("txtNumVerb", QStringLiteral("V-1234"));
        set("txtDataVerb", QStringLiteral("03/02/2025"));
        set("txtEnteVerb", QStringLiteral("Polizia Municipale"));
        set("txtCittaVerb", QStringLiteral("Bologna"));
        set("txtCliente", QStringLiteral("Bianchi Luca"));
        set("txtInfrazione", QStringLiteral("Eccesso di velocità"));
    }
    // Fines whose text fields hold "<field> <tag>", the flag as given.
    void appendFines(std::initializer_list<std::pair<const char*, bool>> fines)
    {
        // filledRecord supplies the tagged text fields; only the pending flag is set here.
        std::vector<storage::Record> records;
        for (const auto& [tag, pending] : fines) {
            storage::Record r = filledRecord(storage::TSchedaMulta, QString::fromLatin1(tag));
            r.setFlag("Sospeso", pending);
            records.push_back(r);
        }
        appendRecords(kFile, storage::TSchedaMulta, records);
    }
    // A new IniFile on each call, so the value read is what is on disk at that moment, after
    // closing has written it.
    QString setting(const char* key) const
    {
        storage::IniFile ini(h.file(QStringLiteral("Corvesta.ini")));
        return ini.value(u"Multe", QString::fromLatin1(key));
    }
};

// A new fine is written as one record of 3428 bytes. Saving again overwrites that record instead
// of adding one, so the size stays the same and the position stays 1. Each text field sits at a
// fixed offset as a length byte followed by its text. For example, the firm at offset 0 has the
// length 0x18 for its 24 characters, and the verbal number at 353 has 0x06.
TEST_F(FineEditor, ANewFineIsAppendedAtTheFixedOffsetsAndRewrittenInPlace)
{
    EXPECT_EQ(editor->windowTitle(), QStringLiteral(" Corvesta 2.0 - Gestione ricorsi contro multe"));
    fillRequired();
    set("txtImporto", QStringLiteral("150,00"));
    set("txtMarca", QString(60, u'M'));  // set from outside past its capacity of 50
    // The description label is set directly, since no typing reaches it.
    ui::setControlText(editor.get(), QStringLiteral("lblDesc03"), QStringLiteral("Verbale scansionato"));
    sospeso()->setChecked(true);
    press("cmdSalva");
    EXPECT_EQ(h.messages.texts(), QStringList{QStringLiteral("La scheda corrente è stata inserita in archivio.")});
    EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Information);
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("1"));

    QByteArray file = bytes();
    // A single record, so the file size is the record length.
    ASSERT_EQ(file.size(), 3428);
    EXPECT_EQ(file.mid(0, 25), QByteArray("\x18"
                                          "Autonoleggi Rossi S.r.l."));
    EXPECT_EQ(file.mid(353, 7), QByteArray("\x06"
                                           "V-1234"));
    EXPECT_EQ(file.mid(579, 7), QByteArray("\x06"
                                           "150,00"));
    // Sixty characters were set but the field holds at most 50, so the length byte reads 0x32 and
    // the text is cut at 50.
    EXPECT_EQ(file.mid(1303, 51), QByteArray("\x32") + QByteArray(50, 'M'));
    // One byte per character: the accented letter takes a single byte, and 0x13 counts all 19
    // characters.
    EXPECT_EQ(file.mid(1436, 20), QByteArray("\x13"
                                             "Eccesso di velocit\xE0"));
    EXPECT_EQ(file.mid(1857, 11), QByteArray("\x0a"
                                             "07/03/2025"));  // proposed today
    // The pending flag is stored as two characters of text after its length byte. Unchecking it
    // writes "No" at the same offset.
    EXPECT_EQ(file.mid(1919, 3), QByteArray("\x02"
                                            "S\xEC"));
    EXPECT_EQ(file.mid(3177, 20), QByteArray("\x13"
                                             "Verbale scansionato"));

    sospeso()->setChecked(false);
    press("cmdSalva");
    EXPECT_EQ(h.messages.texts().last(),
              QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("1"));
    file = bytes();
    ASSERT_EQ(file.size(), 3428);
    EXPECT_EQ(file.mid(1919, 3), QByteArray("\x02No"));
}

// New keeps the firm, so the shared check of "New, then Save" does not fit here:
// each field is blanked in turn, then all of them at once.
TEST_F(FineEditor, SaveWarnsForTheFirstBlankRequiredFieldInOrder)
{
    // Each field in turn gets only blanks, which count as empty, while the others stay filled. The
    // warning names that field and focus moves to it. When all of them are empty, only the first
    // in this order is reported, and the archive file is never created.
    const std::pair<const char*, const char*> required[] = {
        {"txtDitta", "Attenzione: per salvare la scheda è necessario indicare il nome della Ditta di Corvesta."},
        {"txtNumVerb", "Attenzione: per salvare la scheda è necessario indicare il numero di verbale."},
        {"txtDataVerb", "Attenzione: per salvare la scheda è necessario indicare il numero la data del verbale."},
        {"txtEnteVerb", "Attenzione: per salvare la scheda è necessario indicare l'Ente che ha emesso il verbale."},
        {"txtCittaVerb",
         "Attenzione: per salvare la scheda è necessario indicare la città dell'Ente che ha emesso il verbale."},
        {"txtCliente", "Attenzione: per salvare la scheda è necessario indicare il nome del Cliente."},
        {"txtInfrazione", "Attenzione: per salvare la scheda è necessario indicare l'infrazione commessa dal Cliente."},
    };
    for (const auto& [field, message] : required) {
        SCOPED_TRACE(field);
        h.messages.clear();
        fillRequired();
        set(field, QStringLiteral("   "));
        press("cmdSalva");
        ASSERT_EQ(h.messages.shown.size(), 1u);
        EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Warning);
        EXPECT_EQ(h.messages.shown[0].text, QString::fromUtf8(message));
        EXPECT_EQ(editor->focusWidget(), find(editor.get(), QString::fromLatin1(field)));
    }
    for (const auto& [field, message] : required)
        set(field, QString());
    h.messages.clear();
    press("cmdSalva");
    EXPECT_EQ(h.messages.texts(), QStringList{QString::fromUtf8(required[0].second)});
    EXPECT_FALSE(QFile::exists(path()));
}

// Showing reads five remembered texts from the [Multe] section: firm, contact name, contact phone,
// place and signature. A missing key leaves its field empty, as the signature shows at the end.
// New keeps those five as the form shows them, here taken from the last record, and resets the
// rest: amount "0,00", the date set to the harness day, descriptions, position and flag cleared,
// combos empty and focus on the verbal number. Closing writes the five as shown.
TEST_F(FineEditor, ShowingReadsTheFiveRememberedTextsAndClearsTheRest)
{
    // Hidden first, so the next show reads the settings written below.
    editor->hide();
    h.writeFile(QStringLiteral("Corvesta.ini"),
                "[Multe]\r\nDitta=Autonoleggi Rossi\r\nNome Contatto=Anna Verdi\r\nTelefono Contatto=051 123456\r\n"
                "Luogo=Bologna\r\nFirma=Mario Rossi\r\n");
    appendFines({{"uno", true}});
    editor->show();
    // Loading the record replaces the texts read from the settings.
    press("cmdUltimo");
    EXPECT_EQ(text("txtDitta"), QStringLiteral("Ditta uno"));
    EXPECT_TRUE(sospeso()->isChecked());
    EXPECT_EQ(text("lblDesc02"), QStringLiteral("Desc02 uno"));

    press("cmdNuovo");
    EXPECT_EQ(text("txtDitta"), QStringLiteral("Ditta uno"));  // kept, as the four others
    EXPECT_EQ(text("txtFirma"), QStringLiteral("Firma uno"));
    EXPECT_EQ(text("txtNumVerb"), QString());
    EXPECT_EQ(text("txtImporto"), QStringLiteral("0,00"));
    EXPECT_EQ(text("txtData"), QStringLiteral("07/03/2025"));
    EXPECT_EQ(text("lblDesc02"), QString());
    EXPECT_EQ(text("lblPosizione"), QString());
    EXPECT_FALSE(sospeso()->isChecked());
    for (const char* combo : {"txtProvRes", "txtProvNasc", "txtVeicolo"})
        expectEmptyCombo(combo);
    EXPECT_EQ(editor->focusWidget(), find(editor.get(), QStringLiteral("txtNumVerb")));

    // Closing stores what the form shows as the new defaults; showing again reads them.
    press("cmdEsci");
    EXPECT_EQ(setting("Ditta"), QStringLiteral("Ditta uno"));
    EXPECT_EQ(setting("Nome Contatto"), QStringLiteral("NomeCont uno"));
    EXPECT_EQ(setting("Telefono Contatto"), QStringLiteral("TelCont uno"));
    EXPECT_EQ(setting("Luogo"), QStringLiteral("Luogo uno"));
    EXPECT_EQ(setting("Firma"), QStringLiteral("Firma uno"));
    // Closing brings the menu back.
    EXPECT_TRUE(menu.isVisible());
    h.writeFile(QStringLiteral("Corvesta.ini"), "[Multe]\r\nDitta=Autonoleggi Rossi\r\n");
    editor->show();
    EXPECT_EQ(text("txtDitta"), QStringLiteral("Autonoleggi Rossi"));
    EXPECT_EQ(text("txtFirma"), QString());
}

// With no record, each navigation command gives information, and the first one also creates the
// empty archive. With records, Back and Forward from a new form both land on record 1. Neither
// moves past the first or last record, and no message appears.
TEST_F(FineEditor, NavigationOnAnEmptyArchiveSaysSoAndBrowsingFollowsThePosition)
{
    for (const char* command : {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo"}) {
        h.messages.clear();
        press(command);
        EXPECT_EQ(h.messages.texts(), QStringList{kEmpty}) << command;
        EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Information) << command;
    }
    ASSERT_TRUE(QFile::exists(path()));  // created empty by the first command

    appendFines({{"uno", false}, {"due", false}});
    h.messages.clear();
    press("cmdIndietro");  // from a new form: record 1
    EXPECT_EQ(text("txtNumVerb"), QStringLiteral("NumVerb uno"));
    press("cmdIndietro");  // on record 1: nothing
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("1"));
    press("cmdNuovo");
    press("cmdAvanti");  // from a new form: record 1
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("1"));
    press("cmdAvanti");
    EXPECT_EQ(text("txtEsito"), QStringLiteral("Esito due"));
    press("cmdAvanti");  // on the last record: nothing
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("2"));
    EXPECT_TRUE(h.messages.shown.empty());
}

// Leaving the amount rewrites a number with a comma decimal and at least two decimals, so "7"
// becomes "7,00" and ",5" becomes "0,50". An empty field becomes "0,00", and "12,34567" is rounded
// to "12,3457". Text that is not a number stays as typed, keeps the focus and gets a warning.
TEST_F(FineEditor, LeavingTheAmountNormalisesItOrRefusesTextThatIsNoNumber)
{
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"", "0,00"}, {"7", "7,00"}, {"7,5", "7,50"}, {",5", "0,50"}, {"12,34567", "12,3457"}};
    auto* amount = find<QLineEdit>(editor.get(), QStringLiteral("txtImporto"));
    for (const auto& c : cases) {
        enter(amount);
        amount->setText(QString::fromLatin1(c.typed));  // a paste passes no key filter
        leave(amount);
        EXPECT_EQ(amount->text(), QString::fromLatin1(c.shown)) << c.typed;
    }
    EXPECT_TRUE(h.messages.shown.empty());
    enter(amount);
    amount->setText(QStringLiteral("abc"));
    leave(amount);
    EXPECT_EQ(amount->text(), QStringLiteral("abc"));
    EXPECT_TRUE(amount->hasFocus());
    EXPECT_EQ(h.messages.texts(), QStringList{QStringLiteral("Attenzione: il valore \"abc\" indicato nel campo "
                                                             "\"Importo sanzione\" non è un numero.\n\r\n\r"
                                                             "Correggere il valore oppure cancellarlo.")});
    enter(amount);
    amount->clear();
    type(amount, QStringLiteral("1a2,5"));  // only digits and the comma are typed
    // Focus is still in the field, so no normalising has happened yet.
    EXPECT_EQ(amount->text(), QStringLiteral("12,5"));
    expectReturnMovesFocus(editor.get(), QStringLiteral("txtImporto"), QStringLiteral("txtProprietario"));
}

// The tax code and the province are upper-cased as they are typed, and the tax code drops the
// blank.
TEST_F(FineEditor, TaxCodePlateAndProvincesAreUpperCasedAsTyped)
{
    QWidget* codFisc = find(editor.get(), QStringLiteral("txtCodFisc"));
    enter(codFisc);
    type(codFisc, QStringLiteral("rss "));
    EXPECT_EQ(text("txtCodFisc"), QStringLiteral("RSS"));
    QWidget* prov = find(editor.get(), QStringLiteral("txtProvNasc"));
    enter(prov);
    type(prov, QStringLiteral("bo"));
    EXPECT_EQ(text("txtProvNasc"), QStringLiteral("BO"));
}

TEST_F(FineEditor, TheFieldsFollowTheirReturnRingAndTheCombosOfferTheirLists)
{
    // Each pair is a field and the one Return moves to. The last pair closes the ring, going from
    // the signature back to the firm.
    expectReturnChain(editor.get(), {{"txtDitta", "txtNomeCont"},
                                     {"txtProvRes", "txtCapRes"},
                                     {"txtProvNasc", "txtNumContratto"},
                                     {"txtVeicolo", "txtMarca"},
                                     {"txtEsito", "txtLuogo"},
                                     {"txtFirma", "txtDitta"}});
    // Both province combos offer the same list; the vehicle combo has its own.
    expectOffers({"txtProvRes", 112, "AG", "VV"});
    expectOffers({"txtProvNasc", 112, "AG", "VV"});
    expectOffers({"txtVeicolo", 19, "Autobus", "Yacht"});
}

TEST_F(FineEditor, HintsNameEachCommand)
{
    // The first argument is the idle hint text; each pair names a command and the hint it shows.
    expectHints("Pronto per stampare una nuova scheda...",
                {
                    {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
                    {"cmdStampa", "Esporta e stampa il ricorso corrente."},
                    {"cmdImporta", "Importa i dati dall'archivio annuale dei contratti di Corvesta senza conducente."},
                    {"cmdSospeso", "Visualizza l'elenco dei ricorsi in sospeso."},
                    {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
                    {"cmdFile", "Allega file alla scheda corrente."},
                    {"btnCodFisc", "Controlla il codice fiscale."},
                    {"cmdEsci", "Esci da questa schermata di lavoro."},
                },
                "grpVerbale");
}

// Each command opens its dialog with the editor as parent. The search, print and import dialogs
// get the caller key "multe"; the pending list and export get an empty key.
TEST_F(FineEditor, EachCommandOpensItsWindowWithTheFinesKeyOrNone)
{
    const struct {
        const char* command;
        const char* dialog;
        const char* key;
    } cases[] = {
        {"cmdTrova", "registers::TfrmTrovaMulte", "multe"},
        {"cmdStampa", "registers::TfrmStampaRicorso", "multe"},
        {"cmdImporta", "registers::TfrmImpContrattiNSC", "multe"},
        {"cmdSospeso", "registers::TfrmSospeso", ""},
        {"cmdEsporta", "registers::TfrmExpMulte", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        h.dialogs.expect(QString::fromLatin1(c.dialog), [&](QDialog& d) {
            EXPECT_EQ(d.parentWidget(), editor.get());
            EXPECT_EQ(ui::ChiaveChiamante(&d), QString::fromLatin1(c.key));
        });
        press(c.command);
        ASSERT_FALSE(h.dialogs.opened.isEmpty());
        EXPECT_EQ(h.dialogs.opened.back(), QString::fromLatin1(c.dialog));
    }
    EXPECT_TRUE(h.messages.shown.empty());  // no record sheet behind the letter's command
}

// The attachment path reaches the dialog trimmed, and the description applied there comes back
// into the editor's first description label.
TEST_F(FineEditor, AttachmentsTravelThroughTheDialogWithTheFinesKey)
{
    ui::setControlText(editor.get(), QStringLiteral("lblFile01"), QStringLiteral(" /verbali/v1234.pdf "));
    h.dialogs.expect(QStringLiteral("app::TfrmAllegaCartella"), [](QDialog& d) {
        EXPECT_EQ(ui::ChiaveChiamante(&d), QStringLiteral("multe"));
        EXPECT_EQ(ui::controlText(&d, QStringLiteral("txtFile01")), QStringLiteral("/verbali/v1234.pdf"));
        d.show();
        ui::setControlText(&d, QStringLiteral("txtDesc01"), QStringLiteral("Verbale"));
        click(find(&d, QStringLiteral("btnApplica")));
    });
    press("cmdFile");
    EXPECT_EQ(text("lblDesc01"), QStringLiteral("Verbale"));
}

// The button picks its dialog from what the field holds. The 16-character code and an empty field
// open the personal-code check; the eleven digits open the VAT-number check.
TEST_F(FineEditor, TheTaxCodeButtonChecksAPersonOrAFirm)
{
    const struct {
        const char* typed;
        const char* dialog;
    } cases[] = {
        {"RSSMRA80A01H501U", "app::TfrmCodFisc"}, {"", "app::TfrmCodFisc"}, {"01234567890", "app::TfrmPartitaIva"}};
    for (const auto& c : cases) {
        set("txtCodFisc", QString::fromLatin1(c.typed));
        h.dialogs.expect(QString::fromLatin1(c.dialog), [](QDialog&) {});
        press("btnCodFisc");
        ASSERT_FALSE(h.dialogs.opened.isEmpty());
        EXPECT_EQ(h.dialogs.opened.back(), QString::fromLatin1(c.dialog)) << c.typed;
    }
}

// The help is owned by the editor, titled for fines, splits into seven paragraphs at blank CRLF
// lines, and names the application.
TEST_F(FineEditor, HelpShowsTheFinesTopicInSevenParagraphs)
{
    const ShownHelp help = helpShownBy([&] { press("cmdGuida"); });
    EXPECT_EQ(help.owner, editor.get());
    EXPECT_EQ(help.title, QStringLiteral("Gestione ricorsi contro multe."));
    EXPECT_EQ(help.text.split(QStringLiteral("\r\n\r\n")).size(), 7);
    EXPECT_TRUE(help.text.contains(QStringLiteral("Corvesta 2.0")));
}

}  // namespace
