// The quote editor's record handling: the archive of the year, showing and
// closing, New and its numbering, Save and browsing.
#include "QuoteFixture.h"

#include "ui/Messages.h"
#include "ui/RecordBinding.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>

using namespace testing_support;
using platform::MessageKind;

namespace {

// Name of the settings section that holds the start number ("Inizio") and the year switch
// ("Indicazione Anno Solare") that New reads.
const QString kNumbering = QStringLiteral("Numerazione Preventivi");
// Name of the settings section for the issuing firm, whose keys are paired with controls through
// documents::kFirmKeys.
const QString kFirm = QStringLiteral("Ditta Emittente");
// Information text expected after a Save that appends a new record.
const QString kInserted = QStringLiteral("La scheda corrente è stata inserita in archivio.");
// Information text expected after a Save that rewrites the record already shown.
const QString kSaved = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");

// The quote editor on the archive of 2025, with helpers for filling the fields Save requires and
// reading the last message.
class QuoteRecord : public QuoteEditorTest {
protected:
    // Fills the three fields that Save checks in order (customer, number, date), so that a Save
    // passes its checks and reaches the archive.
    void fillRequired()
    {
        set("txtCliente", QStringLiteral("Rossi Mario"));
        set("txtNumFatt", QStringLiteral("12/2025"));
        set("txtData", QStringLiteral("05/03/2025"));
    }
    // Calls back() on the list of shown messages, which is undefined on an empty list, so callers
    // use it only where a message must have been shown.
    ShownMessage lastMessage() const { return h.messages.shown.back(); }
};

// openArchiveYear accepts only a well-formed year, and it changes the file label, the year label
// and the title together.
TEST_F(QuoteRecord, OpeningAYearPointsTheEditorAtItsArchive)
{
    EXPECT_EQ(text("lblFile"), h.file(QStringLiteral("2025.pre")));
    EXPECT_EQ(text("lblAnno"), QStringLiteral("2025"));
    EXPECT_EQ(editor->windowTitle(), QStringLiteral(" Corvesta 2.0 - Archivio preventivi anno 2025"));

    // Too short, too long, a leading space, a letter and empty: each is refused, and the editor
    // stays on 2025.
    for (const char* year : {"202", "20245", " 2024", "20a4", ""}) {
        SCOPED_TRACE(year);
        EXPECT_FALSE(documents::openArchiveYear(*editor, QString::fromLatin1(year)));
        EXPECT_EQ(text("lblFile"), h.file(QStringLiteral("2025.pre")));
        EXPECT_EQ(text("lblAnno"), QStringLiteral("2025"));
    }
    // A valid year moves both the file label and the title to 2024.pre.
    EXPECT_TRUE(documents::openArchiveYear(*editor, u"2024"));
    EXPECT_EQ(text("lblFile"), h.file(QStringLiteral("2024.pre")));
    EXPECT_EQ(editor->windowTitle(), QStringLiteral(" Corvesta 2.0 - Archivio preventivi anno 2024"));

    // An editor never pointed at a year keeps its default title, start "1" and the year
    // placeholder "ANNO".
    documents::TfrmPreventivi fresh;
    EXPECT_EQ(fresh.windowTitle(), QStringLiteral(" Corvesta 2.0 - Archivio Preventivi"));
    EXPECT_EQ(fresh.objectName(), QStringLiteral("frmPreventivi"));
    EXPECT_EQ(textOf(&fresh, QStringLiteral("lblInizio")), QStringLiteral("1"));
    EXPECT_EQ(textOf(&fresh, QStringLiteral("lblSolare")), QStringLiteral("ANNO"));
}

// Each firm key written to the settings must appear in its control after showing, and showing
// clears the quote and its position.
TEST_F(QuoteRecord, ShowingReadsTheFirmAndStartsOnAnEmptyQuote)
{
    const std::pair<const char*, const char*> firm[] = {
        {"Nome", "Autonoleggi Bianchi s.r.l."},
        {"Indirizzo", "Via Roma 1"},
        {"CAP", "20100"},
        {"Comune", "Milano"},
        {"Provincia", "MI"},
        {"Partita IVA", "01234567890"},
        {"Codice Fiscale", "01234567890"},
        {"Campo Libero 1", "Tel. 02 123456"},
        {"Campo Libero 2", "info@bianchi.it"},
        {"Pagamento", "Bonifico 30 gg"},
        {"Banca Appoggio", "Banca di Milano"},
        {"Iban", "IT60X0542811101000000123456"},
        {"Aliquota Iva", "22"},
    };
    // Each key is written and released separately, so every write goes through a complete save of
    // the settings file.
    for (const auto& [key, value] : firm)
        setSetting(kFirm, QString::fromLatin1(key), QString::fromUtf8(value));
    set("txtCliente", QStringLiteral("da cancellare"));
    set("lblPosizione", QStringLiteral("3"));
    // Hiding and showing again is what makes the editor read the settings and start on an empty
    // quote.
    reopen();

    // The firm array is read by position, so its order must match the order of
    // documents::kFirmKeys.
    int i = 0;
    for (const documents::SettingKey& k : documents::kFirmKeys)
        EXPECT_EQ(text(k.control), QString::fromUtf8(firm[i++].second)) << k.control;
    EXPECT_EQ(text("txtCliente"), QString());
    EXPECT_EQ(text("txtNumFatt"), QString());  // no number is proposed
    EXPECT_EQ(text("lblPosizione"), QString());
    EXPECT_TRUE(focusOn(QStringLiteral("txtCliente")));
    // Showing reads only settings, so the archive file, never written by this test, is still
    // absent.
    EXPECT_FALSE(QFile::exists(path()));  // showing does not open the archive
    EXPECT_TRUE(h.messages.shown.empty());
}

// Closing writes only the firm fields typed in, trimmed, and leaves the other keys of the section
// alone.
TEST_F(QuoteRecord, ClosingWritesTheFirmFieldsTypedInTrimmedAndShowingAgainKeepsThem)
{
    // A key written before the editor is shown again, to show that closing neither drops nor
    // overwrites it.
    setSetting(kFirm, QStringLiteral("Iban"), QStringLiteral("IT60X0542811101000000123456"));
    reopen();
    const std::pair<const char*, const char*> typed[] = {
        {"txtDitta", "  Autonoleggi Bianchi  "},
        {"txtPagamento", "Rimessa diretta "},
        {"txtPercIva", "22"},
        {"txtProvDitta", "MI"},  // into the edit of the province list
    };
    // The fields are typed into key by key, not set, because only typed fields count as changed
    // and are written on closing.
    for (const auto& [field, value] : typed) {
        QWidget* control = find(editor.get(), QString::fromLatin1(field));
        enter(control);
        type(control, QString::fromLatin1(value));
    }
    set("txtCliente", QStringLiteral("Rossi Mario"));
    // Esci hides the editor and brings back the menu.
    press("cmdEsci");
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(menu.isVisible());
    // "  Autonoleggi Bianchi  " is written without its spaces on both sides, and "Rimessa diretta
    // " without its trailing one.
    EXPECT_EQ(setting(kFirm, QStringLiteral("Nome")), QStringLiteral("Autonoleggi Bianchi"));
    EXPECT_EQ(setting(kFirm, QStringLiteral("Pagamento")), QStringLiteral("Rimessa diretta"));
    EXPECT_EQ(setting(kFirm, QStringLiteral("Provincia")), QStringLiteral("MI"));
    EXPECT_EQ(setting(kFirm, QStringLiteral("Aliquota Iva")), QStringLiteral("22"));
    // The keys of fields not typed in stay as they were.
    storage::IniFile settings(app::settingsPath());
    // Five keys: the Iban written before, plus Nome, Pagamento, Provincia and Aliquota Iva from
    // the four typed fields.
    EXPECT_EQ(settings.keys(kFirm).size(), 5);
    EXPECT_EQ(settings.value(kFirm, QStringLiteral("Iban")), QStringLiteral("IT60X0542811101000000123456"));

    // Showing again reads back the trimmed values and starts a new quote, so the customer is
    // empty.
    editor->show();
    EXPECT_EQ(text("txtDitta"), QStringLiteral("Autonoleggi Bianchi"));
    EXPECT_EQ(text("txtPagamento"), QStringLiteral("Rimessa diretta"));
    EXPECT_EQ(text("txtCliente"), QString());

    // The window's own close does the same as Esci; a firm emptied by typing is written empty.
    QLineEdit* firm = edit(QStringLiteral("txtDitta"));
    // Emptying the firm name by keys counts as typing, so closing writes Nome as an empty value
    // rather than keeping the old one.
    enter(firm);
    firm->selectAll();
    pressKey(firm, Qt::Key_Delete);
    // The window's own close takes the same path as Esci, hiding the editor and writing the firm.
    editor->close();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(setting(kFirm, QStringLiteral("Nome")), QString());
    EXPECT_EQ(setting(kFirm, QStringLiteral("Pagamento")), QStringLiteral("Rimessa diretta"));
    EXPECT_TRUE(h.messages.shown.empty());
}

// A directory where the settings file should be makes the write on closing fail.
TEST_F(QuoteRecord, ClosingReportsASettingsFileThatCannotBeWritten)
{
    ASSERT_TRUE(QDir(h.folder()).mkdir(QStringLiteral("Corvesta.ini")));
    QLineEdit* firm = edit(QStringLiteral("txtDitta"));
    enter(firm);
    type(firm, QStringLiteral("Autonoleggi Bianchi"));
    press("cmdEsci");
    // The failure is one warning with the settings message, and the editor is hidden all the same.
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Warning);
    EXPECT_EQ(h.messages.shown[0].text, app::kSettingsInaccessible);
    EXPECT_FALSE(editor->isVisible());
}

