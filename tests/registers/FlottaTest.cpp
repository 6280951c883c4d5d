/*
 * Drives the fleet vehicle editor, which the EditorTest fixture opens on a scratch
 * Flotta_Automezzi.wqk, and checks what it writes, loads and shows. Tests act on controls by
 * object name through set, type, enter, leave and press, then read back widget texts, the messages
 * the harness recorded and the raw bytes of the archive. Saved records are compared at fixed
 * offsets of a 3635-byte record, where each text field is a length byte followed by its
 * characters. writeVehicle appends hand-made records so the load path can be fed arbitrary
 * availability bytes.
 */
#include "registers/fleet/Flotta.h"
#include "storage/Record.h"
#include "storage/layouts/VehicleLayout.h"
#include "support/EditorFixture.h"
#include "support/Records.h"
#include "support/Widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>

using namespace testing_support;
using registers::TfrmFlotta;

namespace {

// Fixture for the fleet editor; each test starts from the editor that EditorTest opens on the
// archive file named in the constructor.
class FleetEditor : public EditorTest<TfrmFlotta> {
protected:
    FleetEditor() : EditorTest(QStringLiteral("frmFlotta"), QStringLiteral("Flotta_Automezzi.wqk")) {}
    QCheckBox* disponibile() { return find<QCheckBox>(editor.get(), QStringLiteral("chkDisponibile")); }
    // Fills the four fields the save checks as required, so a test can save without meeting their
    // warnings.
    void fillRequired()
    {
        set("txtVeicolo", QStringLiteral("Autovettura"));
        set("txtMarca", QStringLiteral("FIAT"));
        set("txtModello", QStringLiteral("Panda"));
        set("txtTarga", QStringLiteral("AB123CD"));
    }
    // Appends raw records; `flag` holds the bytes of the availability field.
    void writeVehicle(const QString& plate, const QByteArray& flag)
    {
        // Only type, plate and first attachment are set through the text setters; every other
        // field keeps what the Record constructor gives it.
        storage::Record r(storage::TSchedaAutomezzo);
        r.setText("Veicolo", QStringLiteral("Autovettura"));
        r.setText("Targa", plate);
        // The attachment path embeds the plate, so a test can tell which record the editor loaded
        // last, as the DD444DD check does.
        r.setText("File01", QStringLiteral("/allegati/") + plate + QStringLiteral(".pdf"));
        // The flag is copied raw at the layout's Disponibile offset, bypassing setText, so the
        // length byte and the content are exactly what the caller passes: with the three-byte
        // flags used here, one length byte and two characters.
        std::copy(flag.begin(), flag.end(), r.data() + storage::TSchedaAutomezzo["Disponibile"].offset);
        // Records are appended to the editor's own archive, so the navigation commands meet them
        // in writing order.
        appendRecords(fileName(), storage::TSchedaAutomezzo, {r});
    }
};

// Types the plate in two runs to check upper-casing at each key release, then saves once as a new
// record and once as an edit, and checks that the edit rewrites the record in place.
TEST_F(FleetEditor, SavedRecordHoldsTheUpperCasedPlateAndTheFlagAtItsOffset)
{
    EXPECT_EQ(editor->windowTitle(), QStringLiteral(" Corvesta 2.0 - Parco Automezzi"));
    set("txtVeicolo", QStringLiteral("Autovettura"));
    set("txtMarca", QStringLiteral("FIAT"));
    set("txtModello", QStringLiteral("Panda"));
    QWidget* targa = find(editor.get(), QStringLiteral("txtTarga"));
    enter(targa);
    type(targa, QStringLiteral("ab1"));
    EXPECT_EQ(text("txtTarga"), QStringLiteral("AB1"));  // after each key release
    type(targa, QStringLiteral("23cd"));
    set("txtNote", QStringLiteral("tagliando fatto"));
    disponibile()->setChecked(true);
    // The first save of a fresh form inserts, so the position label shows 1 for the only record.
    press("cmdSalva");
    EXPECT_EQ(h.messages.texts(), QStringList{QStringLiteral("La scheda corrente è stata inserita in archivio.")});
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("1"));

