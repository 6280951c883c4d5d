/*
 * Drives the maintenance-deadline editor through a year's file of fixed 1328-byte records, each
 * field stored as a length byte followed by its text at a fixed offset. The fixture opens the year
 * 2024 on the start panel in SetUp, so each test begins on a new, unsaved record whose file does
 * not exist yet. Saving checks the required fields in a set order and writes or rewrites one
 * record. Navigation, duplicating, importing from the fleet, searching and the lists load records
 * back into the form. The harness records shown messages, opened dialogs and print jobs; some
 * tests write records straight into the file to start from a known archive.
 */
#include "registers/fleet/TrovaFlotta.h"
#include "registers/maintenance/Scadenzario.h"
#include "registers/maintenance/ScheduleLists.h"
#include "storage/Record.h"
#include "storage/layouts/ScheduleLayout.h"
#include "storage/layouts/VehicleLayout.h"
#include "support/EditorFixture.h"
#include "support/ListWindows.h"
#include "support/Records.h"
#include "support/ShownHelp.h"
#include "support/Widgets.h"
#include "ui/Messages.h"
#include "ui/YearChooser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLineEdit>

using namespace testing_support;
using platform::MessageKind;
using registers::TfrmScadenzario;

namespace {

// Appended to the refusals of a date that does not exist and of a month not in the list.
const QString kNotSaved = QStringLiteral("\n\r\n\rPer poter salvare la scheda è necessario indicare una data valida.");

// The editor opened on the year 2024 (the reminder reads 2025, the clock's year).
class ScheduleEditor : public EditorTest<TfrmScadenzario> {
protected:
    ScheduleEditor() : EditorTest(QStringLiteral("frmScadenzario"), QStringLiteral("2024.sca")) {}
    void SetUp() override
    {
        EditorTest::SetUp();
        // Every test therefore starts past the start panel, on a fresh record of 2024.
        openYear(QStringLiteral("2024"));
    }
    // Types the year and presses btnApri as a user would; a refused year keeps the start panel
    // showing.
    void openYear(const QString& year)
    {
        set("txtAnno", year);
        press("btnApri");
    }
    QCheckBox* box(const char* name) { return find<QCheckBox>(editor.get(), QString::fromLatin1(name)); }
    QComboBox* list(const char* name) { return find<QComboBox>(editor.get(), QString::fromLatin1(name)); }
    // Compares the editor's focus widget with the named control, so it tells where a refusal or a
    // command moved the focus.
    bool focusOn(const char* name) { return editor->focusWidget() == find(editor.get(), QString::fromLatin1(name)); }
    // What a saved deadline needs.
    void fillRequired()
    {
        set("txtGiorno", QStringLiteral("05"));
        set("txtMese", QStringLiteral("Marzo"));
        set("txtOreApp", QStringLiteral("09"));
        set("txtMinutiApp", QStringLiteral("05"));
        set("txtAvviso", QStringLiteral("7"));
        set("txtVeicolo", QStringLiteral("Autovettura"));
        set("txtMarca", QStringLiteral("FIAT"));
        set("txtModello", QStringLiteral("Panda"));
        set("txtTarga", QStringLiteral("AB123CD"));
        set("txtManutenzione", QStringLiteral("Tagliando"));
    }
    // Deadlines written straight into the year's file: day "0n" of March.
    void writeDeadlines(int count)
    {
        std::vector<storage::Record> records;
        for (int i = 1; i <= count; ++i) {
            const QString tag = QString::number(i);
            records.push_back(filledRecord(storage::TSchedaScadenza, tag,
                                           {{"Giorno", QStringLiteral("0") + tag},
                                            {"Mese", QStringLiteral("Marzo")},
                                            {"Anno", QStringLiteral("2024")},
                                            {"Data", QStringLiteral("0%1/03/2024").arg(i)},
                                            {"OreApp", QStringLiteral("10")},
                                            {"MinutiApp", QStringLiteral("3") + tag},
                                            {"Ora", QStringLiteral("10:3") + tag},
                                            {"Avviso", tag},
                                            {"DaConfermare", i % 2 ? QStringLiteral("Sì") : QStringLiteral("No")},
                                            {"Effettuata", QStringLiteral("No")}}));
        }
        // Writes straight to the 2024 file, without going through the editor.
        appendRecords(fileName(), storage::TSchedaScadenza, records);
    }
    // Text of the last message shown, or an empty string when none was shown.
    QString savedMessage() const { return h.messages.shown.empty() ? QString() : h.messages.shown.back().text; }
};

TEST_F(ScheduleEditor, OpeningAYearNeedsFourDigitsAndStartsANewRecordWithoutTouchingTheFile)
{
    // Exit hides the editor and resets the start panel; showing the editor again gives its
    // untouched start state.
    press("cmdEsci");
    editor->show();
    EXPECT_EQ(editor->windowTitle(), QStringLiteral(" Corvesta 2.0 - Scadenzario Manutenzioni"));
    EXPECT_TRUE(find(editor.get(), QStringLiteral("panAvvio"))->isVisibleTo(editor.get()));
    EXPECT_FALSE(find(editor.get(), QStringLiteral("panContainer"))->isVisibleTo(editor.get()));
    // The year field is prefilled with the clock's year.
    EXPECT_EQ(text("txtAnno"), QStringLiteral("2025"));

    // Two digits, an empty field and a trailing blank are all refused, so the year must be four
    // characters with no trimming.
    for (const char* wrong : {"24", "", "2024 "}) {
        SCOPED_TRACE(wrong);
        h.messages.clear();
        openYear(QString::fromLatin1(wrong));
        ASSERT_EQ(h.messages.shown.size(), 1u);
        EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Warning);
        EXPECT_EQ(h.messages.shown[0].text, ui::kAnnoQuattroCifre);
        EXPECT_TRUE(focusOn("txtAnno"));
        EXPECT_TRUE(find(editor.get(), QStringLiteral("panAvvio"))->isVisibleTo(editor.get()));
    }

