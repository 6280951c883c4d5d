/*
 * Tests the reminder of the schedule editor TfrmScadenzario. isImminent reads a record's Data and
 * Avviso (days of notice) and says whether today falls between the date minus the notice and the
 * date itself. It gives no value when either field cannot be read. The fixture fixes the clock at
 * 10 March 2025, writes <year>.sca files and registers the menu window. Each showing of the editor
 * checks only the current year: a hit shows imgPresenti, enables btnOK and plays Avviso.mp3 when
 * that file exists, and otherwise imgAssenti shows. reopen closes through cmdEsci and shows the
 * editor again, which stops the sound and repeats the check.
 */
#include "registers/maintenance/Scadenzario.h"
#include "registers/maintenance/ScheduleTables.h"
#include "storage/layouts/ScheduleLayout.h"
#include "support/Harness.h"
#include "support/Records.h"
#include "support/Widgets.h"
#include "ui/Messages.h"

#include <QCalendarWidget>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include <optional>

using namespace testing_support;
using registers::TfrmScadenzario;

namespace {

// A deadline of `date` with `notice` days of notice.
storage::Record deadline(const QString& date, const QString& notice, bool done = false)
{
    // The date doubles as the record's tag.
    return filledRecord(
        storage::TSchedaScadenza, date,
        {{"Data", date}, {"Avviso", notice}, {"Effettuata", done ? QStringLiteral("Sì") : QStringLiteral("No")}});
}

// Worked cases with today at 10/03/2025. 20/03 minus 10 days is 10/03, today, so the deadline is
// imminent; with 9 days the notice starts on 11/03, so it is not. 10/03/2026 minus 365 days is
// 10/03/2025, so it is imminent. An empty date, a date that does not exist, an empty notice or a
// notice with a letter gives no value.
TEST(ScheduleImminence, DateMinusNoticeUpToTheDateItself)
{
    const QDate today(2025, 3, 10);
    const struct {
        const char* date;
        const char* notice;
        std::optional<bool> imminent;
    } cases[] = {
        {"20/03/2025", "10", true},                                     // the first day of the notice
        {"20/03/2025", "9", false},         {"10/03/2025", "0", true},  // the day itself
        {"09/03/2025", "30", false},                                    // passed, whatever the notice
        {"11/03/2025", "1", true},          {"05/04/2025", "999", true},
        {"10/03/2026", "365", true},        {"", "5", std::nullopt},
        {"31/02/2025", "5", std::nullopt},  {"20/03/2025", "", std::nullopt},
        {"20/03/2025", "1a", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.date) + " / " + c.notice);
        const storage::Record r = deadline(QString::fromLatin1(c.date), QString::fromLatin1(c.notice));
        EXPECT_EQ(registers::isImminent(r.view(), today), c.imminent);
    }
}

class ScheduleReminder : public HarnessTest {
protected:
    void SetUp() override
    {
        // Every test starts on 10 March 2025 at 09:00 unless it moves the clock.
        h.clock.current = QDateTime(QDate(2025, 3, 10), QTime(9, 0));
        // The menu is registered as frmAvvio so that leaving the editor through imgEsci can show
        // it.
        ui::registerWindow(QStringLiteral("frmAvvio"), &menu);
    }
    void TearDown() override
    {
        // Both names are unregistered; frmScadenzario is registered only once open() has run.
        ui::unregisterWindow(QStringLiteral("frmScadenzario"));
        ui::unregisterWindow(QStringLiteral("frmAvvio"));
    }
    void writeYear(const QString& year, const std::vector<storage::Record>& records)
    {
        appendRecords(year + QStringLiteral(".sca"), storage::TSchedaScadenza, records);
    }
    // The tests check only the path handed to the sound player.
    void soundFile() { h.writeFile(QStringLiteral("Avviso.mp3"), QByteArray("ID3")); }
    // Creates the window (at program start) and shows it.
    void open()
    {
        // The window is registered under frmScadenzario before it is shown, because showing runs
        // the check.
        editor = std::make_unique<TfrmScadenzario>();
        ui::registerWindow(QStringLiteral("frmScadenzario"), editor.get());
        editor->show();
    }
    void reopen()
    {
        click(find(editor.get(), QStringLiteral("cmdEsci")));
        editor->show();
    }
    // isVisibleTo the editor gives the banner's own state, whether or not the editor is on screen.
    bool present() { return find<QLabel>(editor.get(), QStringLiteral("imgPresenti"))->isVisibleTo(editor.get()); }
    bool absent() { return find<QLabel>(editor.get(), QStringLiteral("imgAssenti"))->isVisibleTo(editor.get()); }
    bool okEnabled() { return find<QPushButton>(editor.get(), QStringLiteral("btnOK"))->isEnabled(); }
    QString sound() const { return h.file(QStringLiteral("Avviso.mp3")); }

