/*
 * Tests drive the booking editor through its widgets as a user would and check the results through
 * the harness h: shown messages, written files, opened dialogs, links handed to the opener, and
 * print jobs. Each test gets a fresh editor from the BookingEditor fixture. Most tests call open
 * first, because the booking fields sit on a container panel that appears only after a valid
 * four-digit year is accepted. The year chooses the archive "<year>.car", which saving fills with
 * fixed records of kSize bytes; every date built on save takes that year. Controls are reached by
 * object name, so renaming one in the editor breaks these tests.
 */
#include "registers/BookingRecords.h"
#include "registers/bookings/BookingTables.h"
#include "registers/bookings/Prenotazioni.h"
#include "registers/customers/TrovaClienti.h"
#include "registers/fleet/TrovaFlotta.h"
#include "storage/layouts/CustomerLayout.h"
#include "storage/layouts/VehicleLayout.h"
#include "support/EditorFixture.h"
#include "support/Harness.h"
#include "support/ListWindows.h"
#include "support/ShownHelp.h"
#include "support/Widgets.h"
#include "ui/Messages.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QUrlQuery>

using namespace testing_support;
using platform::MessageKind;
using registers::TfrmPrenotazioni;

namespace {

// One booking record in a year archive is this many bytes: a file holding one saved booking has
// exactly this size, and two bookings make twice it.
constexpr int kSize = 704;

// The booking editor, made fresh for each test and registered beside a
// stand-in for the main menu; it starts on its start panel.
class BookingEditor : public EditorTest<TfrmPrenotazioni> {
protected:
    BookingEditor() : EditorTest(QStringLiteral("frmPrenotazioni"), QStringLiteral("2025.car")) {}

    // Types the year and presses Apri.
    void open(const QString& year)
    {
        // Writes the year straight into the field instead of typing it, so the field's keystroke
        // filter does not apply and malformed years such as "20a4" reach the open check.
        auto* field = find<QLineEdit>(editor.get(), QStringLiteral("txtAnno"));
        field->setText(year);
        press("btnApri");
    }
    // True when focus is on the named control or on a widget inside it, which covers controls
    // whose focus lands on an inner child; false when the editor has no focus widget.
    bool focusOn(const char* name)
    {
        QWidget* control = find(editor.get(), QString::fromLatin1(name));
        QWidget* focus = editor->focusWidget();
        return focus && (focus == control || control->isAncestorOf(focus));
    }
    // Reads the whole archive of a year as raw bytes; the using-declaration below keeps the base
    // class's bytes overloads visible, since declaring this one would otherwise hide them.
    QByteArray bytes(const QString& year) const { return h.readFile(year + QStringLiteral(".car")); }
    using EditorTest::bytes;