    set("txtMarca", QStringLiteral("rimasta dalla visita precedente"));
    openYear(QStringLiteral("2023"));
    EXPECT_EQ(editor->windowTitle(), QStringLiteral(" Corvesta 2.0 - Scadenzario Manutenzioni anno 2023"));
    EXPECT_FALSE(find(editor.get(), QStringLiteral("panAvvio"))->isVisibleTo(editor.get()));
    EXPECT_TRUE(find(editor.get(), QStringLiteral("panContainer"))->isVisibleTo(editor.get()));
    EXPECT_EQ(text("lblAnno"), QStringLiteral("2023"));
    // lblFile shows the full path of the chosen year's file.
    EXPECT_EQ(text("lblFile"), h.file(QStringLiteral("2023.sca")));
    EXPECT_EQ(text("txtMarca"), QString());
    EXPECT_EQ(text("txtGiorno"), QString());
    // A new record starts with hour "00", minutes "00" and cost "0,00".
    EXPECT_EQ(text("txtOreApp"), QStringLiteral("00"));
    EXPECT_EQ(text("txtMinutiApp"), QStringLiteral("00"));
    EXPECT_EQ(text("txtCosto"), QStringLiteral("0,00"));
    EXPECT_EQ(text("lblPosizione"), QString());
    EXPECT_TRUE(focusOn("txtGiorno"));
    // Opening a year does not create its file; only a save or First does.
    EXPECT_FALSE(QFile::exists(h.file(QStringLiteral("2023.sca"))));
}

TEST_F(ScheduleEditor, FirstOnAYearWithoutFileCreatesItEmpty)
{
    // First on a missing file reports an empty archive and leaves behind a file of zero bytes.
    press("cmdPrimo");
    EXPECT_EQ(h.messages.texts(), QStringList{ui::kArchivioVuoto});
    ASSERT_TRUE(QFile::exists(path()));
    EXPECT_EQ(bytes().size(), 0);
}

TEST_F(ScheduleEditor, SavedRecordHoldsEveryFieldAtItsOffset)
{
    fillRequired();
    set("txtConducente", QStringLiteral("Mario Rossi"));
    set("txtCodFisc", QStringLiteral("RSSMRA80A01H501U"));
    set("txtCosto", QStringLiteral("120,50"));
    set("txtNote", QStringLiteral("portare libretto"));
    box("chkEffettuata")->setChecked(true);
    press("cmdSalva");
    EXPECT_EQ(h.messages.texts(), QStringList{QStringLiteral("La scheda corrente è stata salvata in archivio.")});
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("1"));
    EXPECT_EQ(text("lblData"), QStringLiteral("05/03/2024"));
    EXPECT_EQ(text("lblOra"), QStringLiteral("09:05"));
    EXPECT_EQ(text("txtMese"), QStringLiteral("Marzo"));

    // One saved record makes the whole file. Each entry is a length byte followed by the text: the
    // date at 19 is byte 10 followed by "05/03/2024", which fills 19 to 29, so the hour starts at
    // 30.
    const QByteArray file = bytes();
    // The month slot runs from 3 to 13, so "Marzo" uses 6 of its 11 bytes and the year starts at
    // 14.
    ASSERT_EQ(file.size(), 1328);
    const struct {
        int offset;
        QByteArray bytes;
    } fields[] = {
        {0, QByteArray("\x02"
                       "05")},
        {3, QByteArray("\x05"
                       "Marzo")},
        {14, QByteArray("\x04"
                        "2024")},
        {19, QByteArray("\x0a"
                        "05/03/2024")},
        {30, QByteArray("\x02"
                        "09")},
        {33, QByteArray("\x02"
                        "05")},
        {36, QByteArray("\x05"
                        "09:05")},
        {42, QByteArray("\x01"
                        "7")},
        {46, QByteArray("\x0b"
                        "Mario Rossi")},
        {97, QByteArray("\x10"
                        "RSSMRA80A01H501U")},
        {165, QByteArray("\x0b"
                         "Autovettura")},
        {420, QByteArray("\x07"
                         "AB123CD")},
        {451, QByteArray("\x09"
                         "Tagliando")},
        {1004, QByteArray("\x06"
                          "120,50")},
        {1071, QByteArray("\x10"
                          "portare libretto")},
        {1322, QByteArray("\x02"
                          "No")},
        {1325, QByteArray("\x02"
                          "S\xEC")},
    };
    // Only the length byte and the text are compared; the unused rest of each slot is not checked.
    for (const auto& f : fields)
        EXPECT_EQ(file.mid(f.offset, f.bytes.size()), f.bytes) << "offset " << f.offset;
}

