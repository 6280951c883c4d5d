// The monthly, quarterly and yearly invoice summaries of the archive open in
// the invoice editor: which invoices each lists, the four totals, the count,
// the printout and the failures.
#include "documents/invoices/RiepiloghiFatture.h"

#include "InvoiceFixture.h"
#include "platform/Application.h"
#include "support/ListWindows.h"
#include "support/Records.h"
#include "support/SharedScans.h"
#include "support/ShownHelp.h"
#include "ui/Messages.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListView>
#include <QScrollBar>

using namespace testing_support;

namespace {

// The four stored total texts of an invoice, in the order in which invoiceOf writes them.
struct Amounts {
    const char* taxable;
    const char* tax;
    const char* exempt;
    const char* total;
};

class InvoiceSummary : public InvoiceEditorTest {
protected:
    // Switches the editor to the 2014 archive, so every summary below reads 2014.fat.
    void SetUp() override
    {
        InvoiceEditorTest::SetUp();
        ASSERT_TRUE(documents::openArchiveYear(*editor, u"2014"));
    }

    // The default amounts 1, 2, 3, 4 matter only where the totals are not checked.
    static storage::Record invoiceOf(const QString& number, const QString& date, Amounts a = {"1", "2", "3", "4"})
    {
        return quote(number, {{"NumFatt", number},
                              {"Data", date},
                              {"TotImponibile", QLatin1String(a.taxable)},
                              {"TotImposta", QLatin1String(a.tax)},
                              {"TotEsente", QLatin1String(a.exempt)},
                              {"TotFattura", QLatin1String(a.total)}});
    }
    // Appends, so a test that rewrites the archive must remove the file first.
    static void write(const std::vector<storage::Record>& invoices) { writeTo(QStringLiteral("2014.fat"), invoices); }