    std::unique_ptr<TfrmScadenzario> editor;
    ui::LongLivedWindow menu;
};

TEST_F(ScheduleReminder, ADoneDeadlineWithinItsNoticeShowsTheBannerAndPlaysTheSoundAtEachOpening)
{
    soundFile();
    writeYear(QStringLiteral("2025"), {deadline(QStringLiteral("01/03/2025"), QStringLiteral("30")),
                                       deadline(QStringLiteral("20/03/2025"), QStringLiteral("10"), true)});
    open();
    EXPECT_TRUE(present());
    EXPECT_FALSE(absent());
    EXPECT_TRUE(okEnabled());
    EXPECT_EQ(h.sound.played, QStringList{sound()});
    EXPECT_TRUE(h.sound.playing);

    reopen();  // closing stops the sound; the next opening plays it again
    EXPECT_EQ(h.sound.stops, 1);
    EXPECT_EQ(h.sound.played, (QStringList{sound(), sound()}));
    // imgEsci leaves the editor, stops the sound and shows the menu again.
    click(find(editor.get(), QStringLiteral("imgEsci")));
    EXPECT_FALSE(h.sound.playing);
    EXPECT_TRUE(menu.isVisible());
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST_F(ScheduleReminder, NoDeadlineInItsNoticeMeansNoBannerNoButtonNoSound)
{
    soundFile();
    // 20/03 with 9 days starts its notice tomorrow, and 09/03 has already passed.
    writeYear(QStringLiteral("2025"), {deadline(QStringLiteral("20/03/2025"), QStringLiteral("9")),
                                       deadline(QStringLiteral("09/03/2025"), QStringLiteral("30"))});
    open();
    EXPECT_FALSE(present());
    EXPECT_TRUE(absent());
    EXPECT_FALSE(okEnabled());
    EXPECT_TRUE(h.sound.played.isEmpty());
    reopen();
    EXPECT_EQ(h.sound.stops, 0);  // nothing was playing
}

TEST_F(ScheduleReminder, NoFileForTheCurrentYearIsCreatedEmpty)
{
    soundFile();
    open();
    EXPECT_TRUE(QFile::exists(h.file(QStringLiteral("2025.sca"))));
    // A missing current-year file is created with zero bytes.
    EXPECT_EQ(h.readFile(QStringLiteral("2025.sca")).size(), 0);
    EXPECT_TRUE(absent());
    EXPECT_FALSE(present());
    EXPECT_FALSE(okEnabled());
    EXPECT_TRUE(h.sound.played.isEmpty());
}

TEST_F(ScheduleReminder, WithoutTheSoundFileTheBannerShowsInSilence)
{
    // A notice of 0 days makes the date itself imminent. Without the sound file nothing plays, and
    // no message is shown.
    writeYear(QStringLiteral("2025"), {deadline(QStringLiteral("10/03/2025"), QStringLiteral("0"))});
    open();
    EXPECT_TRUE(present());
    EXPECT_TRUE(okEnabled());
    EXPECT_TRUE(h.sound.played.isEmpty());
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST_F(ScheduleReminder, OnlyTheCurrentYearCounts)
{
    soundFile();
    h.clock.current = QDateTime(QDate(2025, 12, 28), QTime(9, 0));
    // From 28/12/2025, 03/01/2026 minus 10 days is 24/12/2025, so this deadline would be imminent,
    // but only 2025.sca is checked.
    writeYear(QStringLiteral("2026"), {deadline(QStringLiteral("03/01/2026"), QStringLiteral("10"))});
    open();
    EXPECT_TRUE(absent());
    EXPECT_TRUE(h.sound.played.isEmpty());

    // A year opened in the editor does not change what the next showing reports.
    ui::setControlText(editor.get(), QStringLiteral("txtAnno"), QStringLiteral("2026"));
    click(find(editor.get(), QStringLiteral("btnApri")));
    // btnApri opens the typed year and writes its path into lblFile.
    EXPECT_EQ(ui::controlText(editor.get(), QStringLiteral("lblFile")), h.file(QStringLiteral("2026.sca")));
    reopen();
    // The next showing still checks 2025, not the year now open.
    EXPECT_TRUE(absent());
    EXPECT_TRUE(h.sound.played.isEmpty());
}

TEST_F(ScheduleReminder, ADamagedRecordIsPassedOverAndTheOthersStillCount)
{
    soundFile();
    // A date with letters in it and a notice of "x" are passed over. 12/03 with 2 days starts its
    // notice today, so it is imminent.
    writeYear(QStringLiteral("2025"), {deadline(QStringLiteral("3l/O3/2025"), QStringLiteral("5")),
                                       deadline(QStringLiteral("12/03/2025"), QStringLiteral("x")),
                                       deadline(QStringLiteral("12/03/2025"), QStringLiteral("2"))});
    open();
    EXPECT_TRUE(present());
    EXPECT_EQ(h.sound.played.size(), 1);
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST_F(ScheduleReminder, AnArchiveThatCannotBeReadIsReportedAndTheBannerKeepsItsState)
{
    // A folder named like the year file makes the archive unreadable.
    ASSERT_TRUE(QDir(h.folder()).mkdir(QStringLiteral("2025.sca")));  // not a file
    open();
    EXPECT_EQ(h.messages.texts(), QStringList{ui::kArchivioInaccessibile});
    EXPECT_TRUE(absent());     // as the window was made: no banner of deadlines...
    EXPECT_TRUE(okEnabled());  // ...and the OK button that lists them
    EXPECT_TRUE(h.sound.played.isEmpty());
}

TEST_F(ScheduleReminder, TheCalendarShowsTodayAtStartAndKeepsTheChosenDay)
{
    open();
    auto* calendar = find<QCalendarWidget>(editor.get(), QStringLiteral("calAppuntamenti"));
    // When the window is created, the calendar selects today's date from the clock.
    EXPECT_EQ(calendar->selectedDate(), QDate(2025, 3, 10));
    calendar->setSelectedDate(QDate(2024, 7, 1));
    h.clock.current = QDateTime(QDate(2025, 3, 11), QTime(9, 0));
    reopen();
    // Reopening on a later day keeps the chosen day and leaves the year box at 2025.
    EXPECT_EQ(calendar->selectedDate(), QDate(2024, 7, 1));
    EXPECT_EQ(ui::controlText(editor.get(), QStringLiteral("txtAnno")), QStringLiteral("2025"));
}

TEST_F(ScheduleReminder, TheStartPanelButtonsOpenTheTimeLists)
{
    writeYear(QStringLiteral("2025"), {deadline(QStringLiteral("10/03/2025"), QStringLiteral("0"))});
    open();
    // Each expected dialog is closed through chiudi as it opens, so the three clicks run one after
    // another.
    const auto close = [](QDialog& d) { static_cast<ui::FixedDialog&>(d).chiudi(); };
    h.dialogs.expect(QStringLiteral("registers::TfrmExpImminenti"), close);
    h.dialogs.expect(QStringLiteral("registers::TfrmExpGiornaliere"), close);
    h.dialogs.expect(QStringLiteral("registers::TfrmExpMensili"), close);
    for (const char* button : {"btnOK", "btnGiorno", "btnMese"})
        click(find(editor.get(), QString::fromLatin1(button)));
    // btnOK, btnGiorno and btnMese open the imminent, daily and monthly lists, in that order.
    EXPECT_EQ(h.dialogs.opened, (QStringList{"registers::TfrmExpImminenti", "registers::TfrmExpGiornaliere",
                                             "registers::TfrmExpMensili"}));
}

}  // namespace
