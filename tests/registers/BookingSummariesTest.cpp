/*
 * Tests the booking export window and the yearly, monthly and daily booking summaries against one
 * yearly booking file. The fixture parents every window to a hidden owner and points a bare
 * booking editor's lblFile and lblAnnoRit at 2024.car and 2024. Each test writes bookings, opens a
 * window, optionally picks a month or day and presses Visualizza, then reads the grid's model and
 * the exported sheet. Most cases run twice under ScanParts, reading the file whole and then in
 * parts. ThrowingScanPart makes one part throw, to check that a failed fill leaves only empty
 * design rows and no export.
 */
#include "platform/Application.h"
#include "registers/BookingRecords.h"
#include "registers/bookings/ExpPrenotazioni.h"
#include "registers/bookings/RiepAnnualePren.h"
#include "registers/bookings/RiepGiornalieroPren.h"
#include "registers/bookings/RiepMensilePren.h"
#include "support/Harness.h"
#include "support/SharedScans.h"
#include "support/ShownHelp.h"
#include "support/TargetWindows.h"
#include "support/Widgets.h"
#include "ui/Messages.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QTableView>

using namespace testing_support;
using platform::MessageKind;

namespace {

// Name of the sheet each window's cmdEsporta writes into the harness folder; the tests read it
// back with h.readFile.
const QString kXls = QStringLiteral("Prenotazioni_Veicoli.xls");

// The export window and the summaries read the booking editor's lblFile and
// lblAnnoRit; a bare editor stands in for it.
class BookingSummaries : public HarnessTest {
protected:
    // These labels must hold their values before any summary window is opened, because the windows
    // read them when they fill.
    BookingSummaries()
    {
        ui::setControlText(editor.window(), QStringLiteral("lblFile"), h.file(QStringLiteral("2024.car")));
        ui::setControlText(editor.window(), QStringLiteral("lblAnnoRit"), QStringLiteral("2024"));
    }

    // Windows are children of owner and are shown at once; the export and yearly windows fill
    // their grid on show, which the hide-and-show test below relies on.
    template <class Window>
    std::unique_ptr<Window> openWindow()
    {
        auto w = std::make_unique<Window>(&owner);
        w->show();
        return w;
    }
    // Every window under test keeps its rows in a QTableView named grdRecords; the tests inspect
    // its model, not the painted cells.
    static const QAbstractItemModel* grid(QWidget* w)
    {
        return find<QTableView>(w, QStringLiteral("grdRecords"))->model();
    }
    // Column `column` of every row, top to bottom.
    static QStringList column(QWidget* w, int column)
    {
        // Cells are read with the display role and converted to text, so empty design rows give
        // empty strings.
        QStringList cells;
        const QAbstractItemModel* m = grid(w);
        for (int r = 0; r < m->rowCount(); ++r)
            cells << m->index(r, column).data().toString();
        return cells;
    }
    // Chooses a month (0-11) and a day (0-30, daily summary) and presses Visualizza.
    static void choose(QWidget* w, int month, int day = -1)
    {
        // cboSelezione index 0 is January, so 2 picks March; a cboGiorno index of 4 picks day 05.
        find<QComboBox>(w, QStringLiteral("cboSelezione"))->setCurrentIndex(month);
        // The default -1 leaves the day alone, for the monthly summary, which has no day choice.
        if (day >= 0)
            find<QComboBox>(w, QStringLiteral("cboGiorno"))->setCurrentIndex(day);
        click(find(w, QStringLiteral("btnVisualizza")));
    }