    const QByteArray file = bytes();
    // The size check must pass before the offset checks, which read one 3635-byte record.
    ASSERT_EQ(file.size(), 3635);
    // Offsets follow the layout: the vehicle type at 0 has 11 characters after its length byte,
    // the brand starts at 51, the upper-cased plate at 255 and the flag at 1875, and the notes
    // start at 1878 = 1875 + 3, right after the flag's three bytes.
    EXPECT_EQ(file.mid(0, 12), QByteArray("\x0b"
                                          "Autovettura"));
    EXPECT_EQ(file.mid(51, 5), QByteArray("\x04"
                                          "FIAT"));
    EXPECT_EQ(file.mid(255, 8), QByteArray("\x07"
                                           "AB123CD"));
    EXPECT_EQ(file.mid(1875, 3), QByteArray("\x02"
                                            "S\xEC"));
    EXPECT_EQ(file.mid(1878, 16), QByteArray("\x0f"
                                             "tagliando fatto"));

    // Unticking and saving again overwrites the same record, so the file keeps the size of one
    // record and only the flag bytes change.
    disponibile()->setChecked(false);
    press("cmdSalva");
    EXPECT_EQ(h.messages.texts().last(),
              QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    EXPECT_EQ(bytes().size(), 3635);
    EXPECT_EQ(bytes().mid(1875, 3), QByteArray("\x02No"));
}

TEST_F(FleetEditor, TextsLongerThanTheirFieldAreStoredCut)
{
    fillRequired();
    set("txtMarca", QString(60, u'M'));  // set by the program, past the capacity of 50
    press("cmdSalva");
    const QByteArray file = bytes();
    ASSERT_EQ(file.size(), 3635);
    // The brand field holds 50 characters: the length byte at 51 reads 50, the text fills 52 to
    // 101, and the model's length byte sits at 102 = 51 + 1 + 50, so the cut text does not spill
    // into the next field.
    EXPECT_EQ(static_cast<unsigned char>(file[51]), 50);
    EXPECT_EQ(file.mid(52, 50), QByteArray(50, 'M'));
    EXPECT_EQ(file.mid(102, 6), QByteArray("\x05Panda"));
}

// The four warnings are listed in the order the save reports them: vehicle type, brand, model,
// then plate.
TEST_F(FleetEditor, RequiredFieldsAreCheckedInOrder)
{
    // With nothing filled the vehicle type is asked for first.
    expectRequiredInOrder(
        {
            {"txtVeicolo", "Attenzione: per salvare la scheda è necessario indicare il tipo di veicolo."},
            {"txtMarca", "Attenzione: per salvare la scheda è necessario indicare la marca del veicolo."},
            {"txtModello", "Attenzione: per salvare la scheda è necessario indicare il modello del veicolo."},
            {"txtTarga", "Attenzione: per salvare la scheda è necessario indicare la targa del veicolo."},
        },
        [&] { fillRequired(); });
}

// Keys other than digits are dropped while typing, so typing 1a,5 leaves 15; text set directly
// skips that filter and is checked only when the field loses focus.
TEST_F(FleetEditor, KmPerLitreTakesDigitsOnlyAndRefusesOtherTextWhenLeft)
{
    auto* litro = find<QLineEdit>(editor.get(), QStringLiteral("txtLitro"));
    enter(litro);
    type(litro, QStringLiteral("1a,5"));
    EXPECT_EQ(litro->text(), QStringLiteral("15"));
    const struct {
        const char* before;
        const char* after;  // null: refused, the text and the focus stay
    } exits[] = {
        {"15", "15"},      {"", ""}, {" 12 ", "12"}, {"12a", nullptr},  // set or loaded text with a letter
        {"12,5", nullptr},
    };
    for (const auto& e : exits) {
        SCOPED_TRACE(e.before);
        // Messages are cleared for each case, so each check sees only the warning for its own
        // value.
        h.messages.clear();
        enter(litro);
        // setText skips the keystroke filter, so letters and commas reach the check on leaving;
        // blanks at the ends are trimmed, as " 12 " becoming 12 shows.
        litro->setText(QString::fromLatin1(e.before));
        leave(litro);
        if (e.after) {
            EXPECT_EQ(litro->text(), QString::fromLatin1(e.after));
            EXPECT_TRUE(h.messages.shown.empty());
            continue;
        }
        EXPECT_EQ(litro->text(), QString::fromLatin1(e.before));
        EXPECT_TRUE(litro->hasFocus());
        EXPECT_EQ(h.messages.texts(),
                  QStringList{QStringLiteral("Attenzione: il valore \"%1\" indicato nel campo \"Km al litro\" non è "
                                             "un numero.\n\r\n\rCorreggere il valore oppure cancellarlo.")
                                  .arg(QLatin1String(e.before))});
        // The refused text is cleared so the next case does not start from a field that still
        // holds a refused value.
        litro->clear();
    }
}

// Typing " rssmra è" gives RSSMRAè: the leading blank is trimmed at its release, the inner blank
// is trailing when its key is released and so is trimmed too, and the accented letter is not
// upper-cased.
TEST_F(FleetEditor, OwnerTaxCodeIsUpperCasedOnKeyRelease)
{
    QWidget* codFisc = find(editor.get(), QStringLiteral("txtCodFisc"));
    enter(codFisc);
    type(codFisc, QStringLiteral(" rssmra è"));
    EXPECT_EQ(text("txtCodFisc"), QStringLiteral("RSSMRAè"));  // trimmed at every key release
    // Fields of the customer editor's folding rules stay as typed here.
    QWidget* recapito = find(editor.get(), QStringLiteral("txtRecapito"));
    // The contact field is not folded: lower case and the inner blank survive.
    enter(recapito);
    type(recapito, QStringLiteral("tel 06"));
    EXPECT_EQ(text("txtRecapito"), QStringLiteral("tel 06"));
}

// Four records are stepped through forward. The box follows the two recognised flag values, while
// zero bytes or other text leave it as the previous record set it: ticked after AA111AA, unticked
// after CC333CC.
TEST_F(FleetEditor, FlagOtherThanSiOrNoLeavesTheBoxAsThePreviousRecordHadIt)
{
    writeVehicle(QStringLiteral("AA111AA"), QByteArray("\x02S\xEC", 3));
    writeVehicle(QStringLiteral("BB222BB"), QByteArray(3, '\0'));
    writeVehicle(QStringLiteral("CC333CC"), QByteArray("\x02No", 3));
    writeVehicle(QStringLiteral("DD444DD"), QByteArray("\x02XY", 3));
    const struct {
        const char* plate;
        bool ticked;
    } steps[] = {{"AA111AA", true}, {"BB222BB", true}, {"CC333CC", false}, {"DD444DD", false}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.plate);
        // From the blank form the first press loads the first record, and each later press loads
        // the next one.
        press("cmdAvanti");
        EXPECT_EQ(text("txtTarga"), QString::fromLatin1(s.plate));
        EXPECT_EQ(disponibile()->isChecked(), s.ticked);
    }
    // The attachment label shows the last record's file, so the fourth record was loaded although
    // its flag was not recognised.
    EXPECT_EQ(text("lblFile01"), QStringLiteral("/allegati/DD444DD.pdf"));
}