    // A complete booking on screen: 05 Marzo 09:30 to 07 Marzo 18:00.
    void fillBooking()
    {
        // Every value passes the save checks: two-digit day, hour and minute, a month spelt as its
        // list item, and every required text present. Tests break one value of this set at a time
        // to reach a single check.
        const std::pair<const char*, const char*> values[] = {
            {"txtGiornoRit", "05"},
            {"txtMeseRit", "Marzo"},
            {"txtOreRit", "09"},
            {"txtMinutiRit", "30"},
            {"txtSedeRit", "Roma Termini"},
            {"txtGiornoRic", "07"},
            {"txtMeseRic", "Marzo"},
            {"txtOreRic", "18"},
            {"txtMinutiRic", "00"},
            {"txtSedeRic", "Fiumicino"},
            {"txtVeicolo", "Autovettura"},
            {"txtMarca", "FIAT"},
            {"txtModello", "Panda"},
            {"txtColore", "Bianco"},
            {"txtPosti", "5"},
            {"txtTarga", "AB123CD"},
            {"txtAlimentazione", "Benzina"},
            {"txtCliente", "Rossi Mario"},
            {"txtCodFisc", "RSSMRA80A01H501U"},
            {"txtRecapito", "06 5551234"},
            {"txtTelCel", "333 1234567"},
            {"txtEmail", "mario.rossi@example.com"},
        };
        for (const auto& [control, value] : values)
            set(control, QString::fromUtf8(value));
    }
};

// ---- Start panel and year ------------------------------------------------------------

TEST_F(BookingEditor, OpensOnTheStartPanelWithTheCurrentYear)
{
    // Before a year is opened the title carries no year and only the start panel is visible.
    EXPECT_EQ(editor->windowTitle(), QStringLiteral(" Corvesta 2.0 - Prenotazione Veicoli"));
    EXPECT_TRUE(find(editor.get(), QStringLiteral("panAvvio"))->isVisibleTo(editor.get()));
    EXPECT_FALSE(find(editor.get(), QStringLiteral("panContainer"))->isVisibleTo(editor.get()));
    // The proposed year is the current one; the harness clock gives 2025, the same year the print
    // stamp in the sheet test shows.
    EXPECT_EQ(text("txtAnno"), QStringLiteral("2025"));
    EXPECT_TRUE(focusOn("txtAnno"));
    EXPECT_EQ(text("lblRigo01"), QStringLiteral("Indicare l'anno solare e premere Apri."));

    // The proposed year is accepted as it stands.
    press("btnApri");
    EXPECT_TRUE(h.messages.shown.empty());
    // The file label shows the archive's full path as the harness builds it.
    EXPECT_EQ(text("lblFile"), h.file(QStringLiteral("2025.car")));
    // Both year labels beside the dates take the archive year; the date fields have no year of
    // their own, so every date built on save uses it (05/03/2024 in the save test).
    EXPECT_EQ(text("lblAnnoRit"), QStringLiteral("2025"));
    EXPECT_EQ(text("lblAnnoRic"), QStringLiteral("2025"));
    // Only a successful open adds the year to the title; the refusal test shows it unchanged.
    EXPECT_EQ(editor->windowTitle(), QStringLiteral(" Corvesta 2.0 - Prenotazione Veicoli anno 2025"));
    EXPECT_FALSE(find(editor.get(), QStringLiteral("panAvvio"))->isVisibleTo(editor.get()));
    EXPECT_TRUE(find(editor.get(), QStringLiteral("panContainer"))->isVisibleTo(editor.get()));
    // A new booking: empty dates, hours and minutes at "00", focus on the departure day.
    EXPECT_EQ(text("txtGiornoRit"), QString());
    EXPECT_EQ(text("txtMeseRic"), QString());
    // Hours and minutes start at "00" while days and months start empty, which is why an untouched
    // booking fails its save on the departure day.
    EXPECT_EQ(text("txtOreRit"), QStringLiteral("00"));
    EXPECT_EQ(text("txtMinutiRic"), QStringLiteral("00"));
    EXPECT_EQ(text("lblPosizione"), QString());
    EXPECT_TRUE(focusOn("txtGiornoRit"));
    // Opening touches no file: a year never used is created by its first operation.
    EXPECT_FALSE(QFile::exists(h.file(QStringLiteral("2025.car"))));
}

TEST_F(BookingEditor, AYearThatIsNotFourDigitsIsRefused)
{
    // Each input fails: three characters, none, or four with a blank or a letter among them, so
    // the check needs exactly four characters, all digits, with no trimming.
    for (const char* year : {"202", "", "20 4", " 202", "202 ", "20a4"}) {
        SCOPED_TRACE(year);
        // Cleared each round so the size check counts only this attempt's message.
        h.messages.clear();
        open(QString::fromLatin1(year));
        ASSERT_EQ(h.messages.shown.size(), 1u);
        EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Warning);
        EXPECT_EQ(h.messages.shown[0].text,
                  QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
        EXPECT_TRUE(focusOn("txtAnno"));
        // A refused year sets nothing: no file, the year label keeps its placeholder "ANNO", and
        // the start panel stays up.
        EXPECT_EQ(text("lblFile"), QString());
        EXPECT_EQ(text("lblAnnoRit"), QStringLiteral("ANNO"));
        EXPECT_EQ(editor->windowTitle(), QStringLiteral(" Corvesta 2.0 - Prenotazione Veicoli"));
        EXPECT_TRUE(find(editor.get(), QStringLiteral("panAvvio"))->isVisibleTo(editor.get()));
    }
}

TEST_F(BookingEditor, TheYearFieldTakesFourDigitsAndReturnGoesToTheOpenButton)
{
    auto* year = find<QLineEdit>(editor.get(), QStringLiteral("txtAnno"));
    enter(year);
    year->clear();
    // The field keeps only digits and stops at four: "2a0-2 45" yields the digits 2, 0, 2, 4, 5;
    // the letter, dash and blank are dropped, and the 5 is refused once four digits are in,
    // leaving "2024".
    type(year, QStringLiteral("2a0-2 45"));
    EXPECT_EQ(year->text(), QStringLiteral("2024"));
    // Return in the year field only moves focus to the Apri button; it does not open the year by
    // itself.
    pressKey(year, Qt::Key_Return);
    EXPECT_TRUE(focusOn("btnApri"));
    // Return on the button opens the year.
    pressKey(find(editor.get(), QStringLiteral("btnApri")), Qt::Key_Return);
    EXPECT_EQ(text("lblFile"), h.file(QStringLiteral("2024.car")));
}

TEST_F(BookingEditor, ShowingAgainReturnsToTheStartPanelAndKeepsTheArchiveUntilANewYear)
{
    open(QStringLiteral("2024"));
    fillBooking();
    // cmdEsci hides the editor and brings back the menu; the same editor object is shown again
    // below.
    press("cmdEsci");
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(menu.isVisible());

    // Showing again resets the start panel: plain title, and the current year proposed rather than
    // the last one opened.
    editor->show();
    EXPECT_EQ(editor->windowTitle(), QStringLiteral(" Corvesta 2.0 - Prenotazione Veicoli"));
    EXPECT_TRUE(find(editor.get(), QStringLiteral("panAvvio"))->isVisibleTo(editor.get()));
    EXPECT_EQ(text("txtAnno"), QStringLiteral("2025"));
    // The previous archive stays in effect until another year is opened.
    EXPECT_EQ(text("lblFile"), h.file(QStringLiteral("2024.car")));
    open(QStringLiteral("2023"));
    EXPECT_EQ(text("lblFile"), h.file(QStringLiteral("2023.car")));
    // Opening another year starts a blank booking, dropping what was typed under 2024.
    EXPECT_EQ(text("txtCliente"), QString());

    // The exit image of the start panel closes the window too.
    editor->hide();
    editor->show();
    press("imgEsci");
    EXPECT_FALSE(editor->isVisible());
}

// ---- Save -------------------------------------------------------------------------

TEST_F(BookingEditor, ASavedBookingHasTheLayoutBytesAndReloadsIdentically)
{
    open(QStringLiteral("2024"));
    fillBooking();
    // The first save of a new booking appends it as record 1 and builds the date and time labels
    // from day, month, archive year, hour and minute.
    press("cmdSalva");
    EXPECT_EQ(h.messages.texts(), QStringList{QStringLiteral("La scheda corrente è stata salvata in archivio.")});
    EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Information);
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("1"));
    EXPECT_EQ(text("lblDataRit"), QStringLiteral("05/03/2024"));
    EXPECT_EQ(text("lblOraRit"), QStringLiteral("09:30"));

    const QByteArray record = bytes(QStringLiteral("2024"));
    // Only one record exists, so the file is exactly one record long.
    ASSERT_EQ(record.size(), kSize);
    // Each text is stored as a length byte followed by its characters, in a slot of fixed width.
    // The offsets give the widths: the day at 0 takes 1+2 bytes, the month at 3 takes 11 bytes up
    // to the year at 14, the year takes 5 up to the date at 19, and the date takes 11 up to the
    // hour at 30. Literals are split where a digit follows the length byte, since "\x0205" would
    // be read as one hex escape.
    const struct {
        int offset;
        QByteArray bytes;
    } expected[] = {
        {0, QByteArray("\x02"
                       "05")},
        {3, QByteArray("\x05Marzo")},
        {14, QByteArray("\x04"
                        "2024")},
        {19, QByteArray("\x0a"
                        "05/03/2024")},
        {30, QByteArray("\x02"
                        "09")},
        {33, QByteArray("\x02"
                        "30")},
        {36, QByteArray("\x05"
                        "09:30")},
        {42, QByteArray("\x02"
                        "07")},
        {61, QByteArray("\x0a"
                        "07/03/2024")},
        {78, QByteArray("\x05"
                        "18:00")},
        {84, QByteArray("\x0cRoma Termini")},
        {390, QByteArray("\x01"
                         "5")},
        {421, QByteArray("\x07"
                         "AB123CD")},
        {503, QByteArray("\x0bRossi Mario")},
        {554, QByteArray("\x10RSSMRA80A01H501U")},
        {653, QByteArray("\x17mario.rossi@example.com")},
    };
    // Only the used bytes of each slot are compared; the offset is printed on a failure to point
    // at the field.
    for (const auto& e : expected)
        EXPECT_EQ(record.mid(e.offset, e.bytes.size()), e.bytes) << e.offset;

    // Every one of the 28 controls shows the same text after a reload.
    QStringList before;
    // Takes the texts of every control bound to a layout field, before the round trip.
    for (const storage::Field& f : storage::TSchedaPrenotazione.view().fields())
        before << textOf(editor.get(), controlName(f));
    // New clears the input fields but not the date labels built by the save.
    press("cmdNuovo");
    EXPECT_EQ(text("txtCliente"), QString());
    EXPECT_EQ(text("lblDataRit"), QStringLiteral("05/03/2024"));  // the built labels stay
    // Loading the first record must give every control back its saved text.
    press("cmdPrimo");
    QStringList after;
    for (const storage::Field& f : storage::TSchedaPrenotazione.view().fields())
        after << textOf(editor.get(), controlName(f));
    EXPECT_EQ(after, before);
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("1"));
}