    // Presses the summary's command; `use` gets the summary, shown.
    template <class Use>
    void summary(const char* command, const char* className, Use use)
    {
        openFrom(command, className, [&](QDialog& d) { use(static_cast<documents::InvoiceSummary&>(d)); });
    }
    // Chooses the entry `choice` of a monthly or quarterly summary and presses Visualizza.
    static void visualizza(documents::InvoiceSummary& s, int choice)
    {
        find<QComboBox>(&s, QStringLiteral("cboSelezione"))->setCurrentIndex(choice);
        click(find(&s, QStringLiteral("btnVisualizza")));
    }
    // The numbers of the listed invoices, in list order.
    static QStringList numbers(documents::InvoiceSummary& s)
    {
        QStringList out;
        for (const QString& line : s.elenco()->model().lines())
            out << line.mid(9).section(u' ', 0, 0);
        return out;
    }
    // The four total labels in the order taxable, tax, exempt, grand total, matching Amounts.
    static QStringList totals(documents::InvoiceSummary& s)
    {
        QStringList out;
        for (const char* label : {"lblTotImponibile", "lblTotImposta", "lblTotEsente", "lblTotale"})
            out << textOf(&s, QLatin1String(label));
        return out;
    }
    static bool shown(QWidget& w, const char* panel) { return find(&w, QLatin1String(panel))->isVisibleTo(&w); }
};

// The class names that openFrom expects for the dialog of each summary command.
const char* const kMensile = "documents::TfrmRiepMensile";
const char* const kTrimestrale = "documents::TfrmRiepTrimestrale";
const char* const kAnnuale = "documents::TfrmRiepAnnuale";

// The editor's year is shown trimmed, " 2014 " → "2014". The month and quarter summaries open on
// their choice panel at the first entry, and the list panel stays hidden.
TEST_F(InvoiceSummary, MonthAndQuarterSummariesGetTheEditorsYearAndWaitForAChoice)
{
    const struct {
        const char* command;
        const char* className;
        const char* title;
        const char* prompt;
        QStringList choices;
    } windows[] = {
        {"cmdRiepMensile",
         kMensile,
         " Corvesta 2.0 - Riepilogo mensile fatture emesse",
         "Selezionare un mese dell'anno e premere Visualizza.",
         {"GENNAIO", "FEBBRAIO", "MARZO", "APRILE", "MAGGIO", "GIUGNO", "LUGLIO", "AGOSTO", "SETTEMBRE", "OTTOBRE",
          "NOVEMBRE", "DICEMBRE"}},
        {"cmdRiepTrimestrale",
         kTrimestrale,
         " Corvesta 2.0 - Riepilogo trimestrale fatture emesse",
         "Selezionare un trimestre dell'anno e premere Visualizza.",
         {"GENNAIO, FEBBRAIO, MARZO", "APRILE, MAGGIO, GIUGNO", "LUGLIO, AGOSTO, SETTEMBRE",
          "OTTOBRE, NOVEMBRE, DICEMBRE"}},
    };
    set("lblAnno", QStringLiteral(" 2014 "));
    for (const auto& w : windows) {
        SCOPED_TRACE(w.command);
        summary(w.command, w.className, [&](documents::InvoiceSummary& s) {
            EXPECT_EQ(s.windowTitle(), QLatin1String(w.title));
            EXPECT_EQ(textOf(&s, QStringLiteral("lblAnno")), QStringLiteral("2014"));
            EXPECT_EQ(textOf(&s, QStringLiteral("lblRigo01")), QString::fromUtf8(w.prompt));
            auto* choice = find<QComboBox>(&s, QStringLiteral("cboSelezione"));
            QStringList items;
            for (int i = 0; i < choice->count(); ++i)
                items << choice->itemText(i);
            EXPECT_EQ(items, w.choices);
            EXPECT_EQ(choice->currentIndex(), 0);
            EXPECT_TRUE(shown(s, "panSelezione"));
            EXPECT_FALSE(shown(s, "panContainer"));
            click(find(&s, QStringLiteral("icoEsci")));
            EXPECT_FALSE(s.isVisible());
        });
    }
    // Opening a summary and leaving without Visualizza must not even create the archive file.
    EXPECT_FALSE(QFile::exists(h.file(QStringLiteral("2014.fat"))));  // nothing read before Visualizza
}

TEST_F(InvoiceSummary, AnInvoiceBelongsToItsMonthQuarterAndYearOnly)
{
    // Invoice 3 has no date, invoice 4's "5/3/2014" lacks leading zeros and 5 is of 2013, so none
    // of these is listed anywhere. The blanks around invoice 6's date do not keep it out of
    // December.
    write({invoiceOf("1", "05/03/2014"), invoiceOf("2", "12/07/2014"), invoiceOf("3", ""), invoiceOf("4", "5/3/2014"),
           invoiceOf("5", "05/03/2013"), invoiceOf("6", " 31/12/2014 ")});
    const struct {
        const char* command;
        const char* className;
        int choice;  // -1: the yearly summary
        QStringList numbers;
        const char* type;
    } cases[] = {
        {"cmdRiepAnnuale", kAnnuale, -1, {"1", "2", "6"}, "Fatture emesse nell'anno 2014"},
        {"cmdRiepMensile", kMensile, 2, {"1"}, "Fatture emesse nel mese di marzo 2014"},
        {"cmdRiepMensile", kMensile, 3, {}, "Fatture emesse nel mese di aprile 2014"},
        {"cmdRiepMensile", kMensile, 11, {"6"}, "Fatture emesse nel mese di dicembre 2014"},
        {"cmdRiepTrimestrale", kTrimestrale, 0, {"1"}, "Fatture emesse nel trimestre di gennaio, febbraio, marzo 2014"},
        {"cmdRiepTrimestrale", kTrimestrale, 1, {}, "Fatture emesse nel trimestre di aprile, maggio, giugno 2014"},
        {"cmdRiepTrimestrale",
         kTrimestrale,
         2,
         {"2"},
         "Fatture emesse nel trimestre di luglio, agosto, settembre 2014"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        summary(c.command, c.className, [&](documents::InvoiceSummary& s) {
            // The yearly summary lists at once. The others list only after a choice and
            // Visualizza.
            if (c.choice >= 0)
                visualizza(s, c.choice);
            EXPECT_TRUE(shown(s, "panContainer"));
            EXPECT_EQ(numbers(s), c.numbers);
            EXPECT_EQ(textOf(&s, QStringLiteral("titTipologia")), QString::fromUtf8(c.type));
            EXPECT_EQ(textOf(&s, QStringLiteral("panInfo")),
                      QStringLiteral("Il presente riepilogo contiene %1 fatture.").arg(c.numbers.size()));
            // After listing, the focus is in the list's quick-find box.
            EXPECT_EQ(s.focusWidget(), s.elenco()->txtTrova());
            s.chiudi();
        });
    }
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST_F(InvoiceSummary, TheFourAmountsAreSummedRoundedAndShownInEuro)
{
    // The March sums are 8,20 + 16,80 = 25,00, 1,80 + 3,70 = 5,50, 0,10 + 0,20 = 0,30 and 10,00 +
    // 20,50 = 30,50. Invoice 3 is of April and adds nothing.
    write({invoiceOf("1", "05/03/2014", {"8,20", "1,80", "0,10", "10,00"}),
           invoiceOf("2", "06/03/2014", {"16,80", "3,70", "0,20", "20,50"}),
           invoiceOf("3", "07/04/2014", {"1000", "220", "5", "1225"})});
    // Read whole, and by parts as a large archive is.
    for (const bool parts : {false, true}) {
        SCOPED_TRACE(parts);
        // Switches the scan between reading the archive whole and by parts for the rest of this
        // pass.
        ScanParts scan(parts);
        summary("cmdRiepMensile", kMensile, [&](documents::InvoiceSummary& s) {
            visualizza(s, 2);
            EXPECT_EQ(totals(s), QStringList({"€ 25,00", "€ 5,50", "€ 0,30", "€ 30,50"}));
            EXPECT_EQ(s.elenco()->model().lines()[0],
                      QStringLiteral("Fatt. n. ") + QStringLiteral("1 del 05/03/2014").leftJustified(25) +
                          QStringLiteral("  ") + QStringLiteral("Cliente 1").leftJustified(35) +
                          QStringLiteral("  P.I. IvaCliente ") + QStringLiteral("  Rif. ") +
                          QStringLiteral("Riferimenti 1").leftJustified(35) + QStringLiteral("  Tot. € 10,00"));
            EXPECT_EQ(s.elenco()->model().font().pointSize(), 12);
            s.chiudi();
            // Closing empties the list model, so each pass starts with no leftover lines.
            EXPECT_EQ(s.elenco()->model().count(), 0);  // closing empties the list
        });
    }
}

// A wide total such as 123456,78 must be reached by wrapping the line into rows, not by a
// horizontal scroll bar.
TEST_F(InvoiceSummary, OnAMaximisedWindowOf1366PixelsEveryTotalShowsWithoutScrollingSideways)
{
    write({invoiceOf("1", "05/03/2014", {"1000", "220", "0", "123456,78"}),
           invoiceOf("2", "06/03/2014", {"1", "2", "3", "9,50"})});
    summary("cmdRiepAnnuale", kAnnuale, [&](documents::InvoiceSummary& s) {
        s.resize(1366, 713);
        QApplication::processEvents();
        QListView* list = s.elenco()->lstRecords();
        EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);
        const QFontMetrics metrics(s.elenco()->model().font());
        for (int i = 0; i < s.elenco()->model().count(); ++i) {
            // Each row of a wrapped line must fit the viewport. The item must be tall enough to
            // show every row at the list's line height.
            const QStringList rows = s.elenco()->model().shownRows(i);
            EXPECT_TRUE(rows.last().endsWith(i == 0 ? QStringLiteral("123456,78") : QStringLiteral("9,50")));
            for (const QString& row : rows)
                EXPECT_LE(metrics.horizontalAdvance(row), list->viewport()->width());
            EXPECT_GE(list->visualRect(s.elenco()->model().index(i)).height(), int(rows.size()) * metrics.height());
        }
        s.chiudi();
    });
}

TEST_F(InvoiceSummary, AnArchiveWithoutDatedInvoicesShowsNothingAndPrintsTheTotalsOnly)
{
    // The only invoice has no date, so nothing is listed and all four totals stay 0,00.
    write({invoiceOf("1", "", {"100", "22", "0", "122"})});
    summary("cmdRiepAnnuale", kAnnuale, [&](documents::InvoiceSummary& s) {
        EXPECT_EQ(s.windowTitle(), QStringLiteral(" Corvesta 2.0 - Riepilogo annuale fatture emesse"));
        EXPECT_EQ(numbers(s), QStringList());
        EXPECT_EQ(textOf(&s, QStringLiteral("titTipologia")), QStringLiteral("Fatture emesse nell'anno solare."));
        EXPECT_EQ(totals(s), QStringList({"€ 0,00", "€ 0,00", "€ 0,00", "€ 0,00"}));
        EXPECT_EQ(textOf(&s, QStringLiteral("panInfo")), QStringLiteral("Il presente riepilogo contiene 0 fatture."));
        EXPECT_EQ(textOf(&s, QStringLiteral("btnStampa")), QStringLiteral("Stampa riepilogo"));

        // The quick find of an empty list says so in an information box.
        s.elenco()->txtTrova()->setText(QStringLiteral("rossi"));
        click(find(&s, QStringLiteral("btnTrova")));
        ASSERT_EQ(h.messages.shown.size(), 1u);
        EXPECT_EQ(h.messages.shown[0].kind, platform::MessageKind::Information);
        EXPECT_EQ(h.messages.shown[0].text,
                  QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));

        click(find(&s, QStringLiteral("btnStampa")));
        click(find(&s, QStringLiteral("btnEsci")));
        EXPECT_FALSE(s.isVisible());
    });
    // The printout carries the type line and the totals but no invoice line.
    ASSERT_EQ(h.printer->jobs.size(), 1u);
    const QString printed = pdfText(h.printer->jobs[0].pdfPath);
    EXPECT_TRUE(printed.contains(QStringLiteral("Tipologia riepilogo: Fatture emesse nell'anno solare.")));
    EXPECT_TRUE(printed.contains(QStringLiteral("--------------------------\n")));
    for (const char* line :
         {"Imponibile:   € 0,00", "Imposta:      € 0,00", "Esente:       € 0,00", "TOTALE:       € 0,00"})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(line))) << line;
    EXPECT_FALSE(printed.contains(QStringLiteral("Fatt. n.")));
}