// New proposes start plus the number of stored quotes, with "/2025" added only when the year
// switch is exactly "Sì"; for example, start 100 with 7 stored gives 107/2025.
TEST_F(QuoteRecord, NewProposesStartPlusCountAndTheYearWhenAsked)
{
    const struct {
        const char* start;  // nullptr: no key
        const char* year;   // nullptr: no key
        int stored;
        const char* proposed;
    } cases[] = {
        {"1", "Sì", 12, "13/2025"},   {"1", "No", 12, "13"},
        {nullptr, nullptr, 12, "13"},  // an empty start counts as 1
        {"", "Sì", 0, "1/2025"},      {"100", "No", 0, "100"},
        {"100", "Sì", 7, "107/2025"}, {"1", "si", 2, "3"},  // only "Sì" appends the year
        {"1", "SI", 2, "3"},          {"1", "SÌ", 2, "3"},
    };
    // Each case begins with no archive and no settings, so counts and keys from the previous case
    // do not leak into it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.proposed);
        QFile::remove(path());
        QFile::remove(app::settingsPath());
        // A null start leaves the key out, and the proposal still counts from 1: 1 + 12 = 13.
        if (c.start)
            setSetting(kNumbering, QStringLiteral("Inizio"), QString::fromUtf8(c.start));
        // Any year value but "Sì" gives a bare number, and lblSolare shows the stored value as it
        // is, or nothing when the key is missing.
        if (c.year)
            setSetting(kNumbering, QStringLiteral("Indicazione Anno Solare"), QString::fromUtf8(c.year));
        writeQuotes(c.stored);
        press("cmdNuovo");
        EXPECT_EQ(text("txtNumFatt"), QString::fromUtf8(c.proposed));
        // The date proposed is the day of the harness clock.
        EXPECT_EQ(text("txtData"), QStringLiteral("07/03/2025"));
        EXPECT_EQ(text("lblSolare"), c.year ? QString::fromUtf8(c.year) : QString());
        EXPECT_EQ(text("lblPosizione"), QString());
        EXPECT_TRUE(focusOn(QStringLiteral("txtCliente")));
    }
    EXPECT_TRUE(h.messages.shown.empty());
}

