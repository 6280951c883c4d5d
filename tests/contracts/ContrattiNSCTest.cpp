/*
 * Tests the contract editor for rentals without driver through what a user sees and what reaches
 * the archive file, using GoogleTest and the testing_support helpers that find controls by object
 * name, set and read their text, press commands and record every message and opened dialog. Most
 * tests seed the archive with filledRecord and appendRecords, or the settings with writeSettings,
 * before calling open(). open() accepts a year on the start panel and switches to the contract
 * panel for that year's archive. The tests then check texts, focus, message kinds and the raw
 * record bytes. Calling hide then show returns the editor to its start panel, which tests use to
 * reset between cases or to make settings written later take effect.
 */
#include "ContractFixture.h"
#include "app/Settings.h"
#include "contracts/nsc/ContrattiNSC.h"
#include "storage/IniFile.h"
#include "storage/layouts/ContractNscLayout.h"
#include "storage/layouts/CustomerLayout.h"
#include "support/EditorFixture.h"
#include "support/Harness.h"
#include "support/Records.h"
#include "support/ShownHelp.h"
#include "support/Widgets.h"
#include "ui/Messages.h"
#include "ui/SearchWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

using namespace testing_support;
using platform::MessageKind;

namespace {

// Byte length of one contract record in the archive: after a third contract is saved behind two
// seeded ones, the file is exactly three times this size, and record n starts at (n - 1) * kSize.
constexpr int kSize = 5080;

// The contract editor without driver, made fresh for each test and registered
// beside a stand-in for the main menu; it starts on its start panel.
class NscEditor : public ContractTest<contracts::TfrmContrattiNSC> {
protected:
    // The first argument is the editor's object name. The second is the archive file name that the
    // tests reach through fileName() and path() when open() is called without a year.
    NscEditor() : ContractTest(QStringLiteral("frmContrattiNSC"), QStringLiteral("2025.nsc")) {}

