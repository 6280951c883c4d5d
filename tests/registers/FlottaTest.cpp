#include "registers/fleet/Flotta.h"
#include "storage/Record.h"
#include "storage/RecordFile.h"
#include "storage/layouts/VehicleLayout.h"
#include "support/Harness.h"
#include "support/Widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

using namespace testing_support;
using platform::MessageKind;
using registers::TfrmFlotta;

namespace {

class FleetEditor : public HarnessTest {
protected:
    void SetUp() override
    {
        editor = std::make_unique<TfrmFlotta>();
        ui::registerWindow(QStringLiteral("frmFlotta"), editor.get());
        ui::registerWindow(QStringLiteral("frmAvvio"), &menu);
        editor->show();
    }
    void TearDown() override
    {
        ui::unregisterWindow(QStringLiteral("frmFlotta"));
        ui::unregisterWindow(QStringLiteral("frmAvvio"));
    }
    QString path() const { return h.file(QStringLiteral("Flotta_Automezzi.wqk")); }
    QByteArray bytes() const { return h.readFile(QStringLiteral("Flotta_Automezzi.wqk")); }
    QString text(const char* name) { return textOf(editor.get(), QString::fromLatin1(name)); }
    void set(const char* name, const QString& value) { ui::setControlText(editor.get(), QString::fromLatin1(name), value); }
    void press(const char* command) { click(find(editor.get(), QString::fromLatin1(command))); }
    QCheckBox* disponibile() { return find<QCheckBox>(editor.get(), QStringLiteral("chkDisponibile")); }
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
        storage::Record r(storage::TSchedaAutomezzo);
        r.setText("Veicolo", QStringLiteral("Autovettura"));
        r.setText("Targa", plate);
        r.setText("File01", QStringLiteral("/allegati/") + plate + QStringLiteral(".pdf"));
        std::copy(flag.begin(), flag.end(), r.data() + storage::TSchedaAutomezzo["Disponibile"].offset);
        storage::RecordFile file;
        ASSERT_TRUE(file.ApriArchivio(path(), storage::TSchedaAutomezzo));
        ASSERT_TRUE(file.append(r));
        file.close();
    }

    std::unique_ptr<TfrmFlotta> editor;
    ui::LongLivedWindow menu;
};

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
    press("cmdSalva");
    EXPECT_EQ(h.messages.texts(), QStringList{QStringLiteral("La scheda corrente è stata inserita in archivio.")});
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("1"));

    const QByteArray file = bytes();
    ASSERT_EQ(file.size(), 3635);
    EXPECT_EQ(file.mid(0, 12), QByteArray("\x0b" "Autovettura"));
    EXPECT_EQ(file.mid(51, 5), QByteArray("\x04" "FIAT"));
    EXPECT_EQ(file.mid(255, 8), QByteArray("\x07" "AB123CD"));
    EXPECT_EQ(file.mid(1875, 3), QByteArray("\x02" "S\xEC"));
    EXPECT_EQ(file.mid(1878, 16), QByteArray("\x0f" "tagliando fatto"));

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
    EXPECT_EQ(static_cast<unsigned char>(file[51]), 50);
    EXPECT_EQ(file.mid(52, 50), QByteArray(50, 'M'));
    EXPECT_EQ(file.mid(102, 6), QByteArray("\x05Panda"));
}

