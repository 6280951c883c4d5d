/*
 * Exercises the period menu TfrmMenuRiepilogo, which checks a year, a day-and-month interval and
 * an optional plate, then opens the TfrmRiepilogo summary of bookings. The fixture registers the
 * menu and a main-menu window under their names. It answers every summary dialog with a handler
 * that records the plates from the grid's column 9 and the interval label. visualizza() clears
 * that record, clicks the button and returns it, so an empty result means the summary never got as
 * far as being shown. The tests run through showing, the field rules, the order of the checks, the
 * summary content, an empty year, a failure and the summary's own layout.
 */
#include "registers/BookingRecords.h"
#include "registers/bookings/MenuRiepilogo.h"
#include "registers/bookings/Riepilogo.h"
#include "support/Harness.h"
#include "support/SharedScans.h"
#include "support/ShownHelp.h"
#include "support/Widgets.h"
#include "ui/Messages.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <stdexcept>

using namespace testing_support;
using platform::MessageKind;
using registers::TfrmMenuRiepilogo;

namespace {

// The menu, registered as frmMenuRiepilogo beside a stand-in for the main menu.
class PeriodMenu : public HarnessTest {
protected:
    // Both names are registered before any test runs. The exit test expects the window registered
    // as frmAvvio to be shown again.
    void SetUp() override
    {
        menu = std::make_unique<TfrmMenuRiepilogo>();
        ui::registerWindow(QStringLiteral("frmMenuRiepilogo"), menu.get());
        ui::registerWindow(QStringLiteral("frmAvvio"), &mainMenu);
        menu->show();
        // always() answers every TfrmRiepilogo opened during the test, not just the first. While
        // it runs, the wait label must still be visible, so the menu shows that label before
        // opening the summary. With failOnShow set, the handler throws before showing anything, so
        // shown_ stays empty and the menu's own error reporting is exercised.
        h.dialogs.always(QStringLiteral("registers::TfrmRiepilogo"), [this](QDialog& d) {
            EXPECT_EQ(d.parentWidget(), menu.get());
            EXPECT_TRUE(find(menu.get(), QStringLiteral("lblAttendere"))->isVisibleTo(menu.get()));
            if (failOnShow)
                throw std::runtime_error("the summary cannot be shown");
            d.show();
            QStringList plates;
            const QAbstractItemModel* m = find<QTableView>(&d, QStringLiteral("grdRecords"))->model();
            for (int r = 0; r < m->rowCount(); ++r)
                plates << m->index(r, 9).data().toString();
            shown_ = std::make_pair(plates, textOf(&d, QStringLiteral("lblIntervallo")));
        });
    }
    // Unregisters both names so that no later lookup reaches the menu or main-menu window
    // destroyed with this fixture.
    void TearDown() override
    {
        ui::unregisterWindow(QStringLiteral("frmMenuRiepilogo"));
        ui::unregisterWindow(QStringLiteral("frmAvvio"));
    }
    QString text(const char* name) const { return textOf(menu.get(), QString::fromLatin1(name)); }
    void set(const char* name, const QString& value)
    {
        ASSERT_TRUE(ui::setControlText(menu.get(), QString::fromLatin1(name), value)) << name;
    }
    // An editable combo box puts focus on its inner line edit, so focus anywhere inside the
    // control also counts.
    bool focusOn(const char* name)
    {
        QWidget* control = find(menu.get(), QString::fromLatin1(name));
        QWidget* focus = menu->focusWidget();
        return focus && (focus == control || control->isAncestorOf(focus));
    }
    void interval(const char* fromDay, const char* fromMonth, const char* toDay, const char* toMonth)
    {
        set("txtGiornoInizio", QString::fromLatin1(fromDay));
        set("txtMeseInizio", QString::fromLatin1(fromMonth));
        set("txtGiornoFine", QString::fromLatin1(toDay));
        set("txtMeseFine", QString::fromLatin1(toMonth));
    }
    // Presses the button as the mouse does; when the summary opens it is shown
    // and the plates of its rows and its interval label come back.
    std::optional<std::pair<QStringList, QString>> visualizza()
    {
        // Cleared first, so a click whose checks fail returns nothing rather than the previous
        // summary.
        shown_.reset();
        click(find(menu.get(), QStringLiteral("btnVisualizza")));
        // Whatever happened, the wait label is hidden again by the time click returns.
        EXPECT_FALSE(find(menu.get(), QStringLiteral("lblAttendere"))->isVisibleTo(menu.get()));
        return shown_;
    }