TEST_F(InvoiceSummary, ThePrintoutListsTheInvoicesAndTheirTotals)
{
    // Invoice 2 is of August, so only invoice 1 reaches the first quarter's printout.
    write({invoiceOf("1", "05/03/2014", {"8,20", "1,80", "0", "10,00"}), invoiceOf("2", "06/08/2014")});
    summary("cmdRiepTrimestrale", kTrimestrale, [&](documents::InvoiceSummary& s) {
        visualizza(s, 0);
        click(find(&s, QStringLiteral("btnStampa")));
        // Printing leaves the summary open.
        EXPECT_TRUE(s.isVisible());  // the window stays open
        s.chiudi();
    });
    ASSERT_EQ(h.printer->jobs.size(), 1u);
    const QString printed = pdfText(h.printer->jobs[0].pdfPath);
    EXPECT_TRUE(printed.contains(
        QStringLiteral("Tipologia riepilogo: Fatture emesse nel trimestre di gennaio, febbraio, marzo 2014")));
    EXPECT_TRUE(printed.contains(QStringLiteral("Fatt. n. 1 del 05/03/2014")));
    EXPECT_FALSE(printed.contains(QStringLiteral("Fatt. n. 2 ")));
    EXPECT_TRUE(printed.contains(QStringLiteral("TOTALE:       € 10,00")));
    EXPECT_TRUE(printed.contains(QStringLiteral("Imponibile:   € 8,20")));
}