TEST_F(BookingEditor, SavingTwiceUpdatesTheSameBooking)
{
    open(QStringLiteral("2025"));
    fillBooking();
    // A second save of the same booking rewrites its record in place: the file stays one record
    // long, and the message differs from that of a first save.
    press("cmdSalva");
    set("txtColore", QStringLiteral("Rosso"));
    press("cmdSalva");
    EXPECT_EQ(h.messages.texts().last(),
              QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    const QByteArray file = bytes(QStringLiteral("2025"));
    ASSERT_EQ(file.size(), kSize);
    // The colour slot starts at offset 339: length byte 5, then "Rosso".
    EXPECT_EQ(file.mid(339, 6), QByteArray("\x05Rosso"));
}

TEST_F(BookingEditor, SaveChecksTheFieldsInOrder)
{
    const QString lead = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");
    // Each row starts from a complete booking and breaks one field, so it shows which message and
    // focus that fault alone gets. Blank-only texts such as " " and "  " count as empty, and a
    // one-digit day, hour or minute fails its two-digit check.
    const struct {
        const char* control;
        const char* value;
        const char* message;
    } checks[] = {
        {"txtGiornoRit", "", "il giorno del ritiro del veicolo."},
        {"txtGiornoRit", "5", "il giorno del ritiro del veicolo usando due cifre."},
        {"txtMeseRit", " ", "il mese del ritiro del veicolo."},
        {"txtOreRit", "", "l'ora del ritiro del veicolo."},
        {"txtMinutiRit", "", "i minuti dell'ora del ritiro del veicolo."},
        {"txtOreRit", "9", "l'ora del ritiro del veicolo usando due cifre."},
        {"txtMinutiRit", "3", "i minuti dell'ora del ritiro del veicolo usando due cifre."},
        {"txtGiornoRic", "", "il giorno della riconsegna del veicolo."},
        {"txtGiornoRic", "7", "il giorno della riconsegna del veicolo usando due cifre."},
        {"txtMeseRic", "", "il mese della riconsegna del veicolo."},
        {"txtOreRic", "", "l'ora della riconsegna del veicolo."},
        {"txtMinutiRic", "", "i minuti dell'ora della riconsegna del veicolo."},
        {"txtOreRic", "1", "l'ora della riconsegna del veicolo usando due cifre."},
        {"txtMinutiRic", "0", "i minuti dell'ora della riconsegna del veicolo usando due cifre."},
        {"txtVeicolo", "", "il tipo di veicolo."},
        {"txtMarca", "  ", "la marca del veicolo."},
        {"txtModello", "", "il modello del veicolo."},
        {"txtTarga", "", "il numero di targa del veicolo."},
        {"txtCliente", "", "il nome del Cliente."},
    };
    open(QStringLiteral("2025"));
    for (const auto& c : checks) {
        SCOPED_TRACE(std::string(c.control) + " <" + c.value + ">");
        // Refilled each round so only this row's field is wrong.
        fillBooking();
        h.messages.clear();
        set(c.control, QString::fromLatin1(c.value));
        press("cmdSalva");
        ASSERT_EQ(h.messages.shown.size(), 1u);
        EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Warning);
        EXPECT_EQ(h.messages.shown[0].text, lead + QString::fromUtf8(c.message));
        EXPECT_TRUE(focusOn(c.control));
    }
    // With everything empty the departure day is asked for first.
    press("cmdNuovo");
    h.messages.clear();
    press("cmdSalva");
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].text, lead + QStringLiteral("il giorno del ritiro del veicolo."));
    // No refused save creates the archive.
    EXPECT_FALSE(QFile::exists(h.file(QStringLiteral("2025.car"))));
}