    // Declared before editor; the windows opened by openWindow take owner as their parent.
    QWidget owner;
    // The bare editor is registered under frmPrenotazioni with only lblPosizione and lblFile, the
    // controls it is given here.
    BareWindow editor{QStringLiteral("frmPrenotazioni"),
                      storage::TSchedaPrenotazione,
                      {QStringLiteral("lblPosizione"), QStringLiteral("lblFile")}};
};

// Departures in file order: 12/03 08:00, 05/03 17:45, 28/02 10:00 (returning
// 02/03), 05/03 09:30, and one of the 2023 archive year kept in this file.
void appendMixedYear()
{
    // Plates differ per booking so that column 9 shows which bookings a window took and in what
    // order; the third booking's return fields are overridden so that it leaves in February and
    // returns in March.
    appendBookings(
        "2024", {booking("2024", "12", "03", "08", "00", {{"Targa", "AA111AA"}}),
                 booking("2024", "05", "03", "17", "45", {{"Targa", "BB222BB"}}),
                 booking("2024", "28", "02", "10", "00",
                         {{"Targa", "CC333CC"}, {"GiornoRic", "02"}, {"MeseRic", "Marzo"}, {"DataRic", "02/03/2024"}}),
                 booking("2024", "05", "03", "09", "30", {{"Targa", "DD444DD"}}),
                 booking("2023", "01", "03", "09", "00", {{"Targa", "EE555EE"}})});
}

// Checks that the export window lists all five bookings in file order, including the one from
// 2023, with its design headers and widths, and writes them as an 18-column sheet.
TEST_F(BookingSummaries, TheExportWindowShowsEveryBookingInFileOrderAndExports18Columns)
{
    appendMixedYear();
    // Read whole, and by parts as a large archive is.
    for (const bool parts : {false, true}) {
        SCOPED_TRACE(parts ? "in parts" : "whole");
        ScanParts scan(parts);
        // Each pass exports, so the opener's list is cleared to see only this pass's open.
        h.opener.opened.clear();
        auto w = openWindow<registers::TfrmExpPrenotazioni>();
        EXPECT_EQ(w->windowTitle(), QStringLiteral(" Esporta archivio Prenotazioni Veicoli"));
        EXPECT_EQ(w->size(), QSize(862, 560));
        const QAbstractItemModel* m = grid(w.get());
        // The grid has 19 columns, while the exported rows below hold 18 cells each.
        ASSERT_EQ(m->columnCount(), 19);
        // With no sorting, the running numbers 1 to 5 equal the positions in the file.
        EXPECT_EQ(column(w.get(), 0), (QStringList{"1", "2", "3", "4", "5"}));
        EXPECT_EQ(column(w.get(), 9), (QStringList{"AA111AA", "BB222BB", "CC333CC", "DD444DD", "EE555EE"}));
        const struct {
            int column;
            const char* header;
            int width;
        } columns[] = {{0, "N.", 60},
                       {1, "Data partenza", 150},
                       {7, "Colore", 200},
                       {12, "Codice fiscale", 180},
                       {13, "Recapito preferenziale", 250},
                       {18, "Sede rientro", 250}};
        auto* view = find<QTableView>(w.get(), QStringLiteral("grdRecords"));
        for (const auto& c : columns) {
            SCOPED_TRACE(c.header);
            EXPECT_EQ(m->headerData(c.column, Qt::Horizontal).toString(), QString::fromLatin1(c.header));
            EXPECT_EQ(view->columnWidth(c.column), c.width);
        }
        EXPECT_EQ(m->index(0, 2).data().toString(), QStringLiteral("08:00"));
        // Row 2 is the third booking, whose overridden return date lands in column 16.
        EXPECT_EQ(m->index(2, 16).data().toString(), QStringLiteral("02/03/2024"));

        click(find(w.get(), QStringLiteral("cmdEsporta")));
        // The exported sheet is opened once, by its path wrapped in double quotes.
        EXPECT_EQ(h.opener.opened, QStringList{u'"' + h.file(kXls) + u'"'});
        const QByteArray file = h.readFile(kXls);
        EXPECT_TRUE(file.contains("<x:Name>Prenotazioni Veicoli</x:Name>"));
        EXPECT_TRUE(
            file.contains("<td style=\"text-align: left; font-weight: bold;\" width=250>Colore</td>"
                          "<td style=\"text-align: left; font-weight: bold;\" width=250>Alimentazione</td>"
                          "<td style=\"text-align: left; font-weight: bold;\" width=200>Targa</td>"
                          "<td style=\"text-align: left; font-weight: bold;\" width=200>Posti</td>"));
        EXPECT_FALSE(file.contains("Codice Univoco"));
        // One header row plus five booking rows gives 6 rows, and 6 * 18 = 108 cells.
        EXPECT_EQ(file.count("<tr>"), 6);
        EXPECT_EQ(file.count("<td"), 6 * 18);
    }
}

// Checks that the yearly summary keeps only 2024 departures and sorts them by a
// month-day-hour-minute code in column 19.
TEST_F(BookingSummaries, TheYearlySummaryListsTheYearInOrderOfDeparture)
{
    appendMixedYear();
    // Read whole, and by parts as a large archive is.
    for (const bool parts : {false, true}) {
        SCOPED_TRACE(parts ? "in parts" : "whole");
        ScanParts scan(parts);
        auto w = openWindow<registers::TfrmRiepAnnualePren>();
        EXPECT_EQ(w->windowTitle(), QStringLiteral(" Riepilogo annuale prenotazioni veicoli"));
        EXPECT_EQ(w->size(), QSize(953, 620));
        const QAbstractItemModel* m = grid(w.get());
        ASSERT_EQ(m->columnCount(), 20);
        EXPECT_EQ(m->headerData(19, Qt::Horizontal).toString(), QStringLiteral("Codice Univoco"));
        // The running numbers travel with their rows; the 2023 booking is left out.
        EXPECT_EQ(column(w.get(), 9), (QStringList{"CC333CC", "DD444DD", "BB222BB", "AA111AA"}));
        EXPECT_EQ(column(w.get(), 0), (QStringList{"3", "4", "2", "1"}));
        // Each code is MMDDhhmm of the departure: 28/02 10:00 gives 02281000 and 05/03 09:30 gives
        // 03050930, and sorting these texts gives the order CC, DD, BB, AA shown above.
        EXPECT_EQ(column(w.get(), 19), (QStringList{"02281000", "03050930", "03051745", "03120800"}));

        click(find(w.get(), QStringLiteral("cmdEsporta")));
        const QByteArray file = h.readFile(kXls);
        EXPECT_TRUE(
            file.contains("<td style=\"text-align: left; font-weight: bold;\" width=150>Codice Univoco</td></tr>"));
        // A code with a leading zero is kept as text.
        EXPECT_TRUE(file.contains(
            "<td style=\"text-align: left; mso-number-format:\\@\" sdnum=\"1040;0;@\">03050930</td></tr>"));
        // The header plus the four 2024 bookings gives 5 rows of 19 cells, that is 95.
        EXPECT_EQ(file.count("<td"), 5 * 19);
    }
}

// Checks that the monthly summary picks bookings by their departure month and year, ignoring the
// return date, and sorts them by departure.
TEST_F(BookingSummaries, TheMonthlySummaryPlacesBookingsByTheirDeparture)
{
    appendMixedYear();
    const struct {
        int month;
        QStringList plates;
    } cases[] = {
        {1, {"CC333CC"}},                        // leaves in February, returns in March
        {2, {"DD444DD", "BB222BB", "AA111AA"}},  // the 2023 booking of March is not in the 2024 summary
        {5, {}},
    };
    // Read whole, and by parts as a large archive is.
    for (const bool parts : {false, true}) {
        // The choice panel is checked before and after each month, so every case opens a new
        // window on the same scan mode.
        ScanParts scan(parts);
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << (parts ? "in parts, " : "whole, ") << c.month);
            auto w = openWindow<registers::TfrmRiepMensilePren>();
            EXPECT_EQ(w->windowTitle(), QStringLiteral(" Riepilogo mensile prenotazioni veicoli"));
            EXPECT_TRUE(find(w.get(), QStringLiteral("panAnno"))->isVisibleTo(w.get()));
            EXPECT_FALSE(find(w.get(), QStringLiteral("grdRecords"))->isVisibleTo(w.get()));
            // A new window starts on GENNAIO, with its choice panel shown and the grid hidden.
            EXPECT_EQ(textOf(w.get(), QStringLiteral("cboSelezione")), QStringLiteral("GENNAIO"));
            choose(w.get(), c.month);
            EXPECT_FALSE(find(w.get(), QStringLiteral("panAnno"))->isVisibleTo(w.get()));
            EXPECT_TRUE(find(w.get(), QStringLiteral("grdRecords"))->isVisibleTo(w.get()));
            // For March the order DD, BB, AA follows departures 05/03 09:30, 05/03 17:45 and 12/03
            // 08:00; index 5 is June, with no bookings.
            EXPECT_EQ(column(w.get(), 9), c.plates);
        }
    }
    // A month without bookings exports the header row only.
    auto empty = openWindow<registers::TfrmRiepMensilePren>();
    // This window is opened outside the ScanParts scopes, after the loop ends.
    choose(empty.get(), 5);
    click(find(empty.get(), QStringLiteral("cmdEsporta")));
    const QByteArray file = h.readFile(kXls);
    // Only the header row is written when the month has no bookings.
    EXPECT_EQ(file.count("<tr>"), 1);
    EXPECT_TRUE(h.messages.texts().size() == 2);  // the export's two questions, nothing else
}