TEST_F(InvoiceSummary, AnAmountThatIsNotANumberStopsTheSumsAndSaysSo)
{
    // Invoice 2's tax "x" stops the sums. Its taxable 5 was already added (8,20 + 5 = 13,2), but
    // its tax, exempt and total were not. Invoices 3 and 4 add nothing.
    write({invoiceOf("1", "05/03/2014", {"8,20", "1,80", "0", "10,00"}),
           invoiceOf("2", "06/03/2014", {"5", "x", "0", "5"}), invoiceOf("3", "07/03/2014"),
           invoiceOf("4", "08/03/2014", {"1", "1", "1", "1"})});
    // Read whole, and by parts (the parts after the failing one read on, and
    // nothing of theirs counts).
    for (const bool parts : {false, true}) {
        SCOPED_TRACE(parts);
        ScanParts scan(parts);
        h.messages.shown.clear();
        summary("cmdRiepMensile", kMensile, [&](documents::InvoiceSummary& s) {
            visualizza(s, 2);
            ASSERT_EQ(h.messages.shown.size(), 1u);
            EXPECT_EQ(h.messages.shown[0].kind, platform::MessageKind::Warning);
            EXPECT_EQ(h.messages.shown[0].text,
                      QStringLiteral("Attenzione: la fattura n. 2 del 06/03/2014 riporta un importo non valido.\n\r\n\r"
                                     "Il calcolo dei totali si è interrotto a questa fattura."));
            // The lines and sums reached so far, the failing invoice's line and
            // taxable amount included; the choice stays on screen.
            EXPECT_EQ(numbers(s), QStringList({"1", "2"}));
            // The partial sums are shown as raw numbers, without the € sign and the two decimals
            // of a finished summary.
            EXPECT_EQ(totals(s), QStringList({"13,2", "1,8", "0", "10"}));
            // After a stop the count reads 0 and the choice panel stays, while the list panel is
            // hidden.
            EXPECT_EQ(textOf(&s, QStringLiteral("panInfo")),
                      QStringLiteral("Il presente riepilogo contiene 0 fatture."));
            EXPECT_TRUE(shown(s, "panSelezione"));
            EXPECT_FALSE(shown(s, "panContainer"));
            s.chiudi();
        });
    }
}