TEST_F(BookingEditor, SaveRefusesAMonthThatIsNoNameAndADateThatDoesNotExist)
{
    // A month counts only as a name: "Mar" and "Marzo2" get this warning with focus on the month.
    // The date cases below show that a lower-case name such as "febbraio" is accepted and reaches
    // the date check.
    const QString monthWarning = QStringLiteral(
        "Attenzione: selezionare il mese dal menu a cascata.\n\r\n\r"
        "Per poter salvare la scheda è necessario indicare una data valida.");
    // The date check follows: in 2023, not a leap year, 31 April and 29 February do not exist. The
    // message is a plain one that quotes the built date, with focus on the day.
    const QString dateTail = QStringLiteral(
        " non esiste.\n\r\n\rPer poter salvare la scheda è necessario indicare "
        "una data valida.");
    const struct {
        std::vector<std::pair<const char*, const char*>> changes;
        MessageKind kind;
        QString message;
        const char* focus;
    } cases[] = {
        {{{"txtMeseRit", "Mar"}}, MessageKind::Warning, monthWarning, "txtMeseRit"},
        {{{"txtMeseRic", "Marzo2"}}, MessageKind::Warning, monthWarning, "txtMeseRic"},
        {{{"txtGiornoRit", "31"}, {"txtMeseRit", "Aprile"}},
         MessageKind::Plain,
         QStringLiteral("Attenzione: la data 31/04/2023") + dateTail,
         "txtGiornoRit"},
        {{{"txtGiornoRic", "29"}, {"txtMeseRic", "febbraio"}},
         MessageKind::Plain,
         QStringLiteral("Attenzione: la data 29/02/2023") + dateTail,
         "txtGiornoRic"},
    };
    // 2023 is chosen so that 29 February is invalid.
    open(QStringLiteral("2023"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.changes.front().second);
        fillBooking();
        h.messages.clear();
        for (const auto& [control, value] : c.changes)
            set(control, QString::fromLatin1(value));
        press("cmdSalva");
        ASSERT_EQ(h.messages.shown.size(), 1u);
        EXPECT_EQ(h.messages.shown[0].kind, c.kind);
        EXPECT_EQ(h.messages.shown[0].text, c.message);
        EXPECT_TRUE(focusOn(c.focus));
    }
    // The built labels already hold the new texts.
    EXPECT_EQ(text("lblDataRic"), QStringLiteral("29/02/2023"));
    EXPECT_EQ(text("lblOraRit"), QStringLiteral("09:30"));
    // None of the refused saves created the archive.
    EXPECT_FALSE(QFile::exists(h.file(QStringLiteral("2023.car"))));

    // A return before the departure is saved without comment; so is a second
    // booking of the same plate for the same days.
    fillBooking();
    set("txtGiornoRic", QStringLiteral("01"));
    h.messages.clear();
    press("cmdSalva");
    press("cmdNuovo");
    fillBooking();
    // Duplicates are not checked either: the same plate on the same days saves as a second record,
    // doubling the file.
    press("cmdSalva");
    EXPECT_EQ(h.messages.texts(), QStringList(2, QStringLiteral("La scheda corrente è stata salvata in archivio.")));
    EXPECT_EQ(bytes(QStringLiteral("2023")).size(), 2 * kSize);
}

TEST_F(BookingEditor, NavigationOnANewYearSaysTheArchiveIsEmpty)
{
    open(QStringLiteral("2026"));
    // Navigation, unlike opening, creates the year's file even when it finds no record.
    press("cmdUltimo");
    EXPECT_EQ(h.messages.texts(), QStringList{QStringLiteral("L'archivio non contiene nessuna scheda.")});
    EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Information);
    EXPECT_TRUE(QFile::exists(h.file(QStringLiteral("2026.car"))));

    // An archive that cannot be opened: the access failure, the screen unchanged.
    QDir().mkpath(h.file(QStringLiteral("2027.car")));
    // Hiding and showing gets back to the start panel before the new year is opened.
    editor->hide();
    editor->show();
    open(QStringLiteral("2027"));
    fillBooking();
    h.messages.clear();
    press("cmdSalva");
    ASSERT_EQ(h.messages.shown.size(), 1u);
    // The access failure is an error message; the typed booking stays on screen and no position is
    // set.
    EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Error);
    EXPECT_EQ(h.messages.shown[0].text, ui::kArchivioInaccessibile);
    EXPECT_EQ(text("txtCliente"), QStringLiteral("Rossi Mario"));
    EXPECT_EQ(text("lblPosizione"), QString());
}

// ---- Date and time lists -----------------------------------------------------------------