// The year added to the number and the date both come from the clock, not from the archive's year.
TEST_F(QuoteRecord, NewUsesTodaysYearAndCreatesAMissingArchive)
{
    setSetting(kNumbering, QStringLiteral("Indicazione Anno Solare"), QStringLiteral("Sì"));
    // With the clock in 2026 and no archive, the count is 0, so start 1 gives "1/2026" in the
    // archive of 2025.
    h.clock.current = QDateTime(QDate(2026, 1, 5), QTime(9, 0));
    press("cmdNuovo");
    EXPECT_EQ(text("txtNumFatt"), QStringLiteral("1/2026"));  // the 2025 archive, numbered in 2026
    EXPECT_EQ(text("txtData"), QStringLiteral("05/01/2026"));
    // New creates the missing archive as an empty file.
    EXPECT_TRUE(QFile::exists(path()));
    EXPECT_EQ(QFile(path()).size(), 0);
}

// New clears every quote field and flag but keeps the firm fields, and sends the editor back to
// its first page.
TEST_F(QuoteRecord, NewClearsTheQuoteButKeepsFirmPaymentAndVatRate)
{
    for (const storage::Field& f : storage::TSchedaDocumento.fields) {
        if (f.kind == storage::FieldKind::Flag)
            check(controlName(f))->setChecked(true);
        else
            set(controlName(f).toLatin1().constData(), QStringLiteral("x"));
    }
    auto* province = find<QComboBox>(editor.get(), QStringLiteral("txtProvDitta"));
    province->setCurrentIndex(province->findText(QStringLiteral("MI")));
    // Moving to page 4 first shows that New returns to page 1.
    editor->pageArrowClick(4);
    set("lblPosizione", QStringLiteral("2"));

    press("cmdNuovo");
    QStringList kept;
    for (const documents::SettingKey& k : documents::kFirmKeys)
        kept << QLatin1String(k.control);
    // Every field of the schema is checked: flags cleared, firm controls kept, the province list
    // kept by its text, and the rest emptied.
    for (const storage::Field& f : storage::TSchedaDocumento.fields) {
        const QString name = controlName(f);
        if (f.kind == storage::FieldKind::Flag) {
            EXPECT_FALSE(check(name)->isChecked()) << name.toStdString();
        } else if (name == QStringLiteral("txtProvDitta")) {
            EXPECT_EQ(textOf(editor.get(), name), QStringLiteral("MI"));
        } else if (kept.contains(name)) {
            EXPECT_EQ(textOf(editor.get(), name), QStringLiteral("x")) << name.toStdString();
        } else if (name != QStringLiteral("txtNumFatt") && name != QStringLiteral("txtData")) {
            EXPECT_EQ(textOf(editor.get(), name), QString()) << name.toStdString();
        }
    }
    // The province item is deselected while its edit text stays "MI".
    EXPECT_EQ(province->currentIndex(), -1);  // no item chosen, the text stays
    EXPECT_EQ(find<QComboBox>(editor.get(), QStringLiteral("txtProvCliente"))->currentIndex(), -1);
    EXPECT_EQ(editor->visiblePage(), 1);
    // No year key and an empty archive: 1 + 0 gives "1".
    EXPECT_EQ(text("txtNumFatt"), QStringLiteral("1"));
    EXPECT_EQ(text("lblPosizione"), QString());
}