    // True when keyboard focus is on the named control or on a child inside it. The child case
    // matters for composite controls such as an editable combo box, whose inner line edit takes
    // the focus.
    bool focusOn(const char* name)
    {
        QWidget* control = find(editor.get(), QString::fromLatin1(name));
        QWidget* focus = editor->focusWidget();
        return focus && (focus == control || control->isAncestorOf(focus));
    }
    // What Save needs, and a few more fields.
    void fillContract()
    {
        // Ten control and text pairs that pass every Save check; tests then overwrite one of them
        // to trigger a single warning.
        const std::pair<const char*, const char*> values[] = {
            {"txtDitta", "Autonoleggi Riviera srl"},
            {"txtNumContratto", "12/2025"},
            {"txtData", "05/03/2025"},
            {"txtLuogo", "Rimini"},
            {"txtCliente", "Rossi Mario"},
            {"txtCodFisc", "RSSMRA80A01H501U"},
            {"txtTarga", "AB123CD"},
            {"txtTotale", "150,00"},
            {"txtDataInizio", "05/03/2025"},
            {"txtDataFine", "08/03/2025"},
        };
        for (const auto& [control, value] : values)
            set(control, QString::fromUtf8(value));
    }
    // Seeds the archive with count contracts from filledRecord, tagged "1" to count, in one
    // append. With a count of zero, appendRecords is still called, with an empty vector.
    void writeContracts(const QString& fileName, int count)
    {
        std::vector<storage::Record> records;
        for (int i = 1; i <= count; ++i)
            records.push_back(filledRecord(storage::TSchedaContrattoNSC, QString::number(i)));
        appendRecords(fileName, storage::TSchedaContrattoNSC, records);
    }
    // Shorthand for a line edit of the editor, used where a test must focus, type into or leave
    // the control itself rather than only set its text.
    QLineEdit* field(const char* name) { return find<QLineEdit>(editor.get(), QString::fromLatin1(name)); }
};

// ---- Start panel, showing and closing ---------------------------------------------------

TEST_F(NscEditor, OpensOnTheStartPanelAndAnAcceptedYearShowsAnEmptyContract)
{
    // Before any year is accepted, the title carries no year, only the start panel is visible, and
    // the year box holds the current year and has focus.
    EXPECT_EQ(editor->objectName(), QStringLiteral("frmContrattiNSC"));
    EXPECT_EQ(editor->windowTitle(), QStringLiteral(" Corvesta 2.0 - Contratti di Corvesta senza conducente"));
    EXPECT_TRUE(find(editor.get(), QStringLiteral("panAvvio"))->isVisibleTo(editor.get()));
    EXPECT_FALSE(find(editor.get(), QStringLiteral("panContainer"))->isVisibleTo(editor.get()));
    EXPECT_EQ(text("txtAnno"), QStringLiteral("2025"));
    EXPECT_TRUE(focusOn("txtAnno"));

    // Accepting a year shows no message, names that year's archive in lblFile and appends the year
    // to the title.
    open(QStringLiteral("2024"));
    EXPECT_TRUE(h.messages.shown.empty());
    EXPECT_EQ(text("lblFile"), h.file(QStringLiteral("2024.nsc")));
    EXPECT_EQ(editor->windowTitle(),
              QStringLiteral(" Corvesta 2.0 - Contratti di Corvesta senza conducente anno 2024"));
    EXPECT_TRUE(find(editor.get(), QStringLiteral("panContainer"))->isVisibleTo(editor.get()));
    // A new contract starts with the three amounts at zero in comma-decimal form, and with no
    // number and no position.
    EXPECT_EQ(text("txtImporto"), QStringLiteral("0,00"));
    EXPECT_EQ(text("txtTotale"), QStringLiteral("0,00"));
    EXPECT_EQ(text("txtCauzione"), QStringLiteral("0,00"));
    EXPECT_EQ(text("txtNumContratto"), QString());
    EXPECT_EQ(text("lblPosizione"), QString());
    EXPECT_TRUE(focusOn("txtCliente"));
    EXPECT_EQ(find<QLabel>(editor.get(), QStringLiteral("panInfo"))->text(),
              QStringLiteral("Pronto per stampare una nuova scheda..."));
    // Opening a year does not create its archive by itself; only a save writes the file.
    EXPECT_FALSE(QFile::exists(h.file(QStringLiteral("2024.nsc"))));
}

TEST_F(NscEditor, AYearThatIsNotFourDigitsIsRefused)
{
    // Short, empty, too long and blank-led years are each refused; the refused " 2025" shows that
    // the check runs on the raw text, not on a trimmed copy.
    for (const char* year : {"202", "", " 2025", "20251"}) {
        SCOPED_TRACE(year);
        // Messages are cleared for each case, so every iteration sees only its own warning.
        h.messages.clear();
        open(QString::fromLatin1(year));
        ASSERT_EQ(h.messages.shown.size(), 1u);
        EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Warning);
        EXPECT_EQ(h.messages.shown[0].text,
                  QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
        EXPECT_TRUE(focusOn("txtAnno"));
        // After a refusal the editor stays on the start panel and names no archive.
        EXPECT_EQ(text("lblFile"), QString());
        EXPECT_TRUE(find(editor.get(), QStringLiteral("panAvvio"))->isVisibleTo(editor.get()));
    }
}

TEST_F(NscEditor, SixTextsAreRememberedInTheSettingsFromOneShowingToTheNext)
{
    // The six remembered texts live in the "Contratti NSC" section. One key in the NCC section is
    // also written, so the test can show that the editor neither reads nor overwrites another
    // section.
    writeSettings(QStringLiteral("Contratti NSC"), {{"Ditta", "Autonoleggi Riviera srl"},
                                                    {"Luogo", "Rimini"},
                                                    {"Sede Ritiro", "Rimini, via Roma 1"},
                                                    {"Sede Riconsegna", "Riccione"},
                                                    {"Foro", "Rimini"},
                                                    {"Titolare Privacy", "Bianchi Anna"}});
    writeSettings(QStringLiteral("Contratti NCC"), {{"Ditta", "altra"}});
    // Hiding then showing makes the editor pick up settings written after it was first shown.
    editor->hide();
    editor->show();
    open();
    EXPECT_EQ(text("txtDitta"), QStringLiteral("Autonoleggi Riviera srl"));
    EXPECT_EQ(text("txtSedeRit"), QStringLiteral("Rimini, via Roma 1"));
    EXPECT_EQ(text("txtPrivacy"), QStringLiteral("Bianchi Anna"));

    // Clearing for a new contract keeps them, and so does New.
    fillContract();
    set("txtSedeRic", QStringLiteral("  Cattolica  "));
    // The blank-padded return place survives New untrimmed; it is trimmed only when the values are
    // written back on closing.
    press("cmdNuovo");
    EXPECT_EQ(text("txtDitta"), QStringLiteral("Autonoleggi Riviera srl"));
    EXPECT_EQ(text("txtLuogo"), QStringLiteral("Rimini"));
    EXPECT_EQ(text("txtSedeRic"), QStringLiteral("  Cattolica  "));
    EXPECT_EQ(text("txtCliente"), QString());
    EXPECT_EQ(text("txtTarga"), QString());

    // Closing writes them back, trimmed, and shows the main menu.
    press("cmdEsci");
    // Closing hides the editor and makes the menu widget registered beside it visible.
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(menu.isVisible());
    // The settings are reread from disk, so the checks see what closing actually wrote: the padded
    // value trimmed, Foro kept, and the NCC section unchanged.
    const storage::IniFile settings(app::settingsPath());
    EXPECT_EQ(settings.value(QStringLiteral("Contratti NSC"), QStringLiteral("Sede Riconsegna")),
              QStringLiteral("Cattolica"));
    EXPECT_EQ(settings.value(QStringLiteral("Contratti NSC"), QStringLiteral("Foro")), QStringLiteral("Rimini"));
    EXPECT_EQ(settings.value(QStringLiteral("Contratti NCC"), QStringLiteral("Ditta")), QStringLiteral("altra"));

    // Showing again: the start panel, the current year, a cleared form.
    set("txtCliente", QStringLiteral("resto"));
    // Showing again resets the form, so the customer typed while the editor was hidden is gone.
    // The remembered texts return from the settings in trimmed form.
    editor->show();
    EXPECT_TRUE(find(editor.get(), QStringLiteral("panAvvio"))->isVisibleTo(editor.get()));
    EXPECT_EQ(editor->windowTitle(), QStringLiteral(" Corvesta 2.0 - Contratti di Corvesta senza conducente"));
    EXPECT_EQ(text("txtCliente"), QString());
    EXPECT_EQ(text("txtSedeRic"), QStringLiteral("Cattolica"));
    // imgEsci closes the editor just as cmdEsci does.
    press("imgEsci");
    EXPECT_FALSE(editor->isVisible());
}

TEST_F(NscEditor, WithoutSettingsTheSixTextsAreEmpty)
{
    set("txtDitta", QStringLiteral("vecchia"));
    // The text typed before hiding does not survive: with nothing in the settings, each of the six
    // fields is emptied on show rather than left as it was.
    editor->hide();
    editor->show();
    for (const char* name : {"txtDitta", "txtLuogo", "txtSedeRit", "txtSedeRic", "txtForo", "txtPrivacy"})
        EXPECT_EQ(text(name), QString()) << name;
}

// ---- New -----------------------------------------------------------------------------------

TEST_F(NscEditor, NewProposesTheNextNumberWithTodaysDateAndTime)
{
    // Each case gives the records already in the archive, an optional "Inizio" start, an optional
    // year flag and the number New must propose. The number is start plus record count: 7 records
    // with start 100 give 107. With the flag "Sì" a slash and the current year are appended, as 12
    // records from start 1 give 13/2025. The lowercase "sì" adds nothing, and " 5 " counts as 5.
    const struct {
        int records;
        const char* start;
        const char* year;
        const char* number;
    } cases[] = {
        {0, nullptr, nullptr, "1"}, {0, nullptr, "Sì", "1/2025"}, {7, "100", "No", "107"},
        {12, "1", "Sì", "13/2025"}, {3, " 5 ", "sì", "8"},
    };
    // Each case opens its own year from 2031 on, so its archive holds only the records written for
    // it. The appended year in the expected numbers stays 2025, so it does not come from the
    // opened year.
    int year = 2030;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        const QString yearText = QString::number(++year);
        writeContracts(yearText + QStringLiteral(".nsc"), c.records);
        // The settings file is removed before each case, so a start or flag from the previous case
        // cannot carry over.
        QFile::remove(app::settingsPath());
        if (c.start)
            writeSettings(QStringLiteral("Numerazione Contratti NSC"), {{"Inizio", c.start}});
        if (c.year)
            writeSettings(QStringLiteral("Numerazione Contratti NSC"), {{"Indicazione Anno Solare", c.year}});
        // The NCC start of 500 appears in no expected number, showing that NSC numbering reads
        // only its own section.
        writeSettings(QStringLiteral("Numerazione Contratti NCC"), {{"Inizio", "500"}});
        open(yearText);
        set("txtCliente", QStringLiteral("da cancellare"));
        set("txtTotale", QStringLiteral("99"));
        // New discards the typed customer and total, and fills in the number, the dates and the
        // start time.
        press("cmdNuovo");
        EXPECT_TRUE(h.messages.shown.empty());
        EXPECT_EQ(text("txtNumContratto"), QString::fromUtf8(c.number));
        EXPECT_EQ(text("txtData"), QStringLiteral("07/03/2025"));
        EXPECT_EQ(text("txtDataInizio"), QStringLiteral("07/03/2025"));
        EXPECT_EQ(text("txtOraInizio"), QStringLiteral("10:30"));
        EXPECT_EQ(text("txtCliente"), QString());
        EXPECT_EQ(text("txtTotale"), QStringLiteral("0,00"));
        EXPECT_EQ(text("lblPosizione"), QString());
        // lblInizio shows the configured start, or 1 when none is set. Both sides are trimmed
        // because the start may carry blanks.
        EXPECT_EQ(text("lblInizio").trimmed(), QString::fromUtf8(c.start ? c.start : "1").trimmed());
        EXPECT_TRUE(focusOn("txtCliente"));
        // Hide and show go back to the start panel, so the next case can open its own year.
        editor->hide();
        editor->show();
    }
}

