/*
 * Checks the four spreadsheet exports of the maintenance schedule: the whole archive, the selected
 * day, the selected month and the imminent deadlines. The fixture builds a window named
 * frmScadenzario whose lblFile holds the open year's archive path and whose calAppuntamenti
 * calendar picks the day and month, then writes deadline records into per-year files. Each test
 * opens an export window with no key, reads its grid back as "number date time" rows, and clicks
 * cmdEsporta to compare the written file. The day, month and imminent lists are checked with the
 * archive scanned whole and in parts, and should give the same rows.
 */
#include "registers/maintenance/ScheduleExports.h"
#include "storage/layouts/ScheduleLayout.h"
#include "support/Harness.h"
#include "support/ListWindows.h"
#include "support/Records.h"
#include "support/SharedScans.h"
#include "support/ShownHelp.h"
#include "support/TargetWindows.h"
#include "support/Widgets.h"

#include <QCalendarWidget>
#include <QFile>

using namespace testing_support;
using registers::TfrmExpGiornaliere;
using registers::TfrmExpImminenti;
using registers::TfrmExpMensili;
using registers::TfrmExpScadenzario;

namespace {

// A deadline on `date` ("dd/mm/yyyy") at `time` ("hh:mm"), its fields as the
// editor saves them.
storage::Record deadline(const QString& date, const QString& time, const QString& notice = QStringLiteral("0"),
                         bool done = false)
{
    // The month name comes from the date's fourth and fifth characters, e.g. "20/05/2025" gives
    // "05", index 4, "Maggio"; the date must be dd/mm/yyyy with a month from 01 to 12.
    static const QStringList months = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                                       "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};
    // The record key is date and time, e.g. "20/05/2025 10:00", which the archive test later finds
    // in the Note cell.
    return filledRecord(storage::TSchedaScadenza, date + u' ' + time,
                        {{"Giorno", date.left(2)},
                         {"Mese", months[date.mid(3, 2).toInt() - 1]},
                         {"Anno", date.right(4)},
                         {"Data", date},
                         {"OreApp", time.left(2)},
                         {"MinutiApp", time.right(2)},
                         {"Ora", time},
                         {"Avviso", notice},
                         {"DaConfermare", QStringLiteral("No")},
                         {"Effettuata", done ? QStringLiteral("Sì") : QStringLiteral("No")}});
}

// The exports read the schedule window's open archive and calendar: a stand-in
// with its lblFile and calAppuntamenti.
class ScheduleExports : public HarnessTest {
protected:
    ScheduleExports() : schedule(QStringLiteral("frmScadenzario"), QStringList{QStringLiteral("lblFile")})
    {
        // Parented to the schedule window so the exports can find it by name there, and so the
        // window deletes it.
        calendar = new QCalendarWidget(schedule.window());
        calendar->setObjectName(QStringLiteral("calAppuntamenti"));
        // 5 March 2025 decides which records the day and month lists keep, unless a test selects
        // another date.
        calendar->setSelectedDate(QDate(2025, 3, 5));
        openYear(QStringLiteral("2025"));
    }
    void openYear(const QString& year)
    {
        // The exports read the archive path from this label's text.
        ui::setControlText(schedule.window(), QStringLiteral("lblFile"), h.file(year + QStringLiteral(".sca")));
    }
    void write(const QString& year, const std::vector<storage::Record>& records)
    {
        // Records are appended, so a second write to the same year keeps the earlier ones.
        appendRecords(year + QStringLiteral(".sca"), storage::TSchedaScadenza, records);
    }
    template <class Export>
    std::unique_ptr<Export> openExport()
    {
        // The owner widget is the parent; the unique_ptr frees the window first when a test ends.
        return openWithKey<Export>(&owner, QString());  // the exports take no key
    }
    // Per row: the running number, the date and the time.
    static QStringList rows(const ui::ExportWindow& w)
    {
        QStringList out;
        // The number comes from the grid's row header, apart from cells 0 and 1, e.g. "1
        // 20/05/2025 10:00".
        for (int r = 0; r < w.grid().rowCount(); ++r)
            out << w.grid().number(r) + u' ' + w.grid().cell(r, 0) + u' ' + w.grid().cell(r, 1);
        return out;
    }
    // Exports without opening the file and gives what was written.
    QByteArray exported(ui::ExportWindow& w, const QString& fileName)
    {
        // The queued answers are used in order: yes to the export, no to opening the file, so the
        // archive test can check that nothing was opened.
        h.messages.answers = {true, false};
        click(find(&w, QStringLiteral("cmdEsporta")));
        return h.readFile(fileName);
    }

