// What the invoice, delivery-note and credit-note editors each take from their
// kind: archive and titles, captions, numbering section, the texts of Save, the
// caller keys of their dialogs, the hint line and the command column. Everything
// else is the one document editor's, tested with the quote editor.
#include "app/Settings.h"
#include "documents/credit_notes/NDC.h"
#include "documents/delivery_notes/DDT.h"
#include "documents/invoices/Fatture.h"
#include "storage/IniFile.h"
#include "support/EditorFixture.h"
#include "support/Widgets.h"
#include "ui/Windows.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>

#include <utility>

using namespace testing_support;

namespace {

using Hint = std::pair<const char*, const char*>;

// Every numbering section. The test gives each of them a decoy start of 900, so that only the
// kind's own section can produce the expected number.
const char* const kNumberingSections[] = {
    "Numerazione Preventivi",      "Numerazione Fatture",       "Numerazione Documenti di Trasporto",
    "Numerazione Note di Credito", "Numerazione Contratti NSC", "Numerazione Contratti NCC",
};

// This warning is shared by all three kinds; the number and date warnings differ per kind.
const char* const kCustomerMissing =
    "Attenzione: per salvare la scheda è necessario indicare il nome o la ragione sociale del cliente.";

// Holds the constants for one kind, which the typed tests read through TypeParam. Invoices and
// CreditNotes share the same record layout.
struct Invoices {
    using Editor = documents::TfrmFatture;
    static constexpr const char* variable = "frmFatture";
    static constexpr const char* file = "2024.fat";
    // This is the size of one archive record in bytes. The delivery-note record is 71 bytes longer
    // (4957 against 4886), and both of its offsets are shifted by the same 71 (4692 against 4621,
    // and 4954 against 4883).
    static constexpr int recordSize = 4886;
    static constexpr int totalOffset = 4621;
    static constexpr int flagOffset = 4883;
    // Selects which branch of DialogsAreOpenedWithTheKindsKeys is compiled: the vehicle dialogs,
    // or the transport-data dialog.
    static constexpr bool vehicle = true;
    static constexpr const char* section = "Numerazione Fatture";
    // The caller key that every dialog opened by this editor must carry; the rate lookup uses
    // rateKey instead.
    static constexpr const char* key = "fatture";
    static constexpr const char* rateKey = "fat_art_07";
    static constexpr const char* title = " Corvesta 2.0 - Archivio Fatture";
    // The window title once the 2024 archive is open, as opposed to the plain title of a freshly
    // constructed editor.
    static constexpr const char* yearTitle = " Corvesta 2.0 - Archivio fatture anno 2024";
    static constexpr const char* numberCaption = "Fattura n.";
    static constexpr const char* totalCaption = "TOTALE FATTURA:";
    static constexpr const char* flagCaption = "Saldata";
    static constexpr const char* numberMissing =
        "Attenzione: per salvare la scheda è necessario indicare il numero della fattura.";
    static constexpr const char* dateMissing =
        "Attenzione: per salvare la scheda è necessario indicare la data della fattura.";
    static constexpr const char* numberingTitle = "Impostazione inizio numerazione fatture";
    // The widgets of the command column in their top-to-bottom order. The four import and summary
    // commands appear only here, not in the other kinds.
    static constexpr const char* commands[] = {
        "cmdNuovo",       "cmdSalva",   "cmdTrova",       "cmdSospese", "cmdStampa",      "cmdAnteprima",
        "cmdPDF",         "cmdEsporta", "cmdNumerazione", "cmdImporta", "cmdRiepMensile", "cmdRiepTrimestrale",
        "cmdRiepAnnuale", "cmdGuida",   "cmdEsci",
    };
    // Pairs a control with the text the hint line must show when the pointer enters that control.
    static constexpr Hint hints[] = {
        {"cmdNuovo", "Predispone la schermata per l'emissione di una nuova fattura."},
        {"cmdPrimo", "Visualizza la prima fattura in archivio."},
        {"cmdIndietro", "Visualizza la fattura precedente in archivio."},
        {"cmdAvanti", "Visualizza la fattura successiva in archivio."},
        {"cmdUltimo", "Visualizza l'ultima fattura in archivio."},
        {"cmdSalva", "Salva o aggiorna la fattura corrente."},
        {"cmdTrova", "Trova una fattura in archivio."},
        {"cmdSospese", "Visualizza il riepilogo delle fatture non saldate."},
        {"cmdEsporta", "Esporta le fatture in archivio in un file di Microsoft Excel."},
        {"cmdStampa", "Stampa la fattura corrente."},
        {"cmdAnteprima", "Visualizza l'anteprima di stampa della fattura corrente."},
        {"cmdPDF", "Esporta la fattura corrente in formato PDF."},
        {"cmdNumerazione", "Imposta il numero iniziale per la numerazione delle fatture."},
        {"chkSaldata", "Contrassegna come fattura saldata."},
        {"cmdImporta", "Importa dati da preventivo."},
        {"cmdRiepMensile", "Visualizza il riepilogo mensile delle fatture emesse."},
        {"cmdRiepTrimestrale", "Visualizza il riepilogo trimestrale delle fatture emesse."},
        {"cmdRiepAnnuale", "Visualizza il riepilogo annuale delle fatture emesse."},
        {"impCliente", "Importa i dati del Cliente e del veicolo dall'archivio anagrafico."},
    };
};

// Delivery notes have no vehicle, so they get a transport-data command and none of the vehicle
// widgets; they also have fewer commands.
struct DeliveryNotes {
    using Editor = documents::TfrmDDT;
    static constexpr const char* variable = "frmDDT";
    static constexpr const char* file = "2024.ddt";
    static constexpr int recordSize = 4957;
    static constexpr int totalOffset = 4692;
    static constexpr int flagOffset = 4954;
    static constexpr bool vehicle = false;
    static constexpr const char* section = "Numerazione Documenti di Trasporto";
    static constexpr const char* key = "ddt";
    static constexpr const char* rateKey = "ddt_art_07";
    static constexpr const char* title = " Corvesta 2.0 - Archivio Documenti di Trasporto";
    static constexpr const char* yearTitle = " Corvesta 2.0 - Archivio Documenti di Trasporto anno 2024";
    static constexpr const char* numberCaption = "DDT n.";
    static constexpr const char* totalCaption = "TOTALE DDT:";
    static constexpr const char* flagCaption = "Consegnato";
    static constexpr const char* numberMissing =
        "Attenzione: per salvare la scheda è necessario indicare il numero del Documento di Trasporto.";
    static constexpr const char* dateMissing =
        "Attenzione: per salvare la scheda è necessario indicare la data del Documento di Trasporto.";
    static constexpr const char* numberingTitle = "Impostazione inizio numerazione Documenti di Trasporto";
    static constexpr const char* commands[] = {
        "cmdNuovo", "cmdSalva",   "cmdTrova",       "cmdSospese", "cmdStampa", "cmdAnteprima",
        "cmdPDF",   "cmdEsporta", "cmdNumerazione", "cmdGuida",   "cmdEsci",
    };
    static constexpr Hint hints[] = {
        {"cmdNuovo", "Predispone la schermata per l'emissione di un nuovo Documento di Trasporto."},
        {"cmdPrimo", "Visualizza il primo Documento di Trasporto in archivio."},
        {"cmdIndietro", "Visualizza il Documento di Trasporto precedente in archivio."},
        {"cmdAvanti", "Visualizza il Documento di Trasporto successivo in archivio."},
        {"cmdUltimo", "Visualizza l'ultimo Documento di Trasporto in archivio."},
        {"cmdSalva", "Salva o aggiorna il Documento di Trasporto corrente."},
        {"cmdTrova", "Trova un Documento di Trasporto in archivio."},
        {"cmdSospese", "Visualizza il riepilogo dei DDT relativi ai carichi non ancora consegnati."},
        {"cmdEsporta", "Esporta i Documenti di Trasporto in archivio in un file di Microsoft Excel."},
        {"cmdStampa", "Stampa il Documento di Trasporto corrente."},
        {"cmdAnteprima", "Visualizza l'anteprima di stampa del Documento di Trasporto corrente."},
        {"cmdPDF", "Esporta il Documento di Trasporto corrente in formato PDF."},
        {"cmdNumerazione", "Imposta il numero iniziale per la numerazione dei Documenti di Trasporto."},
        {"chkSaldata", "Contrassegna come Documento di Trasporto consegnato."},
        {"cmdDatiTrasporto", "Apri la finestra per l'inserimento dei dati del trasporto."},
        {"impCliente", "Importa i dati del Cliente dall'archivio anagrafico."},
    };
};

// Credit notes share the invoice's record layout and vehicle support but have neither the
// invoice-only commands nor transport data.
struct CreditNotes {
    using Editor = documents::TfrmNDC;
    static constexpr const char* variable = "frmNDC";
    static constexpr const char* file = "2024.ndc";
    static constexpr int recordSize = 4886;
    static constexpr int totalOffset = 4621;
    static constexpr int flagOffset = 4883;
    static constexpr bool vehicle = true;
    static constexpr const char* section = "Numerazione Note di Credito";
    static constexpr const char* key = "ndc";
    static constexpr const char* rateKey = "ndc_art_07";
    static constexpr const char* title = " Corvesta 2.0 - Archivio Note di Credito";
    static constexpr const char* yearTitle = " Corvesta 2.0 - Archivio Note di Credito anno 2024";
    static constexpr const char* numberCaption = "Nota di Credito n.";
    static constexpr const char* totalCaption = "TOTALE NDC:";
    static constexpr const char* flagCaption = "In sospeso";
    static constexpr const char* numberMissing =
        "Attenzione: per salvare la scheda è necessario indicare il numero della Nota di Credito.";
    static constexpr const char* dateMissing =
        "Attenzione: per salvare la scheda è necessario indicare la data della Nota di Credito.";
    static constexpr const char* numberingTitle = "Impostazione inizio numerazione Note di Credito";
    static constexpr const char* commands[] = {
        "cmdNuovo", "cmdSalva",   "cmdTrova",       "cmdSospese", "cmdStampa", "cmdAnteprima",
        "cmdPDF",   "cmdEsporta", "cmdNumerazione", "cmdGuida",   "cmdEsci",
    };
    static constexpr Hint hints[] = {
        {"cmdNuovo", "Predispone la schermata per l'emissione di una nuova Nota di Credito."},
        {"cmdPrimo", "Visualizza la prima Nota di Credito in archivio."},
        {"cmdIndietro", "Visualizza la Nota di Credito precedente in archivio."},
        {"cmdAvanti", "Visualizza la Nota di Credito successiva in archivio."},
        {"cmdUltimo", "Visualizza l'ultima Nota di Credito in archivio."},
        {"cmdSalva", "Salva o aggiorna la Nota di Credito corrente."},
        {"cmdTrova", "Trova una Nota di Credito in archivio."},
        {"cmdSospese", "Visualizza il riepilogo delle Note di Credito in sospeso."},
        {"cmdEsporta", "Esporta le Note di Credito in archivio in un file di Microsoft Excel."},
        {"cmdStampa", "Stampa la Nota di Credito corrente."},
        {"cmdAnteprima", "Visualizza l'anteprima di stampa della Nota di Credito corrente."},
        {"cmdPDF", "Esporta la Nota di Credito corrente in formato PDF."},
        {"cmdNumerazione", "Imposta il numero iniziale per la numerazione delle Note di Credito."},
        {"chkSaldata", "Contrassegna come Nota di Credito in sospeso."},
        {"impCliente", "Importa i dati del Cliente e del veicolo dall'archivio anagrafico."},
    };
};

// A typed fixture: each test runs once for each kind, against that kind's editor class, form
// variable name and archive file.
template <class Kind>
class KindEditors : public EditorTest<typename Kind::Editor> {
protected:
    using Base = EditorTest<typename Kind::Editor>;
    KindEditors() : Base(QString::fromLatin1(Kind::variable), QString::fromLatin1(Kind::file)) {}
    void SetUp() override
    {
        Base::SetUp();
        // Every test starts with the 2024 archive open; a failure here stops the test before its
        // body runs.
        ASSERT_TRUE(documents::openArchiveYear(*this->editor, u"2024"));
    }
    void setSetting(const char* section, const char* key, const QString& value)
    {
        // Each call opens the settings file anew and writes one value, and the editor picks up the
        // change on its next command. The numbering test relies on this when it switches the year
        // option between two presses.
        storage::IniFile settings(app::settingsPath());
        settings.setValue(QString::fromUtf8(section), QString::fromUtf8(key), value);
        ASSERT_TRUE(settings.release());
    }
    // The flag checkbox keeps the same object name in every kind; only its caption changes.
    QCheckBox* flag() { return find<QCheckBox>(this->editor.get(), QStringLiteral("chkSaldata")); }
    // The caller key (and title) of the next dialog of `className`, opened by `command`.
    std::pair<QString, QString> keyOfDialog(const char* className, const char* command)
    {
        // This stays an empty pair if the dialog never opens, so a missing dialog fails the
        // caller's comparison.
        std::pair<QString, QString> seen;
        this->h.dialogs.expect(QString::fromLatin1(className), [&seen](QDialog& d) {
            seen = {ui::ChiaveChiamante(&d), d.windowTitle()};
        });
        this->press(command);
        return seen;
    }
};

using Kinds = ::testing::Types<Invoices, DeliveryNotes, CreditNotes>;
// Instantiates every test below once for each of Invoices, DeliveryNotes and CreditNotes.
TYPED_TEST_SUITE(KindEditors, Kinds);

TYPED_TEST(KindEditors, ArchiveTitlesAndCaptionsAreTheKinds)
{
    using Kind = TypeParam;
    // A freshly constructed editor with no archive opened shows the base title, without the year.
    typename Kind::Editor fresh;
    EXPECT_EQ(fresh.objectName(), QString::fromLatin1(Kind::variable));
    EXPECT_EQ(fresh.windowTitle(), QString::fromUtf8(Kind::title));

    // The file label shows the archive's full path as the harness resolves it.
    EXPECT_EQ(this->text("lblFile"), this->h.file(QString::fromLatin1(Kind::file)));
    EXPECT_EQ(this->text("lblAnno"), QStringLiteral("2024"));
    EXPECT_EQ(this->editor->windowTitle(), QString::fromUtf8(Kind::yearTitle));
    EXPECT_EQ(this->text("titNumFatt"), QString::fromUtf8(Kind::numberCaption));
    EXPECT_EQ(this->text("titTotFattura"), QString::fromUtf8(Kind::totalCaption));
    EXPECT_EQ(this->flag()->text(), QString::fromUtf8(Kind::flagCaption));
}

TYPED_TEST(KindEditors, NewNumbersFromTheKindsSectionAndCountsItsRecords)
{
    using Kind = TypeParam;
    // Gives every section a start of 900 without the year, then the kind's own section a start of
    // 100 with the year; getting 107 rather than 907 proves that the kind's section was read.
    for (const char* section : kNumberingSections) {
        this->setSetting(section, "Inizio", QStringLiteral("900"));
        this->setSetting(section, "Indicazione Anno Solare", QStringLiteral("No"));
    }
    this->setSetting(Kind::section, "Inizio", QStringLiteral("100"));
    this->setSetting(Kind::section, "Indicazione Anno Solare", QStringLiteral("Sì"));
    // Seven whole records of the kind's size, and the start of an eighth.
    this->h.writeFile(QString::fromLatin1(Kind::file), QByteArray(7 * Kind::recordSize + 80, '\0'));

    this->press("cmdNuovo");
    EXPECT_EQ(this->text("txtNumFatt"), QStringLiteral("107/2025"));  // today's year, not the archive's
    this->setSetting(Kind::section, "Indicazione Anno Solare", QStringLiteral("No"));
    this->press("cmdNuovo");
    // With the year option off, the same count gives the bare number.
    EXPECT_EQ(this->text("txtNumFatt"), QStringLiteral("107"));
    EXPECT_TRUE(this->h.messages.shown.empty());
}

TYPED_TEST(KindEditors, SaveWarnsInTheKindsWordsAndStoresTheFlagAtItsOffset)
{
    using Kind = TypeParam;
    // Fills in the three fields that Save requires, so that each pass below can blank just one of
    // them.
    const auto fill = [this] {
        this->set("txtCliente", QStringLiteral("Rossi Mario"));
        this->set("txtNumFatt", QStringLiteral("5"));
        this->set("txtData", QStringLiteral("05/03/2024"));
    };
    // Each required field, paired with the warning that Save shows when that field is blank.
    const std::pair<const char*, const char*> required[] = {
        {"txtCliente", kCustomerMissing}, {"txtNumFatt", Kind::numberMissing}, {"txtData", Kind::dateMissing}};
    for (const auto& [field, message] : required) {
        SCOPED_TRACE(field);
        this->h.messages.clear();
        fill();
        // Two spaces count as blank, so the check trims the field before testing it.
        this->set(field, QStringLiteral("  "));
        this->press("cmdSalva");
        ASSERT_EQ(this->h.messages.shown.size(), 1u);
        EXPECT_EQ(this->h.messages.shown[0].kind, platform::MessageKind::Warning);
        EXPECT_EQ(this->h.messages.shown[0].text, QString::fromUtf8(message));
        // After the warning, focus is moved to the blank field.
        EXPECT_EQ(this->editor->focusWidget(), find(this->editor.get(), QString::fromLatin1(field)));
    }
    // None of the refused saves created the archive file.
    EXPECT_FALSE(QFile::exists(this->path()));

    fill();
    this->set("txtQuant01", QStringLiteral("2"));
    this->set("txtPrezzo01", QStringLiteral("10,00"));
    this->flag()->setChecked(true);
    this->press("cmdSalva");
    // The first saved record is at position 1.
    EXPECT_EQ(this->text("lblPosizione"), QStringLiteral("1"));
    QByteArray record = this->bytes();
    // Saving one record writes exactly one record's worth of bytes.
    ASSERT_EQ(record.size(), Kind::recordSize);
    // The total 2 × 10,00 is stored as a length byte of 5 followed by the text "20,00", which is
    // the same for all three kinds.
    EXPECT_EQ(record.mid(Kind::totalOffset, 6), QByteArray("\x05"
                                                           "20,00"));  // nothing changes sign
    // The flag is stored as a length byte of 2 followed by the two bytes of the checked value;
    // unchecking it and saving again overwrites the same record with "No".
    EXPECT_EQ(record.mid(Kind::flagOffset, 3), QByteArray("\x02S\xec"));

    this->flag()->setChecked(false);
    this->press("cmdSalva");
    record = this->bytes();
    ASSERT_EQ(record.size(), Kind::recordSize);
    EXPECT_EQ(record.mid(Kind::flagOffset, 3), QByteArray("\x02No"));

    // Checking the box and then moving to the first record must reload the stored unchecked value,
    // which shows that the flag is read back from the record rather than kept from the screen.
    this->flag()->setChecked(true);
    this->press("cmdPrimo");
    EXPECT_FALSE(this->flag()->isChecked());
}

TYPED_TEST(KindEditors, DialogsAreOpenedWithTheKindsKeys)
{
    using Kind = TypeParam;
    const QString key = QString::fromLatin1(Kind::key);
    EXPECT_EQ(this->keyOfDialog("registers::TfrmTrovaClienti", "impCliente").first, key);
    // The numbering dialog receives both the kind's key and the kind's own window title.
    EXPECT_EQ(this->keyOfDialog("app::TfrmNumerazione", "cmdNumerazione"),
              std::make_pair(key, QString::fromUtf8(Kind::numberingTitle)));
    this->editor->pageArrowClick(2);
    // pageArrowClick(2) is called before the rate lookup is pressed; that dialog gets the kind's
    // rateKey, not the general key.
    EXPECT_EQ(this->keyOfDialog("registers::TfrmTrovaTariffa", "impMag07").first, QString::fromLatin1(Kind::rateKey));
    // Only the branch that matches the kind is compiled, so a kind without vehicles never refers
    // to the vehicle dialogs.
    if constexpr (Kind::vehicle) {
        EXPECT_EQ(this->keyOfDialog("registers::TfrmTrovaFlotta", "cmdDatiComputer").first, key);
        // The spaces around the plate show that the vehicle dialog receives it trimmed.
        this->set("memTarga", QStringLiteral(" AB123CD "));
        QString plate;
        this->h.dialogs.expect(QStringLiteral("documents::TfrmDatiVeicolo"), [&](QDialog& d) {
            EXPECT_EQ(ui::ChiaveChiamante(&d), key);
            plate = textOf(&d, QStringLiteral("txtTarga"));
        });
        this->press("cmdAntVeicolo");
        EXPECT_EQ(plate, QStringLiteral("AB123CD"));
        // Kinds with vehicles have no transport-data command at all.
        EXPECT_EQ(this->editor->template findChild<QWidget*>(QStringLiteral("cmdDatiTrasporto")), nullptr);
    } else {
        EXPECT_EQ(this->keyOfDialog("documents::TfrmDatiTrasporto", "cmdDatiTrasporto").first, key);
        // Delivery notes have none of the vehicle widgets; streaming the name identifies which
        // widget was found.
        for (const char* vehicle : {"cmdDatiComputer", "cmdAntVeicolo", "memVeicolo", "memTarga"})
            EXPECT_EQ(this->editor->template findChild<QWidget*>(QLatin1String(vehicle)), nullptr) << vehicle;
    }
}

TYPED_TEST(KindEditors, HintLineSpeaksOfTheKindsDocuments)
{
    using Kind = TypeParam;
    // Checks every listed control, and the control's name is attached to any mismatch.
    for (const auto& [control, hint] : Kind::hints)
        EXPECT_EQ(this->hintOnEntering(control), QString::fromUtf8(hint)) << control;
}

TYPED_TEST(KindEditors, TheCommandColumnHoldsTheKindsCommands)
{
    using Kind = TypeParam;
    auto* column = find(this->editor.get(), QStringLiteral("panComandi"));
    // The column must use a box layout, because its order is read from the layout's items.
    auto* layout = qobject_cast<QBoxLayout*>(column->layout());
    ASSERT_TRUE(layout);
    QStringList shown;
    // Only widget items are collected, so spacers and stretches in the layout do not count, and
    // the list matches the commands array one for one.
    for (int i = 0; i < layout->count(); ++i)
        if (QWidget* w = layout->itemAt(i)->widget())
            shown << w->objectName();
    QStringList expected;
    for (const char* command : Kind::commands)
        expected << QLatin1String(command);
    // The comparison is ordered, so a command in the wrong position fails just as a missing one
    // does.
    EXPECT_EQ(shown, expected);
}

}  // namespace