TEST_F(NscEditor, NewReportsAnArchiveItCannotReadAndAStartThatIsNoNumber)
{
    // A directory at the archive's path makes the archive exist but unreadable.
    ASSERT_TRUE(QDir().mkpath(h.file(QStringLiteral("2025.nsc"))));
    open();
    set("txtCliente", QStringLiteral("resta"));
    // This read failure leaves the form untouched, so the typed customer stays.
    press("cmdNuovo");
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Error);
    EXPECT_EQ(h.messages.shown[0].text, ui::kArchivioInaccessibile);
    EXPECT_EQ(text("txtCliente"), QStringLiteral("resta"));

    // A start that is not a number gets the same inaccessible-archive error. Here the form is
    // already cleared when the failure is reported, so the customer and the number come out empty.
    writeSettings(QStringLiteral("Numerazione Contratti NSC"), {{"Inizio", "dieci"}});
    editor->hide();
    editor->show();
    open(QStringLiteral("2024"));
    set("txtCliente", QStringLiteral("cancellato"));
    h.messages.clear();
    press("cmdNuovo");
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Error);
    EXPECT_EQ(h.messages.shown[0].text, ui::kArchivioInaccessibile);
    EXPECT_EQ(text("txtCliente"), QString());
    EXPECT_EQ(text("txtNumContratto"), QString());
}

// ---- Save ------------------------------------------------------------------------------------