TEST_F(FleetEditor, RequiredFieldsAreCheckedInOrder)
{
    const struct {
        const char* blank;
        const char* message;
    } cases[] = {
        {"txtVeicolo", "Attenzione: per salvare la scheda è necessario indicare il tipo di veicolo."},
        {"txtMarca", "Attenzione: per salvare la scheda è necessario indicare la marca del veicolo."},
        {"txtModello", "Attenzione: per salvare la scheda è necessario indicare il modello del veicolo."},
        {"txtTarga", "Attenzione: per salvare la scheda è necessario indicare la targa del veicolo."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.blank);
        h.messages.clear();
        fillRequired();
        set(c.blank, QStringLiteral("   "));
        press("cmdSalva");
        ASSERT_EQ(h.messages.shown.size(), 1u);
        EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Warning);
        EXPECT_EQ(h.messages.shown[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(editor->focusWidget(), editor->fields().control(QString::fromLatin1(c.blank)))
            << "focus on " << c.blank;
    }
    // The first check that fails wins: nothing filled names the vehicle type.
    press("cmdNuovo");
    h.messages.clear();
    press("cmdSalva");
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].text, QString::fromUtf8(cases[0].message));
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(FleetEditor, KmPerLitreTakesDigitsOnlyAndBecomesZeroWhenLeftWithOtherText)
{
    auto* litro = find<QLineEdit>(editor.get(), QStringLiteral("txtLitro"));
    enter(litro);
    type(litro, QStringLiteral("1a,5"));
    EXPECT_EQ(litro->text(), QStringLiteral("15"));
    const struct {
        const char* before;
        const char* after;
    } exits[] = {
        {"15", "15"},
        {"", ""},
        {"12a", "0"},    // pasted or set text with a letter
        {" 12", "0"},    // blanks are not digits
        {"12,5", "0"},
    };
    for (const auto& e : exits) {
        SCOPED_TRACE(e.before);
        enter(litro);
        litro->setText(QString::fromLatin1(e.before));
        leave(litro);
        EXPECT_EQ(litro->text(), QString::fromLatin1(e.after));
    }
}

TEST_F(FleetEditor, OwnerTaxCodeIsUpperCasedOnKeyRelease)
{
    QWidget* codFisc = find(editor.get(), QStringLiteral("txtCodFisc"));
    enter(codFisc);
    type(codFisc, QStringLiteral(" rssmra è"));
    EXPECT_EQ(text("txtCodFisc"), QStringLiteral("RSSMRAè"));  // trimmed at every key release
    // Fields of the customer editor's folding rules stay as typed here.
    QWidget* recapito = find(editor.get(), QStringLiteral("txtRecapito"));
    enter(recapito);
    type(recapito, QStringLiteral("tel 06"));
    EXPECT_EQ(text("txtRecapito"), QStringLiteral("tel 06"));
}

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
        press("cmdAvanti");
        EXPECT_EQ(text("txtTarga"), QString::fromLatin1(s.plate));
        EXPECT_EQ(disponibile()->isChecked(), s.ticked);
    }
    EXPECT_EQ(text("lblFile01"), QStringLiteral("/allegati/DD444DD.pdf"));
}

TEST_F(FleetEditor, ClearingEmptiesTheCombosAndUnticksTheBox)
{
    const struct {
        const char* combo;
        int count;
        const char* first;
        const char* last;
    } combos[] = {
        {"txtVeicolo", 19, "Autobus", "Yacht"},
        {"txtAlimentazione", 6, "Benzina", "Metano"},
        {"txtStato", 6, "Ottimo", "Da rottamare"},
    };
    for (const auto& c : combos) {
        SCOPED_TRACE(c.combo);
        auto* combo = find<QComboBox>(editor.get(), QString::fromLatin1(c.combo));
        ASSERT_EQ(combo->count(), c.count);
        EXPECT_EQ(combo->itemText(0), QString::fromUtf8(c.first));
        EXPECT_EQ(combo->itemText(c.count - 1), QString::fromUtf8(c.last));
        EXPECT_TRUE(combo->isEditable());
        combo->setCurrentIndex(2);
    }
    set("txtMarca", QStringLiteral("FIAT"));
    set("lblFile02", QStringLiteral("/allegati/x.pdf"));
    disponibile()->setChecked(true);
    press("cmdNuovo");
    for (const auto& c : combos) {
        auto* combo = find<QComboBox>(editor.get(), QString::fromLatin1(c.combo));
        EXPECT_EQ(combo->currentIndex(), -1) << c.combo;
        EXPECT_EQ(combo->currentText(), QString()) << c.combo;
    }
    EXPECT_EQ(text("txtMarca"), QString());
    EXPECT_EQ(text("lblFile02"), QString());
    EXPECT_FALSE(disponibile()->isChecked());
    EXPECT_EQ(editor->focusWidget(), editor->fields().control(QStringLiteral("txtVeicolo")));
}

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