TEST_F(ScheduleEditor, SaveChecksTheFieldsInOrder)
{
    const struct {
        const char* field;
        const char* value;
        const char* message;
    } cases[] = {
        {"txtGiorno", "", "il giorno della scadenza."},
        {"txtGiorno", "5", "il giorno della scadenza usando due cifre."},
        {"txtMese", " ", "il mese della scadenza."},
        {"txtOreApp", "", "l'ora dell'appuntamento."},
        {"txtMinutiApp", "", "i minuti dell'ora dell'appuntamento."},
        {"txtOreApp", "9", "l'ora dell'appuntamento usando due cifre."},
        {"txtMinutiApp", "5 ", "i minuti dell'ora dell'appuntamento usando due cifre."},
        {"txtAvviso", "", "i giorni di preavviso."},
        {"txtVeicolo", "  ", "il tipo di veicolo."},
        {"txtMarca", "", "la marca del veicolo."},
        {"txtModello", "", "il modello del veicolo."},
        {"txtTarga", "", "il numero di targa del veicolo."},
        {"txtManutenzione", "", "il tipo di manutenzione da effettuare."},
    };
    // Each case starts from a valid form and spoils one field. The single warning therefore names
    // that field and moves the focus to it, and the table order is the order of the checks.
    for (const auto& c : cases) {
        // The blank month, the blank vehicle and "5 " show that blanks do not count as content; "5
        // " is refused as not two digits even though it has two characters.
        SCOPED_TRACE(std::string(c.field) + " <" + c.value + ">");
        h.messages.clear();
        fillRequired();
        set(c.field, QString::fromLatin1(c.value));
        press("cmdSalva");
        ASSERT_EQ(h.messages.shown.size(), 1u);
        EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Warning);
        EXPECT_EQ(h.messages.shown[0].text, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ") +
                                                QString::fromUtf8(c.message));
        EXPECT_TRUE(focusOn(c.field));
    }
    // A one-digit hour and no minutes: the missing minutes are named before the
    // hour's second digit.
    fillRequired();
    set("txtOreApp", QStringLiteral("9"));
    set("txtMinutiApp", QString());
    h.messages.clear();
    press("cmdSalva");
    EXPECT_EQ(savedMessage(),
              QStringLiteral("Attenzione: per salvare la scheda è necessario indicare i minuti dell'ora "
                             "dell'appuntamento."));
    // None of these saves reached the file, so it was never created.
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(ScheduleEditor, DatesThatDoNotExistAreRefusedWithThePlainMessage)
{
    // The refused date is named as dd/mm/yyyy with the month as a number; 29 February passes only
    // in 2024.
    const struct {
        const char* day;
        const char* month;
        const char* year;
        const char* refused;  // the date named by the message; null: saved
    } cases[] = {
        {"31", "Aprile", "2025", "31/04/2025"},
        {"29", "Febbraio", "2025", "29/02/2025"},
        {"29", "Febbraio", "2024", nullptr},
        {"31", "Dicembre", "2025", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.day) + " " + c.month + " " + c.year);
        // Exit and reopen so each case uses its own year's file. A save in 2024 and a save in 2025
        // therefore both land at position 1.
        press("cmdEsci");
        editor->show();
        openYear(QString::fromLatin1(c.year));
        fillRequired();
        set("txtGiorno", QString::fromLatin1(c.day));
        set("txtMese", QString::fromLatin1(c.month));
        h.messages.clear();
        press("cmdSalva");
        ASSERT_EQ(h.messages.shown.size(), 1u);
        if (c.refused) {
            // A date that does not exist gets a plain message, not a warning, and nothing is
            // saved.
            EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Plain);
            EXPECT_EQ(h.messages.shown[0].text, QStringLiteral("Attenzione: la data ") + QLatin1String(c.refused) +
                                                    QStringLiteral(" non esiste.") + kNotSaved);
            EXPECT_TRUE(focusOn("txtGiorno"));
            EXPECT_EQ(text("lblPosizione"), QString());
        } else {
            EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Information);
            EXPECT_EQ(text("lblPosizione"), QStringLiteral("1"));
        }
    }
}