TEST_F(NscEditor, SaveAppendsANewContractThenRewritesIt)
{
    // Two seeded contracts put the new one in third place, starting at 2 * kSize.
    writeContracts(fileName(), 2);
    open();
    fillContract();
    set("txtSesso", QStringLiteral("M"));
    find<QCheckBox>(editor.get(), QStringLiteral("chkDaSaldare"))->setChecked(true);
    set("lblFile02", QStringLiteral("  /doc/patente.pdf "));
    set("lblDesc02", QStringLiteral("Patente"));
    set("txtNote", QString(300, u'x'));
    press("cmdSalva");
    EXPECT_EQ(h.messages.texts(), QStringList{QStringLiteral("La scheda corrente è stata inserita in archivio.")});
    EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Information);
    // lblPosizione is the 1-based record number, so the appended contract shows 3.
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("3"));

    // Only the chosen offsets of the third record are compared below; the other bytes are left
    // unchecked.
    QByteArray file = bytes();
    ASSERT_EQ(file.size(), 3 * kSize);
    const QByteArray record = file.mid(2 * kSize);
    // Expected bytes at offsets within the record. The attachment path is expected without its
    // surrounding blanks, and the 300-character note cut to 250 characters.
    const struct {
        int offset;
        QByteArray bytes;
    } expected[] = {
        {0, QByteArray("\x17"
                       "Autonoleggi Riviera srl")},
        {251, QByteArray("\x07"
                         "12/2025")},
        {282, QByteArray("\x0a"
                         "05/03/2025")},
        {293, QByteArray("\x06"
                         "Rimini")},
        {324, QByteArray("\x0bRossi Mario")},
        {375, QByteArray("\x01M")},
        {488, QByteArray("\x10RSSMRA80A01H501U")},
        {1291, QByteArray("\x07"
                          "AB123CD")},
        {2157, QByteArray("\x04"
                          "0,00")},
        {2168, QByteArray("\x06"
                          "150,00")},
        {2179, QByteArray("\x0a"
                          "05/03/2025")},
        {3320, QByteArray("\xfa") + QByteArray(250, 'x')},
        {3571, QByteArray("\x02S\xec")},
        {3825, QByteArray("\x10/doc/patente.pdf")},
        {4578, QByteArray("\x07Patente")},
    };
    // The offset goes into the failure message, so a shifted field can be found at once.
    for (const auto& e : expected)
        EXPECT_EQ(record.mid(e.offset, e.bytes.size()), e.bytes) << e.offset;

    // A second save of the same form rewrites record 3 in place instead of appending: the file
    // stays three records long and the position stays 3.
    find<QCheckBox>(editor.get(), QStringLiteral("chkDaSaldare"))->setChecked(false);
    set("txtCliente", QStringLiteral("Rossi Maria"));
    press("cmdSalva");
    EXPECT_EQ(h.messages.texts().last(),
              QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("3"));
    file = bytes();
    ASSERT_EQ(file.size(), 3 * kSize);
    // The changed customer and the unchecked flag both reach the stored record.
    EXPECT_EQ(file.mid(2 * kSize + 324, 12), QByteArray("\x0bRossi Maria"));
    EXPECT_EQ(file.mid(2 * kSize + 3571, 3), QByteArray("\x02No"));
    // The records before it are untouched.
    EXPECT_EQ(file.left(2 * kSize), [] {
        // Rebuilds the two seeded records exactly as writeContracts made them, so any byte the
        // rewrite changed outside the third record makes the comparison fail.
        QByteArray b;
        for (int i = 1; i <= 2; ++i)
            b += filledRecord(storage::TSchedaContrattoNSC, QString::number(i)).bytes();
        return b;
    }());
}

TEST_F(NscEditor, SaveChecksFirmNumberDatePlaceAndCustomerInOrder)
{
    open();
    // The blank-date and wrong-date messages differ. The wrong-date text holds "\n\r" breaks that
    // must match exactly.
    const QString dateMissing =
        QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data di stipula del contratto.");
    const QString dateWrong = QStringLiteral(
        "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è necessario indicare una data "
        "valida nel formato gg/mm/anno.");
    // Each check spoils one field of an otherwise valid contract. A text of only spaces counts as
    // missing, and both a day that does not exist and trailing characters after a date give the
    // wrong-date message.
    const struct {
        const char* control;
        const char* value;
        QString message;
    } checks[] = {
        {"txtDitta", "  ",
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la denominazione della propria Ditta "
                        "di Corvesta.")},
        {"txtNumContratto", "",
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il numero del contratto.")},
        {"txtData", " ", dateMissing},
        {"txtData", "31/02/2024", dateWrong},
        {"txtData", "05/03/2025x", dateWrong},
        {"txtLuogo", "",
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il luogo di stipula del contratto.")},
        {"txtCliente", "",
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del Cliente.")},
    };
    for (const auto& c : checks) {
        SCOPED_TRACE(std::string(c.control) + " <" + c.value + ">");
        // Refilling for each case restores whatever the previous case spoiled, so exactly one
        // field fails each time.
        fillContract();
        h.messages.clear();
        set(c.control, QString::fromUtf8(c.value));
        press("cmdSalva");
        ASSERT_EQ(h.messages.shown.size(), 1u);
        EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Warning);
        EXPECT_EQ(h.messages.shown[0].text, c.message);
        // Every failed check also moves focus to the field at fault.
        EXPECT_TRUE(focusOn(c.control));
    }
    // With everything empty the firm is asked for first; a blank place after a
    // wrong date still gets the date's message.
    for (const char* name : {"txtDitta", "txtNumContratto", "txtData", "txtLuogo", "txtCliente"})
        set(name, QString());
    h.messages.clear();
    // Only one warning is shown per press: validation stops at the first field that fails.
    press("cmdSalva");
    EXPECT_EQ(h.messages.texts(), QStringList{checks[0].message});
    // Nothing was saved, so the archive file still does not exist.
    EXPECT_FALSE(QFile::exists(path()));

    // A date that exists is kept in its canonical form; nothing else is checked
    // or computed (a reversed rental period, an amount that is no number).
    fillContract();
    set("txtData", QStringLiteral("7/3/24"));
    set("txtDataFine", QStringLiteral("01/01/2020"));
    set("txtImporto", QStringLiteral("abc"));
    // The short date, with one-digit day and month and a two-digit year, is shown and stored
    // padded with a four-digit year. The non-numeric amount is stored exactly as typed.
    h.messages.clear();
    press("cmdSalva");
    EXPECT_EQ(h.messages.texts(), QStringList{QStringLiteral("La scheda corrente è stata inserita in archivio.")});
    EXPECT_EQ(text("txtData"), QStringLiteral("07/03/2024"));
    // The record is read from offset zero because it is the only one in this archive.
    EXPECT_EQ(bytes().mid(282, 11), QByteArray("\x0a"
                                               "07/03/2024"));
    EXPECT_EQ(bytes().mid(2157, 4), QByteArray("\x03"
                                               "abc"));
}

TEST_F(NscEditor, SaveReportsAnArchiveItCannotWriteAndKeepsTheForm)
{
    // A directory at the archive path makes the write fail.
    ASSERT_TRUE(QDir().mkpath(path()));
    open();
    fillContract();
    press("cmdSalva");
    ASSERT_EQ(h.messages.shown.size(), 1u);
    // The write failure is a warning, whereas the read failure on New is an error.
    EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Warning);
    EXPECT_EQ(h.messages.shown[0].text, ui::kArchivioInaccessibile);
    // The form keeps its data, and no position is assigned because no record was written.
    EXPECT_EQ(text("txtCliente"), QStringLiteral("Rossi Mario"));
    EXPECT_EQ(text("lblPosizione"), QString());
}

