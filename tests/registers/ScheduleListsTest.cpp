/*
 * Tests the schedule lists: three fixed lists that pick records by their to-confirm and done
 * flags, and the search window TfrmTrovaScadenzario. Records are appended to 2025.sca, and the
 * fixture writes that file's path into the editor's lblFile label, where the windows read the open
 * year. Choosing a line sends its record back to the editor, and the editor's recorded writes show
 * what arrived. forgetWrites clears those writes before each check. The tests also cover line
 * layout, sort order, search criteria, the focus ring, quick find, printing and a year that cannot
 * be opened.
 */
#include "registers/maintenance/ScheduleLists.h"
#include "storage/layouts/ScheduleLayout.h"
#include "support/Harness.h"
#include "support/ListWindows.h"
#include "support/Records.h"
#include "support/SearchFixture.h"
#include "support/TargetWindows.h"
#include "support/Widgets.h"
#include "ui/Messages.h"
#include "ui/QuickFind.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include <map>

using namespace testing_support;
using platform::MessageKind;
using registers::TfrmConfermati;
using registers::TfrmDaConfermare;
using registers::TfrmNonConfermati;
using registers::TfrmTrovaScadenzario;

namespace {

// Every test writes to this year file; its full path goes into lblFile.
const QString kFile = QStringLiteral("2025.sca");

// The defaults give a record that is neither to be confirmed nor done, so it shows only in the
// TfrmConfermati list.
struct Deadline {
    QString make = QStringLiteral("FIAT");
    QString model;
    QString date = QStringLiteral("05/03/2025");
    QString time = QStringLiteral("09:30");
    bool toConfirm = false;
    bool done = false;
    QString maintenance = QStringLiteral("Tagliando");
};

// Plate, driver and contact are the same for every record, so only the Deadline fields tell lines
// apart.
storage::Record record(const Deadline& d, const QString& tag = QStringLiteral("x"))
{
    // The flags are stored as the text "Sì" or "No".
    const auto flag = [](bool set) { return set ? QStringLiteral("Sì") : QStringLiteral("No"); };
    return filledRecord(storage::TSchedaScadenza, tag,
                        {{"Marca", d.make},
                         {"Modello", d.model},
                         {"Targa", QStringLiteral("AB123CD")},
                         {"Data", d.date},
                         {"Ora", d.time},
                         {"Conducente", QStringLiteral("Mario Rossi")},
                         {"Recapito", QStringLiteral("333 1234567")},
                         {"Manutenzione", d.maintenance},
                         {"DaConfermare", flag(d.toConfirm)},
                         {"Effettuata", flag(d.done)}});
}

// The windows read the year open in the schedule editor, a stand-in here with
// the controls of every field, its position and its lblFile.
class ScheduleLists : public SearchTest<TfrmTrovaScadenzario> {
protected:
    // The fixture is bound to the editor named frmScadenzario, the schedule layout and the key
    // "Scadenzario", which the search needs in order to load a record.
    ScheduleLists()
        : SearchTest(QStringLiteral("frmScadenzario"), storage::TSchedaScadenza, QStringLiteral("Scadenzario"))
    {
        // The label is a child of the editor window, so the windows can find it by its object
        // name.
        auto* lblFile = new QLabel(editor.window());
        lblFile->setObjectName(QStringLiteral("lblFile"));
        forgetWrites();
    }
    // Presets the editor's controls to a value no reload writes, keeping its year open.
    void forgetWrites()
    {
        editor.preset(QStringLiteral("-"));
        // The path is padded with spaces on both sides, and the tests still expect the year to
        // open from it.
        ui::setControlText(editor.window(), QStringLiteral("lblFile"), QStringLiteral("  ") + h.file(kFile) + u' ');
    }
    // Each call appends to 2025.sca, so records from several calls stay in the file in the order
    // written.
    void write(const std::vector<storage::Record>& records) { appendRecords(kFile, storage::TSchedaScadenza, records); }
    // A fixed list, opened without a key.
    template <class List>
    std::unique_ptr<List> openList()
    {
        // An empty key. The double-click test shows that a list opened this way still loads the
        // chosen record into the editor.
        return openWithKey<List>(&owner, QString());
    }
    // The make of each line, in list order.
    static QStringList makes(const ui::ListWindow& window)
    {
        QStringList out;
        for (const QString& line : lines(window))
            out << line.left(28).trimmed();
        return out;
    }
};

TEST_F(ScheduleLists, TheLineShowsVehicleDateTimeOwnerContactAndTheWholeMaintenance)
{
    Deadline d;
    d.make = QStringLiteral("Alfa Romeo");
    d.model = QStringLiteral("Giulia Quadrifoglio Verde");
    d.maintenance = QStringLiteral("Revisione con controllo di freni, luci e emissioni");  // 50, the capacity
    write({record(d)});
    auto w = openList<TfrmConfermati>();
    ASSERT_EQ(lines(*w).size(), 1);
    // Make and model are joined by a space and cut to 28 characters ("Alfa Romeo Giulia
    // Quadrifogl"). Fixed, labelled columns follow, and the 50-character maintenance is shown
    // whole.
    EXPECT_EQ(lines(*w)[0], QStringLiteral("Alfa Romeo Giulia Quadrifogl  Targa: AB123CD       Data: 05/03/2025"
                                           "  Ora: 09:30  Mario Rossi                   Tel. 333 1234567   "
                                           "  Revisione con controllo di freni, luci e emissioni"));
    // The list draws its lines in the shared list font, so the fixed-width columns line up.
    EXPECT_EQ(w->elenco()->model().font().family(), ui::listFont().family());
}

TEST_F(ScheduleLists, EachFixedListShowsTheRecordsOfItsFlag)
{
    Deadline todo;
    todo.make = QStringLiteral("Da fare");
    Deadline both;
    both.make = QStringLiteral("Fatta e da confermare");
    both.toConfirm = both.done = true;
    Deadline waiting;
    waiting.make = QStringLiteral("In attesa");
    waiting.toConfirm = true;
    write({record(todo), record(both), record(waiting)});

    // TfrmConfermati shows the records not yet done, whatever their to-confirm flag.
    // TfrmNonConfermati shows the done ones. TfrmDaConfermare shows those to be confirmed, done or
    // not.
    const struct {
        std::unique_ptr<ui::ListWindow> window;
        const char* title;
        QStringList makes;
    } lists[] = {
        {openList<TfrmConfermati>(), " Riepilogo manutenzioni da effettuare", {"Da fare", "In attesa"}},
        {openList<TfrmNonConfermati>(), " Riepilogo manutenzioni effettuate", {"Fatta e da confermare"}},
        {openList<TfrmDaConfermare>(), " Riepilogo appuntamenti da confermare", {"Fatta e da confermare", "In attesa"}},
    };
    for (const auto& l : lists) {
        SCOPED_TRACE(l.title);
        EXPECT_EQ(l.window->windowTitle(), QString::fromLatin1(l.title));
        EXPECT_EQ(makes(*l.window), l.makes);
        // The report title is the window title without its leading space.
        EXPECT_EQ(l.window->elenco()->design().reportTitle, QString::fromLatin1(l.title).mid(1));
        // Only the search window has the count label.
        EXPECT_EQ(l.window->findChild<QLabel*>(QStringLiteral("lblTrovate")), nullptr);  // no count line
    }
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST_F(ScheduleLists, LinesAreSortedByTheirWholeTextIgnoringCase)
{
    std::vector<storage::Record> records;
    for (const char* make : {"fiat", "Alfa Romeo", "FIAT", "Citroen", "bmw"}) {
        Deadline d;
        d.make = QString::fromLatin1(make);
        // The model is emptied so that the make alone fills the first column and makes() reads it
        // back unchanged.
        d.model = QString();
        records.push_back(record(d));
    }
    Deadline earlier;  // a later make with an earlier date still comes after
    earlier.make = QStringLiteral("Lancia");
    earlier.date = QStringLiteral("01/01/2025");
    records.push_back(record(earlier));
    write(records);
    auto w = openList<TfrmConfermati>();
    // "Lancia" has the earliest date but sorts last, because the line starts with the make and the
    // date comes later in the text.
    EXPECT_EQ(makes(*w), (QStringList{"Alfa Romeo", "bmw", "Citroen", "fiat", "FIAT", "Lancia"}));
}

TEST_F(ScheduleLists, DoubleClickLoadsTheRecordOfTheLineIntoTheEditorWithoutAKey)
{
    Deadline first;
    first.make = QStringLiteral("Uguale");
    Deadline second = first;  // the same line, other flags and other details
    second.done = true;
    second.toConfirm = true;
    const storage::Record r1 = record(first, QStringLiteral("uno"));
    const storage::Record r2 = record(second, QStringLiteral("due"));
    // The default record and r1 are not to be confirmed, so r2 is the only line of
    // TfrmDaConfermare.
    write({record(Deadline{}, QStringLiteral("zero")), r1, r2});

    auto w = openList<TfrmDaConfermare>();
    ASSERT_EQ(lines(*w).size(), 1);
    choose(*w, 0);
    // The second argument follows the record's place in the file: zero, uno and due are 1, 2 and
    // 3.
    expectEditorGotWholeRecord(r2, 3);
    // Choosing a line hides the list window.
    EXPECT_FALSE(w->isVisible());

    // Each of two equal lines loads its own record; the reload does not test
    // the list's flag again.
    forgetWrites();
    // This search is opened with the editor's key, so its choice reaches the editor.
    auto all = openWithKey<TfrmTrovaScadenzario>(&owner, QStringLiteral("Scadenzario"));
    // "ugu" finds "Uguale", so the make matches by a part of its text, regardless of case.
    search(*all, {{"txtMarca", "ugu"}});
    ASSERT_EQ(lines(*all).size(), 2);
    // The flags do not appear in a line, so r1 and r2 give the same text.
    EXPECT_EQ(lines(*all)[0], lines(*all)[1]);
    choose(*all, 0);
    // The first of the two equal lines loads r1, the earlier record in the file.
    expectEditorGotWholeRecord(r1, 2);
}

TEST_F(ScheduleLists, TheSearchLoadsOnlyWithTheEditorsKey)
{
    Deadline d;
    d.toConfirm = d.done = true;  // boxes that change when the record is loaded
    write({record(d)});
    // A key that differs in case, an empty key and a shortened key all leave the editor untouched.
    for (const char* key : {"scadenzario", "", "Scadenzari"}) {
        SCOPED_TRACE(key);
        forgetWrites();
        auto w = openSearch(QString::fromLatin1(key));
        search(*w);
        choose(*w, 0);
        EXPECT_TRUE(editor.writes.isEmpty());
        EXPECT_FALSE(w->isVisible());
    }
    // The key with spaces around it does load the record, so the key is compared without
    // surrounding spaces but with its case.
    auto w = chooseFirst(QStringLiteral(" Scadenzario "));
    expectEditorGotWholeRecord(record(d), 1);
}

TEST_F(ScheduleLists, SearchFindsByPartsOfTheDateAndTimeAndCountsItsLines)
{
    Deadline march;
    march.make = QStringLiteral("Marzo alle dieci");
    march.time = QStringLiteral("10:15");
    Deadline april;
    april.make = QStringLiteral("Aprile alle dieci");
    april.date = QStringLiteral("12/04/2025");
    april.time = QStringLiteral("10:45");
    Deadline early;
    early.make = QStringLiteral("Marzo alle nove");
    early.time = QStringLiteral("09:10");
    write({record(march), record(april), record(early)});

    const struct {
        std::map<QString, QString> criteria;
        QStringList makes;
    } searches[] = {
        {{{"txtData", "03/2025"}}, {"Marzo alle dieci", "Marzo alle nove"}},
        {{{"txtOra", "10:"}}, {"Aprile alle dieci", "Marzo alle dieci"}},
        {{{"txtData", "03/2025"}, {"txtOra", "10:"}}, {"Marzo alle dieci"}},
        {{{"txtNote", "  "}}, {"Aprile alle dieci", "Marzo alle dieci", "Marzo alle nove"}},
        {{{"txtTarga", "zz"}}, {}},
    };
    for (const auto& s : searches) {
        auto w = openSearch();
        EXPECT_EQ(w->windowTitle(), QStringLiteral(" Trova scadenze manutenzioni in archivio"));
        search(*w, s.criteria);
        EXPECT_EQ(makes(*w), s.makes);
        EXPECT_EQ(textOf(w.get(), QStringLiteral("lblTrovate")),
                  QStringLiteral("Il presente elenco contiene %1 schede.").arg(s.makes.size()));
    }
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST_F(ScheduleLists, CriteriaFollowTheirReturnRing)
{
    auto w = openSearch();
    // The search opens with focus on the date criterion.
    EXPECT_TRUE(find(w.get(), QStringLiteral("txtData"))->hasFocus() ||
                w->focusWidget() == find(w.get(), QStringLiteral("txtData")));
    const char* ring[] = {"txtData",  "txtOra",   "txtConducente", "txtCodFisc",  "txtManutenzione",
                          "txtTarga", "txtMarca", "txtModello",    "txtDettagli", "txtNote"};
    for (std::size_t i = 0; i < std::size(ring); ++i)
        expectReturnMovesFocus(w.get(), QLatin1String(ring[i]), QLatin1String(ring[(i + 1) % std::size(ring)]));
    EXPECT_EQ(textOf(w.get(), QStringLiteral("titOra")), QStringLiteral("Ora appuntamento (HH:MM):"));
}

TEST_F(ScheduleLists, AnEmptyYearGivesEmptyListsAndTheQuickFindSaysSo)
{
    auto search = openSearch();
    testing_support::search(*search);
    EXPECT_EQ(textOf(search.get(), QStringLiteral("lblTrovate")),
              QStringLiteral("Il presente elenco contiene 0 schede."));
    std::unique_ptr<ui::ListWindow> lists[] = {openList<TfrmConfermati>(), openList<TfrmNonConfermati>()};
    for (const auto& list : lists) {
        EXPECT_TRUE(lines(*list).isEmpty());
        h.messages.clear();
        // A quick find on an empty list shows one plain message saying a search cannot be applied.
        find<QLineEdit>(list.get(), QStringLiteral("txtTrova"))->setText(QStringLiteral("fiat"));
        click(find(list.get(), QStringLiteral("btnTrova")));
        ASSERT_EQ(h.messages.shown.size(), 1u);
        EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Plain);
        EXPECT_EQ(h.messages.shown[0].text, ui::kRicercaNonApplicabile);
    }
    EXPECT_TRUE(QFile::exists(h.file(kFile)));
}

TEST_F(ScheduleLists, QuickFindAndPrintoutOfAList)
{
    Deadline a;
    a.make = QStringLiteral("Alfa Romeo");
    Deadline b;
    b.make = QStringLiteral("Lancia");
    b.maintenance = QStringLiteral("Cambio gomme");
    write({record(a), record(b)});
    auto w = openList<TfrmConfermati>();
    // The quick find ignores case: "GOMME" selects row 1, the Lancia line, which sorts after Alfa
    // Romeo.
    find<QLineEdit>(w.get(), QStringLiteral("txtTrova"))->setText(QStringLiteral("GOMME"));
    click(find(w.get(), QStringLiteral("btnTrova")));
    EXPECT_EQ(w->elenco()->selectedRow(), 1);

    // Printing makes one PDF job with the report title and the lines, and the list window stays
    // open.
    click(find(w.get(), QStringLiteral("btnStampa")));
    ASSERT_EQ(h.printer->jobs.size(), 1u);
    const QString printed = pdfText(h.printer->jobs[0].pdfPath).simplified();
    EXPECT_TRUE(printed.contains(QStringLiteral("Riepilogo manutenzioni da effettuare"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Cambio gomme")));
    EXPECT_TRUE(w->isVisible());
}

TEST_F(ScheduleLists, AYearThatCannotBeOpenedIsReported)
{
    // The label names the test folder itself, which cannot be opened as a year file.
    ui::setControlText(editor.window(), QStringLiteral("lblFile"), h.folder());  // a folder, not a file
    auto w = openList<TfrmConfermati>();
    EXPECT_TRUE(lines(*w).isEmpty());
    // The list opens empty, with the archive-access message shown once.
    EXPECT_EQ(h.messages.texts(), QStringList{ui::kArchivioInaccessibile});
    h.messages.clear();
    auto s = openSearch();
    search(*s);
    EXPECT_EQ(h.messages.texts(), QStringList{ui::kArchivioInaccessibile});
    // The search shows the same message when its search runs, and its start panel stays visible.
    EXPECT_TRUE(find(s.get(), QStringLiteral("panAvvio"))->isVisible());
}

}  // namespace