TEST_F(ScheduleEditor, MonthMustBeOneOfTheList)
{
    // A partial month name is refused even though it starts like a listed one.
    fillRequired();
    set("txtMese", QStringLiteral("Marz"));
    press("cmdSalva");
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Warning);
    EXPECT_EQ(h.messages.shown[0].text,
              QStringLiteral("Attenzione: selezionare il mese dal menu a cascata.") + kNotSaved);
    EXPECT_TRUE(focusOn("txtMese"));
    EXPECT_EQ(text("lblOra"), QStringLiteral("09:05"));  // built before the month is looked at

    // A month loaded in other letters still names its month.
    set("txtMese", QStringLiteral("dicembre"));
    press("cmdSalva");
    EXPECT_EQ(text("lblData"), QStringLiteral("05/12/2024"));
    EXPECT_EQ(bytes().mid(3, 9), QByteArray("\x08"
                                            "dicembre"));
}

TEST_F(ScheduleEditor, DateAndTimeListsTakeOnlyPickedValues)
{
    const struct {
        const char* name;
        int count;
        const char* first;
        const char* last;
    } lists[] = {
        {"txtGiorno", 31, "01", "31"},
        {"txtMese", 12, "Gennaio", "Dicembre"},
        {"txtOreApp", 24, "00", "23"},
        {"txtMinutiApp", 60, "00", "59"},
    };
    // Each list starts at its first entry and holds every value once, so the last entry sits at
    // count - 1.
    for (const auto& l : lists) {
        SCOPED_TRACE(l.name);
        QComboBox* combo = list(l.name);
        EXPECT_EQ(combo->count(), l.count);
        EXPECT_EQ(combo->itemText(0), QString::fromLatin1(l.first));
        EXPECT_EQ(combo->itemText(l.count - 1), QString::fromLatin1(l.last));
    }

    QComboBox* day = list("txtGiorno");
    // Typing "5" into the day list gives nothing, because only listed entries are taken. Picking
    // entry 4 gives "05".
    enter(day);
    type(day, QStringLiteral("5"));
    EXPECT_EQ(day->currentText(), QString());
    day->setCurrentIndex(4);
    EXPECT_EQ(day->currentText(), QStringLiteral("05"));
    day->lineEdit()->end(false);
    // Backspace leaves "0", which is not an entry, so leaving the list clears it.
    pressKey(day, Qt::Key_Backspace);
    EXPECT_EQ(day->currentText(), QStringLiteral("0"));
    leave(day);
    EXPECT_EQ(day->currentText(), QString());

    QComboBox* month = list("txtMese");
    month->setCurrentIndex(2);
    enter(month);
    leave(month);
    EXPECT_EQ(month->currentText(), QStringLiteral("Marzo"));
    set("txtMese", QStringLiteral("marzo"));  // the list compares exactly
    enter(month);
    leave(month);
    EXPECT_EQ(month->currentText(), QString());
}

TEST_F(ScheduleEditor, CostIsNormalisedOnLeavingAndBeforeACommand)
{
    auto* cost = find<QLineEdit>(editor.get(), QStringLiteral("txtCosto"));
    const struct {
        const char* typed;
        const char* shown;
    } exits[] = {
        {"", "0,00"},
        {"12", "12,00"},
        {",5", "0,50"},
        {"3,14159", "3,1416"},
    };
    // On leaving, the cost gets two decimals, and more than four decimals are rounded to four. For
    // example, ",5" becomes "0,50" and "3,14159" becomes "3,1416".
    for (const auto& e : exits) {
        SCOPED_TRACE(e.typed);
        enter(cost);
        cost->clear();
        type(cost, QString::fromLatin1(e.typed));
        leave(cost);
        EXPECT_EQ(cost->text(), QString::fromLatin1(e.shown));
    }
    enter(cost);
    cost->clear();
    // Typing keeps only digits and the comma: "4a5,x5" leaves 4, 5, the comma and 5.
    type(cost, QStringLiteral("4a5,x5"));
    EXPECT_EQ(cost->text(), QStringLiteral("45,5"));
    set("txtCosto", QStringLiteral("abc"));  // set by the program, then left: refused
    leave(cost);
    // Text set by the program that is not a number is refused on leaving: the text stays, the
    // focus stays, and one message is shown.
    EXPECT_EQ(cost->text(), QStringLiteral("abc"));
    EXPECT_TRUE(cost->hasFocus());
    EXPECT_EQ(h.messages.shown.size(), 1u);

    // Save first leaves the field with the focus, as a click elsewhere would.
    fillRequired();
    set("txtCosto", QStringLiteral("12,5"));
    // Save leaves the field first, so "12,5" becomes "12,50" and is written with length byte 5 at
    // offset 1004.
    press("cmdSalva");
    EXPECT_EQ(text("txtCosto"), QStringLiteral("12,50"));
    EXPECT_EQ(bytes().mid(1004, 6), QByteArray("\x05"
                                               "12,50"));
    set("txtCosto", QStringLiteral("  "));
    // Blanks count as empty and become "0,00" before the write.
    press("cmdSalva");
    EXPECT_EQ(text("txtCosto"), QStringLiteral("0,00"));
    EXPECT_EQ(bytes().mid(1004, 5), QByteArray("\x04"
                                               "0,00"));
}