TEST_F(BookingEditor, ListsSwallowTypingAndKeepOnlyTheirItems)
{
    open(QStringLiteral("2025"));
    auto* day = find<QComboBox>(editor.get(), QStringLiteral("txtGiornoRit"));
    enter(day);
    // Typing into a day list is swallowed entirely, leaving its text empty.
    type(day, QStringLiteral("12x"));
    EXPECT_EQ(day->currentText(), QString());

    // Text set by the program survives leaving the list only when it matches one of the items:
    // "07" but not "7" or "32", and "Marzo" but not "marzo". " Marzo " is kept as written, blanks
    // and all. For hours 23 is kept and 24 dropped; for minutes 59 is kept and 60 dropped.
    const struct {
        const char* list;
        const char* shown;  // set by the program (a record, a fill)
        const char* kept;
    } cases[] = {
        {"txtGiornoRit", "07", "07"},     {"txtGiornoRit", "7", ""},   {"txtGiornoRit", "32", ""},
        {"txtMeseRit", "Marzo", "Marzo"}, {"txtMeseRit", "marzo", ""}, {"txtMeseRic", " Marzo ", " Marzo "},
        {"txtOreRit", "23", "23"},        {"txtOreRic", "24", ""},     {"txtMinutiRit", "59", "59"},
        {"txtMinutiRic", "60", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " <" + c.shown + ">");
        auto* list = find<QComboBox>(editor.get(), QString::fromLatin1(c.list));
        enter(list);
        // setEditText stands for text written by the program, not for typed keys.
        list->setEditText(QString::fromLatin1(c.shown));
        leave(list);
        EXPECT_EQ(list->currentText(), QString::fromLatin1(c.kept));
    }
    // An emptied list then stops the save at its empty check.
    fillBooking();
    auto* hour = find<QComboBox>(editor.get(), QStringLiteral("txtOreRic"));
    enter(hour);
    hour->setEditText(QStringLiteral("7"));
    leave(hour);
    h.messages.clear();
    press("cmdSalva");
    EXPECT_EQ(h.messages.texts(),
              QStringList{QStringLiteral(
                  "Attenzione: per salvare la scheda è necessario indicare l'ora della riconsegna del veicolo.")});
}

TEST_F(BookingEditor, ReturnFollowsTheChainAndFieldsFoldAsTyped)
{
    open(QStringLiteral("2025"));
    // Return moves focus along this chain: departure, vehicle and customer fields, then the return
    // group, and from the return place back to the departure day.
    expectReturnChain(
        editor.get(),
        {{"txtGiornoRit", "txtMeseRit"}, {"txtMeseRit", "txtOreRit"},      {"txtOreRit", "txtMinutiRit"},
         {"txtMinutiRit", "txtSedeRit"}, {"txtSedeRit", "txtVeicolo"},     {"txtVeicolo", "txtMarca"},
         {"txtMarca", "txtModello"},     {"txtModello", "txtColore"},      {"txtColore", "txtPosti"},
         {"txtPosti", "txtTarga"},       {"txtTarga", "txtAlimentazione"}, {"txtAlimentazione", "txtCliente"},
         {"txtCliente", "txtCodFisc"},   {"txtCodFisc", "txtRecapito"},    {"txtRecapito", "txtTelCel"},
         {"txtTelCel", "txtEmail"},      {"txtEmail", "txtGiornoRic"},     {"txtGiornoRic", "txtMeseRic"},
         {"txtMeseRic", "txtOreRic"},    {"txtOreRic", "txtMinutiRic"},    {"txtMinutiRic", "txtSedeRic"},
         {"txtSedeRic", "txtGiornoRit"}});

    // The plate and tax code are upper-cased, and the plate's leading blank is dropped. The e-mail
    // is trimmed with its case kept, and the customer name stays as typed, blanks included.
    const struct {
        const char* field;
        const char* typed;
        const char* shown;
    } folds[] = {
        {"txtTarga", " ab123cd", "AB123CD"},
        {"txtCodFisc", "rssmra80a01h501u", "RSSMRA80A01H501U"},
        {"txtEmail", " mario@example.com ", "mario@example.com"},
        {"txtCliente", " rossi mario ", " rossi mario "},
    };
    for (const auto& f : folds) {
        SCOPED_TRACE(f.field);
        auto* edit = find<QLineEdit>(editor.get(), QString::fromLatin1(f.field));
        enter(edit);
        edit->clear();
        type(edit, QString::fromLatin1(f.typed));
        leave(edit);
        EXPECT_EQ(edit->text(), QString::fromLatin1(f.shown));
    }
    // An address of exactly 50 characters is kept whole; a 51st is not taken.
    auto* email = find<QLineEdit>(editor.get(), QStringLiteral("txtEmail"));
    enter(email);
    email->clear();
    // 38 letters plus the 12 characters of "@example.com" make 50, the longest address the field
    // takes; the extra 'z' is refused.
    const QString fifty = QString(38, u'a') + QStringLiteral("@example.com");
    type(email, fifty + u'z');
    EXPECT_EQ(email->text(), fifty);
}