// ---- Browsing --------------------------------------------------------------------------------

TEST_F(NscEditor, BrowsingShowsEveryFieldAndTheFlagOnlyForYesOrNo)
{
    // Three records that differ only in the DaSaldare flag; each also carries a customer padded
    // with blanks.
    std::vector<storage::Record> records;
    for (const char* flag : {"Sì", "No", "forse"})
        records.push_back(filledRecord(storage::TSchedaContrattoNSC, QString::fromUtf8(flag),
                                       {{QStringLiteral("DaSaldare"), QString::fromUtf8(flag)},
                                        {QStringLiteral("Cliente"), QStringLiteral("  Verdi  ")}}));
    appendRecords(fileName(), storage::TSchedaContrattoNSC, records);
    open();
    auto* flag = find<QCheckBox>(editor.get(), QStringLiteral("chkDaSaldare"));

    // cmdAvanti in a freshly opened year moves to record 1.
    press("cmdAvanti");
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("1"));
    EXPECT_TRUE(flag->isChecked());
    // Every text field of the layout is compared with the record's stored text, using helpers that
    // map a field to its control and to its name.
    for (const storage::Field& f : storage::TSchedaContrattoNSC.view().fields()) {
        if (f.kind == storage::FieldKind::Text) {
            EXPECT_EQ(textOf(editor.get(), controlName(f)), records[0].text(fieldName(f)))
                << controlName(f).toStdString();
        }
    }
    // The padded customer is shown trimmed.
    EXPECT_EQ(text("txtCliente"), QStringLiteral("Verdi"));
    press("cmdAvanti");
    EXPECT_FALSE(flag->isChecked());
    press("cmdAvanti");
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("3"));
    EXPECT_FALSE(flag->isChecked());  // "forse" leaves the box as it was
    // Checking the box by hand and redisplaying record 3 leaves it checked, confirming that a
    // value other than yes or no does not touch the box.
    flag->setChecked(true);
    press("cmdUltimo");
    EXPECT_TRUE(flag->isChecked());
    press("cmdAvanti");  // on the last record: nothing
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("3"));
    press("cmdPrimo");
    press("cmdIndietro");  // on the first record: nothing
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("1"));
    // Reaching either end is silent: no message is shown.
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST_F(NscEditor, BrowsingAnEmptyOrUnreadableArchive)
{
    // A year with no archive file counts as empty, and cmdPrimo reports it as information.
    open(QStringLiteral("2026"));
    press("cmdPrimo");
    EXPECT_EQ(h.messages.texts(), QStringList{ui::kArchivioVuoto});
    EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Information);

    // A directory at the archive path makes this year's archive unreadable.
    ASSERT_TRUE(QDir().mkpath(h.file(QStringLiteral("2027.nsc"))));
    editor->hide();
    editor->show();
    open(QStringLiteral("2027"));
    // cmdPrimo reports the unreadable archive as a warning and the other three moves report it as
    // an error, all with the same text.
    for (const auto& [command, kind] :
         {std::pair{"cmdPrimo", MessageKind::Warning}, std::pair{"cmdAvanti", MessageKind::Error},
          std::pair{"cmdIndietro", MessageKind::Error}, std::pair{"cmdUltimo", MessageKind::Error}}) {
        SCOPED_TRACE(command);
        h.messages.clear();
        press(command);
        ASSERT_EQ(h.messages.shown.size(), 1u);
        EXPECT_EQ(h.messages.shown[0].kind, kind);
        EXPECT_EQ(h.messages.shown[0].text, ui::kArchivioInaccessibile);
    }
}

// ---- Rental days and amounts ---------------------------------------------------------------