// Checks that the daily summary takes day, month and year together and numbers its rows in file
// order before sorting them by time.
TEST_F(BookingSummaries, TheDailySummaryTakesDayMonthAndYear)
{
    appendMixedYear();
    // Read whole, and by parts as a large archive is.
    for (const bool parts : {false, true}) {
        SCOPED_TRACE(parts ? "in parts" : "whole");
        ScanParts scan(parts);
        auto w = openWindow<registers::TfrmRiepGiornalieroPren>();
        EXPECT_EQ(w->windowTitle(), QStringLiteral(" Riepilogo giornaliero prenotazioni veicoli"));
        // Before a choice, cboGiorno shows 01 and the first line holds the instruction text.
        EXPECT_EQ(textOf(w.get(), QStringLiteral("cboGiorno")), QStringLiteral("01"));
        EXPECT_EQ(textOf(w.get(), QStringLiteral("lblRigo01")),
                  QStringLiteral("Selezionare un giorno e un mese dell'anno e premere Visualizza."));
        choose(w.get(), 2, 4);  // 05 MARZO
        EXPECT_EQ(column(w.get(), 9), (QStringList{"DD444DD", "BB222BB"}));
        // The running numbers count the bookings taken, in file order.
        EXPECT_EQ(column(w.get(), 0), (QStringList{"2", "1"}));
    }
}