TEST_F(BookingEditor, NowButtonsTakeTodayInTheArchiveYear)
{
    open(QStringLiteral("2023"));
    // The clock sits in 2025 while the archive is 2023, to show which year the buttons use.
    h.clock.current = QDateTime(QDate(2025, 3, 7), QTime(9, 5, 0));
    // The departure button fills day, month name, hour and minute from the clock, two digits each,
    // and leaves the return fields alone.
    press("impRitiro");
    EXPECT_EQ(text("txtGiornoRit"), QStringLiteral("07"));
    EXPECT_EQ(text("txtMeseRit"), QStringLiteral("Marzo"));
    EXPECT_EQ(text("txtOreRit"), QStringLiteral("09"));
    EXPECT_EQ(text("txtMinutiRit"), QStringLiteral("05"));
    // The year label keeps the archive year; only day, month and time come from the clock.
    EXPECT_EQ(text("lblAnnoRit"), QStringLiteral("2023"));
    EXPECT_EQ(text("txtGiornoRic"), QString());

    h.clock.current = QDateTime(QDate(2025, 12, 31), QTime(23, 59, 0));
    // The return button fills only the return fields; the departure ones set above stay.
    press("impRiconsegna");
    EXPECT_EQ(text("txtGiornoRic"), QStringLiteral("31"));
    EXPECT_EQ(text("txtMeseRic"), QStringLiteral("Dicembre"));
    EXPECT_EQ(text("txtOreRic"), QStringLiteral("23"));
    EXPECT_EQ(text("txtMinutiRic"), QStringLiteral("59"));
    EXPECT_EQ(text("txtGiornoRit"), QStringLiteral("07"));

    fillBooking();
    // The departure now takes 31 Dicembre 23:59; the save combines it with the archive year,
    // giving 31/12/2023.
    press("impRitiro");
    press("cmdSalva");
    EXPECT_EQ(text("lblDataRit"), QStringLiteral("31/12/2023"));
}

// ---- Pickers and dialogs --------------------------------------------------------------------

TEST_F(BookingEditor, TheCustomerAndVehiclePickersFillTheirFields)
{
    // The records have the named fields set and the rest filled by filledRecord from the seed
    // "uno"; the other fields are compared below with whatever it put there.
    storage::Record customer = filledRecord(storage::TSchedaCliente, QStringLiteral("uno"),
                                            {{"Cliente", "Bianchi Anna"}, {"Email", "anna@example.com"}});
    // The customer goes into the customer archive and the vehicle into the fleet archive, where
    // the pickers search.
    appendRecords(QStringLiteral("Clienti.wqk"), storage::TSchedaCliente, {customer});
    storage::Record vehicle = filledRecord(storage::TSchedaAutomezzo, QStringLiteral("uno"),
                                           {{"Marca", "FIAT"}, {"Modello", "Doblò"}, {"Targa", "ZZ999ZZ"}});
    appendRecords(QStringLiteral("Flotta_Automezzi.wqk"), storage::TSchedaAutomezzo, {vehicle});
    open(QStringLiteral("2025"));
    set("txtSedeRit", QStringLiteral("Roma"));

    // Runs when the editor opens the customer picker: it must carry the caller key "prenotazioni",
    // then the handler searches and takes the first row in place of the user.
    h.dialogs.expect(QStringLiteral("registers::TfrmTrovaClienti"), [](QDialog& d) {
        auto& w = static_cast<registers::TfrmTrovaClienti&>(d);
        EXPECT_EQ(ui::ChiaveChiamante(&w), QStringLiteral("prenotazioni"));
        w.show();
        search(w);
        choose(w, 0);
    });
    press("impCliente");
    // The chosen customer fills name, tax code, phones and e-mail.
    EXPECT_EQ(text("txtCliente"), QStringLiteral("Bianchi Anna"));
    EXPECT_EQ(text("txtCodFisc"), customer.text("CodFisc"));
    EXPECT_EQ(text("txtRecapito"), customer.text("Recapito"));
    EXPECT_EQ(text("txtTelCel"), customer.text("TelCel"));
    EXPECT_EQ(text("txtEmail"), QStringLiteral("anna@example.com"));

    h.dialogs.expect(QStringLiteral("registers::TfrmTrovaFlotta"), [](QDialog& d) {
        auto& w = static_cast<registers::TfrmTrovaFlotta&>(d);
        EXPECT_EQ(ui::ChiaveChiamante(&w), QStringLiteral("prenotazioni"));
        w.show();
        search(w);
        choose(w, 0);
    });
    press("impVeicolo");
    EXPECT_EQ(text("txtMarca"), QStringLiteral("FIAT"));
    EXPECT_EQ(text("txtModello"), QStringLiteral("Doblò"));
    EXPECT_EQ(text("txtTarga"), QStringLiteral("ZZ999ZZ"));
    EXPECT_EQ(text("txtPosti"), vehicle.text("Posti"));
    EXPECT_EQ(text("txtAlimentazione"), vehicle.text("Alimentazione"));
    // The vehicle pick copies only vehicle fields; the departure place and position stay
    // untouched, and nothing is saved.
    EXPECT_EQ(text("txtSedeRit"), QStringLiteral("Roma"));  // nothing else is touched
    EXPECT_EQ(text("lblPosizione"), QString());
}