// Both ways New can fail show the archive error, but they differ in whether the form was cleared
// first.
TEST_F(QuoteRecord, NewFailuresAreArchiveErrors)
{
    // A start that is not a whole number: the form is already cleared, and stays without a number.
    setSetting(kNumbering, QStringLiteral("Inizio"), QStringLiteral("dieci"));
    set("txtCliente", QStringLiteral("Rossi"));
    // The start "dieci" is not a number, so no number is proposed, yet the customer has already
    // been cleared, so clearing comes before reading the start.
    press("cmdNuovo");
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(lastMessage().kind, MessageKind::Error);
    EXPECT_EQ(lastMessage().text, ui::kArchivioInaccessibile);
    EXPECT_EQ(text("txtCliente"), QString());
    EXPECT_EQ(text("txtNumFatt"), QString());
    // lblInizio shows the raw setting even when it cannot be read as a number.
    EXPECT_EQ(text("lblInizio"), QStringLiteral("dieci"));

    // An archive that cannot be opened: nothing is cleared.
    setSetting(kNumbering, QStringLiteral("Inizio"), QStringLiteral("1"));
    // The first New left the archive file in place; it is replaced by a directory of the same
    // name, so opening it fails.
    ASSERT_TRUE(QFile::remove(path()));
    ASSERT_TRUE(QDir(h.folder()).mkdir(fileName()));
    set("txtCliente", QStringLiteral("Rossi"));
    press("cmdNuovo");
    ASSERT_EQ(h.messages.shown.size(), 2u);
    EXPECT_EQ(lastMessage().kind, MessageKind::Error);
    EXPECT_EQ(lastMessage().text, ui::kArchivioInaccessibile);
    // Here the customer stays, so the archive is opened before the form is cleared.
    EXPECT_EQ(text("txtCliente"), QStringLiteral("Rossi"));
}