// Amounts another program wrote: an exponent, blanks around the digits, and
// the texts that are no number or too large to add up, which stop the sums at
// their invoice with a warning.
TEST_F(InvoiceSummary, StoredAmountsAreReadWithAnExponentOrBlanksAndTheFirstInvalidOneStops)
{
    // 9 followed by 307 zeros: the grand total of the last case, 9e307, written out.
    const QString huge = QStringLiteral("9") + QString(307, u'0');  // 9e307 written out
    const struct {
        const char* name;
        std::vector<Amounts> invoices;  // numbered from 1, all of March 2014
        QStringList totals;
        QStringList listed;
        const char* stopsAt;  // the invoice the warning names, or nullptr
    } cases[] = {
        {"exponent",
         {{"1e3", "2,2E+2", "0", "1,22e3"}, {"1E-2", "0", "0", "1e-2"}},
         {"€ 1000,01", "€ 220,00", "€ 0,00", "€ 1220,01"},
         {"1", "2"},
         nullptr},
        {"blanks",
         {{" 12,5 ", "  2,75", "0,25   ", " 15,5"}, {"1", "1", "1", " 3 "}},
         {"€ 13,50", "€ 3,75", "€ 1,25", "€ 18,50"},
         {"1", "2"},
         nullptr},
        {"empty",
         {{"1", "1", "1", "3"}, {"1", "", "1", "3"}, {"1", "1", "1", "3"}},
         {"2", "1", "1", "3"},
         {"1", "2"},
         "2"},
        {"only blanks",
         {{"1", "1", "1", "3"}, {"1", "1", "   ", "3"}, {"1", "1", "1", "3"}},
         {"2", "2", "1", "3"},
         {"1", "2"},
         "2"},
        {"exponent without digits",
         {{"1", "1", "1", "3"}, {"1", "1", "1", "1e"}},
         {"2", "2", "2", "3"},
         {"1", "2"},
         "2"},
        {"full stop", {{"1.000", "1", "1", "3"}, {"1", "1", "1", "3"}}, {"0,00", "0,00", "0,00", "0,00"}, {"1"}, "1"},
        {"beyond a double", {{"1", "1", "1", "9e999"}}, {"1", "1", "1", "0,00"}, {"1"}, "1"},
        {"a sum beyond a double",
         {{"1", "1", "1", "9e307"}, {"1", "1", "1", "9E307"}, {"1", "1", "1", "3"}},
         {"2", "2", "2", huge},
         {"1", "2"},
         "2"},
    };
    for (const auto& c : cases) {
        std::vector<storage::Record> invoices;
        for (std::size_t i = 0; i < c.invoices.size(); ++i) {
            const Amounts& a = c.invoices[i];
            // Invoice i + 1 is dated (i + 10)/03/2014, which is why the warning's day is the
            // invoice number plus 9.
            storage::Record r = invoiceOf(QString::number(i + 1), QStringLiteral("%1/03/2014").arg(i + 10));
            for (const auto& [field, text] : {std::pair{"TotImponibile", a.taxable},
                                              {"TotImposta", a.tax},
                                              {"TotEsente", a.exempt},
                                              {"TotFattura", a.total}})
                storeUntrimmed(r, QLatin1String(field), QByteArrayView(text));
            invoices.push_back(r);
        }
        // write appends, so the archive is removed first to leave only this case's invoices.
        QFile::remove(h.file(QStringLiteral("2014.fat")));
        write(invoices);
        // Read whole, and by parts (each invoice a part of its own).
        for (const bool parts : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (parts ? ", by parts" : ", whole"));
            ScanParts scan(parts);
            h.messages.clear();
            summary("cmdRiepAnnuale", kAnnuale, [&](documents::InvoiceSummary& s) {
                EXPECT_EQ(totals(s), c.totals);
                EXPECT_EQ(numbers(s), c.listed);
                if (c.stopsAt) {
                    EXPECT_EQ(h.messages.texts(),
                              QStringList({QStringLiteral("Attenzione: la fattura n. %1 del %2/03/2014 riporta un "
                                                          "importo non valido.\n\r\n\rIl calcolo dei totali si è "
                                                          "interrotto a questa fattura.")
                                               .arg(QLatin1String(c.stopsAt))
                                               .arg(QString(QLatin1String(c.stopsAt)).toInt() + 9)}));
                    EXPECT_EQ(textOf(&s, QStringLiteral("panInfo")),
                              QStringLiteral("Il presente riepilogo contiene 0 fatture."));
                } else {
                    EXPECT_TRUE(h.messages.shown.empty());
                    EXPECT_EQ(textOf(&s, QStringLiteral("panInfo")),
                              QStringLiteral("Il presente riepilogo contiene %1 fatture.").arg(c.listed.size()));
                }
                s.chiudi();
            });
        }
    }
}