TEST_F(ScheduleEditor, NoticeTakesDigitsAndTaxCodeAndPlateFoldAtEveryKey)
{
    auto* notice = find<QLineEdit>(editor.get(), QStringLiteral("txtAvviso"));
    enter(notice);
    // Letters and the comma are refused, leaving "123".
    type(notice, QStringLiteral("1a2,34"));
    EXPECT_EQ(notice->text(), QStringLiteral("123"));
    // Tax code and plate turn lower-case letters to upper case at each key and refuse a blank.
    for (const char* name : {"txtCodFisc", "txtTarga"}) {
        SCOPED_TRACE(name);
        auto* edit = find<QLineEdit>(editor.get(), QString::fromLatin1(name));
        enter(edit);
        type(edit, QStringLiteral("ab1"));
        EXPECT_EQ(edit->text(), QStringLiteral("AB1"));
        type(edit, QStringLiteral(" "));
        EXPECT_EQ(edit->text(), QStringLiteral("AB1"));
    }
}

TEST_F(ScheduleEditor, NewRecordAfterSevenIsAppendedAsEightThenRewritten)
{
    // With seven records, the new one is appended at 7 × 1328 = 9296. The second save rewrites it
    // in place, so the file stays at 8 × 1328 bytes and the notes sit at 9296 + 1071 = 10367.
    writeDeadlines(7);
    fillRequired();
    press("cmdSalva");
    EXPECT_EQ(savedMessage(), QStringLiteral("La scheda corrente è stata salvata in archivio."));
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("8"));
    set("txtNote", QStringLiteral("seconda versione"));
    press("cmdSalva");
    EXPECT_EQ(savedMessage(),
              QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    const QByteArray file = bytes();
    ASSERT_EQ(file.size(), 8 * 1328);
    EXPECT_EQ(file.mid(7 * 1328 + 1071, 17), QByteArray("\x10"
                                                        "seconda versione"));
    // Record 7, which the test did not touch, still holds its date.
    EXPECT_EQ(file.mid(6 * 1328 + 19, 11), QByteArray("\x0a"
                                                      "07/03/2024"));
}

TEST_F(ScheduleEditor, NavigationLoadsEveryFieldAndStopsAtTheEnds)
{
    writeDeadlines(3);
    // From a new record, both Next and Previous show record 1. Previous on record 1 and Next on
    // the last record stay put without any message.
    press("cmdAvanti");  // from a new record, Next shows record 1
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("1"));
    press("cmdNuovo");
    press("cmdIndietro");  // ...and so does Previous
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("1"));
    EXPECT_EQ(text("txtGiorno"), QStringLiteral("01"));
    EXPECT_EQ(text("lblData"), QStringLiteral("01/03/2024"));
    EXPECT_EQ(text("lblOra"), QStringLiteral("10:31"));
    // Record 1 is odd, so it is to be confirmed; record 2 below is even, so it is not.
    EXPECT_TRUE(box("chkDaConfermare")->isChecked());
    press("cmdIndietro");
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("1"));
    press("cmdUltimo");
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("3"));
    EXPECT_EQ(text("txtMinutiApp"), QStringLiteral("33"));
    // The test expects the other fields of the record written for number 3 to read "Marca 3".
    EXPECT_EQ(text("txtMarca"), QStringLiteral("Marca 3"));
    press("cmdAvanti");
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("3"));
    press("cmdIndietro");
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("2"));
    EXPECT_FALSE(box("chkDaConfermare")->isChecked());
    EXPECT_TRUE(h.messages.shown.empty());

    // New clears the fields but keeps lblAnno, lblData and lblOra from record 2.
    press("cmdNuovo");  // the labels of the year, date and time stay
    EXPECT_EQ(text("lblAnno"), QStringLiteral("2024"));
    EXPECT_EQ(text("lblData"), QStringLiteral("02/03/2024"));
    EXPECT_EQ(text("txtMarca"), QString());
    EXPECT_FALSE(box("chkDaConfermare")->isChecked());
}

