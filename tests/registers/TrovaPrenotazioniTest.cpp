/*
 * Tests the booking search TfrmTrovaPrenotazioni through the SearchTest fixture, which pairs the
 * search with a bare booking editor that receives recalled records. Bookings are appended to a
 * year file. The search filters them by every filled criterion and lists one fixed-column line per
 * match. Choosing a line writes the whole booking and its position into the editor, but only when
 * the caller key is "prenotazioni". Further tests cover the Return ring, the two-column layout, a
 * missing or unreadable year file, and the printout.
 */
#include "registers/BookingRecords.h"
#include "registers/bookings/BookingTables.h"
#include "registers/bookings/TrovaPrenotazioni.h"
#include "support/SearchFixture.h"
#include "support/Widgets.h"
#include "ui/Messages.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>

using namespace testing_support;
using platform::MessageKind;
using registers::TfrmTrovaPrenotazioni;

namespace {

// The search reads the file named by the booking editor's lblFile; the bare
// editor gets that label too, and receives the recalled booking.
class BookingSearch : public SearchTest<TfrmTrovaPrenotazioni> {
protected:
    BookingSearch()
        : SearchTest(QStringLiteral("frmPrenotazioni"), storage::TSchedaPrenotazione, QStringLiteral("prenotazioni"))
    {
        // Parented to the window, which owns it; setFile can only run once the label exists, since
        // it writes into it by name.
        auto* file = new QLabel(editor.window());
        file->setObjectName(QStringLiteral("lblFile"));
        setFile(QStringLiteral("2024.car"));
    }