TEST_F(NscEditor, CalcolaCountsTheRentalDaysFromTheTwoDates)
{
    open();
    // Common ending of the messages for a date that does not exist.
    const QString tail =
        QStringLiteral("\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare una data valida.");
    // Each case sets both dates and a prior count of 7, which must remain whenever a message is
    // shown. A same-day rental counts 1, while otherwise the count is the plain difference in
    // days: five days apart give 5, and spans over a year end or over a leap day count calendar
    // days. Blanks are checked before existence, so an impossible start with a blank end reports
    // the missing end. Blank padding is accepted, and a message quotes the date trimmed. Missing
    // dates are warnings; impossible dates and a reversed period are plain messages.
    const struct {
        const char* start;
        const char* end;
        const char* days;  // txtTotGiorni afterwards ("7" was there before)
        MessageKind kind;
        QString message;
        const char* focus;
    } cases[] = {
        {"10/05/2024", "10/05/2024", "1", MessageKind::Information, {}, nullptr},
        {"10/05/2024", "15/05/2024", "5", MessageKind::Information, {}, nullptr},
        {"31/12/2023", "02/01/2024", "2", MessageKind::Information, {}, nullptr},
        {"28/02/2024", "01/03/2024", "2", MessageKind::Information, {}, nullptr},
        {"1/3/25", " 3/3/2025", "2", MessageKind::Information, {}, nullptr},
        {" ", "15/05/2024", "7", MessageKind::Warning,
         QStringLiteral("Attenzione: per poter effettuare il calcolo dei giorni è necessario indicare la data di "
                        "inizio noleggio."),
         "txtDataInizio"},
        {"10/05/2024", "", "7", MessageKind::Warning,
         QStringLiteral("Attenzione: per poter effettuare il calcolo dei giorni è necessario indicare la data di fine "
                        "noleggio."),
         "txtDataFine"},
        {"32/05/2024 ", "", "7", MessageKind::Warning,
         QStringLiteral("Attenzione: per poter effettuare il calcolo dei giorni è necessario indicare la data di fine "
                        "noleggio."),
         "txtDataFine"},
        {" 31/04/2024 ", "15/05/2024", "7", MessageKind::Plain,
         QStringLiteral("Attenzione: la data 31/04/2024 non esiste.") + tail, "txtDataInizio"},
        {"10/05/2024", "29/02/2023", "7", MessageKind::Plain,
         QStringLiteral("Attenzione: la data 29/02/2023 non esiste.") + tail, "txtDataFine"},
        {"15/05/2024", "10/05/2024", "7", MessageKind::Plain,
         QStringLiteral("Attenzione: la data di fine noleggio (10/05/2024) non può essere anteriore a quella di inizio "
                        "noleggio (15/05/2024).\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare un "
                        "intervallo di tempo valido."),
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " - " + c.end);
        set("txtDataInizio", QString::fromLatin1(c.start));
        set("txtDataFine", QString::fromLatin1(c.end));
        set("txtTotGiorni", QStringLiteral("7"));
        // Focus starts on txtNote, so each case can show whether the command moved it.
        enter(field("txtNote"));
        h.messages.clear();
        press("cmdCalcola");
        // The count is updated only for valid periods; otherwise the 7 stays.
        EXPECT_EQ(text("txtTotGiorni"), QString::fromLatin1(c.days));
        if (c.message.isEmpty()) {
            EXPECT_TRUE(h.messages.shown.empty());
            continue;
        }
        ASSERT_EQ(h.messages.shown.size(), 1u);
        EXPECT_EQ(h.messages.shown[0].kind, c.kind);
        EXPECT_EQ(h.messages.shown[0].text, c.message);
        // A case with no focus target expects focus to stay where it was, on txtNote.
        EXPECT_TRUE(focusOn(c.focus ? c.focus : "txtNote"));
    }
    // Dates that exist are kept in their canonical form.
    set("txtDataInizio", QStringLiteral("1/3/25"));
    set("txtDataFine", QStringLiteral("3/3"));
    // A date without a year gets a four-digit year, and short forms are padded.
    press("cmdCalcola");
    EXPECT_EQ(text("txtDataInizio"), QStringLiteral("01/03/2025"));
    EXPECT_EQ(text("txtDataFine"), QStringLiteral("03/03/2025"));
}

TEST_F(NscEditor, LeavingAnAmountRoundsAndCompletesIt)
{
    open();
    // Typed text and what the field shows after focus leaves. The value is rounded to four
    // decimals and shown with at least two: "1,23456" gives "1,2346", and "99,99999" rounds up to
    // 100 and shows as "100,00". A leading comma gets a zero, and blank or spaces become zero.
    const std::pair<const char*, const char*> cases[] = {
        {"12", "12,00"}, {"12,5", "12,50"}, {",5", "0,50"},         {"1,23456", "1,2346"},
        {"", "0,00"},    {"  ", "0,00"},    {"99,99999", "100,00"},
    };
    for (const char* name : {"txtImporto", "txtTotale", "txtCauzione"}) {
        for (const auto& [typed, shown] : cases) {
            SCOPED_TRACE(std::string(name) + " " + typed);
            QLineEdit* amount = field(name);
            // enter and leave move focus in and out; the completion runs on leaving.
            enter(amount);
            amount->setText(QString::fromLatin1(typed));
            leave(amount);
            EXPECT_EQ(amount->text(), QString::fromLatin1(shown));
        }
    }
    // The other fields are never recomputed from them.
    EXPECT_EQ(text("txtTotGiorni"), QString());
}

// ---- Field conventions --------------------------------------------------------------------

TEST_F(NscEditor, KeyFiltersAndCapitals)
{
    open();
    // Text typed key by key and what the field then holds. The day count drops letters, blanks and
    // the comma. Amounts keep digits and the comma but drop letters and the minus. Sex, tax code
    // and plate are upper-cased with blanks removed. The customer takes any text, accents
    // included.
    const struct {
        const char* control;
        const char* typed;
        const char* shown;
    } cases[] = {
        {"txtTotGiorni", "1a,2 3", "123"},    {"txtImporto", "1a2,5x", "12,5"},
        {"txtCauzione", "-3,", "3,"},         {"txtSesso", "m", "M"},
        {"txtCodFisc", "rssmra ", "RSSMRA"},  {"txtTarga", "ab 123", "AB123"},  // trimmed at every key: the blank goes
        {"txtCliente", "rossi è", "rossi è"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        QLineEdit* edit = field(c.control);
        enter(edit);
        // The field is cleared first, so only the typed keys decide the result.
        edit->clear();
        type(edit, QString::fromUtf8(c.typed));
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.shown));
    }
    // The province lists fold when typed into and when left.
    auto* province = find<QComboBox>(editor.get(), QStringLiteral("txtProvRes"));
    enter(province);
    type(province, QStringLiteral("rm"));
    EXPECT_EQ(province->currentText(), QStringLiteral("RM"));
    // setEditText bypasses typing, so the upper-casing and trimming seen here come from leaving
    // the field.
    province->setEditText(QStringLiteral(" fc"));
    leave(province);
    EXPECT_EQ(province->currentText(), QStringLiteral("FC"));
    // Capacities limit typing: the sex takes one letter, the days five digits.
    enter(field("txtSesso"));
    field("txtSesso")->clear();
    type(field("txtSesso"), QStringLiteral("mf"));
    EXPECT_EQ(text("txtSesso"), QStringLiteral("M"));
    enter(field("txtTotGiorni"));
    field("txtTotGiorni")->clear();
    type(field("txtTotGiorni"), QStringLiteral("1234567"));
    EXPECT_EQ(text("txtTotGiorni"), QStringLiteral("12345"));
}