// Each combo is checked for its offered items and for being editable, then set to its third entry
// so that clearing has something to empty.
TEST_F(FleetEditor, ClearingEmptiesTheCombosAndUnticksTheBox)
{
    const ComboItems combos[] = {
        {"txtVeicolo", 19, "Autobus", "Yacht"},
        {"txtAlimentazione", 6, "Benzina", "Metano"},
        {"txtStato", 6, "Ottimo", "Da rottamare"},
    };
    for (const auto& c : combos) {
        QComboBox* combo = expectOffers(c);
        EXPECT_TRUE(combo->isEditable()) << c.combo;
        combo->setCurrentIndex(2);
    }
    set("txtMarca", QStringLiteral("FIAT"));
    set("lblFile02", QStringLiteral("/allegati/x.pdf"));
    disponibile()->setChecked(true);
    // cmdNuovo clears combos, plain texts, attachment labels and the box, and moves focus to the
    // vehicle type field.
    press("cmdNuovo");
    for (const auto& c : combos)
        expectEmptyCombo(c.combo);
    EXPECT_EQ(text("txtMarca"), QString());
    EXPECT_EQ(text("lblFile02"), QString());
    EXPECT_FALSE(disponibile()->isChecked());
    EXPECT_EQ(editor->focusWidget(), editor->fields().control(QStringLiteral("txtVeicolo")));
}