// Save first computes the totals, then checks customer, number and date in that order, and stops
// at the first failure with one warning and the focus on that field.
TEST_F(QuoteRecord, SaveComputesFirstThenChecksInOrder)
{
    const struct {
        const char* customer;
        const char* number;
        const char* date;
        const char* message;
        const char* focus;
    } cases[] = {
        {"  ", "", "",
         "Attenzione: per salvare la scheda è necessario indicare il nome o la ragione sociale del cliente.",
         "txtCliente"},
        {"Rossi", " ", "05/03/2025",
         "Attenzione: per salvare la scheda è necessario indicare il numero del preventivo.", "txtNumFatt"},
        {"Rossi", "1", "", "Attenzione: per salvare la scheda è necessario indicare la data del preventivo.",
         "txtData"},
        {"Rossi", "1", "31/02/2024",
         "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è necessario indicare una data "
         "valida nel formato gg/mm/anno.",
         "txtData"},
        {"Rossi", "1", "05-03-2025",
         "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è necessario indicare una data "
         "valida nel formato gg/mm/anno.",
         "txtData"},
    };
    // Each case sets a row with no quantity, price 10 and VAT 22, so the computed total is 1 × 10
    // plus 22% = 12,20.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.focus);
        // Messages are cleared each time, so the count of one shows that the checks stop at the
        // first failure.
        h.messages.clear();
        set("txtCliente", QString::fromUtf8(c.customer));
        set("txtNumFatt", QString::fromUtf8(c.number));
        set("txtData", QString::fromUtf8(c.date));
        set("txtQuant01", QString());
        set("txtPrezzo01", QStringLiteral("10"));
        set("txtPercIva", QStringLiteral("22"));
        // A customer or number made of spaces counts as missing; "31/02/2024" is no real date, and
        // "05-03-2025" has the wrong separators.
        press("cmdSalva");
        ASSERT_EQ(h.messages.shown.size(), 1u);
        EXPECT_EQ(lastMessage().kind, MessageKind::Warning);
        EXPECT_EQ(lastMessage().text, QString::fromUtf8(c.message));
        EXPECT_TRUE(focusOn(QString::fromLatin1(c.focus)));
        // The totals were computed all the same.
        EXPECT_EQ(text("txtQuant01"), QStringLiteral("1"));
        EXPECT_EQ(text("txtTotFattura"), QStringLiteral("12,20"));
    }
    // No case passes its checks, so the archive file is never created.
    EXPECT_FALSE(QFile::exists(path()));
}

// A first Save appends after the stored records; a second Save rewrites the same slot in place.
TEST_F(QuoteRecord, SaveAppendsThenRewritesTheSameRecord)
{
    // Four stored quotes put the new one at position 5, written at offset 4 × kSize.
    writeQuotes(4);
    fillRequired();
    set("txtData", QStringLiteral(" 5/3/25 "));
    press("cmdSalva");
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("5"));
    EXPECT_EQ(lastMessage().kind, MessageKind::Information);
    EXPECT_EQ(lastMessage().text, kInserted);
    EXPECT_EQ(text("txtData"), QStringLiteral("05/03/2025"));  // kept in its canonical form
    // The new record is written at the end of the file, so it grows by exactly one record size.
    ASSERT_EQ(bytes().size(), 5 * kSize);
    // At 31 bytes into the fifth record, the date's length byte of 10 is followed by its ten
    // characters.
    EXPECT_EQ(bytes().mid(4 * kSize + 31, 11), QByteArray("\x0a"
                                                          "05/03/2025"));

    set("txtNote", QStringLiteral("seconda versione"));
    // A Save with a position already shown rewrites that record: the size stays 5 × kSize.
    press("cmdSalva");
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("5"));
    EXPECT_EQ(lastMessage().text, kSaved);
    ASSERT_EQ(bytes().size(), 5 * kSize);
    // At 4632 bytes in, the note is stored as its length byte of 16 followed by its text.
    EXPECT_EQ(bytes().mid(4 * kSize + 4632, 17), QByteArray("\x10seconda versione"));
    EXPECT_EQ(text("txtNote"), QStringLiteral("seconda versione"));  // the form keeps its content
}