TEST_F(NscEditor, ReturnFollowsTheContractChainAndWraps)
{
    open();
    // Each pair asserts that Return in the first control moves focus to the second. The last pair
    // shows the chain wrapping from txtNote back to txtDitta.
    expectReturnChain(editor.get(), {{"txtDitta", "txtNumContratto"},
                                     {"txtLuogo", "txtCliente"},
                                     {"txtCapRes", "txtCodFisc"},
                                     {"txtProvNasc", "txtTipoPat"},
                                     {"txtConducente", "txtVeicolo"},
                                     {"txtPosti", "txtImpianti"},
                                     {"txtTotale", "txtDataInizio"},
                                     {"txtSedeRic", "txtTotGiorni"},
                                     {"txtCauzione", "txtDifetti"},
                                     {"txtDifetti", "txtPagamento"},
                                     {"txtPrivacy", "txtNote"},
                                     {"txtNote", "txtDitta"}});
}

TEST_F(NscEditor, CombosOfferTheirListsAndClearingDropsTheChoice)
{
    open();
    expectOffers({"txtVeicolo", 19, "Autobus", "Yacht"});
    expectOffers({"txtAlimentazione", 6, "Benzina", "Metano"});
    expectOffers({"txtTariffa", 6, "Oraria", "Chilometrica"});
    expectOffers({"txtLivello", 5, "Riserva", "Pieno"});
    expectOffers({"txtProvRes", 112, "AG", "VV"});
    // Index 2 selects a real item in each combo, so New has a choice to drop.
    for (const char* name : {"txtProvRes", "txtProvNasc", "txtVeicolo", "txtTariffa", "txtLivello", "txtAlimentazione"})
        find<QComboBox>(editor.get(), QString::fromLatin1(name))->setCurrentIndex(2);
    // New clears the choice in all six combos.
    press("cmdNuovo");
    for (const char* name : {"txtProvRes", "txtProvNasc", "txtVeicolo", "txtTariffa", "txtLivello", "txtAlimentazione"})
        expectEmptyCombo(name);
}