    std::unique_ptr<TfrmMenuRiepilogo> menu;
    // Brought back when the menu is left.
    ui::LongLivedWindow mainMenu;
    // Makes the summary handler throw instead of showing the dialog.
    bool failOnShow = false;

private:
    std::optional<std::pair<QStringList, QString>> shown_;
};

// Five bookings in one year file. As the interval cases show, the two texts after the year are day
// then month, followed by hour and minute. By departure they run GH456, XY999ZZ, zab12, AB123CD
// and GH 456, the first on the year's first day and the last on its last. The two GH plates differ
// only by an inner blank.
void appendYear()
{
    appendBookings("2025", {booking("2025", "12", "03", "08", "00", {{"Targa", "AB123CD"}}),
                            booking("2025", "04", "03", "17", "45", {{"Targa", "XY999ZZ"}}),
                            booking("2025", "05", "03", "09", "30", {{"Targa", "zab12"}}),
                            booking("2025", "31", "12", "23", "00", {{"Targa", "GH 456"}}),
                            booking("2025", "01", "01", "00", "00", {{"Targa", "GH456"}})});
}

// Hiding and showing again empties the interval and the plate. It puts the harness clock's year in
// the year field and in both year labels, with focus on the plate.
TEST_F(PeriodMenu, ShowingEmptiesTheChoiceAndProposesTheCurrentYear)
{
    EXPECT_EQ(menu->windowTitle(), QStringLiteral(" Corvesta 2.0 - Riepilogo disponibilità veicoli"));
    EXPECT_EQ(ui::frameOf(menu.get()), ui::Frame::Maximised);
    interval("01", "Marzo", "31", "Marzo");
    set("txtTipologia", QStringLiteral("AB"));
    set("txtAnno", QStringLiteral("2023"));
    menu->hide();
    menu->show();
    for (const char* name : {"txtGiornoInizio", "txtMeseInizio", "txtGiornoFine", "txtMeseFine", "txtTipologia"})
        EXPECT_EQ(text(name), QString()) << name;
    EXPECT_EQ(text("txtAnno"), QStringLiteral("2025"));
    EXPECT_EQ(text("lblAnnoInizio"), QStringLiteral("2025"));
    EXPECT_EQ(text("lblAnnoFine"), QStringLiteral("2025"));
    EXPECT_TRUE(focusOn("txtTipologia"));

    // Exit hides the menu and brings back the window registered as frmAvvio.
    click(find(menu.get(), QStringLiteral("btnEsci")));
    EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(mainMenu.isVisible());
}

// The year keeps digits only and copies itself to both bound labels as it changes. The plate drops
// blanks and is upper-cased. Return steps through the fields to the button.
TEST_F(PeriodMenu, FieldsFollowTheirRules)
{
    // The year is copied beside both bounds as it is typed.
    auto* year = find<QLineEdit>(menu.get(), QStringLiteral("txtAnno"));
    enter(year);
    year->clear();
    // "20x24" loses its letter and becomes 2024.
    type(year, QStringLiteral("20x24"));
    EXPECT_EQ(year->text(), QStringLiteral("2024"));
    EXPECT_EQ(text("lblAnnoInizio"), QStringLiteral("2024"));
    EXPECT_EQ(text("lblAnnoFine"), QStringLiteral("2024"));
    pressKey(year, Qt::Key_Return);
    EXPECT_TRUE(focusOn("txtTipologia"));

    auto* plate = find<QLineEdit>(menu.get(), QStringLiteral("txtTipologia"));
    // The leading blank is dropped and the letters are upper-cased.
    type(plate, QStringLiteral(" ab1"));
    EXPECT_EQ(plate->text(), QStringLiteral("AB1"));

    // Month lists take typing and keep a month name in any case; day lists take
    // no typing and keep only their items.
    const struct {
        const char* list;
        const char* typed;
        const char* kept;
    } cases[] = {
        {"txtMeseInizio", "marzo", "marzo"},
        {"txtMeseFine", "DICEMBRE", "DICEMBRE"},
        {"txtMeseInizio", "Mar", ""},
        {"txtGiornoInizio", "12", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto* list = find<QComboBox>(menu.get(), QString::fromLatin1(c.list));
        enter(list);
        list->setEditText(QString());
        type(list, QString::fromLatin1(c.typed));
        leave(list);
        EXPECT_EQ(list->currentText(), QString::fromLatin1(c.kept));
    }
    // Edit text put in directly, past the key filter, is also cleared on leaving when it is not
    // one of the items, so "7" is not kept.
    auto* day = find<QComboBox>(menu.get(), QStringLiteral("txtGiornoFine"));
    enter(day);
    day->setEditText(QStringLiteral("7"));
    leave(day);
    EXPECT_EQ(day->currentText(), QString());

    // The Return chain ends on the button.
    const QStringList chain{"txtTipologia",  "txtGiornoInizio", "txtMeseInizio",
                            "txtGiornoFine", "txtMeseFine",     "btnVisualizza"};
    // Each step enters a field and presses Return, then expects focus on the next name in the
    // chain.
    for (qsizetype i = 0; i + 1 < chain.size(); ++i) {
        QWidget* from = find(menu.get(), chain[i]);
        enter(from);
        pressKey(from, Qt::Key_Return);
        EXPECT_TRUE(focusOn(chain[i + 1].toLatin1().constData())) << chain[i].toStdString();
    }
}

// The checks run in a fixed order and only the first one that fails reports. The order is a
// four-digit year, start day, start month, end day, end month, then whether each date exists, then
// whether the end comes before the start. A month of one blank counts as missing. Field checks are
// warnings that move focus to their field; the date checks show plain messages. For example, 31
// April and 29 February of that year do not exist, and an end on the 9th before a start on the
// 10th fails the last check.
TEST_F(PeriodMenu, TheChecksStopTheButtonInOrder)
{
    // Ending shared by the two date-existence messages, placed after the \n\r\n\r separator.
    const QString tail =
        QStringLiteral("\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare una data valida.");
    const struct {
        const char* year;
        std::array<const char*, 4> bounds;  // start day and month, end day and month
        MessageKind kind;
        QString message;
        const char* focus;
    } cases[] = {
        {"202",
         {"01", "Marzo", "31", "Marzo"},
         MessageKind::Warning,
         QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."),
         "txtAnno"},
        {"2025",
         {"", "Marzo", "31", "Marzo"},
         MessageKind::Warning,
         QStringLiteral("Attenzione: indicare il giorno di inizio intervallo selezionandolo dall'elenco a cascata."),
         "txtGiornoInizio"},
        {"2025",
         {"01", " ", "31", "Marzo"},
         MessageKind::Warning,
         QStringLiteral("Attenzione: indicare il mese di inizio intervallo selezionandolo dall'elenco a cascata."),
         "txtMeseInizio"},
        {"2025",
         {"01", "Marzo", "", "Marzo"},
         MessageKind::Warning,
         QStringLiteral("Attenzione: indicare il giorno di fine intervallo selezionandolo dall'elenco a cascata."),
         "txtGiornoFine"},
        {"2025",
         {"01", "Marzo", "31", ""},
         MessageKind::Warning,
         QStringLiteral("Attenzione: indicare il mese di fine intervallo selezionandolo dall'elenco a cascata."),
         "txtMeseFine"},
        {"2025",
         {"31", "Aprile", "31", "Maggio"},
         MessageKind::Plain,
         QStringLiteral("Attenzione: la data 31/04/2025 di inizio intervallo non esiste.") + tail,
         "txtGiornoInizio"},
        {"2025",
         {"01", "Febbraio", "29", "Febbraio"},
         MessageKind::Plain,
         QStringLiteral("Attenzione: la data 29/02/2025 di fine intervallo non esiste.") + tail,
         "txtGiornoFine"},
        {"2025",
         {"10", "Marzo", "09", "Marzo"},
         MessageKind::Plain,
         QStringLiteral("Attenzione: la data di fine intervallo (09/03/2025) non può essere anteriore a quella di "
                        "inizio intervallo (10/03/2025).\n\r\n\rPer poter visualizzare il riepilogo è necessario "
                        "indicare un intervallo di tempo valido."),
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        set("txtAnno", QString::fromLatin1(c.year));
        set("lblAnnoInizio", QString::fromLatin1(c.year));
        set("lblAnnoFine", QString::fromLatin1(c.year));
        interval(c.bounds[0], c.bounds[1], c.bounds[2], c.bounds[3]);
        // Focus starts on the plate, so a check that moves focus can be told apart from one that
        // leaves it where the click put it.
        enter(find(menu.get(), QStringLiteral("txtTipologia")));
        // Cleared for each case, so only that case's single message is counted.
        h.messages.clear();
        EXPECT_FALSE(visualizza());
        ASSERT_EQ(h.messages.shown.size(), 1u);
        EXPECT_EQ(h.messages.shown[0].kind, c.kind);
        EXPECT_EQ(h.messages.shown[0].text, c.message);
        // The interval check leaves the focus where the click put it.
        EXPECT_TRUE(focusOn(c.focus ? c.focus : "btnVisualizza"));
        // A failed check leaves the file label empty.
        EXPECT_EQ(text("lblFile"), QString());
    }
    // No case opened a summary.
    EXPECT_TRUE(h.dialogs.opened.isEmpty());
}

// The summary lists the bookings that depart inside the interval, both bounds included, in
// departure order. The plate filter matches any part of the plate regardless of case, but blanks
// inside the typed text must match, so "GH 4" finds only "GH 456". Month names are accepted in any
// case, as "marzo" and "MARZO" show.
TEST_F(PeriodMenu, TheSummaryListsTheDeparturesInTheIntervalInOrder)
{
    appendYear();
    const struct {
        std::array<const char*, 4> bounds;
        const char* plate;
        QStringList plates;
    } cases[] = {
        // The whole year, blank plate: every booking, by departure.
        {{"01", "Gennaio", "31", "Dicembre"}, "", {"GH456", "XY999ZZ", "zab12", "AB123CD", "GH 456"}},
        // One day: the bookings departing that day.
        {{"05", "marzo", "05", "MARZO"}, "", {"zab12"}},
        // The booking departing the day before the start is left out.
        {{"05", "Marzo", "31", "Marzo"}, "", {"zab12", "AB123CD"}},
        // Part of a plate in any case; inner blanks must match.
        {{"01", "Gennaio", "31", "Dicembre"}, "AB12", {"zab12", "AB123CD"}},
        {{"01", "Gennaio", "31", "Dicembre"}, "GH 4", {"GH 456"}},
        {{"01", "Aprile", "30", "Aprile"}, "", {}},
    };
    // Read whole, and by parts as a large archive is.
    for (const bool parts : {false, true}) {
        // Scoped for one pass of the loop, so every case runs once in each reading mode and must
        // give the same rows both times.
        ScanParts scan(parts);
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << (parts ? "in parts: " : "whole: ") << c.plates.join(u',').toStdString());
            interval(c.bounds[0], c.bounds[1], c.bounds[2], c.bounds[3]);
            set("txtTipologia", QString::fromLatin1(c.plate));
            const auto shown = visualizza();
            ASSERT_TRUE(shown);
            EXPECT_EQ(shown->first, c.plates);
            // The file label shows the full path of the year's bookings file, named after the year
            // with the .car suffix.
            EXPECT_EQ(text("lblFile"), h.file(QStringLiteral("2025.car")));
        }
    }
    EXPECT_TRUE(h.messages.shown.empty());

    // The interval label spells out both bounds with a two-digit day and month and the four-digit
    // year.
    interval("05", "Marzo", "31", "marzo");
    set("txtTipologia", QString());
    const auto shown = visualizza();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->second, QStringLiteral("Riepilogo prenotazioni dal 05/03/2025 al 31/03/2025"));
}