// Checks the bytes of single fields in a saved record: each text is a length byte followed by its
// characters.
TEST_F(QuoteRecord, SavedRecordHasTheLayoutBytes)
{
    // The number is set with spaces around it and stored trimmed, as length 7 and "13/2025".
    fillRequired();
    set("txtNumFatt", QStringLiteral("  13/2025  "));
    set("memMarca", QStringLiteral("FIAT Panda"));
    set("memTarga", QStringLiteral("AB123CD"));
    set("txtPagamento", QString(120, u'p'));  // as the customer picker may write it
    set("txtQuant07", QStringLiteral("3"));
    set("txtCodice07", QStringLiteral("GIO-UT"));
    set("txtDesc07", QStringLiteral("Noleggio giornaliero utilitaria"));
    set("txtPrezzo07", QStringLiteral("19,99"));
    set("txtPercSconto07", QStringLiteral("15"));
    check(QStringLiteral("chkEs07"))->setChecked(true);
    set("txtDesc30", QStringLiteral("Città: Forlì"));
    set("txtPercIva", QStringLiteral("22"));
    check(QStringLiteral("chkSaldata"))->setChecked(true);
    // Save computes row 7 before writing: 3 × 19,99 = 59,97, less 15% = 50,9745, stored with four
    // decimals.
    press("cmdSalva");

    // The archive was empty, so the only record starts at offset 0.
    const QByteArray r = bytes();
    ASSERT_EQ(r.size(), kSize);
    EXPECT_EQ(r.mid(0, 8), QByteArray("\x07"
                                      "13/2025"));
    EXPECT_EQ(r.mid(385, 12), QByteArray("\x0bRossi Mario"));
    // The 120-character payment is cut to 50, the length byte being 0x32, or 50.
    EXPECT_EQ(r.mid(667, 51), QByteArray("\x32") + QByteArray(50, 'p'));
    EXPECT_EQ(r.mid(871, 11), QByteArray("\x0a"
                                         "FIAT Panda"));
    EXPECT_EQ(r.mid(1055, 8), QByteArray("\x07"
                                         "AB123CD"));
    EXPECT_EQ(r.mid(1128, 2), QByteArray("\x01"
                                         "3"));
    EXPECT_EQ(r.mid(1422, 7), QByteArray("\x06GIO-UT"));
    EXPECT_EQ(r.mid(2262, 32), QByteArray("\x1fNoleggio giornaliero utilitaria"));
    EXPECT_EQ(r.mid(3672, 6), QByteArray("\x05"
                                         "19,99"));
    EXPECT_EQ(r.mid(3978, 3), QByteArray("\x02"
                                         "15"));
    EXPECT_EQ(r.mid(4212, 8), QByteArray("\x07"
                                         "50,9745"));
    // The row flags take three bytes each from 4476 on, so row 7's exempt flag sits at 4476 + 6 ×
    // 3 = 4494.
    EXPECT_EQ(r.mid(4494, 3), QByteArray("\x02S\xec"));  // exempt
    EXPECT_EQ(r.mid(4476, 3), QByteArray("\x02No"));     // row 1
    // Each accented letter of row 30's description is stored as a single byte.
    EXPECT_EQ(r.mid(3550, 13), QByteArray("\x0c"
                                          "Citt\xe0: Forl\xec"));
    EXPECT_EQ(r.mid(4563, 3), QByteArray("\x02No"));  // row 30
    // Only row 7 has an amount and it is exempt, so the taxable amount is 0,00 and the exempt
    // total 50,97.
    EXPECT_EQ(r.mid(4566, 5), QByteArray("\x04"
                                         "0,00"));  // taxable
    EXPECT_EQ(r.mid(4577, 3), QByteArray("\x02"
                                         "22"));
    EXPECT_EQ(r.mid(4610, 6), QByteArray("\x05"
                                         "50,97"));  // exempt total
    EXPECT_EQ(r.mid(4621, 6), QByteArray("\x05"
                                         "50,97"));
    // The flag at the record's last three bytes, set from chkSaldata, is stored as "Sì".
    EXPECT_EQ(r.mid(4883, 3), QByteArray("\x02S\xec"));  // pending

    // Read back, the payment terms show their first fifty characters.
    press("cmdNuovo");
    // New then First reads the record back from offset 0.
    press("cmdPrimo");
    EXPECT_EQ(text("txtPagamento"), QString(50, u'p'));
    EXPECT_EQ(text("txtNumFatt"), QStringLiteral("13/2025"));
}

