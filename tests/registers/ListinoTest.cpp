/*
 * Exercises the rate price-list window TfrmListino against a rate archive that is written fresh
 * for each test. The fixture appends six rates whose list names overlap on purpose, then opens the
 * window on its selection panel. view() types a list name and presses the view button, which swaps
 * to the list panel, and descriptions() reads back the description column of each shown line. The
 * tests follow that path through name matching, the layout of a line, removal from the view,
 * printing, quick find, an unreadable archive, closing and help.
 */
#include "registers/rates/Listino.h"
#include "registers/rates/RateTables.h"
#include "storage/layouts/RateLayout.h"
#include "support/Harness.h"
#include "support/Records.h"
#include "support/ShownHelp.h"
#include "support/Widgets.h"
#include "ui/ListWindow.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>

#include <map>

using namespace testing_support;
using platform::MessageKind;
using registers::TfrmListino;

namespace {

// Archive file name, resolved inside the harness folder by appendRecords and h.file.
const QString kFile = QStringLiteral("Tariffario.wqk");

// The description doubles as the tag handed to filledRecord. The price keeps the comma decimal and
// defaults to "10,00".
storage::Record rate(const QString& list, const QString& description, const QString& price = QStringLiteral("10,00"))
{
    return filledRecord(storage::TSchedaTariffa, description,
                        {{"Listino", list}, {"DescList", description}, {"PrezzoList", price}});
}

class PriceList : public HarnessTest {
protected:
    // Four of the six list names contain "estate" in a different case and position, one is
    // "Inverno" and one is blank. That gives matching, the show-all case and sorting something to
    // tell apart. The records are written before the window is built.
    void SetUp() override
    {
        appendRecords(kFile, storage::TSchedaTariffa,
                      {rate("Estate 2025", "Utilitaria giorno"), rate("ESTATE", "Berlina giorno"),
                       rate("Bassa stagione, estate", "Furgone settimana"), rate("Preestate", "Scooter giorno"),
                       rate("Inverno", "Camper mese"), rate("", "Minibus senza listino")});
        window = std::make_unique<TfrmListino>(&owner);
        window->show();
    }
    // Runs the view step the way a user does: the name goes in the selection field, then the
    // button is pressed.
    void view(const QString& name)
    {
        find<QLineEdit>(window.get(), QStringLiteral("txtTipologia"))->setText(name);
        click(find(window.get(), QStringLiteral("btnVisualizza")));
    }
    QStringList descriptions() const
    {
        QStringList out;
        // The first 55 columns hold the description, cut to that width as the line-layout test
        // shows, so trimming them gives the bare description back.
        for (const QString& line : window->elenco()->model().lines())
            out << line.left(55).trimmed();
        return out;
    }
    QString text(const char* name) { return textOf(window.get(), QString::fromLatin1(name)); }

    // Declared before window, so members are destroyed in reverse order and the window goes before
    // its parent.
    QWidget owner;
    std::unique_ptr<TfrmListino> window;
};

TEST_F(PriceList, OpensMaximisedOnTheSelectionPanel)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral(" Corvesta 2.0 - Listino Tariffe Noleggio Veicoli"));
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(find(window.get(), QStringLiteral("panSelezione"))->isVisible());
    EXPECT_FALSE(find(window.get(), QStringLiteral("panContainer"))->isVisible());
    EXPECT_EQ(window->focusWidget(), find(window.get(), QStringLiteral("txtTipologia")));
    // No recall by double-click, hence no hint about it.
    EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("lblRigo03")), nullptr);
    EXPECT_NE(window->findChild<QWidget*>(QStringLiteral("lblRigo02")), nullptr);
    EXPECT_EQ(text("btnStampa"), QStringLiteral("Stampa listino tariffe"));
    EXPECT_EQ(text("btnEsci"), QStringLiteral("Esci"));
}