    void setFile(const QString& name) { ui::setControlText(editor.window(), QStringLiteral("lblFile"), h.file(name)); }
    // Every control of the editor shows "prima" (but its file), no write recorded.
    void preset()
    {
        editor.preset(QStringLiteral("prima"));
        // preset also overwrote the file label with "prima", so the year file is pointed to again.
        setFile(QStringLiteral("2024.car"));
    }
};

TEST_F(BookingSearch, TheLineHasFixedColumnsAndTheReturnDateUnpadded)
{
    const storage::Record record = booking("2024", "05", "03", "09", "30",
                                           {{"Marca", "MERCEDES-BENZ"},
                                            {"Modello", "Sprinter 316 CDI"},
                                            {"Targa", "ab123cd"},
                                            {"Cliente", "Autonoleggi Riuniti S.r.l. di Roma"},
                                            {"Recapito", "06 5551234"},
                                            {"TelCel", "333 0000000"}});
    // Make and model fill the first 26 characters, so "MERCEDES-BENZ Sprinter 316 CDI" is cut to
    // "MERCEDES-BENZ Sprinter 316"; the plate keeps its case and is padded with blanks like the
    // telephone, and each later part starts with two blanks.
    const QString line = registers::bookingLine().build(record.view());
    EXPECT_EQ(line, QStringLiteral("MERCEDES-BENZ Sprinter 316") + QStringLiteral("  Targa: ab123cd     ") +
                        QStringLiteral("  Autonoleggi Riuniti S.r.l") + QStringLiteral("  Tel. 06 5551234     ") +
                        QStringLiteral("  Da: 05/03/2024") + QStringLiteral("  Ore: 09:30") +
                        QStringLiteral("  A: 07/03/2024") + QStringLiteral("  Ore: 18:00"));
    EXPECT_EQ(line.size(), 151);
}

TEST_F(BookingSearch, ListsTheBookingsThatMatchEveryFilledCriterionByMakeAndModel)
{
    appendBookings("2024", {booking("2024", "05", "03", "09", "30", {{"Marca", "FIAT"}, {"Modello", "Punto"}}),
                            booking("2024", "12", "04", "08", "00", {{"Marca", "ALFA ROMEO"}, {"Modello", "Giulia"}}),
                            booking("2024", "20", "03", "10", "15",
                                    {{"Marca", "FIAT"}, {"Modello", "Panda"}, {"Cliente", "Bianchi Anna"}})});
    // Opened only to check the title, size and first focus; each case below opens a fresh window.
    auto w = openSearch();
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Trova Prenotazioni Veicoli in archivio"));
    EXPECT_EQ(w->size(), QSize(862, 560));
    // Either check passes, since until the window is active only focusWidget reports the field.
    EXPECT_TRUE(find(w.get(), QStringLiteral("txtDataRit"))->hasFocus() ||
                w->focusWidget() == find(w.get(), QStringLiteral("txtDataRit")));

    // Each case gives criteria and the expected lines by make and model; the list is ordered by
    // make then model, e.g. ALFA ROMEO Giulia before FIAT Panda before FIAT Punto, whatever the
    // dates.
    const struct {
        std::map<QString, QString> criteria;
        QStringList makes;  // make and model of the lines, in list order
    } cases[] = {
        {{}, {"ALFA ROMEO Giulia", "FIAT Panda", "FIAT Punto"}},
        {{{"txtDataRit", "/03/"}}, {"FIAT Panda", "FIAT Punto"}},  // every departure in March
        {{{"txtDataRic", "/04/"}}, {"ALFA ROMEO Giulia"}},
        {{{"txtDataRit", "2024"}}, {"ALFA ROMEO Giulia", "FIAT Panda", "FIAT Punto"}},
        {{{"txtMarca", "fiat"}, {"txtCliente", "BIANCHI"}}, {"FIAT Panda"}},  // both match
        {{{"txtMarca", "fiat"}, {"txtCliente", "verdi"}}, {}},                // one of two matches
        {{{"txtMarca", "fiat "}}, {}},  // compared untrimmed: no make has that blank
        {{{"txtModello", "   "}}, {"ALFA ROMEO Giulia", "FIAT Panda", "FIAT Punto"}},  // blanks count as empty
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.makes.join(u',').toStdString());
        auto s = openSearch();
        search(*s, c.criteria);
        QStringList makes;
        // The first 26 characters of a line hold make and model, so trimming them recovers the
        // names to compare.
        for (const QString& l : lines(*s))
            makes << l.left(26).trimmed();
        EXPECT_EQ(makes, c.makes);
        // The count label reports the number of lines, zero included.
        EXPECT_EQ(textOf(s.get(), QStringLiteral("lblTrovate")),
                  QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(c.makes.size()));
        EXPECT_FALSE(find(s.get(), QStringLiteral("panAvvio"))->isVisibleTo(s.get()));
    }
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST_F(BookingSearch, ADoubleClickWritesTheWholeBookingIntoTheEditor)
{
    const storage::Record wanted =
        booking("2024", "05", "03", "09", "30", {{"Cliente", "Bianchi Anna"}, {"Email", "anna@example.com"}});
    appendBookings("2024", {booking("2024", "01", "02", "08", "00"), wanted});
    preset();
    auto w = openSearch();
    search(*w, {{"txtCliente", "bianchi"}});
    ASSERT_EQ(lines(*w).size(), 1);
    // The position expected is 2 because the wanted booking was appended second.
    choose(*w, 0);
    // Every field, the year labels and the built date and time included, then the position.
    expectEditorGotWholeRecord(wanted, 2);
    // The search window closes once a line is chosen.
    EXPECT_FALSE(w->isVisible());
}

TEST_F(BookingSearch, EqualLinesAreBothListedAndEachBringsBackItsOwnBooking)
{
    // Two bookings with the same line; only the colour differs.
    const storage::Record first = booking("2024", "05", "03", "09", "30", {{"Colore", "Bianco"}});
    const storage::Record second = booking("2024", "05", "03", "09", "30", {{"Colore", "Nero"}});
    appendBookings("2024", {first, second});
    for (const auto& [row, colour, position] : {std::tuple{0, "Bianco", "1"}, std::tuple{1, "Nero", "2"}}) {
        SCOPED_TRACE(colour);
        preset();
        auto w = openSearch();
        search(*w);
        ASSERT_EQ(lines(*w).size(), 2);
        // Identical lines prove the choice goes by row, not by text: row 0 brings back the first
        // booking at position 1, row 1 the second.
        ASSERT_EQ(lines(*w)[0], lines(*w)[1]);
        choose(*w, row);
        EXPECT_EQ(editor.text(QStringLiteral("txtColore")), QString::fromLatin1(colour));
        EXPECT_EQ(editor.text(QStringLiteral("lblPosizione")), QString::fromLatin1(position));
    }
}

TEST_F(BookingSearch, AnotherKeyWritesNothing)
{
    appendBookings("2024", {booking("2024", "05", "03", "09", "30")});
    preset();
    // Only the exact lower-case key lets a choice write; another case, another key or an empty one
    // leave every preset control, the position included, untouched.
    for (const char* key : {"PRENOTAZIONI", "clienti", ""}) {
        SCOPED_TRACE(key);
        auto w = openSearch(QString::fromLatin1(key));
        search(*w);
        choose(*w, 0);
        EXPECT_TRUE(editor.writes.isEmpty());
        EXPECT_EQ(editor.text(QStringLiteral("lblPosizione")), QStringLiteral("prima"));
    }
}

TEST_F(BookingSearch, CriteriaFollowTheirReturnRingAndStandInTwoColumns)
{
    auto w = openSearch();
    const QStringList chain{"txtDataRit", "txtDataRic", "txtVeicolo", "txtMarca",   "txtModello",
                            "txtTarga",   "txtCliente", "txtCodFisc", "txtSedeRit", "txtSedeRic"};
    EXPECT_EQ(textOf(w.get(), QStringLiteral("titDataRit")), QStringLiteral("Data partenza (gg/mm/aaaa):"));
    EXPECT_EQ(textOf(w.get(), QStringLiteral("titSedeRic")), QStringLiteral("Sede rientro:"));
    for (qsizetype i = 0; i < chain.size(); ++i) {
        SCOPED_TRACE(chain[i].toStdString());
        QWidget* from = find(w.get(), chain[i]);
        enter(from);
        pressKey(from, Qt::Key_Return);
        // The modulo sends Return from the last criterion, txtSedeRic, back to txtDataRit.
        EXPECT_TRUE(find(w.get(), chain[(i + 1) % chain.size()])->hasFocus());
    }
    // Left column: departure date, type, model, customer, departure branch.
    const int left = find(w.get(), QStringLiteral("txtDataRit"))->x();
    // These criteria share the departure date's x, forming the left column; the return date sits
    // to its right.
    for (const char* name : {"txtVeicolo", "txtModello", "txtCliente", "txtSedeRit"})
        EXPECT_EQ(find(w.get(), QString::fromLatin1(name))->x(), left) << name;
    EXPECT_GT(find(w.get(), QStringLiteral("txtDataRic"))->x(), left);
}

TEST_F(BookingSearch, AMissingYearFileIsCreatedEmptyAndAnUnreadableOneIsReported)
{
    auto w = openSearch();
    search(*w);
    EXPECT_TRUE(lines(*w).isEmpty());
    EXPECT_EQ(textOf(w.get(), QStringLiteral("lblTrovate")),
              QStringLiteral("Il presente riepilogo contiene 0 schede."));
    // Searching a year file that doesn't exist creates it and lists nothing.
    EXPECT_TRUE(QFile::exists(h.file("2024.car")));

    // A directory under the file's name makes the year file unreadable: the search shows one plain
    // message and leaves panAvvio visible.
    QDir().mkpath(h.file("2023.car"));
    setFile(QStringLiteral("2023.car"));
    auto broken = openSearch();
    search(*broken);
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Plain);
    EXPECT_EQ(h.messages.shown[0].text, ui::kArchivioInaccessibile);
    EXPECT_TRUE(find(broken.get(), QStringLiteral("panAvvio"))->isVisibleTo(broken.get()));
}

TEST_F(BookingSearch, ThePrintoutHasTheBookingTitle)
{
    appendBookings("2024", {booking("2024", "05", "03", "09", "30")});
    auto w = openSearch();
    search(*w);
    click(find(w.get(), QStringLiteral("btnStampa")));
    ASSERT_EQ(h.printer->jobs.size(), 1u);
    const QString pdf = pdfText(h.printer->jobs[0].pdfPath);
    // The printout carries the booking title and the listed make and model.
    EXPECT_TRUE(pdf.contains(QStringLiteral("Riepilogo Prenotazione Veicoli")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("FIAT Panda")));
}

}  // namespace