TEST_F(InvoiceSummary, AnArchiveThatCannotBeReadIsReported)
{
    // A folder in place of 2014.fat makes the archive unreadable. The plain "archive inaccessible"
    // message follows, and the choice panel stays.
    ASSERT_TRUE(QDir(h.folder()).mkdir(QStringLiteral("2014.fat")));
    summary("cmdRiepMensile", kMensile, [&](documents::InvoiceSummary& s) {
        visualizza(s, 0);
        EXPECT_EQ(h.messages.texts(), QStringList({ui::kArchivioInaccessibile}));
        EXPECT_EQ(h.messages.shown[0].kind, platform::MessageKind::Plain);
        EXPECT_TRUE(shown(s, "panSelezione"));
        s.chiudi();
    });
}

TEST_F(InvoiceSummary, ASummaryWhosePartThrowsShowsTheMessageAndNoSum)
{
    write({invoiceOf("1", "05/03/2014"), invoiceOf("2", "06/03/2014"), invoiceOf("3", "07/03/2014")});
    // Reads by parts, with part 1 throwing. Each summary must then show nothing and keep all four
    // totals at 0,00.
    ScanParts scan(true);
    ThrowingScanPart failing(1);
    summary("cmdRiepAnnuale", kAnnuale, [&](documents::InvoiceSummary& s) {
        EXPECT_EQ(numbers(s), QStringList());
        EXPECT_EQ(totals(s), QStringList(4, QStringLiteral("0,00")));
        s.chiudi();
    });
    summary("cmdRiepMensile", kMensile, [&](documents::InvoiceSummary& s) {
        find<QComboBox>(&s, QStringLiteral("cboSelezione"))->setCurrentIndex(2);
        // The monthly summary throws on Visualizza, so the click must let the throw surface.
        clickThrowing(find(&s, QStringLiteral("btnVisualizza")));
        EXPECT_TRUE(shown(s, "panSelezione"));
        EXPECT_FALSE(shown(s, "panContainer"));
        EXPECT_EQ(numbers(s), QStringList());
        EXPECT_EQ(totals(s), QStringList(4, QStringLiteral("0,00")));
        s.chiudi();
    });
    // Each of the two summaries reports the thrown bad_alloc once, as the unexpected-error text.
    EXPECT_EQ(h.messages.texts(), QStringList(2, platform::unexpectedErrorText(std::bad_alloc().what())));
}

TEST_F(InvoiceSummary, BothHelpPicturesShowTheSummariesTopic)
{
    // Both help pictures must open the same topic, owned by the summary window.
    for (const char* picture : {"icoGuida", "imgGuida"}) {
        summary("cmdRiepMensile", kMensile, [&](documents::InvoiceSummary& s) {
            const ShownHelp help = helpShownBy([&] { click(find(&s, QLatin1String(picture))); });
            EXPECT_EQ(help.owner, &s);
            EXPECT_EQ(help.title, QStringLiteral("Riepilogo fatture emesse."));
            EXPECT_EQ(help.text, documents::summaryHelpText());
            EXPECT_TRUE(help.text.contains(QStringLiteral("Corvesta 2.0")));
            s.chiudi();
        });
    }
}

}  // namespace