TEST_F(ScheduleEditor, DuplicateKeepsEverythingButDayMonthAndTime)
{
    // Duplicating an unsaved record is refused with a message.
    press("cmdDuplica");
    EXPECT_EQ(savedMessage(), QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che "
                                             "questa è stata inserita in archivio."));
    writeDeadlines(3);
    press("cmdUltimo");
    press("cmdIndietro");
    h.messages.clear();
    press("cmdDuplica");
    EXPECT_EQ(h.messages.texts(),
              QStringList{QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                                         "Al termine premere Salva per inserire la scheda in archivio.")});
    // A duplicate drops the position, the day, the month and the time, and keeps the rest, such as
    // the brand and the notice days of record 2.
    EXPECT_EQ(text("lblPosizione"), QString());
    EXPECT_EQ(text("txtGiorno"), QString());
    EXPECT_EQ(text("txtMese"), QString());
    EXPECT_EQ(text("txtOreApp"), QStringLiteral("00"));
    EXPECT_EQ(text("txtMinutiApp"), QStringLiteral("00"));
    EXPECT_EQ(text("txtMarca"), QStringLiteral("Marca 2"));
    EXPECT_EQ(text("txtAvviso"), QStringLiteral("2"));
    EXPECT_EQ(list("txtGiorno")->currentIndex(), -1);
    EXPECT_TRUE(focusOn("txtGiorno"));

    set("txtGiorno", QStringLiteral("20"));
    set("txtMese", QStringLiteral("Giugno"));
    // The duplicate saves as a new record 4 at 3 × 1328 = 3984, with the new date, time 00:00 and
    // the brand at offset 216.
    press("cmdSalva");
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("4"));
    const QByteArray file = bytes();
    ASSERT_EQ(file.size(), 4 * 1328);
    EXPECT_EQ(file.mid(3 * 1328 + 19, 11), QByteArray("\x0a"
                                                      "20/06/2024"));
    EXPECT_EQ(file.mid(3 * 1328 + 36, 6), QByteArray("\x05"
                                                     "00:00"));
    EXPECT_EQ(file.mid(3 * 1328 + 216, 8), QByteArray("\x07"
                                                      "Marca 2"));
}

// Importing a vehicle while on record 5 fills the vehicle fields but keeps position 5. Save then
// rewrites record 5 at 4 × 1328, the file stays at five records, and the day "05" at offset 0 is
// kept.
TEST_F(ScheduleEditor, ImportedVehicleIntoRecordFiveIsSavedOverIt)
{
    writeDeadlines(5);
    appendRecords(QStringLiteral("Flotta_Automezzi.wqk"), storage::TSchedaAutomezzo,
                  {filledRecord(storage::TSchedaAutomezzo, QStringLiteral("nuovo"))});
    press("cmdUltimo");
    h.dialogs.expect(QStringLiteral("registers::TfrmTrovaFlotta"), [](QDialog& d) {
        auto& w = static_cast<registers::TfrmTrovaFlotta&>(d);
        EXPECT_EQ(ui::ChiaveChiamante(&w), QStringLiteral("scadenzario"));
        d.show();
        search(w);
        choose(w, 0);
    });
    press("cmdImporta");
    EXPECT_EQ(text("txtMarca"), QStringLiteral("Marca nuovo"));
    EXPECT_EQ(text("txtConducente"), QStringLiteral("Conducente nuovo"));
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("5"));
    press("cmdSalva");
    EXPECT_EQ(savedMessage(),
              QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    const QByteArray file = bytes();
    ASSERT_EQ(file.size(), 5 * 1328);
    EXPECT_EQ(file.mid(4 * 1328 + 216, 12), QByteArray("\x0b"
                                                       "Marca nuovo"));
    EXPECT_EQ(file.mid(4 * 1328 + 46, 17), QByteArray("\x10"
                                                      "Conducente nuovo"));
    EXPECT_EQ(file.mid(4 * 1328 + 0, 3), QByteArray("\x02"
                                                    "05"));
}