// With no bookings, each grid keeps its ten blank design rows, no message is shown, and the
// monthly choice leaves the choice panel up.
TEST_F(BookingSummaries, AnEmptyFileKeepsTheDesignRowsOrTheChoicePanel)
{
    auto exported = openWindow<registers::TfrmExpPrenotazioni>();
    EXPECT_EQ(grid(exported.get())->rowCount(), 10);
    EXPECT_EQ(column(exported.get(), 0), QStringList(10, QString()));
    auto yearly = openWindow<registers::TfrmRiepAnnualePren>();
    EXPECT_EQ(grid(yearly.get())->rowCount(), 10);
    auto monthly = openWindow<registers::TfrmRiepMensilePren>();
    choose(monthly.get(), 2);
    EXPECT_TRUE(find(monthly.get(), QStringLiteral("panAnno"))->isVisibleTo(monthly.get()));
    EXPECT_TRUE(h.messages.shown.empty());
    // The yearly file is expected to exist after these windows have opened.
    EXPECT_TRUE(QFile::exists(h.file(QStringLiteral("2024.car"))));
}

// A directory created under the file's name makes the file unreadable.
TEST_F(BookingSummaries, AnUnreadableFileIsReportedAndOffersNoExport)
{
    QDir().mkpath(h.file(QStringLiteral("2024.car")));
    auto monthly = openWindow<registers::TfrmRiepMensilePren>();
    EXPECT_TRUE(h.messages.shown.empty());  // nothing is read before the choice
    choose(monthly.get(), 2);
    // Reading happens at Visualizza; exactly one plain message reports it, and the export stays
    // disabled, so no sheet is written.
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Plain);
    EXPECT_EQ(h.messages.shown[0].text, ui::kArchivioInaccessibile);
    EXPECT_FALSE(find(monthly.get(), QStringLiteral("cmdEsporta"))->isEnabled());
    EXPECT_FALSE(QFile::exists(h.file(kXls)));
}