// Duplicating keeps the loaded vehicle in a form with no position and no attachment, but with its
// plate and flag, and puts the focus back on the first field.
TEST_F(FleetEditor, DuplicateKeepsTheVehicleAndItsFlagButNotItsAttachments)
{
    writeVehicle(QStringLiteral("AA111AA"), QByteArray("\x02S\xEC", 3));
    press("cmdPrimo");
    press("cmdDuplica");
    EXPECT_EQ(text("lblPosizione"), QString());
    EXPECT_EQ(text("lblFile01"), QString());
    EXPECT_EQ(text("txtTarga"), QStringLiteral("AA111AA"));
    EXPECT_TRUE(disponibile()->isChecked());
    EXPECT_EQ(editor->focusWidget(), editor->fields().control(QStringLiteral("txtVeicolo")));
}

// Each pair is a field and where Return moves from it; the last pair closes the ring from the
// notes back to the vehicle type. The fuel field has a highlight frame, the check box has none.
TEST_F(FleetEditor, ReturnChainSkipsTheCheckBoxAndRingsBack)
{
    expectReturnChain(editor.get(), {{"txtVeicolo", "txtMarca"},
                                     {"txtTarga", "txtImpianti"},
                                     {"txtPrezzoAcq", "txtTelepass"},
                                     {"txtStato", "txtConducente"},
                                     {"txtRecapito", "txtNote"},
                                     {"txtNote", "txtVeicolo"}});
    EXPECT_NE(editor->findChild<QFrame*>(QStringLiteral("effAlimentazione")), nullptr);
    EXPECT_EQ(editor->findChild<QFrame*>(QStringLiteral("effDisponibile")), nullptr);
}

TEST_F(FleetEditor, HintsOfTheFleetCommands)
{
    expectHints("Pronto per archiviare una nuova scheda...",
                {{"cmdDisponibili", "Visualizza il riepilogo dei veicoli attualmente disponibili."},
                 {"cmdAllega", "Allega file alla scheda corrente."},
                 {"chkDisponibile", "Spunta questa casella per annotare che il veicolo è attualmente disponibile."},
                 {"btnCodFisc", "Controlla il codice fiscale."}});
}

// Weight and use are filled with NON-STAMPATO markers, so one negative check proves that both are
// left off the sheet.
TEST_F(FleetEditor, SheetShowsTheVehiclePairsAndLeavesOutWeightAndUse)
{
    fillRequired();
    set("txtDataAcq", QStringLiteral("01/02/2020"));
    set("txtPrezzoAcq", QStringLiteral("9000,00"));
    set("txtPeso", QStringLiteral("PESO-NON-STAMPATO"));
    set("txtUso", QStringLiteral("USO-NON-STAMPATO"));
    press("cmdStampa");
    // Printing goes to the harness printer, which records exactly one job with the path of its
    // PDF.
    ASSERT_EQ(h.printer->jobs.size(), 1u);
    // The PDF reader folds runs of blanks.
    const QString sheet = pdfText(h.printer->jobs[0].pdfPath).simplified();
    for (const char* expected : {"SCHEDA AUTOMEZZO", "Marca e modello:", "FIAT Panda",
                                 "Proprietario o responsabile:", "01/02/2020 - Prezzo: 9000,00",
                                 "Stampa eseguita in data 07/03/2025 alle ore 10:30:00"})
        EXPECT_TRUE(sheet.contains(QString::fromUtf8(expected))) << expected << "\n" << sheet.toStdString();
    EXPECT_FALSE(sheet.contains(QStringLiteral("NON-STAMPATO")));
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST_F(FleetEditor, PdfGoesToAutomezzoAndIsOpenedOnYes)
{
    fillRequired();
    // The queued yes answers the editor's question after export, and only then is the file opened;
    // the opener receives the path wrapped in double quotes.
    h.messages.answers = {true};
    press("cmdPDF");
    const QString pdf = h.file(QStringLiteral("Automezzo.pdf"));
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("AB123CD")));
    EXPECT_EQ(h.opener.opened, QStringList{u'"' + pdf + u'"'});
    EXPECT_FALSE(QFile::exists(path()));  // the sheet needs no saved record
}

}  // namespace