TEST_F(ScheduleEditor, TheSearchAndTheListsLoadTheChosenDeadlineIntoTheEditor)
{
    writeDeadlines(3);
    h.dialogs.expect(QStringLiteral("registers::TfrmTrovaScadenzario"), [](QDialog& d) {
        auto& w = static_cast<registers::TfrmTrovaScadenzario&>(d);
        EXPECT_EQ(ui::ChiaveChiamante(&w), QStringLiteral("Scadenzario"));
        d.show();
        // Searching for 10:32 finds only record 2.
        search(w, {{"txtOra", "10:32"}});
        choose(w, 0);
    });
    press("cmdTrova");
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("2"));
    EXPECT_EQ(text("txtMinutiApp"), QStringLiteral("32"));
    EXPECT_EQ(text("lblData"), QStringLiteral("02/03/2024"));
    EXPECT_EQ(text("lblOra"), QStringLiteral("10:32"));
    EXPECT_FALSE(box("chkDaConfermare")->isChecked());

    h.dialogs.expect(QStringLiteral("registers::TfrmDaConfermare"), [](QDialog& d) {
        auto& w = static_cast<ui::ListWindow&>(d);
        d.show();
        ASSERT_EQ(lines(w).size(), 2);  // records 1 and 3
        choose(w, 1);
    });
    press("cmdDaConfermare");
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("3"));
    EXPECT_EQ(text("txtMarca"), QStringLiteral("Marca 3"));
    EXPECT_TRUE(box("chkDaConfermare")->isChecked());

    QStringList keys;
    // Each of the three summary dialogs records its caller key, which must be empty, and is closed
    // at once.
    const auto close = [&](QDialog& d) {
        keys << ui::ChiaveChiamante(&d);
        d.show();
        static_cast<ui::FixedDialog&>(d).chiudi();
    };
    for (const char* dialog :
         {"registers::TfrmConfermati", "registers::TfrmNonConfermati", "registers::TfrmExpScadenzario"})
        h.dialogs.expect(QString::fromLatin1(dialog), close);
    for (const char* command : {"cmdDaEffettuare", "cmdEffettuate", "cmdEsporta"})
        press(command);
    // The first two entries are the search and the to-confirm list opened above.
    EXPECT_EQ(h.dialogs.opened.mid(2), (QStringList{"registers::TfrmConfermati", "registers::TfrmNonConfermati",
                                                    "registers::TfrmExpScadenzario"}));
    EXPECT_EQ(keys, (QStringList{QString(), QString(), QString()}));
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST_F(ScheduleEditor, SheetPrintsWhatIsOnScreen)
{
    fillRequired();
    set("txtCosto", QStringLiteral("80,00"));
    set("txtConducente", QStringLiteral("Mario Rossi"));
    box("chkDaConfermare")->setChecked(true);
    // 24 label and value pairs read from the form. The date reads as day, month name and year, and
    // the last four pairs are blanks.
    const std::vector<ui::SheetValue> values = ui::readSheet(editor.get(), editor->design().sheet->pairs);
    ASSERT_EQ(values.size(), 24u);
    EXPECT_EQ(values[0], (ui::SheetValue{QStringLiteral("Data scadenza:"), QStringLiteral("05 Marzo 2024")}));
    EXPECT_EQ(values[1], (ui::SheetValue{QStringLiteral("Ora appuntamento:"), QStringLiteral("09:05")}));
    EXPECT_EQ(values[2], (ui::SheetValue{QStringLiteral("Giorni preavviso:"), QStringLiteral("7")}));
    EXPECT_EQ(values[15], (ui::SheetValue{QStringLiteral("Costo intervento:"), QStringLiteral("80,00")}));
    EXPECT_EQ(values[18], (ui::SheetValue{QStringLiteral("Appuntamento da confermare:"), QStringLiteral("Sì")}));
    EXPECT_EQ(values[19], (ui::SheetValue{QStringLiteral("Manutenzione effettuata:"), QStringLiteral("No")}));
    for (std::size_t i = 20; i < 24; ++i)
        EXPECT_EQ(values[i], (ui::SheetValue{QStringLiteral(" "), QStringLiteral(" ")}));

    press("cmdStampa");
    ASSERT_EQ(h.printer->jobs.size(), 1u);
    EXPECT_EQ(h.printer->jobs[0].orientation, QPageLayout::Portrait);
    // The printed footer carries the harness clock's date and time.
    const QString sheet = pdfText(h.printer->jobs[0].pdfPath).simplified();
    for (const char* expected : {"SCHEDA SCADENZA MANUTENZIONE", "Data scadenza: 05 Marzo 2024", "Mario Rossi",
                                 "Stampa eseguita in data 07/03/2025 alle ore 10:30:00"})
        EXPECT_TRUE(sheet.contains(QString::fromUtf8(expected))) << expected << "\n" << sheet.toStdString();
    // Printing does not save the record.
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(ScheduleEditor, TaxCodeButtonChecksAPersonOrAFirm)
{
    const struct {
        const char* typed;
        const char* dialog;
        const char* field;
    } cases[] = {
        {"RSSMRA80A01H501U", "app::TfrmCodFisc", "txtCodFisc"},
        {"", "app::TfrmCodFisc", "txtCodFisc"},
        {"01234567890", "app::TfrmPartitaIva", "txtPartitaIva"},
    };
    // A 16-character code or an empty field opens the person check; 11 digits open the firm check.
    // The typed text is carried into the dialog's field.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        set("txtCodFisc", QString::fromLatin1(c.typed));
        h.dialogs.expect(QString::fromLatin1(c.dialog), [&](QDialog& d) {
            EXPECT_EQ(ui::controlText(&d, QString::fromLatin1(c.field)), QString::fromLatin1(c.typed));
        });
        press("btnCodFisc");
        ASSERT_FALSE(h.dialogs.opened.isEmpty());
        EXPECT_EQ(h.dialogs.opened.back(), QString::fromLatin1(c.dialog));
    }
}

