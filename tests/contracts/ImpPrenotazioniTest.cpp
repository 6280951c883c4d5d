/*
 * Checks the window that imports one booking from a yearly archive into a contract editor. The
 * window starts on a year panel. An accepted four-digit year names the archive file and shows the
 * search criteria, and a search fills a list whose lines carry make, plate and customer at fixed
 * columns. Choosing a line writes fifteen values into the window named by the caller key and
 * closes the import. BareWindow targets record each write in order, and the last test repeats the
 * import into the real editor to show that nothing else changes and nothing is saved.
 */
#include "contracts/common/ImpPrenotazioni.h"
#include "contracts/nsc/ContrattiNSC.h"
#include "registers/BookingRecords.h"
#include "storage/layouts/ContractNscLayout.h"
#include "support/EditorFixture.h"
#include "support/ListWindows.h"
#include "support/TargetWindows.h"
#include "support/Widgets.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>

using namespace testing_support;
using contracts::TfrmImpPrenotazioni;
using platform::MessageKind;

namespace {

// The fifteen controls a booking fills, in the order they are written, with
// what the booking of bookingFor() gives them.
const QStringList kFilled = {
    "txtDataInizio=05/03/2024",  "txtOraInizio=09:30",
    "txtDataFine=07/03/2024",    "txtOraFine=18:00",
    "txtVeicolo=Autovettura",    "txtMarca=FIAT Panda",
    "txtColore=Bianco",          "txtAlimentazione=Benzina",
    "txtTarga=AB123CD",          "txtPosti=5",
    "txtCliente=Rossi Mario",    "txtCodFisc=RSSMRA80A01H501U",
    "txtRecapito=06 5551234",    "txtSedeRit=Roma Termini",
    "txtSedeRic=Roma Fiumicino",
};

// Opens the import window over a plain owner and keeps a bare window named frmContrattiNSC as the
// target of the default key.
class BookingImport : public HarnessTest {
protected:
    BookingImport() : nsc(QStringLiteral("frmContrattiNSC"), storage::TSchedaContrattoNSC, {"lblPosizione"}) {}

    std::unique_ptr<TfrmImpPrenotazioni> openImport(const QString& key = QStringLiteral("contrattinsc"))
    {
        // The caller key passed here picks the window the chosen booking is written to.
        return openWithKey<TfrmImpPrenotazioni>(&owner, key);
    }
    // Opens the window, chooses the year and searches without criteria.
    std::unique_ptr<TfrmImpPrenotazioni> searchYear(const QString& year,
                                                    const QString& key = QStringLiteral("contrattinsc"))
    {
        // Opens a new window each time, then accepts the year before searching.
        auto w = openImport(key);
        w->txtAnno()->setText(year);
        click(find(w.get(), QStringLiteral("btnApri")));
        search(*w);
        return w;
    }
    QStringList customers(const ui::ListWindow& w)
    {
        QStringList out;
        // Takes the customer from columns 49 to 73 of each list line. In the line checked below,
        // "FIAT Panda" is padded to 26 characters and the plate part takes 21 more, so the two
        // blanks before "Rossi Mario" sit at 47 and 48 and the name starts at 49.
        for (const QString& line : lines(w))
            out << line.mid(49, 25).trimmed();
        return out;
    }