TEST_F(NscEditor, HintLineNamesTheControlUnderTheMouse)
{
    open();
    // The first text matches the ready message that panInfo shows after opening. Each pair names a
    // control and the hint expected while the mouse is over it.
    expectHints("Pronto per stampare una nuova scheda...",
                {{"cmdNuovo", "Predispone la schermata per l'emissione di un nuovo contratto."},
                 {"cmdSalva", "Salva o aggiorna il contratto corrente."},
                 {"cmdPrimo", "Visualizza il primo contratto in archivio."},
                 {"cmdTrova", "Trova un contratto in archivio."},
                 {"cmdDaSaldare", "Visualizza il riepilogo dei contratti da saldare."},
                 {"cmdEsporta", "Esporta i contratti in archivio in un file di Microsoft Excel."},
                 {"cmdImporta", "Importa i dati dall'archivio annuale delle prenotazioni."},
                 {"cmdStampa", "Stampa il contratto corrente."},
                 {"cmdWord", "Esporta e stampa il contratto corrente."},
                 {"cmdFile", "Allega file al contratto corrente."},
                 {"cmdNumerazione", "Imposta il numero iniziale per la numerazione dei contratti."},
                 {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
                 {"cmdEsci", "Esci da questa schermata di lavoro."},
                 {"cmdCalcola", "Calcola il numero totale dei giorni di noleggio."},
                 {"impCliente", "Importa i dati dall'archivio anagrafico dei Clienti."},
                 {"impVeicolo", "Importa i dati dalla Flotta Automezzi."},
                 {"impTariffa", "Importa i dati dal Tariffario Noleggi."},
                 {"btnCodFisc", "Controlla il codice fiscale."},
                 {"btnLogo", "Carica il logo della Ditta emittente."}},
                "grpCliente");
}

// ---- Dialogs ---------------------------------------------------------------------------------

TEST_F(NscEditor, CommandsOpenTheirDialogsWithTheContractKey)
{
    open();
    set("txtCodFisc", QStringLiteral(" RSSMRA80A01H501U "));
    set("lblFile03", QStringLiteral("/doc/foto.jpg"));
    set("lblDesc03", QStringLiteral(" Foto danni "));
    // Dialogs that work on this editor's data get "contrattinsc" in lblMemory. Values handed to a
    // dialog arrive trimmed, as the tax code and the attachment description show.
    const struct {
        const char* command;
        const char* dialog;
        const char* control;  // a control of the dialog and the text it must hold
        const char* value;
    } cases[] = {
        {"impCliente", "registers::TfrmTrovaClienti", "lblMemory", "contrattinsc"},
        {"impVeicolo", "registers::TfrmTrovaFlotta", "lblMemory", "contrattinsc"},
        {"impTariffa", "registers::TfrmTrovaTariffa", "lblMemory", "contrattinsc"},
        {"cmdFile", "app::TfrmAllegaCartella", "txtFile03", "/doc/foto.jpg"},
        {"cmdFile", "app::TfrmAllegaCartella", "txtDesc03", "Foto danni"},
        {"cmdFile", "app::TfrmAllegaCartella", "lblMemory", "contrattinsc"},
        {"cmdNumerazione", "app::TfrmNumerazione", "lblMemory", "contrattinsc"},
        {"btnCodFisc", "app::TfrmCodFisc", "txtCodFisc", "RSSMRA80A01H501U"},
        {"btnLogo", "app::TfrmLogo", nullptr, nullptr},
        {"cmdTrova", "contracts::TfrmTrovaContrattiNSC", "lblMemory", "contrattinsc"},
        {"cmdDaSaldare", "contracts::TfrmDaSaldare", nullptr, nullptr},
        {"cmdEsporta", "contracts::TfrmExpContratti", nullptr, nullptr},
        {"cmdStampa", "contracts::TfrmStampaLav", nullptr, nullptr},
        {"cmdWord", "contracts::TfrmStampaContrattoNSC", "lblMemory", "contrattinsc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        QString seen = QStringLiteral("(not opened)");
        QString title;
        // The callback runs when the named dialog opens and records its texts. If the dialog never
        // opens, seen keeps "(not opened)" and the comparison fails.
        h.dialogs.expect(QString::fromLatin1(c.dialog), [&](QDialog& d) {
            // Every dialog must be parented to the editor.
            EXPECT_EQ(d.parentWidget(), editor.get());
            seen = c.control ? textOf(&d, QString::fromLatin1(c.control)) : QString();
            title = d.windowTitle();
        });
        press(c.command);
        EXPECT_EQ(seen, c.value ? QString::fromUtf8(c.value) : QString());
        if (QLatin1String(c.command) == QLatin1String("cmdNumerazione")) {
            EXPECT_EQ(title, QStringLiteral("Impostazione inizio numerazione contratti"));
        }
    }
    // helpShownBy captures the help displayed by the press. Its text splits into nine parts at the
    // blank CRLF lines.
    const ShownHelp help = helpShownBy([&] { press("cmdGuida"); });
    EXPECT_EQ(help.owner, editor.get());
    EXPECT_EQ(help.title, QStringLiteral("Contratti di Corvesta senza conducente."));
    EXPECT_EQ(help.text.split(QStringLiteral("\r\n\r\n")).size(), 9);
    EXPECT_TRUE(help.text.contains(QStringLiteral("Corvesta 2.0")));
    // After hide and show, imgGuida opens the same help.
    editor->hide();
    editor->show();
    EXPECT_EQ(helpShownBy([&] { press("imgGuida"); }).title, QStringLiteral("Contratti di Corvesta senza conducente."));
}

TEST_F(NscEditor, TheCustomerPickerFillsTheContract)
{
    // filledRecord builds values from the tag for the fields not given here, as the expected
    // "TipoPat c" shows.
    storage::Record customer = filledRecord(storage::TSchedaCliente, QStringLiteral("c"),
                                            {{QStringLiteral("Cliente"), QStringLiteral("Bianchi Anna")},
                                             {QStringLiteral("Estremi"), QStringLiteral("Bonifico")},
                                             {QStringLiteral("Conducente"), QStringLiteral("Bianchi Luca")}});
    appendRecords(QString::fromLatin1(storage::kCustomerFileName), storage::TSchedaCliente, {customer});
    open();
    set("txtNumContratto", QStringLiteral("4"));
    // The callback runs the search, selects the first row and double-clicks it, which is how a
    // pick reaches the editor.
    h.dialogs.expect(QStringLiteral("registers::TfrmTrovaClienti"), [&](QDialog& d) {
        auto& search = static_cast<ui::FinestraRicerca&>(d);
        click(find(&search, QStringLiteral("btnCerca")));
        search.elenco()->selectRow(0);
        search.lstRecordsDblClick();
    });
    press("impCliente");
    // The picked customer fills the customer, driver and payment fields; Estremi lands in
    // txtPagamento.
    EXPECT_EQ(text("txtCliente"), QStringLiteral("Bianchi Anna"));
    EXPECT_EQ(text("txtConducente"), QStringLiteral("Bianchi Luca"));
    EXPECT_EQ(text("txtPagamento"), QStringLiteral("Bonifico"));
    EXPECT_EQ(text("txtTipoPat"), QStringLiteral("TipoPat c"));
    // The contract number and the position are unchanged, so picking a customer neither loads nor
    // saves a contract.
    EXPECT_EQ(text("txtNumContratto"), QStringLiteral("4"));
    EXPECT_EQ(text("lblPosizione"), QString());
}

TEST_F(NscEditor, TheSearchBringsASavedContractBackIntoTheEditor)
{
    open();
    fillContract();
    find<QCheckBox>(editor.get(), QStringLiteral("chkDaSaldare"))->setChecked(true);
    // The first contract is saved with the flag set and the second under another customer, so the
    // search can tell them apart.
    press("cmdSalva");
    press("cmdNuovo");
    fillContract();
    set("txtCliente", QStringLiteral("Bianchi Anna"));
    press("cmdSalva");
    press("cmdNuovo");
    EXPECT_EQ(text("txtCliente"), QString());
    h.dialogs.expect(QStringLiteral("contracts::TfrmTrovaContrattiNSC"), [&](QDialog& d) {
        auto& search = static_cast<ui::FinestraRicerca&>(d);
        // The lowercase search text still finds the saved customer, so the match ignores case.
        find<QLineEdit>(&search, QStringLiteral("txtCliente"))->setText(QStringLiteral("rossi"));
        click(find(&search, QStringLiteral("btnCerca")));
        // Exactly one match shows that the other contract was filtered out.
        ASSERT_EQ(search.elenco()->model().count(), 1);
        search.elenco()->selectRow(0);
        search.lstRecordsDblClick();
    });
    press("cmdTrova");
    // Choosing the result loads the saved contract into the editor with its position and its flag.
    EXPECT_EQ(text("txtCliente"), QStringLiteral("Rossi Mario"));
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("1"));
    EXPECT_TRUE(find<QCheckBox>(editor.get(), QStringLiteral("chkDaSaldare"))->isChecked());
}

}  // namespace