TEST_F(ScheduleEditor, HelpFromTheEditorAndFromTheStartPanel)
{
    // Both buttons show the same help, owned by the editor, made of 8 paragraphs split by blank
    // CRLF lines.
    for (const char* button : {"cmdGuida", "imgGuida"}) {
        SCOPED_TRACE(button);
        const ShownHelp help = helpShownBy([&] { press(button); });
        EXPECT_EQ(help.owner, editor.get());
        EXPECT_EQ(help.title, QStringLiteral("Scadenzario Manutenzioni."));
        EXPECT_EQ(help.text.split(QStringLiteral("\r\n\r\n")).size(), 8);
        EXPECT_TRUE(help.text.contains(QStringLiteral("Corvesta 2.0")));
    }
}

TEST_F(ScheduleEditor, ReturnChainRingsAndTheYearFieldLeadsToOpen)
{
    const struct {
        const char* from;
        const char* to;
    } steps[] = {
        {"txtGiorno", "txtMese"},      {"txtMinutiApp", "txtAvviso"},   {"txtAvviso", "txtConducente"},
        {"txtRecapito", "txtVeicolo"}, {"txtTarga", "txtManutenzione"}, {"txtCosto", "txtContatto"},
        {"txtNote", "txtGiorno"},
    };
    // Return moves the focus along a ring: txtNote leads back to txtGiorno.
    for (const auto& s : steps)
        expectReturnMovesFocus(editor.get(), QLatin1String(s.from), QLatin1String(s.to));
    // effOreApp exists and effEffettuata does not.
    EXPECT_NE(editor->findChild<QFrame*>(QStringLiteral("effOreApp")), nullptr);
    EXPECT_EQ(editor->findChild<QFrame*>(QStringLiteral("effEffettuata")), nullptr);

    press("cmdEsci");
    editor->show();
    // On the start panel, Return in the year field moves to btnApri without opening yet.
    expectReturnMovesFocus(editor.get(), QStringLiteral("txtAnno"), QStringLiteral("btnApri"));
    EXPECT_TRUE(find(editor.get(), QStringLiteral("panAvvio"))->isVisibleTo(editor.get()));
    // Return on the focused Apri opens the year.
    pressKey(find(editor.get(), QStringLiteral("btnApri")), Qt::Key_Return);
    EXPECT_TRUE(find(editor.get(), QStringLiteral("panContainer"))->isVisibleTo(editor.get()));
}

TEST_F(ScheduleEditor, HintsOfTheScheduleCommands)
{
    // Text of panInfo on a new record, before any hint.
    EXPECT_EQ(text("panInfo"), QStringLiteral("Pronto per archiviare una nuova scheda..."));
    const struct {
        const char* control;
        const char* hint;
    } hints[] = {
        {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
        {"cmdImporta", "Importa i dati dalla Flotta Automezzi."},
        {"cmdDaEffettuare", "Visualizza il riepilogo delle manutenzioni da effettuare, sia scadute che non."},
        {"cmdEffettuate", "Visualizza il riepilogo storico delle manutenzioni effettuate."},
        {"cmdDaConfermare", "Visualizza l'elenco degli appuntamenti in attesa di conferma."},
        {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"btnCodFisc", "Controlla il codice fiscale."},
        {"chkDaConfermare", "Spunta questa casella per annotare che l'appuntamento è in attesa di conferma."},
        {"chkEffettuata", "Spunta questa casella per annotare che la manutenzione è stata effettuata."},
    };
    for (const auto& hint : hints)
        EXPECT_EQ(hintOnEntering(hint.control), QString::fromUtf8(hint.hint)) << hint.control;
    // Entering no control leaves the hint empty.
    EXPECT_EQ(hintOnEntering(nullptr), QString());
}

TEST_F(ScheduleEditor, ClosingShowsTheMenuAndPreparesTheStartPanel)
{
    fillRequired();
    // Exit shows the main menu, does not save the filled form, and resets the start panel.
    press("cmdEsci");
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(menu.isVisible());
    EXPECT_TRUE(find(editor.get(), QStringLiteral("panAvvio"))->isVisibleTo(editor.get()));
    EXPECT_FALSE(find(editor.get(), QStringLiteral("panContainer"))->isVisibleTo(editor.get()));
    EXPECT_FALSE(QFile::exists(path()));  // nothing is saved on closing

    editor->show();
    EXPECT_EQ(editor->windowTitle(), QStringLiteral(" Corvesta 2.0 - Scadenzario Manutenzioni"));
    // Showing the editor again puts the focus on the year field.
    EXPECT_TRUE(focusOn("txtAnno"));
}

}  // namespace