TEST_F(BookingEditor, CommandsOpenTheirDialogs)
{
    open(QStringLiteral("2024"));
    // Each command opens its dialog with the editor as parent. A row with a key also checks the
    // caller key given to the dialog; a row with a label checks the text preset in that label.
    const struct {
        const char* command;
        const char* dialog;
        const char* key;    // the caller key it gets, if any
        const char* label;  // a label it gets, and its text
        const char* value;
    } cases[] = {
        {"cmdTrova", "registers::TfrmTrovaPrenotazioni", "prenotazioni", nullptr, nullptr},
        {"cmdEsporta", "registers::TfrmExpPrenotazioni", nullptr, nullptr, nullptr},
        {"cmdRiepAnnuale", "registers::TfrmRiepAnnualePren", nullptr, nullptr, nullptr},
        {"cmdRiepMensile", "registers::TfrmRiepMensilePren", nullptr, "lblAnno", "2024"},
        {"cmdRiepGiornaliero", "registers::TfrmRiepGiornalieroPren", nullptr, "lblAnno", "2024"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        bool opened = false;
        // The handler flags the opening, so a command that opens no dialog fails the check below.
        h.dialogs.expect(QString::fromLatin1(c.dialog), [&](QDialog& d) {
            opened = true;
            EXPECT_EQ(d.parentWidget(), editor.get());
            if (c.key) {
                EXPECT_EQ(ui::ChiaveChiamante(&d), QString::fromLatin1(c.key));
            }
            if (c.label) {
                EXPECT_EQ(textOf(&d, QString::fromLatin1(c.label)), QString::fromLatin1(c.value));
            }
        });
        press(c.command);
        EXPECT_TRUE(opened);
    }

    // The tax-code button: the tax-code checker, or the VAT-number one for digits.
    QString shown;
    // The tax-code checker gets the value trimmed: the blanks around it are gone in the checker's
    // field.
    h.dialogs.expect(QStringLiteral("app::TfrmCodFisc"),
                     [&](QDialog& d) { shown = textOf(&d, QStringLiteral("txtCodFisc")); });
    set("txtCodFisc", QStringLiteral(" RSSMRA80A01H501U "));
    press("btnCodFisc");
    EXPECT_EQ(shown, QStringLiteral("RSSMRA80A01H501U"));
    // An all-digit value opens the VAT-number checker instead, with the value as entered.
    h.dialogs.expect(QStringLiteral("app::TfrmPartitaIva"),
                     [&](QDialog& d) { shown = textOf(&d, QStringLiteral("txtPartitaIva")); });
    set("txtCodFisc", QStringLiteral("01234567890"));
    press("btnCodFisc");
    EXPECT_EQ(shown, QStringLiteral("01234567890"));
}

TEST_F(BookingEditor, HelpShowsTheBookingTopicFromBothButtons)
{
    // Both help buttons, imgGuida on the start panel and cmdGuida once a year is open, must show
    // the same topic; the harness records each help shown.
    const ShownHelp help = helpShownBy([&] {
        press("imgGuida");
        open(QStringLiteral("2025"));
        press("cmdGuida");
    });
    EXPECT_EQ(help.titles, QStringList(2, QStringLiteral("Prenotazioni Veicoli.")));
    // The topic text has six paragraphs separated by blank CRLF lines.
    EXPECT_EQ(help.text.split(QStringLiteral("\r\n\r\n")).size(), 6);
    EXPECT_TRUE(help.text.contains(QStringLiteral("Corvesta 2.0")));
}

TEST_F(BookingEditor, CommandsAndFieldButtonsShowTheirHints)
{
    open(QStringLiteral("2025"));
    // The first argument is the text shown when no hint applies; each pair names a control and its
    // hint. Both date buttons share one hint.
    expectHints("Pronto per stampare una nuova scheda...",
                {{"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
                 {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
                 {"cmdTrova", "Trova una scheda in archivio."},
                 {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
                 {"cmdRiepAnnuale", "Visualizza il riepilogo annuale delle prenotazioni veicoli."},
                 {"cmdRiepMensile", "Visualizza il riepilogo mensile delle prenotazioni veicoli."},
                 {"cmdRiepGiornaliero", "Visualizza il riepilogo giornaliero delle prenotazioni veicoli."},
                 {"cmdStampa", "Stampa la scheda corrente."},
                 {"cmdAnteprima", "Visualizza l'anteprima di stampa della scheda corrente."},
                 {"cmdEmail", "Invia al Cliente una e-mail di conferma prenotazione."},
                 {"cmdEsci", "Esci da questa schermata di lavoro."},
                 {"impRitiro", "Inserisci la data e l'ora corrente."},
                 {"impRiconsegna", "Inserisci la data e l'ora corrente."},
                 {"impCliente", "Importa i dati dall'archivio anagrafico dei Clienti."},
                 {"impVeicolo", "Importa i dati dalla Flotta Automezzi."},
                 {"btnCodFisc", "Controlla il codice fiscale."}});
    // No duplicate, PDF, attachment or call-back commands.
    for (const char* absent : {"cmdDuplica", "cmdPDF", "cmdFile", "cmdRicontatta"})
        EXPECT_EQ(editor->findChild<QWidget*>(QString::fromLatin1(absent)), nullptr) << absent;
}

// ---- E-mail confirmation ------------------------------------------------------------------

TEST_F(BookingEditor, TheConfirmationNeedsAnAddressAndACustomer)
{
    open(QStringLiteral("2025"));
    set("txtCliente", QStringLiteral("Rossi Mario"));
    // With a customer but no e-mail address, the confirmation is refused with the address message.
    press("cmdEmail");
    set("txtEmail", QStringLiteral("mario@example.com"));
    set("txtCliente", QStringLiteral("  "));
    // With an address but a blank-only name, it is refused with the name message and focus goes to
    // the customer field.
    press("cmdEmail");
    EXPECT_EQ(h.messages.texts(),
              (QStringList{QStringLiteral("Attenzione: per inviare la conferma di prenotazione al Cliente è necessario "
                                          "indicare l'indirizzo di posta elettronica."),
                           QStringLiteral("Attenzione: per inviare la conferma di prenotazione è necessario indicare "
                                          "il nome del Cliente.")}));
    EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Warning);
    EXPECT_TRUE(focusOn("txtCliente"));
    // Neither refusal hands a link to the opener.
    EXPECT_TRUE(h.opener.opened.isEmpty());
}

TEST_F(BookingEditor, TheConfirmationCarriesSubjectAndBodyEncoded)
{
    open(QStringLiteral("2024"));
    fillBooking();
    // Characters that would change a link if they went in as they are.
    set("txtCliente", QStringLiteral("Rossi & Figli 100% +x #1 ?y=z"));
    set("txtEmail", QStringLiteral("mario@example.com"));
    press("cmdEmail");
    // Exactly one link is handed to the opener.
    ASSERT_EQ(h.opener.opened.size(), 1);
    const QString link = h.opener.opened[0];
    ASSERT_TRUE(link.startsWith(QStringLiteral("mailto:mario@example.com?subject=")));
    // Every value is encoded: no blank, ampersand or hash inside the values.
    EXPECT_FALSE(link.contains(u' '));
    // The single '&' separates subject from body, so the customer's own '&' must have been
    // percent-encoded, and likewise its blanks and '#'.
    EXPECT_EQ(link.count(u'&'), 1);
    EXPECT_FALSE(link.contains(u'#'));
    // Each CRLF of the body is encoded as %0D%0A, so a blank line shows as two of them.
    EXPECT_TRUE(link.contains(QStringLiteral("%0D%0A%0D%0A")));

    // StrictMode parsing shows the link holds only well-formed escapes; decoding gives back the
    // exact texts.
    const QUrl url(link, QUrl::StrictMode);
    ASSERT_TRUE(url.isValid());
    EXPECT_EQ(url.path(), QStringLiteral("mario@example.com"));
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("Conferma prenotazione Corvesta"));
    const QString body = query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded);
    // The body takes each date's day, month name and archive year, plus the time and place, from
    // the screen.
    EXPECT_EQ(body,
              QStringLiteral("Gentile Cliente,\r\n\r\n"
                             "la presente è per confermare la prenotazione effettuata a nome di Rossi & Figli 100% +x "
                             "#1 ?y=z relativa al noleggio del seguente veicolo:\r\n\r\n"
                             "   \u2022 Tipo: Autovettura\r\n"
                             "   \u2022 Marca e modello: FIAT Panda\r\n"
                             "   \u2022 Targa: AB123CD\r\n"
                             "   \u2022 Colore: Bianco\r\n"
                             "   \u2022 Posti: 5\r\n\r\n"
                             "La partenza avverrà in data 05 Marzo 2024 alle ore 09:30 presso la sede di Roma Termini "
                             "mentre il rientro è previsto in data 07 Marzo 2024 alle ore 18:00 presso la sede di "
                             "Fiumicino.\r\n\r\n"
                             "Ringraziandola per la preferenza accordataci, le porgiamo cordiali saluti."));
    // Only subject and body are present: the name's "?y=z" added no extra item.
    EXPECT_EQ(query.queryItems().size(), 2);
    // Nothing needs saving first.
    EXPECT_FALSE(QFile::exists(h.file(QStringLiteral("2024.car"))));
}

// ---- Booking sheet ----------------------------------------------------------------------------

TEST_F(BookingEditor, TheSheetPrintsTheFifteenPairsTheNoticeAndTheSignatureLine)
{
    open(QStringLiteral("2024"));
    fillBooking();
    press("cmdStampa");
    // One print job is made, in portrait.
    ASSERT_EQ(h.printer->jobs.size(), 1u);
    EXPECT_EQ(h.printer->jobs[0].orientation, QPageLayout::Portrait);
    // The values exactly as the sheet takes them from the screen...
    const std::vector<ui::SheetValue> values = ui::readSheet(editor.get(), registers::bookingSheet().pairs);
    ASSERT_EQ(values.size(), 15u);
    EXPECT_EQ(values[0],
              (ui::SheetValue{QStringLiteral("Data partenza:"), QStringLiteral("05 Marzo 2024  -  Ora: 09:30")}));
    EXPECT_EQ(values[2], (ui::SheetValue{QStringLiteral("Tipo veicolo:"), QStringLiteral("Autovettura  -  Posti: 5")}));
    EXPECT_EQ(values[12], (ui::SheetValue{QStringLiteral("E-mail:"), QStringLiteral("mario.rossi@example.com")}));
    EXPECT_EQ(values[13],
              (ui::SheetValue{QStringLiteral("Data rientro:"), QStringLiteral("07 Marzo 2024  -  Ora: 18:00")}));
    EXPECT_EQ(values[14], (ui::SheetValue{QStringLiteral("Sede rientro:"), QStringLiteral("Fiumicino")}));
    // ...and as the printed page reads (blanks as the PDF text gives them).
    const QString pdf = pdfText(h.printer->jobs[0].pdfPath).simplified();
    EXPECT_EQ(pdfPages(h.printer->jobs[0].pdfPath), 1);
    for (const char* piece :
         {"SCHEDA PRENOTAZIONE VEICOLO", "Data partenza:", "05 Marzo 2024  -  Ora: 09:30",
          "Sede partenza:", "Autovettura  -  Posti: 5", "Cognome e nome Cliente:", "Rossi Mario",
          "Data rientro:", "07 Marzo 2024  -  Ora: 18:00", "Sede rientro:", "Fiumicino",
          "TRATTAMENTO DEI DATI PERSONALI", "D.Lgs. 30 giugno 2003, n. 196", "Firma del Cliente per accettazione.",
          "Stampa eseguita in data 07/03/2025 alle ore 10:30:00"}) {
        // The print stamp comes from the harness clock, 07/03/2025 10:30:00.
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(piece).simplified())) << piece;
    }
    EXPECT_TRUE(pdf.contains(QStringLiteral("non sostituisce in alcun modo il Contratto")));
    // Nothing of the customer sheet's other pairs.
    EXPECT_FALSE(pdf.contains(QStringLiteral("Partita IVA")));

    // The preview runs as a dialog; an empty form gives its fixed parts.
    bool previewed = false;
    // The harness intercepts the preview dialog; pressing New first shows that it opens on an
    // empty form too.
    h.dialogs.expect(QStringLiteral("ReportPreview"), [&](QDialog&) { previewed = true; });
    press("cmdNuovo");
    press("cmdAnteprima");
    EXPECT_TRUE(previewed);
}

}  // namespace