// A year with no bookings still opens the summary and creates that year's file. The grid then
// shows ten rows with empty plates.
TEST_F(PeriodMenu, AYearWithoutBookingsShowsTheDesignRows)
{
    set("txtAnno", QStringLiteral("2019"));
    set("lblAnnoInizio", QStringLiteral("2019"));
    set("lblAnnoFine", QStringLiteral("2019"));
    interval("01", "Gennaio", "31", "Dicembre");
    const auto shown = visualizza();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->first, QStringList(10, QString()));
    EXPECT_TRUE(QFile::exists(h.file(QStringLiteral("2019.car"))));
}

// An exception while the summary is being shown is caught and reported as a plain message about
// the archive. visualizza returns nothing because the handler threw before recording.
TEST_F(PeriodMenu, AFailureWhileShowingTheSummaryIsReported)
{
    interval("01", "Gennaio", "31", "Dicembre");
    failOnShow = true;
    EXPECT_FALSE(visualizza());
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Plain);
    EXPECT_EQ(h.messages.shown[0].text, QStringLiteral("Attenzione: il file di archivio non risulta accessibile."));
}

TEST_F(PeriodMenu, TheSummaryHasItsTitleColumnsAndHelp)
{
    // Built directly with the menu as parent, outside the button path.
    registers::TfrmRiepilogo summary(menu.get());
    EXPECT_EQ(summary.windowTitle(), QStringLiteral(" Riepilogo prenotazioni veicoli"));
    // Fixed dialog size and 20 grid columns.
    EXPECT_EQ(summary.size(), QSize(953, 620));
    EXPECT_EQ(find<QTableView>(&summary, QStringLiteral("grdRecords"))->model()->columnCount(), 20);
    const ShownHelp shown = helpShownBy([&] { click(find(&summary, QStringLiteral("cmdGuida"))); });
    EXPECT_EQ(shown.title, QStringLiteral("Riepilogo disponibilità veicoli."));
    const QString help = shown.text;
    // The help text splits into three paragraphs at blank CRLF lines.
    EXPECT_EQ(help.split(QStringLiteral("\r\n\r\n")).size(), 3);
}

}  // namespace