// Checks that an exception from one part of a split read is reported once per window and leaves no
// partial rows.
TEST_F(BookingSummaries, AFillWhosePartThrowsShowsTheMessageAndNothingOfTheFill)
{
    appendMixedYear();
    const QString message = platform::unexpectedErrorText(std::bad_alloc().what());
    // Splitting applies to the whole test, so every window below reads in parts.
    ScanParts scan(true);
    // The first, a middle and the last of the five parts throws, as a part
    // whose memory cannot grow: the grid keeps its empty design rows and
    // offers no export.
    for (const int part : {0, 2, 4}) {
        SCOPED_TRACE(part);
        h.messages.shown.clear();
        // The throwing part stays armed until the end of this loop pass, covering the fill of all
        // three windows.
        ThrowingScanPart failing(part);
        auto exported = openWindow<registers::TfrmExpPrenotazioni>();
        auto yearly = openWindow<registers::TfrmRiepAnnualePren>();
        auto monthly = openWindow<registers::TfrmRiepMensilePren>();
        find<QComboBox>(monthly.get(), QStringLiteral("cboSelezione"))->setCurrentIndex(2);
        // The monthly click goes through clickThrowing because its fill throws from the button
        // handler.
        clickThrowing(find(monthly.get(), QStringLiteral("btnVisualizza")));
        // One message per window: the export, the yearly summary and the monthly summary each show
        // the unexpected-error text.
        EXPECT_EQ(h.messages.texts(), QStringList(3, message));
        for (QWidget* w : {static_cast<QWidget*>(exported.get()), static_cast<QWidget*>(yearly.get())}) {
            EXPECT_EQ(column(w, 0), QStringList(10, QString()));
            EXPECT_FALSE(find(w, QStringLiteral("cmdEsporta"))->isEnabled());
        }
        // The monthly summary keeps its choice panel.
        EXPECT_TRUE(find(monthly.get(), QStringLiteral("panAnno"))->isVisibleTo(monthly.get()));
        EXPECT_FALSE(find(monthly.get(), QStringLiteral("grdRecords"))->isVisibleTo(monthly.get()));
        EXPECT_EQ(column(monthly.get(), 0), QStringList(10, QString()));
    }
    // What was shown before a fill that throws goes too.
    auto w = openWindow<registers::TfrmRiepAnnualePren>();
    // Shown with no failing part, the yearly window lists the four 2024 bookings.
    EXPECT_EQ(column(w.get(), 9), (QStringList{"CC333CC", "DD444DD", "BB222BB", "AA111AA"}));
    {
        // Hiding and showing again refills the grid; here the second part throws, and the old rows
        // must be cleared rather than kept.
        ThrowingScanPart failing(1);
        w->hide();
        w->show();
    }
    // The throwing part is gone by now, yet the grid keeps the blank rows of the failed fill.
    EXPECT_EQ(column(w.get(), 9), QStringList(10, QString()));
    EXPECT_FALSE(find(w.get(), QStringLiteral("cmdEsporta"))->isEnabled());
    EXPECT_FALSE(QFile::exists(h.file(kXls)));
}

// Each window's help button shows a topic titled as in the table, whose text splits into three
// paragraphs on blank lines.
TEST_F(BookingSummaries, HelpShowsTheSummaryAndExportTopics)
{
    auto exported = openWindow<registers::TfrmExpPrenotazioni>();
    auto monthly = openWindow<registers::TfrmRiepMensilePren>();
    auto yearly = openWindow<registers::TfrmRiepAnnualePren>();
    const struct {
        QWidget* window;
        const char* button;
        const char* title;
    } cases[] = {
        {exported.get(), "cmdGuida", "Esportazione archivio prenotazioni veicoli in Microsoft Excel."},
        {monthly.get(), "icoGuida", "Riepilogo prenotazioni veicoli."},
        {yearly.get(), "cmdGuida", "Riepilogo prenotazioni veicoli."},
    };
    for (const auto& c : cases) {
        // helpShownBy records the help shown while the click runs.
        const ShownHelp help = helpShownBy([&] { click(find(c.window, QString::fromLatin1(c.button))); });
        EXPECT_EQ(help.title, QString::fromUtf8(c.title)) << c.button;
        EXPECT_EQ(help.text.split(QStringLiteral("\r\n\r\n")).size(), 3);
    }

    // The exit image of the choice panel closes the window.
    monthly->setResult(-1);
    // The result is first set to -1 so that reading Rejected proves the click on icoEsci closed
    // the dialog.
    click(find(monthly.get(), QStringLiteral("icoEsci")));
    EXPECT_EQ(monthly->result(), QDialog::Rejected);
}

}  // namespace