// The typed text is compared untrimmed, so leading or trailing blanks are part of what must be
// found, while the heading shows it trimmed. For example, "estate " matches only "Estate 2025",
// the sole list name holding "estate" followed by a blank, yet the heading reads "estate". An
// empty or all-blank name shows every rate, even the one without a list name. Lines come in
// alphabetical order, which here is also description order.
TEST_F(PriceList, ANameMatchesTheListNamesThatContainItInAnyCase)
{
    const struct {
        const char* name;
        const char* heading;
        QStringList shown;
    } cases[] = {
        {"estate", "estate", {"Berlina giorno", "Furgone settimana", "Scooter giorno", "Utilitaria giorno"}},
        {"  ESTATE 20", "ESTATE 20", {}},              // the blanks before the name count too
        {"estate ", "estate", {"Utilitaria giorno"}},  // only list names with "estate" and a blank
        {"inverno", "inverno", {"Camper mese"}},
        {"primavera", "primavera", {}},
        {"",
         "Tutti i listini in archivio.",
         {"Berlina giorno", "Camper mese", "Furgone settimana", "Minibus senza listino", "Scooter giorno",
          "Utilitaria giorno"}},
        {"   ",
         "Tutti i listini in archivio.",
         {"Berlina giorno", "Camper mese", "Furgone settimana", "Minibus senza listino", "Scooter giorno",
          "Utilitaria giorno"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new window for each case, so each one starts back on the selection panel. The
        // unique_ptr releases the previous window.
        window = std::make_unique<TfrmListino>(&owner);
        window->show();
        view(QString::fromLatin1(c.name));
        EXPECT_EQ(descriptions(), c.shown);
        EXPECT_EQ(text("titTipologia"), QString::fromLatin1(c.heading));
        // The total label counts the shown lines and reads 0 when nothing matches.
        EXPECT_EQ(text("lblTotale"), QString::number(c.shown.size()));
        EXPECT_FALSE(find(window.get(), QStringLiteral("panSelezione"))->isVisible());
        EXPECT_TRUE(find(window.get(), QStringLiteral("panContainer"))->isVisible());
        EXPECT_EQ(window->focusWidget(), find(window.get(), QStringLiteral("txtTrova")));
    }
    // No case, not even an empty result, raises a message.
    EXPECT_TRUE(h.messages.shown.empty());
}

// The description is given 60 characters to show that it is cut at 55. Each further field follows
// with its label and blank padding, and the price keeps its comma text after the euro sign.
TEST_F(PriceList, TheLineShowsListDescriptionKindVehicleClassSeatsAndListPrice)
{
    const QString description(60, u'd');
    const storage::Record r = filledRecord(storage::TSchedaTariffa, QStringLiteral("x"),
                                           {{"DescList", description},
                                            {"Tariffa", "Settimanale"},
                                            {"Veicolo", "Autovettura"},
                                            {"Classe", "Intermedia"},
                                            {"Posti", "5"},
                                            {"PrezzoList", "299,90"}});
    // build() works on the record's view, so the layout is checked without any window.
    EXPECT_EQ(registers::priceListLine().build(r.view()),
              QString(55, u'd') + QStringLiteral("  Tariffa Settimanale   ") +
                  QStringLiteral("  Autovettura         ") + QStringLiteral("  Cl. Intermedia  ") +
                  QStringLiteral("  Posti: 5   ") + QStringLiteral("  Prezzo: € 299,90"));
    EXPECT_EQ(window->elenco()->lstRecords()->font().pointSize(), 12);
}

// With no row selected (selectRow(-1)) the remove button only warns and the total stays 4. Then
// row 1 of the sorted "estate" lines, "Furgone settimana", leaves the view while the archive bytes
// stay equal to the copy taken at the start.
TEST_F(PriceList, RemovingALineChangesTheViewOnlyAndThePrintoutFollows)
{
    // Byte copy of the archive, compared after the removal to show that nothing was written.
    const QByteArray before = h.readFile(kFile);
    view(QStringLiteral("estate"));
    window->elenco()->selectRow(-1);
    click(find(window.get(), QStringLiteral("btnElimina")));
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Warning);
    EXPECT_EQ(h.messages.shown[0].text,
              QStringLiteral("Attenzione: selezionare dall'elenco la voce che si vuole eliminare prima di premere il "
                             "pulsante di cancellazione."));
    EXPECT_EQ(text("lblTotale"), QStringLiteral("4"));

    window->elenco()->selectRow(1);  // "Furgone settimana"
    click(find(window.get(), QStringLiteral("btnElimina")));
    EXPECT_EQ(descriptions(), QStringList({"Berlina giorno", "Scooter giorno", "Utilitaria giorno"}));
    EXPECT_EQ(text("lblTotale"), QStringLiteral("3"));
    EXPECT_EQ(h.readFile(kFile), before);

    // The printout is built from the lines still shown, so the removed rate is missing and the
    // total reads 3.
    click(find(window.get(), QStringLiteral("btnStampa")));
    ASSERT_EQ(h.printer->jobs.size(), 1u);
    // Landscape pages, to fit the wide lines.
    EXPECT_EQ(h.printer->jobs[0].orientation, QPageLayout::Landscape);
    const QString printed = pdfText(h.printer->jobs[0].pdfPath);
    EXPECT_TRUE(printed.contains(QStringLiteral("Listino selezionato: estate"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Utilitaria giorno")));
    EXPECT_FALSE(printed.contains(QStringLiteral("Furgone settimana")));
    // The dashes and the total close the lines.
    const qsizetype dashes = printed.indexOf(QStringLiteral("--------------------------"));
    const qsizetype total = printed.indexOf(QStringLiteral("Totale tariffe in listino: 3"));
    ASSERT_GE(dashes, 0);
    ASSERT_GT(total, dashes);
    EXPECT_GT(dashes, printed.indexOf(QStringLiteral("Utilitaria giorno")));
    // The footer carries the print day from the harness clock.
    EXPECT_TRUE(printed.contains(QStringLiteral("Stampa eseguita in data 07/03/2025")));
}

// An empty result still prints the title with the typed name and a total of 0, with no message.
TEST_F(PriceList, AnEmptyListPrintsItsTitleAndAZeroTotal)
{
    view(QStringLiteral("primavera"));
    click(find(window.get(), QStringLiteral("btnStampa")));
    ASSERT_EQ(h.printer->jobs.size(), 1u);
    const QString printed = pdfText(h.printer->jobs[0].pdfPath);
    EXPECT_TRUE(printed.contains(QStringLiteral("Listino selezionato: primavera")));
    EXPECT_TRUE(printed.contains(QStringLiteral("Totale tariffe in listino: 0")));
    EXPECT_TRUE(h.messages.shown.empty());
}

// Quick find on a list with no lines stops with an information message instead of searching.
TEST_F(PriceList, QuickFindInAnEmptyListIsAnInformation)
{
    view(QStringLiteral("primavera"));
    find<QLineEdit>(window.get(), QStringLiteral("txtTrova"))->setText(QStringLiteral("giorno"));
    click(find(window.get(), QStringLiteral("btnTrova")));
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Information);
    EXPECT_EQ(h.messages.shown[0].text, QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
}

// Quick find ignores case, and each press moves to the next matching line and wraps round. The
// lines are Berlina giorno (0), Camper mese, Furgone settimana, Minibus senza listino, Scooter
// giorno (4) and Utilitaria giorno (5), so four presses select 0, 4, 5 and then 0 again.
TEST_F(PriceList, QuickFindWalksTheMatchingLines)
{
    // An empty name shows all six rates.
    view(QString());
    find<QLineEdit>(window.get(), QStringLiteral("txtTrova"))->setText(QStringLiteral("GIORNO"));
    QStringList found;
    for (int i = 0; i < 4; ++i) {
        click(find(window.get(), QStringLiteral("btnTrova")));
        // value() gives an empty string when no row is selected, so a missed selection shows up as
        // a blank entry rather than an out-of-range read.
        found << descriptions().value(window->elenco()->selectedRow());
    }
    EXPECT_EQ(found, QStringList({"Berlina giorno", "Scooter giorno", "Utilitaria giorno", "Berlina giorno"}));
}

// A folder under the archive's name makes the file unreadable. The view step then leaves the
// panels as they were and shows no message.
TEST_F(PriceList, AnArchiveThatCannotBeReadKeepsTheSelectionPanelSilently)
{
    QFile::remove(h.file(kFile));
    ASSERT_TRUE(QDir(h.folder()).mkdir(kFile));
    view(QStringLiteral("estate"));
    EXPECT_TRUE(find(window.get(), QStringLiteral("panSelezione"))->isVisible());
    EXPECT_FALSE(find(window.get(), QStringLiteral("panContainer"))->isVisible());
    EXPECT_TRUE(h.messages.shown.empty());
}

// The list panel has no double-click recall: lineChosen never fires and the window stays open.
// Exit then hides the window and empties the list model.
TEST_F(PriceList, ClosingEmptiesTheListAndADoubleClickRecallsNothing)
{
    view(QString());
    bool chosen = false;
    QObject::connect(window->elenco(), &ui::FinestraElenco::lineChosen, [&] { chosen = true; });
    auto* list = window->elenco()->lstRecords();
    // The double-click is emitted directly on the view for the first row, without going through
    // mouse handling.
    Q_EMIT list->doubleClicked(list->model()->index(0, 0));
    EXPECT_FALSE(chosen);
    EXPECT_TRUE(window->isVisible());
    click(find(window.get(), QStringLiteral("btnEsci")));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->elenco()->model().count(), 0);
}

// The help image on the selection panel and the one on the list panel, reached after view(), show
// the same topic. Its text splits into four paragraphs at blank CRLF lines.
TEST_F(PriceList, BothHelpImagesShowTheTopic)
{
    const ShownHelp help = helpShownBy([&] {
        click(find(window.get(), QStringLiteral("imgGuidaSelezione")));
        view(QString());
        click(find(window.get(), QStringLiteral("imgGuida")));
    });
    EXPECT_EQ(help.titles, QStringList({"Listino Tariffe Noleggio.", "Listino Tariffe Noleggio."}));
    EXPECT_EQ(help.text.split(QStringLiteral("\r\n\r\n")).size(), 4);
    // The rate editor's button is named as it reads.
    EXPECT_TRUE(help.text.startsWith(QStringLiteral("Il listino si apre dal Tariffario con il pulsante Listino:")));
}

}  // namespace