TEST_F(FleetEditor, ReturnChainSkipsTheCheckBoxAndRingsBack)
{
    const struct {
        const char* from;
        const char* to;
    } steps[] = {
        {"txtVeicolo", "txtMarca"},
        {"txtTarga", "txtImpianti"},
        {"txtPrezzoAcq", "txtTelepass"},
        {"txtStato", "txtConducente"},
        {"txtRecapito", "txtNote"},
        {"txtNote", "txtVeicolo"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.from);
        QWidget* from = editor->fields().control(QString::fromLatin1(s.from));
        enter(from);
        pressKey(from, Qt::Key_Return);
        EXPECT_TRUE(editor->fields().control(QString::fromLatin1(s.to))->hasFocus());
    }
    EXPECT_NE(editor->findChild<QFrame*>(QStringLiteral("effAlimentazione")), nullptr);
    EXPECT_EQ(editor->findChild<QFrame*>(QStringLiteral("effDisponibile")), nullptr);
}

TEST_F(FleetEditor, HintsOfTheFleetCommands)
{
    auto* panInfo = find<QLabel>(editor.get(), QStringLiteral("panInfo"));
    EXPECT_EQ(panInfo->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
    const struct {
        const char* control;
        const char* hint;
    } hints[] = {
        {"cmdDisponibili", "Visualizza il riepilogo dei veicoli attualmente disponibili."},
        {"cmdAllega", "Allega file alla scheda corrente."},
        {"chkDisponibile", "Spunta questa casella per annotare che il veicolo è attualmente disponibile."},
        {"btnCodFisc", "Controlla il codice fiscale."},
    };
    QEvent enterEvent(QEvent::Enter);
    for (const auto& hint : hints) {
        QCoreApplication::sendEvent(find(editor.get(), QString::fromLatin1(hint.control)), &enterEvent);
        EXPECT_EQ(panInfo->text(), QString::fromUtf8(hint.hint)) << hint.control;
    }
    QCoreApplication::sendEvent(editor.get(), &enterEvent);
    EXPECT_EQ(panInfo->text(), QString());
}

TEST_F(FleetEditor, SheetShowsTheVehiclePairsAndLeavesOutWeightAndUse)
{
    fillRequired();
    set("txtDataAcq", QStringLiteral("01/02/2020"));
    set("txtPrezzoAcq", QStringLiteral("9000,00"));
    set("txtPeso", QStringLiteral("PESO-NON-STAMPATO"));
    set("txtUso", QStringLiteral("USO-NON-STAMPATO"));
    press("cmdStampa");
    ASSERT_EQ(h.printer->jobs.size(), 1u);
    // The PDF reader folds runs of blanks.
    const QString sheet = pdfText(h.printer->jobs[0].pdfPath).simplified();
    for (const char* expected : {"SCHEDA AUTOMEZZO", "Marca e modello:", "FIAT Panda", "Proprietario o responsabile:",
                                 "01/02/2020 - Prezzo: 9000,00", "Stampa eseguita in data 07/03/2025 alle ore 10:30:00"})
        EXPECT_TRUE(sheet.contains(QString::fromUtf8(expected))) << expected << "\n" << sheet.toStdString();
    EXPECT_FALSE(sheet.contains(QStringLiteral("NON-STAMPATO")));
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST_F(FleetEditor, PdfGoesToAutomezzoAndIsOpenedOnYes)
{
    fillRequired();
    h.messages.answers = {true};
    press("cmdPDF");
    const QString pdf = h.file(QStringLiteral("Automezzo.pdf"));
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("AB123CD")));
    EXPECT_EQ(h.opener.opened, QStringList{u'"' + pdf + u'"'});
    EXPECT_FALSE(QFile::exists(path()));  // the sheet needs no saved record
}

}  // namespace