    QWidget owner;
    BareWindow nsc;
};

TEST_F(BookingImport, OpensOnTheYearPanelAndAnAcceptedYearShowsTheCriteria)
{
    auto w = openImport();
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Importa dati da archivio annuale prenotazioni"));
    EXPECT_EQ(w->size(), QSize(862, 560));
    EXPECT_EQ(ui::frameOf(w.get()), ui::Frame::FixedCentredScreen);
    EXPECT_TRUE(w->panAnno()->isVisibleTo(w.get()));
    EXPECT_FALSE(find(w.get(), QStringLiteral("panAvvio"))->isVisibleTo(w.get()));
    EXPECT_FALSE(find(w.get(), QStringLiteral("panContainer"))->isVisibleTo(w.get()));
    EXPECT_EQ(textOf(w.get(), QStringLiteral("lblTitolo")),
              QStringLiteral("Importa dati da archivio annuale prenotazioni."));
    EXPECT_EQ(textOf(w.get(), QStringLiteral("lblInfoAnno")), QStringLiteral("Indicare l'anno solare e premere Apri."));
    EXPECT_EQ(textOf(w.get(), QStringLiteral("lblInfo02")),
              QStringLiteral("N.B. Ciascun documento può importare i dati da una sola prenotazione."));
    EXPECT_FALSE(find<QPushButton>(w.get(), QStringLiteral("btnNoCerca"))->isEnabled());
    // The year field starts at 2025 and holds the focus.
    EXPECT_EQ(w->txtAnno()->text(), QStringLiteral("2025"));
    EXPECT_EQ(w->focusWidget(), w->txtAnno());

    // Only four digits open a year; Return moves from the year to Apri.
    for (const char* year : {"202", "", " 2024"}) {
        h.messages.clear();
        w->txtAnno()->setText(QString::fromLatin1(year));
        click(find(w.get(), QStringLiteral("btnApri")));
        ASSERT_EQ(h.messages.shown.size(), 1u) << year;
        EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Warning);
        EXPECT_EQ(h.messages.shown[0].text,
                  QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
        EXPECT_TRUE(w->panAnno()->isVisibleTo(w.get()));
    }
    enter(w->txtAnno());
    w->txtAnno()->clear();
    // Typing "20x245" leaves "2024": the letter is refused, and the fifth digit does not fit in
    // four.
    type(w->txtAnno(), QStringLiteral("20x245"));
    EXPECT_EQ(w->txtAnno()->text(), QStringLiteral("2024"));
    pressKey(w->txtAnno(), Qt::Key_Return);
    EXPECT_EQ(w->focusWidget(), find(w.get(), QStringLiteral("btnApri")));

    click(find(w.get(), QStringLiteral("btnApri")));
    // An accepted year shows the archive path for "2024.car" and moves the focus to the first
    // criterion, without creating the file.
    EXPECT_EQ(textOf(w.get(), QStringLiteral("lblFile")), h.file(QStringLiteral("2024.car")));
    EXPECT_FALSE(w->panAnno()->isVisibleTo(w.get()));
    EXPECT_TRUE(find(w.get(), QStringLiteral("panAvvio"))->isVisibleTo(w.get()));
    EXPECT_EQ(w->focusWidget(), find(w.get(), QStringLiteral("txtDataRit")));
    EXPECT_FALSE(QFile::exists(h.file(QStringLiteral("2024.car"))));

    // Chiudi on the year panel closes the window.
    w = openImport();
    click(find(w.get(), QStringLiteral("btnClose")));
    EXPECT_FALSE(w->isVisible());
}

TEST_F(BookingImport, SearchesTheBookingsOfTheChosenYear)
{
    // Three bookings in 2024 and one in 2023; each search must read only its own year's archive.
    appendBookings(QStringLiteral("2024"),
                   {booking("2024", "05", "03", "09", "30", {{"Cliente", "Rossi Mario"}}),
                    booking("2024", "10", "04", "08", "00", {{"Cliente", "ROSSI ANNA"}, {"Marca", "ALFA"}}),
                    booking("2024", "12", "04", "08", "00", {{"Cliente", "Bianchi Anna"}, {"Marca", "BMW"}})});
    appendBookings(QStringLiteral("2023"), {booking("2023", "01", "01", "10", "00", {{"Cliente", "Verdi"}})});

    auto w = searchYear(QStringLiteral("2024"));
    // Lines are ordered by make first: ALFA, then BMW, then the FIAT Panda of the default booking.
    EXPECT_EQ(customers(*w), (QStringList{"ROSSI ANNA", "Bianchi Anna", "Rossi Mario"}));  // by line: make first
    EXPECT_EQ(textOf(w.get(), QStringLiteral("lblTrovate")),
              QStringLiteral("Il presente riepilogo contiene 3 schede."));
    EXPECT_TRUE(lines(*w)[2].startsWith(QStringLiteral("FIAT Panda") + QString(16, u' ') +
                                        QStringLiteral("  Targa: AB123CD") + QString(5, u' ') +
                                        QStringLiteral("  Rossi Mario")));

    // Criteria match as case-insensitive substrings. "ros" finds both Rossi. A leading blank is
    // kept, so " ros" finds none. Two criteria must both match. "/04/" on txtDataRit selects the
    // two April bookings.
    const struct {
        std::map<QString, QString> criteria;
        QStringList customers;
    } cases[] = {
        {{{"txtCliente", "ros"}}, {"ROSSI ANNA", "Rossi Mario"}},
        {{{"txtCliente", " ros"}}, {}},
        {{{"txtCliente", "anna"}, {"txtMarca", "bmw"}}, {"Bianchi Anna"}},
        {{{"txtDataRit", "/04/"}}, {"ROSSI ANNA", "Bianchi Anna"}},
    };
    for (const auto& c : cases) {
        // Each case reopens the window and searches with its own criteria only.
        w = openImport();
        w->txtAnno()->setText(QStringLiteral("2024"));
        click(find(w.get(), QStringLiteral("btnApri")));
        search(*w, c.criteria);
        EXPECT_EQ(customers(*w), c.customers);
    }

    w = searchYear(QStringLiteral("2023"));
    EXPECT_EQ(customers(*w), QStringList{"Verdi"});
    // Stampa on the list yields one print job whose PDF carries the summary title.
    click(find(w.get(), QStringLiteral("btnStampa")));
    ASSERT_EQ(h.printer->jobs.size(), 1u);
    EXPECT_TRUE(pdfText(h.printer->jobs[0].pdfPath).contains(QStringLiteral("Riepilogo Prenotazione Veicoli")));

    // A year without bookings: an empty list, and an empty file left behind.
    w = searchYear(QStringLiteral("2030"));
    EXPECT_TRUE(lines(*w).isEmpty());
    EXPECT_EQ(h.readFile(QStringLiteral("2030.car")), QByteArray());
    EXPECT_TRUE(QFile::exists(h.file(QStringLiteral("2030.car"))));
}

TEST_F(BookingImport, ADoubleClickWritesTheFifteenControlsOfTheCallersEditor)
{
    appendBookings(QStringLiteral("2024"), {booking("2024", "05", "03", "09", "30")});
    // A second bare window, named frmContrattiNCC and given the same layout controls, shows which
    // window each key selects.
    BareWindow ncc(QStringLiteral("frmContrattiNCC"), layoutControls(storage::TSchedaContrattoNSC));

    auto w = searchYear(QStringLiteral("2024"));
    nsc.preset(QStringLiteral("prima"));
    choose(*w, 0);
    // The choice writes exactly the fifteen controls, in the order of kFilled, and nothing else.
    EXPECT_EQ(nsc.writes, kFilled);
    // lblPosizione and txtNumContratto still read the preset "prima", so neither is among the
    // fifteen.
    EXPECT_EQ(nsc.text(QStringLiteral("lblPosizione")), QStringLiteral("prima"));
    EXPECT_EQ(nsc.text(QStringLiteral("txtNumContratto")), QStringLiteral("prima"));
    EXPECT_FALSE(w->isVisible());

    // "contrattincc" sends the same fifteen writes to the frmContrattiNCC window and none to the
    // other.
    w = searchYear(QStringLiteral("2024"), QStringLiteral("contrattincc"));
    nsc.preset(QStringLiteral("prima"));
    ncc.preset(QStringLiteral("prima"));
    choose(*w, 0);
    EXPECT_TRUE(nsc.writes.isEmpty());
    EXPECT_EQ(ncc.writes, kFilled);

    // A key naming neither editor writes nothing, yet the choice still closes the window.
    w = searchYear(QStringLiteral("2024"), QStringLiteral("prenotazioni"));
    ncc.preset(QStringLiteral("prima"));
    choose(*w, 0);
    EXPECT_TRUE(ncc.writes.isEmpty());
    EXPECT_FALSE(w->isVisible());
}

// The import into the real editor: a saved contract on screen.
class BookingImportIntoEditor : public EditorTest<contracts::TfrmContrattiNSC> {
protected:
    // The real editor, over the contract file "2025.nsc".
    BookingImportIntoEditor() : EditorTest(QStringLiteral("frmContrattiNSC"), QStringLiteral("2025.nsc")) {}
};

TEST_F(BookingImportIntoEditor, OnlyTheFifteenControlsChangeAndNothingIsSaved)
{
    appendBookings(QStringLiteral("2024"), {booking("2024", "15", "05", "09", "30", {{"DataRic", "10/05/2024"}})});
    // Six controls are set and saved, then txtTotale is changed without saving.
    press("btnApri");
    for (const auto& [control, value] :
         {std::pair{"txtDitta", "Ditta"}, std::pair{"txtNumContratto", "4"}, std::pair{"txtData", "01/03/2025"},
          std::pair{"txtLuogo", "Roma"}, std::pair{"txtCliente", "Verdi"}, std::pair{"txtNumPat", "U123"}})
        set(control, QString::fromLatin1(value));
    press("cmdSalva");
    const QByteArray saved = bytes();
    set("txtTotale", QStringLiteral("80,00"));

    // Runs when the editor opens the import dialog. The dialog must be parented to the editor and
    // carry the editor's key in lblMemory; the year, the search and the choice are then done
    // inside it.
    h.dialogs.expect(QStringLiteral("contracts::TfrmImpPrenotazioni"), [&](QDialog& d) {
        EXPECT_EQ(d.parentWidget(), editor.get());
        EXPECT_EQ(textOf(&d, QStringLiteral("lblMemory")), QStringLiteral("contrattinsc"));
        auto& import = static_cast<TfrmImpPrenotazioni&>(d);
        d.show();  // as the dialog host does
        import.txtAnno()->setText(QStringLiteral("2024"));
        click(find(&import, QStringLiteral("btnApri")));
        search(import);
        choose(import, 0);
    });
    press("cmdImporta");
    // Imported values replace the customer, make, dates and txtSedeRic. The saved number and
    // licence and the unsaved total keep their values.
    EXPECT_EQ(text("txtCliente"), QStringLiteral("Rossi Mario"));
    EXPECT_EQ(text("txtMarca"), QStringLiteral("FIAT Panda"));
    EXPECT_EQ(text("txtDataInizio"), QStringLiteral("15/05/2024"));
    EXPECT_EQ(text("txtSedeRic"), QStringLiteral("Roma Fiumicino"));
    EXPECT_EQ(text("txtNumContratto"), QStringLiteral("4"));
    EXPECT_EQ(text("txtNumPat"), QStringLiteral("U123"));
    EXPECT_EQ(text("txtTotale"), QStringLiteral("80,00"));
    // lblPosizione still shows 1, the position of the saved record.
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("1"));
    // The file on disk is unchanged, so the import does not save.
    EXPECT_EQ(bytes(), saved);

    // A return before the departure is copied as it is; the day count refuses it.
    EXPECT_EQ(text("txtDataFine"), QStringLiteral("10/05/2024"));
    h.messages.clear();
    // cmdCalcola compares the dates, here an end of 10/05 before a start of 15/05, and warns
    // instead of computing.
    press("cmdCalcola");
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_TRUE(h.messages.shown[0].text.startsWith(
        QStringLiteral("Attenzione: la data di fine noleggio (10/05/2024) non può essere anteriore")));
}

}  // namespace