    QWidget owner;
    BareWindow schedule;
    QCalendarWidget* calendar = nullptr;
};

TEST_F(ScheduleExports, TheArchiveExportHasEveryRecordInFileOrderAnd19Columns)
{
    write(QStringLiteral("2025"), {deadline(QStringLiteral("20/05/2025"), QStringLiteral("10:00")),
                                   deadline(QStringLiteral("02/01/2025"), QStringLiteral("08:00"))});
    // The records were written out of date order, and the rows keep that order, so this export
    // does no sorting.
    auto w = openExport<TfrmExpScadenzario>();
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Esporta archivio Scadenzario Manutenzioni"));
    EXPECT_EQ(rows(*w), (QStringList{"1 20/05/2025 10:00", "2 02/01/2025 08:00"}));
    EXPECT_EQ(w->grid().columnCount(), 19);
    EXPECT_EQ(w->grid().cell(0, 16), QStringLiteral("No"));  // Appuntamento da confermare
    EXPECT_EQ(w->grid().cell(0, 18), QStringLiteral("Note 20/05/2025 10:00"));

    const QByteArray file = exported(*w, QStringLiteral("Scadenzario_Manutenzioni.xls"));
    EXPECT_TRUE(file.contains("<x:Name>Scadenzario Manutenzioni</x:Name>"));
    // One bold header cell per column, 19 in all.
    EXPECT_EQ(file.count("font-weight: bold;"), 19);
    EXPECT_TRUE(
        file.contains("<td style=\"text-align: left; font-weight: bold;\" width=150>Data scadenza</td>"
                      "<td style=\"text-align: left; font-weight: bold;\" width=150>Ora appuntamento</td>"
                      "<td style=\"text-align: left; font-weight: bold;\" width=250>Proprietario o "
                      "responsabile</td>"));
    EXPECT_TRUE(file.contains("width=300>Note</td></tr><tr><td style=\"text-align: left;\">20/05/2025</td>"));
    // The archive export has no code column, unlike the day list.
    EXPECT_FALSE(file.contains("Codice univoco"));
    // Every header and data cell is left-aligned.
    EXPECT_FALSE(file.contains("right"));
    EXPECT_TRUE(h.opener.opened.isEmpty());
}

TEST_F(ScheduleExports, TheDayListShowsTheCalendarDayEarliestFirst)
{
    write(QStringLiteral("2025"), {deadline(QStringLiteral("05/03/2025"), QStringLiteral("09:30")),
                                   deadline(QStringLiteral("06/03/2025"), QStringLiteral("07:00")),
                                   deadline(QStringLiteral("05/03/2025"), QStringLiteral("08:15"))});
    // The day list takes its year from the calendar (2025), not from lblFile.
    openYear(QStringLiteral("2024"));  // the editor's year plays no part
    // Read whole, and by parts as a large archive is: the numbers run on across the parts.
    for (const bool parts : {true, false}) {
        SCOPED_TRACE(parts);
        // ScanParts switches between reading the archive whole and in parts for this pass.
        ScanParts scan(parts);
        auto w = openExport<TfrmExpGiornaliere>();
        EXPECT_EQ(w->windowTitle(), QStringLiteral(" Scadenze del giorno"));
        // The running number stays with its row: the fill's order, not the list's.
        EXPECT_EQ(rows(*w), (QStringList{"2 05/03/2025 08:15", "1 05/03/2025 09:30"}));
        // Column 19 holds the code, month, day, hour and minute: 03, 05, 08, 15 for 05/03/2025
        // 08:15.
        EXPECT_EQ(w->grid().cell(0, 19), QStringLiteral("03050815"));
    }
    auto w = openExport<TfrmExpGiornaliere>();

    const QByteArray file = exported(*w, QStringLiteral("Scadenze_Giornaliere.xls"));
    EXPECT_TRUE(file.contains("<x:Name>Scadenze del giorno</x:Name>"));
    // Twenty bold headers: the archive's 19 columns plus Codice univoco.
    EXPECT_EQ(file.count("font-weight: bold;"), 20);
    EXPECT_TRUE(
        file.contains("width=150>Codice univoco</td></tr><tr><td style=\"text-align: left;\">05/03/2025</td>"
                      "<td style=\"text-align: left;\">08:15</td>"));
    // A code with a leading zero is kept as text.
    EXPECT_TRUE(file.contains(
        "<td style=\"text-align: left; mso-number-format:\\@\" sdnum=\"1040;0;@\">03050930</td></tr></table>"));
}

TEST_F(ScheduleExports, TheMonthListShowsTheCalendarMonthByDayAndTime)
{
    write(QStringLiteral("2025"), {deadline(QStringLiteral("28/03/2025"), QStringLiteral("09:00")),
                                   deadline(QStringLiteral("05/04/2025"), QStringLiteral("07:00")),
                                   deadline(QStringLiteral("03/03/2025"), QStringLiteral("16:45")),
                                   deadline(QStringLiteral("03/03/2025"), QStringLiteral("11:20")),
                                   deadline(QStringLiteral("28/02/2025"), QStringLiteral("23:00"))});
    for (const bool parts : {true, false}) {
        SCOPED_TRACE(parts);
        ScanParts scan(parts);
        auto w = openExport<TfrmExpMensili>();
        // Of five records only the three in March 2025 remain; 03/03 sorts before 28/03, and on
        // 03/03 11:20 comes before 16:45, each keeping the number it was filled with.
        EXPECT_EQ(rows(*w), (QStringList{"3 03/03/2025 11:20", "2 03/03/2025 16:45", "1 28/03/2025 09:00"}));
    }
    auto w = openExport<TfrmExpMensili>();
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Scadenze del mese"));
    const QByteArray file = exported(*w, QStringLiteral("Scadenze_Mensili.xls"));
    EXPECT_TRUE(file.contains("<x:Name>Scadenze del mese</x:Name>"));
    // One header row and three data rows.
    EXPECT_EQ(file.count("<tr>"), 4);
}

TEST_F(ScheduleExports, ADayOfAnotherYearReadsThatYearsFile)
{
    calendar->setSelectedDate(QDate(2023, 11, 30));
    {
        // No 2023 file exists yet; opening the day list creates it and shows the blank design rows
        // with no numbers.
        auto w = openExport<TfrmExpGiornaliere>();
        EXPECT_TRUE(QFile::exists(h.file(QStringLiteral("2023.sca"))));
        EXPECT_EQ(w->grid().rowCount(), ui::ExportWindow::kDesignRows);
        EXPECT_EQ(w->grid().number(0), QString());
    }
    write(QStringLiteral("2023"), {deadline(QStringLiteral("30/11/2023"), QStringLiteral("12:00")),
                                   deadline(QStringLiteral("01/11/2023"), QStringLiteral("12:00"))});
    auto day = openExport<TfrmExpGiornaliere>();
    // 01/11 is in the same month but not on the selected day, so only 30/11 is listed.
    EXPECT_EQ(rows(*day), QStringList{"1 30/11/2023 12:00"});
    auto month = openExport<TfrmExpMensili>();
    // The month list sorts 01/11 first although it was filled second.
    EXPECT_EQ(rows(*month), (QStringList{"2 01/11/2023 12:00", "1 30/11/2023 12:00"}));
}

TEST_F(ScheduleExports, TheImminentListReadsTheCurrentYearAndListsDoneWorkToo)
{
    // The imminent list works from the clock, 10 March 2025 at 09:00, not from the calendar.
    h.clock.current = QDateTime(QDate(2025, 3, 10), QTime(9, 0));
    write(QStringLiteral("2025"),
          {deadline(QStringLiteral("20/03/2025"), QStringLiteral("10:00"), QStringLiteral("10")),
           deadline(QStringLiteral("20/03/2025"), QStringLiteral("09:00"), QStringLiteral("9")),
           deadline(QStringLiteral("12/03/2025"), QStringLiteral("08:00"), QStringLiteral("5"), true),
           deadline(QStringLiteral("09/03/2025"), QStringLiteral("08:00"), QStringLiteral("30"))});
    write(QStringLiteral("2024"), {deadline(QStringLiteral("10/03/2024"), QStringLiteral("08:00"))});
    openYear(QStringLiteral("2024"));
    // The 2024 file, label and calendar date are all ignored; only the clock's year is read.
    calendar->setSelectedDate(QDate(2024, 3, 10));
    for (const bool parts : {true, false}) {
        SCOPED_TRACE(parts);
        ScanParts scan(parts);
        auto w = openExport<TfrmExpImminenti>();
        EXPECT_EQ(rows(*w), (QStringList{"2 12/03/2025 08:00", "1 20/03/2025 10:00"}));
    }
    auto w = openExport<TfrmExpImminenti>();
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Scadenze imminenti"));
    // Column 17 is the done flag of the first row, the 12/03 deadline.
    EXPECT_EQ(w->grid().cell(0, 17), QStringLiteral("Sì"));
    const QByteArray file = exported(*w, QStringLiteral("Scadenze_Imminenti.xls"));
    EXPECT_TRUE(file.contains("<x:Name>Scadenze imminenti</x:Name>"));
    // The file is single-byte encoded, so the accented letter is one byte rather than UTF-8.
    EXPECT_TRUE(file.contains("S\xEC"));  // Windows-1252
}

TEST_F(ScheduleExports, AnEmptyYearShowsTenEmptyRowsAndRecordsOfOtherDaysNone)
{
    // An archive file that holds no records shows the design's blank rows (kDesignRows).
    auto empty = openExport<TfrmExpScadenzario>();
    EXPECT_EQ(empty->grid().rowCount(), ui::ExportWindow::kDesignRows);
    const QByteArray rowsOfEmpty = exported(*empty, QStringLiteral("Scadenzario_Manutenzioni.xls"));
    EXPECT_EQ(rowsOfEmpty.count("<tr>"), 1 + ui::ExportWindow::kDesignRows);
    // The blank rows are exported too, 19 empty cells each.
    EXPECT_EQ(rowsOfEmpty.count("<td style=\"text-align: left;\"></td>"), 19 * ui::ExportWindow::kDesignRows);

    write(QStringLiteral("2025"), {deadline(QStringLiteral("06/03/2025"), QStringLiteral("07:00"))});
    // With a record for another day the list has no rows at all, not the blank design rows.
    auto none = openExport<TfrmExpGiornaliere>();
    EXPECT_EQ(none->grid().rowCount(), 0);
    const QByteArray headerOnly = exported(*none, QStringLiteral("Scadenze_Giornaliere.xls"));
    EXPECT_EQ(headerOnly.count("<tr>"), 1);
    // The file then ends right after the header row.
    EXPECT_TRUE(headerOnly.endsWith("Codice univoco</td></tr></table></body></html>"));
}

TEST_F(ScheduleExports, HelpTopics)
{
    auto archive = openExport<TfrmExpScadenzario>();
    const ShownHelp a = helpShownBy([&] { click(find(archive.get(), QStringLiteral("cmdGuida"))); });
    EXPECT_EQ(a.title, QStringLiteral("Esportazione archivio Scadenzario Manutenzioni in Microsoft Excel."));
    // Paragraphs are split on a blank CRLF line; the archive help has three, the day help five.
    EXPECT_EQ(a.text.split(QStringLiteral("\r\n\r\n")).size(), 3);
    auto day = openExport<TfrmExpGiornaliere>();
    const ShownHelp d = helpShownBy([&] { click(find(day.get(), QStringLiteral("cmdGuida"))); });
    EXPECT_EQ(d.title, QStringLiteral("Visualizzazione scadenze temporali."));
    EXPECT_EQ(d.text.split(QStringLiteral("\r\n\r\n")).size(), 5);
    EXPECT_TRUE(d.text.contains(QStringLiteral("Corvesta 2.0")));
}

}  // namespace