// With every text control empty and no box checked, fillRecord writes a zero length for every text
// and "No" for every flag.
TEST_F(QuoteRecord, ARecordOfAnEmptyWindowHasEmptyTextsAndNoFlags)
{
    // A blank record of the document schema, filled from the form below.
    storage::Record record(storage::TSchedaDocumento);
    // The settings are removed between hiding and showing, so no firm value comes back into the
    // controls.
    editor->hide();
    QFile::remove(app::settingsPath());
    editor->show();  // no firm data: every control is empty
    for (const storage::Field& f : storage::TSchedaDocumento.fields)
        if (f.kind != storage::FieldKind::Flag)
            set(controlName(f).toLatin1().constData(), QString());
    // The record is filled straight from the editor's controls, without Save and its computing.
    ui::fillRecord(editor.get(), record);
    int texts = 0, flags = 0;
    for (const storage::Field& f : storage::TSchedaDocumento.fields) {
        if (f.kind == storage::FieldKind::Flag) {
            EXPECT_EQ(record.bytes().mid(f.offset, 3), QByteArray("\x02No")) << fieldName(f).toStdString();
            ++flags;
        } else {
            EXPECT_EQ(record.bytes()[f.offset], '\0') << fieldName(f).toStdString();
            ++texts;
        }
    }
    // The counts show that the loop covered the schema: 215 text fields and 31 flags.
    EXPECT_EQ(texts, 215);
    EXPECT_EQ(flags, 31);
}

// Browsing keeps its position within 1 and the number of records, and New clears the position.
TEST_F(QuoteRecord, BrowsingFollowsThePositionRules)
{
    // Three stored quotes, whose customer fields read "Cliente q1" to "Cliente q3".
    writeQuotes(3);
    const struct {
        const char* command;
        const char* position;
    } steps[] = {
        {"cmdAvanti", "1"},                        // from a new quote Next shows record 1
        {"cmdIndietro", "1"},                      // Previous on record 1 does nothing
        {"cmdUltimo", "3"},   {"cmdAvanti", "3"},  // Next on the last does nothing
        {"cmdIndietro", "2"}, {"cmdPrimo", "1"},
        {"cmdNuovo", ""},     {"cmdIndietro", "1"},  // from a new quote Previous shows record 1
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.command);
        press(s.command);
        EXPECT_EQ(text("lblPosizione"), QString::fromLatin1(s.position));
        // An empty expected position means a new quote, with no stored record to compare.
        if (*s.position) {
            EXPECT_EQ(text("txtCliente"), QStringLiteral("Cliente q") + QString::fromLatin1(s.position));
        }
    }
    EXPECT_TRUE(h.messages.shown.empty());

    // With one stored record, Last after New lands on position 1.
    QFile::remove(path());
    writeQuotes(1);
    press("cmdNuovo");
    press("cmdUltimo");
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("1"));
}

// Every browse command on an empty archive shows the empty notice; Next alone clears the position,
// the others keep it.
TEST_F(QuoteRecord, BrowsingAnEmptyArchiveShowsTheNotice)
{
    for (const char* command : {"cmdPrimo", "cmdUltimo", "cmdIndietro", "cmdAvanti"}) {
        SCOPED_TRACE(command);
        h.messages.clear();
        set("lblPosizione", QStringLiteral("4"));
        press(command);
        ASSERT_EQ(h.messages.shown.size(), 1u);
        EXPECT_EQ(lastMessage().kind, MessageKind::Information);
        EXPECT_EQ(lastMessage().text, ui::kArchivioVuoto);
        const bool next = QLatin1String(command) == QLatin1String("cmdAvanti");
        EXPECT_EQ(text("lblPosizione"), next ? QString() : QStringLiteral("4"));
    }
    // Browsing creates the archive if it is missing.
    EXPECT_TRUE(QFile::exists(path()));

    // Previous at record 1 does nothing, whether or not the archive is empty.
    h.messages.clear();
    set("lblPosizione", QStringLiteral("1"));
    // Previous at record 1 returns without opening the archive, so no notice is shown.
    press("cmdIndietro");
    EXPECT_TRUE(h.messages.shown.empty());
}

// Showing a stored quote puts each stored text and flag into its control as it is, without
// computing the totals again.
TEST_F(QuoteRecord, ShowingAStoredQuoteSetsEveryFieldAndComputesNothing)
{
    // Amount and total hold values that do not match 2 × 10,00, to show they are not recomputed.
    storage::Record stored =
        quote(QStringLiteral("q1"),
              {{"Quant01", "2"}, {"Prezzo01", "10,00"}, {"Importo01", "999,99"}, {"TotFattura", "1,00"}});
    stored.setFlag("Es05", true);
    stored.setFlag("Saldata", true);
    writeQuotes({stored, quote(QStringLiteral("q2"))});
    // Page 3 is shown before browsing, to show that browsing keeps the page.
    editor->pageArrowClick(3);
    press("cmdPrimo");
    for (const storage::Field& f : storage::TSchedaDocumento.fields) {
        const QString name = controlName(f);
        if (f.kind == storage::FieldKind::Flag) {
            EXPECT_EQ(check(name)->isChecked(),
                      name == QStringLiteral("chkEs05") || name == QStringLiteral("chkSaldata"))
                << name.toStdString();
        } else {
            EXPECT_EQ(textOf(editor.get(), name), stored.text(fieldName(f))) << name.toStdString();
        }
    }
    EXPECT_EQ(text("txtImporto01"), QStringLiteral("999,99"));  // as stored, not 20,00
    EXPECT_EQ(editor->visiblePage(), 3);                        // browsing keeps the page

    // A flag that is neither "Sì" nor "No" leaves its box as it was.
    QByteArray file = h.readFile(fileName());
    // Saldata gets "xy" and the Es01 flag gets zero bytes; neither is "Sì" or "No".
    file.replace(kSize + 4883, 3, QByteArray("\x02xy"));
    file.replace(kSize + 4476, 3, QByteArray("\x00\x00\x00", 3));
    h.writeFile(fileName(), file);
    check(QStringLiteral("chkEs01"))->setChecked(true);
    // Saldata stays checked from record 1, Es01 stays checked by hand, and Es05 turns off because
    // the second quote stores "No".
    press("cmdAvanti");
    EXPECT_TRUE(check(QStringLiteral("chkSaldata"))->isChecked());
    EXPECT_TRUE(check(QStringLiteral("chkEs01"))->isChecked());
    EXPECT_FALSE(check(QStringLiteral("chkEs05"))->isChecked());
}

// With the archive path taken by a directory, First and Save warn while the other commands show an
// error, and none of them clears the form or the position.
TEST_F(QuoteRecord, ArchiveFailuresWarnInFirstAndSaveAndAreErrorsElsewhere)
{
    // A directory of the archive's name makes every attempt to open it fail.
    ASSERT_TRUE(QDir(h.folder()).mkdir(fileName()));
    fillRequired();
    const struct {
        const char* command;
        MessageKind kind;
    } cases[] = {
        {"cmdPrimo", MessageKind::Warning}, {"cmdSalva", MessageKind::Warning}, {"cmdIndietro", MessageKind::Error},
        {"cmdAvanti", MessageKind::Error},  {"cmdUltimo", MessageKind::Error},  {"cmdNuovo", MessageKind::Error},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        h.messages.clear();
        press(c.command);
        ASSERT_EQ(h.messages.shown.size(), 1u);
        EXPECT_EQ(lastMessage().kind, c.kind);
        EXPECT_EQ(lastMessage().text, ui::kArchivioInaccessibile);
        EXPECT_EQ(text("txtCliente"), QStringLiteral("Rossi Mario"));
        EXPECT_EQ(text("lblPosizione"), QString());
    }
}

// A file tail shorter than a record is not counted: two records plus 100 bytes count as 2.
TEST_F(QuoteRecord, APartialLastRecordIsNoRecord)
{
    writeQuotes(2);
    QByteArray file = h.readFile(fileName());
    file.append(QByteArray(100, 'z'));
    h.writeFile(fileName(), file);
    press("cmdUltimo");
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("2"));
    press("cmdNuovo");
    // The proposed number is start 1 plus the two whole records.
    EXPECT_EQ(text("txtNumFatt"), QStringLiteral("3"));
    set("txtCliente", QStringLiteral("Verdi"));
    set("txtPercIva", QStringLiteral("22"));  // New kept the last quote's VAT rate, a text of the test's records
    // Save writes the third record at offset 2 × kSize, over the 100 bytes, so the file ends at
    // exactly 3 × kSize.
    press("cmdSalva");
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("3"));
    EXPECT_EQ(bytes().size(), 3 * kSize);
}

// After a stored quote is shown, the check is left to the fixture's shared helper, given
// txtCliente.
TEST_F(QuoteRecord, ShowingAgainStartsANewQuoteAndEsciReturnsToTheMenu)
{
    writeQuotes(1);
    press("cmdPrimo");
    expectShowingAgainStartsNewAndEsciReturnsToTheMenu("txtCliente");
}

}  // namespace
