// What the output windows of delivery notes, credit notes and invoices take
// from their kind: window names and titles, the flag value of the pending list, the
// spreadsheet and PDF files, the printed heading and total, and the delivery
// note's transport box. The windows themselves are tested with quotes.
#include "app/Logo.h"
#include "documents/credit_notes/NDC.h"
#include "documents/delivery_notes/DDT.h"
#include "documents/invoices/Fatture.h"
#include "documents/output/StampaDocumento.h"
#include "documents/quotes/Preventivi.h"
#include "support/EditorFixture.h"
#include "support/ListWindows.h"
#include "support/Records.h"
#include "support/ShownHelp.h"
#include "support/Widgets.h"
#include "ui/Builders.h"
#include "ui/ListWindow.h"
#include "ui/SearchWindow.h"
#include "ui/Windows.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QTableView>

using namespace testing_support;

namespace {

// One row per editor command: the button pressed, the object name of the window it must open, and
// that window's exact title.
struct WindowTitle {
    const char* command;
    const char* window;
    const char* title;
};

// Expectations for delivery notes. KindOutput reads every member as Kind::..., so each kind struct
// must define the same set of names.
struct DeliveryNotes {
    using Editor = documents::TfrmDDT;
    static constexpr const char* variable = "frmDDT";
    // The archive's year must match the year SetUp opens, 2024.
    static constexpr const char* file = "2024.ddt";
    // The first test presses every row and then checks that the number of windows opened equals
    // the number of rows. A new row must therefore open exactly one window. Leading spaces in
    // titles are compared exactly.
    static constexpr WindowTitle windows[] = {
        {"cmdStampa", "TfrmStampaDDT", "Stampa Documento di Trasporto"},
        {"cmdAnteprima", "TfrmAnteprimaDDT", "Anteprima di stampa"},
        {"cmdPDF", "TfrmCrea_PDF_DDT", "Esporta in PDF"},
        {"cmdTrova", "TfrmTrovaDDT", " Trova Documenti di Trasporto in archivio"},
        {"cmdSospese", "TfrmSospesiDDT", "Riepilogo carichi non consegnati"},
        {"cmdEsporta", "TfrmExpDDT", " Esporta archivio Documenti di Trasporto in Microsoft Excel"},
    };
    // Only the search window must carry this caller key. Every other window must carry an empty
    // one.
    static constexpr const char* key = "ddt";
    // Expected caption of the search window's first criterion, lblCampo01.
    static constexpr const char* numberCriterion = "DOCUMENTO DI TRASPORTO N.";
    // Start of each list line. The tests append the number and a space, for example "DDT n. 1 ".
    static constexpr const char* linePrefix = "DDT n. ";
    // Goods not yet delivered are pending: the box "Consegnato" clear.
    static constexpr bool pendingWhenTicked = false;
    // Searched for in the text of the search list's PDF printout.
    static constexpr const char* searchPrintTitle = "Riepilogo Documenti di Trasporto emessi";
    // Searched for in the text of the pending list's PDF printout.
    static constexpr const char* pendingPrintTitle = "Riepilogo DDT relativi a carichi non consegnati";
    // The one file, among kOtherOutputs, that the export may leave behind.
    static constexpr const char* spreadsheet = "DDT.xls";
    // Expected inside <x:Name>...</x:Name> in the written file.
    static constexpr const char* worksheet = "Riepilogo DDT";
    // In order: the export grid headers at columns 1, 23 and 25. Each must also appear as a cell
    // ending in </td> in the file.
    static constexpr const char* headers[] = {"DDT n.", "TOTALE DDT", "Consegnato"};
    static constexpr const char* helpTitle = "Esportazione archivio Documenti di Trasporto in Microsoft Excel.";
    // Must appear in the help text's first paragraph, which is the part before the first blank
    // line.
    static constexpr const char* helpWhat = "tutti i Documenti di Trasporto emessi";
    // Expected both as the print job's name and as the preview window's title.
    static constexpr const char* reportName = "Documento di Trasporto";
    // The printed number follows this text directly, for example "Documento di Trasporto n.
    // 12/2024".
    static constexpr const char* printedNumber = "Documento di Trasporto n. ";
    static constexpr const char* printedTotal = "TOT. DDT";
    // Caption of the print window's btnStampa. Only invoices use a longer one.
    static constexpr const char* printButton = "Stampa";
    // The single file the PDF export may leave among kOtherOutputs.
    static constexpr const char* pdf = "DDT.pdf";
};

// Same members as DeliveryNotes. This is the only kind whose pending documents have the shared
// checkbox ticked.
struct CreditNotes {
    using Editor = documents::TfrmNDC;
    static constexpr const char* variable = "frmNDC";
    static constexpr const char* file = "2024.ndc";
    static constexpr WindowTitle windows[] = {
        {"cmdStampa", "TfrmStampaNDC", "Stampa Nota di Credito"},
        {"cmdAnteprima", "TfrmAnteprimaNDC", "Anteprima di stampa"},
        {"cmdPDF", "TfrmCrea_PDF_NDC", "Esporta in PDF"},
        {"cmdTrova", "TfrmTrovaNDC", " Trova Note di Credito in archivio"},
        {"cmdSospese", "TfrmSospesiNDC", "Riepilogo Note di Credito in sospeso"},
        {"cmdEsporta", "TfrmExpNDC", " Esporta archivio Note di Credito in Microsoft Excel"},
    };
    static constexpr const char* key = "ndc";
    static constexpr const char* numberCriterion = "NOTA DI CREDITO N.";
    static constexpr const char* linePrefix = "NDC n. ";
    // Pending credit notes have the box "In sospeso" ticked.
    static constexpr bool pendingWhenTicked = true;
    static constexpr const char* searchPrintTitle = "Riepilogo Note di Credito emesse";
    static constexpr const char* pendingPrintTitle = "Riepilogo Note di Credito in sospeso";
    static constexpr const char* spreadsheet = "NDC.xls";
    static constexpr const char* worksheet = "Riepilogo Note di Credito";
    static constexpr const char* headers[] = {"Nota di Credito n.", "TOTALE NDC", "In sospeso"};
    static constexpr const char* helpTitle = "Esportazione archivio Note di Credito in Microsoft Excel.";
    static constexpr const char* helpWhat = "tutte le Note di Credito emesse";
    static constexpr const char* reportName = "Nota di Credito";
    static constexpr const char* printedNumber = "Nota di Credito n. ";
    static constexpr const char* printedTotal = "TOT. NDC";
    static constexpr const char* printButton = "Stampa";
    static constexpr const char* pdf = "NDC.pdf";
};

// Same members as DeliveryNotes. Invoice windows and files do not all share one suffix:
// TfrmSospese has none, and TfrmTrovaFatture has the full word.
struct Invoices {
    using Editor = documents::TfrmFatture;
    static constexpr const char* variable = "frmFatture";
    static constexpr const char* file = "2024.fat";
    static constexpr WindowTitle windows[] = {
        {"cmdStampa", "TfrmStampaFat", "Stampa fattura"},
        {"cmdAnteprima", "TfrmAnteprimaFat", "Anteprima di stampa"},
        {"cmdPDF", "TfrmCrea_PDF_Fat", "Esporta in PDF"},
        {"cmdTrova", "TfrmTrovaFatture", " Trova fatture in archivio"},
        {"cmdSospese", "TfrmSospese", "Riepilogo fatture non saldate"},
        {"cmdEsporta", "TfrmExpFatture", " Esporta archivio fatture in Microsoft Excel"},
    };
    static constexpr const char* key = "fatture";
    static constexpr const char* numberCriterion = "FATTURA N.";
    // The list prefix is abbreviated ("Fatt. n. "), unlike the spreadsheet header "Fattura n.".
    static constexpr const char* linePrefix = "Fatt. n. ";
    // Unpaid invoices are pending: the box "Saldata" clear.
    static constexpr bool pendingWhenTicked = false;
    static constexpr const char* searchPrintTitle = "Riepilogo fatture emesse";
    static constexpr const char* pendingPrintTitle = "Riepilogo fatture non saldate";
    static constexpr const char* spreadsheet = "Fatture.xls";
    static constexpr const char* worksheet = "Riepilogo annuale fatture";
    static constexpr const char* headers[] = {"Fattura n.", "TOTALE FATTURA", "Saldata"};
    static constexpr const char* helpTitle = "Esportazione archivio fatture in Microsoft Excel.";
    static constexpr const char* helpWhat = "tutte le fatture emesse";
    static constexpr const char* reportName = "Fattura";
    static constexpr const char* printedNumber = "Fattura n. ";
    static constexpr const char* printedTotal = "TOT. FATTURA";
    // The invoice's print button is the one whose caption differs from plain "Stampa".
    static constexpr const char* printButton = "Stampa fattura";
    static constexpr const char* pdf = "Fattura.pdf";
};

// Expected strings contain letters such as "è" and "Sì", so they are decoded as UTF-8. Plain ASCII
// object names use QLatin1String instead.
QString u8(const char* text) { return QString::fromUtf8(text); }

// Every other file a document kind's outputs write.
const char* const kOtherOutputs[] = {"Preventivi.xls", "Fatture.xls", "DDT.xls", "NDC.xls",
                                     "Preventivo.pdf", "Fattura.pdf", "DDT.pdf", "NDC.pdf"};

// Typed fixture: each TYPED_TEST runs once per kind on that kind's editor, through the helpers
// below.
template <class Kind>
class KindOutput : public EditorTest<typename Kind::Editor> {
protected:
    using Base = EditorTest<typename Kind::Editor>;
    // The base fixture gets the kind's window variable and archive file name, so each typed test
    // drives that kind's own editor on "2024.<ext>".
    KindOutput() : Base(QString::fromLatin1(Kind::variable), QString::fromLatin1(Kind::file)) {}
    void SetUp() override
    {
        Base::SetUp();
        // Runs after the base setup, which provides the editor. A fatal failure here makes gtest
        // skip the test body, so no test runs against an archive that failed to open.
        ASSERT_TRUE(documents::openArchiveYear(*this->editor, u"2024"));
    }
    // All three kinds keep their flag in the same checkbox, chkSaldata. What a tick means depends
    // on Kind::pendingWhenTicked.
    QCheckBox* flag() { return find<QCheckBox>(this->editor.get(), QStringLiteral("chkSaldata")); }

    // Saves a new document with its number, customer and pending state.
    void save(const char* number, const char* customer, bool pending)
    {
        // Starts a blank document, so fields left over from an earlier save do not carry into this
        // one.
        this->press("cmdNuovo");
        this->set("txtNumFatt", u8(number));
        // A fixed date, which the search list shows as "del 05/03/2024".
        this->set("txtData", QStringLiteral("05/03/2024"));
        this->set("txtCliente", u8(customer));
        // Example: a pending credit note gives true == true, so the box is ticked. A pending
        // invoice gives true == false, so the box is left clear.
        flag()->setChecked(pending == Kind::pendingWhenTicked);
        this->press("cmdSalva");
        // The save must produce exactly the insert confirmation and nothing else. Inside this
        // helper, ASSERT returns only from the helper.
        ASSERT_EQ(this->h.messages.texts(), QStringList{u8("La scheda corrente è stata inserita in archivio.")});
        // Cleared so that later message checks see only the messages from their own step.
        this->h.messages.clear();
    }

    // Presses the editor's command, which must open the window `name`; `use`
    // gets it, shown.
    template <class Use>
    void openFrom(const char* command, const char* name, Use use)
    {
        // Set only by the handler, so a press that opens no window of that name fails the check
        // below instead of passing silently.
        bool opened = false;
        // The handler shows the window before `use`, so it works on a visible window. `use`
        // captures locals by reference, which the caller reads after press returns.
        this->h.dialogs.expect(QLatin1String(name), [&](QDialog& d) {
            opened = true;
            d.show();
            use(d);
        });
        this->press(command);
        EXPECT_TRUE(opened) << name;
    }
    // Linear lookup in Kind::windows. An unknown command returns "", and then openFrom expects a
    // window with an empty name.
    const char* windowOf(const char* command) const
    {
        for (const WindowTitle& w : Kind::windows)
            if (QLatin1String(w.command) == QLatin1String(command))
                return w.window;
        return "";
    }

    // The lines of the pending list opened from the editor, and the printout
    // of the list.
    QStringList pendingLines()
    {
        QStringList shown;
        // The static_cast assumes the pending window is a ui::ListWindow. The lines are copied out
        // while the window is open.
        openFrom("cmdSospese", windowOf("cmdSospese"),
                 [&](QDialog& d) { shown = lines(static_cast<ui::ListWindow&>(d)); });
        return shown;
    }

    // The files of the program folder that some document output writes.
    QStringList outputsWritten() const
    {
        // Checked in kOtherOutputs order, so the result order is fixed. Comparing it to a one-name
        // list means exactly one of the eight files exists.
        QStringList written;
        for (const char* name : kOtherOutputs)
            if (QFile::exists(this->h.file(QLatin1String(name))))
                written << QLatin1String(name);
        return written;
    }
};

using Kinds = ::testing::Types<DeliveryNotes, CreditNotes, Invoices>;
// Instantiates every TYPED_TEST below three times, once for each type in Kinds.
TYPED_TEST_SUITE(KindOutput, Kinds);

TYPED_TEST(KindOutput, EachCommandOpensTheKindsOwnWindowUnderItsTitle)
{
    using Kind = TypeParam;
    for (const WindowTitle& w : Kind::windows) {
        // Labels any failure with the window being checked.
        SCOPED_TRACE(w.window);
        // Declared inside the loop, so a window that never opens leaves both values empty and
        // fails the checks below.
        QString title;
        QString key;
        this->h.dialogs.expect(QLatin1String(w.window), [&](QDialog& d) {
            title = d.windowTitle();
            key = ui::ChiaveChiamante(&d);
            // Only the search window's criterion caption is checked.
            if (QLatin1String(w.command) == QLatin1String("cmdTrova")) {
                EXPECT_EQ(textOf(&d, QStringLiteral("lblCampo01")), u8(Kind::numberCriterion));
            }
        });
        this->press(w.command);
        EXPECT_EQ(title, u8(w.title));
        // Only the search is given the kind's key, to reload into its editor.
        EXPECT_EQ(key, QLatin1String(w.command) == QLatin1String("cmdTrova") ? QLatin1String(Kind::key) : QString());
    }
    // Total number of windows opened across all presses, compared with the number of rows.
    EXPECT_EQ(std::size_t(this->h.dialogs.opened.size()), std::size(Kind::windows));
}

TYPED_TEST(KindOutput, ThePendingListSelectsTheKindsFlagValueAsSaved)
{
    using Kind = TypeParam;
    // Document 1 is pending and document 2 is done, each stored through its kind's own meaning of
    // the tick.
    this->save("1", "Rossi Mario", true);
    this->save("2", "Bianchi Luca", false);
    // A document whose flag was never stored is never pending.
    appendRecords(QString::fromLatin1(Kind::file), this->editor->kind().layout,
                  {filledRecord(this->editor->kind().layout, QStringLiteral("x"), {{"Saldata", QString()}})});

    // Only document 1 may be listed. Document 2 is done, and record "x" has an empty flag.
    QStringList shown = this->pendingLines();
    ASSERT_EQ(shown.size(), 1);
    // The space after "1" keeps a number such as "10" from matching.
    EXPECT_TRUE(shown[0].startsWith(u8(Kind::linePrefix) + QStringLiteral("1 "))) << shown[0].toStdString();
    EXPECT_TRUE(shown[0].contains(QStringLiteral("Rossi Mario")));

    // Reloaded from the list, marked done and saved again, it is no longer listed.
    this->press("cmdNuovo");
    // Choosing row 0 must reload that document into the blank editor.
    this->openFrom("cmdSospese", this->windowOf("cmdSospese"),
                   [&](QDialog& d) { choose(static_cast<ui::ListWindow&>(d), 0); });
    EXPECT_EQ(this->text("txtCliente"), QStringLiteral("Rossi Mario"));
    // Position 1: the first record saved in the archive.
    EXPECT_EQ(this->text("lblPosizione"), QStringLiteral("1"));
    // The reloaded flag still says pending.
    EXPECT_EQ(this->flag()->isChecked(), Kind::pendingWhenTicked);
    // Inverts the box, so the document now counts as done.
    this->flag()->setChecked(!Kind::pendingWhenTicked);
    this->press("cmdSalva");
    // Document 2 and record "x" were never listed, so the list must now be empty.
    EXPECT_EQ(this->pendingLines(), QStringList());
}

TYPED_TEST(KindOutput, BothListsPrintUnderTheKindsTitles)
{
    using Kind = TypeParam;
    // Number 7 pending and number 8 done, so the two printouts can be told apart.
    this->save("7", "Rossi Mario", true);
    this->save("8", "Bianchi Luca", false);
    // A search with no criteria must find both documents, and number 7 comes first.
    this->openFrom("cmdTrova", this->windowOf("cmdTrova"), [&](QDialog& d) {
        auto& w = static_cast<ui::FinestraRicerca&>(d);
        search(w);
        // Inside the lambda, ASSERT returns only from the lambda. The print click is then skipped,
        // and the job count check below fails.
        ASSERT_EQ(lines(w).size(), 2);
        EXPECT_TRUE(lines(w)[0].startsWith(u8(Kind::linePrefix) + QStringLiteral("7 del 05/03/2024")));
        click(find(&d, QStringLiteral("btnStampa")));
    });
    this->openFrom("cmdSospese", this->windowOf("cmdSospese"),
                   [&](QDialog& d) { click(find(&d, QStringLiteral("btnStampa"))); });
    // The jobs are in press order: index 0 is the search list and index 1 is the pending list.
    ASSERT_EQ(this->h.printer->jobs.size(), 2u);
    const QString found = pdfText(this->h.printer->jobs[0].pdfPath);
    EXPECT_TRUE(found.contains(u8(Kind::searchPrintTitle)));
    EXPECT_TRUE(found.contains(QStringLiteral("Bianchi Luca")));
    const QString pending = pdfText(this->h.printer->jobs[1].pdfPath);
    EXPECT_TRUE(pending.contains(u8(Kind::pendingPrintTitle)));
    EXPECT_TRUE(pending.contains(QStringLiteral("Rossi Mario")));
    // The done document must not be in the pending printout.
    EXPECT_FALSE(pending.contains(QStringLiteral("Bianchi Luca")));
}

TYPED_TEST(KindOutput, TheExportWritesTheKindsSpreadsheetOnly)
{
    using Kind = TypeParam;
    this->save("3", "Rossi Mario", true);
    // The export's questions receive yes and then no, in that order.
    this->h.messages.answers = {true, false};
    this->openFrom("cmdEsporta", this->windowOf("cmdEsporta"), [&](QDialog& d) {
        QAbstractItemModel* grid = find<QTableView>(&d, QStringLiteral("grdRecords"))->model();
        // 26 columns. The kind's headers sit at 1, 23 and 25, and the flag column is the last one.
        ASSERT_EQ(grid->columnCount(), 26);
        EXPECT_EQ(grid->headerData(1, Qt::Horizontal).toString(), u8(Kind::headers[0]));
        EXPECT_EQ(grid->headerData(23, Qt::Horizontal).toString(), u8(Kind::headers[1]));
        EXPECT_EQ(grid->headerData(25, Qt::Horizontal).toString(), u8(Kind::headers[2]));
        // The stored flag, as it is.
        EXPECT_EQ(grid->index(0, 25).data().toString(), Kind::pendingWhenTicked ? u8("Sì") : u8("No"));

        // Captures the help that the dialog's Guida button shows.
        const ShownHelp shown = helpShownBy([&] { click(find(&d, QStringLiteral("cmdGuida"))); });
        EXPECT_EQ(shown.title, u8(Kind::helpTitle));
        // section(..., 0, 0) keeps the text before the first "\r\n\r\n", which is the first
        // paragraph.
        EXPECT_TRUE(shown.text.section(QStringLiteral("\r\n\r\n"), 0, 0).contains(u8(Kind::helpWhat)));

        click(find(&d, QStringLiteral("cmdEsporta")));
    });
    // No other kind's spreadsheet and no PDF may exist after the export.
    EXPECT_EQ(this->outputsWritten(), QStringList{QLatin1String(Kind::spreadsheet)});
    const QByteArray file = this->h.readFile(QLatin1String(Kind::spreadsheet));
    // The worksheet name must appear inside the file's <x:Name> element.
    EXPECT_TRUE(file.contains("<x:Name>" + QByteArray(Kind::worksheet) + "</x:Name>"));
    for (const char* header : Kind::headers)
        EXPECT_TRUE(file.contains(QByteArray(">") + header + "</td>")) << header;
    EXPECT_TRUE(file.contains(">Rossi Mario</td>"));
}

TYPED_TEST(KindOutput, ThePrintoutBearsTheKindsHeadingTotalAndFile)
{
    using Kind = TypeParam;
    // A number containing a slash. The printout must show it right after the kind's number
    // caption.
    this->set("txtNumFatt", QStringLiteral("12/2024"));
    this->set("txtCliente", QStringLiteral("Rossi Mario"));
    // Printed as the editor shows it, sign and all (and so the invoice's
    // Print, which computes the totals first, finds them).
    this->set("txtQuant01", QStringLiteral("1"));
    // Comma decimals, written as the editor shows them.
    this->set("txtPrezzo01", QStringLiteral("-50,00"));
    this->set("txtTotFattura", QStringLiteral("-50,00"));

    this->openFrom("cmdStampa", this->windowOf("cmdStampa"), [&](QDialog& d) {
        // The print window's button caption depends on the kind.
        EXPECT_EQ(textOf(&d, QStringLiteral("btnStampa")), u8(Kind::printButton));
        click(find(&d, QStringLiteral("btnStampa")));
    });
    ASSERT_EQ(this->h.printer->jobs.size(), 1u);
    EXPECT_EQ(this->h.printer->jobs[0].name, u8(Kind::reportName));
    // simplified() collapses runs of whitespace, so text split across lines in the PDF can still
    // match as one phrase.
    const QString printed = pdfText(this->h.printer->jobs[0].pdfPath).simplified();
    EXPECT_TRUE(printed.contains(u8(Kind::printedNumber) + QStringLiteral("12/2024"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(u8(Kind::printedTotal)));
    EXPECT_TRUE(printed.contains(QStringLiteral("-50,00")));
    // The whole document must fit on one page.
    EXPECT_EQ(pdfPages(this->h.printer->jobs[0].pdfPath), 1);

    QString previewTitle;
    this->openFrom("cmdAnteprima", this->windowOf("cmdAnteprima"), [&](QDialog& d) {
        // Registered before the click, so the preview window that the click opens is caught and
        // its title recorded.
        this->h.dialogs.expect(QStringLiteral("ReportPreview"), [&](QDialog& p) { previewTitle = p.windowTitle(); });
        click(find(&d, QStringLiteral("btnStampa")));
    });
    EXPECT_EQ(previewTitle, u8(Kind::reportName));

    // Written twice, the kind's PDF is replaced without a question of its own.
    this->h.messages.answers = {false, true};
    // The customer is changed between the two writes. The text check below then proves the second
    // write replaced the first.
    this->openFrom("cmdPDF", this->windowOf("cmdPDF"), [&](QDialog& d) {
        click(find(&d, QStringLiteral("btnStampa")));
        this->set("txtCliente", QStringLiteral("Verdi Anna"));
        click(find(&d, QStringLiteral("btnStampa")));
    });
    EXPECT_EQ(this->h.messages.shown.size(), 2u);
    // Written twice, yet still only the kind's own PDF exists among the eight names.
    EXPECT_EQ(this->outputsWritten(), QStringList{QLatin1String(Kind::pdf)});
    const QString pdf = this->h.file(QLatin1String(Kind::pdf));
    EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("Verdi Anna")));
    // Exactly one path, wrapped in double quotes, was handed on to be opened.
    EXPECT_EQ(this->h.opener.opened, QStringList{u'"' + pdf + u'"'});
}

// The delivery note's printout: the transport box in place of the vehicle lines.
class DeliveryNotePrintout : public KindOutput<DeliveryNotes> {
protected:
    // Builds the delivery note report straight from the editor, without any window, so its layout
    // objects can be checked.
    platform::report::Report report() const
    {
        return documents::fillDocumentReport(editor.get(), documents::deliveryNoteKind(), app::defaultLogo());
    }
};

// The seven report objects that hold the transport captions and values.
const char* const kTransportLines[] = {"txtVettore",     "txtDestinazione", "txtCausale", "txtAspetto",
                                       "txtOraPartenza", "txtOraConsegna",  "txtPorto"};

TEST_F(DeliveryNotePrintout, TheTransportLinesAndSignatureAreasArePrinted)
{
    // Editor fields paired with the values that must come out after their captions, for example
    // "Vettore: Trasporti Veloci".
    const std::pair<const char*, const char*> transport[] = {
        {"memVettore", "Trasporti Veloci"},
        {"memDestinazione", "Magazzino di Bari"},
        {"memCausale", "Vendita"},
        {"memAspetto", "Scatole"},
        {"memOraPartenza", "Ore 08:00 del 05/03/2024"},
        {"memOraConsegna", "Ore 17:15 del 06/03/2024"},
        {"memPorto", "Franco"},
    };
    for (const auto& [label, value] : transport)
        set(label, u8(value));
    set("txtNumFatt", QStringLiteral("12/2024"));
    // Prints through the print window by its literal name, because the fixture kind here is fixed
    // to delivery notes.
    openFrom("cmdStampa", "TfrmStampaDDT", [&](QDialog& d) { click(find(&d, QStringLiteral("btnStampa"))); });
    ASSERT_EQ(h.printer->jobs.size(), 1u);
    const QString printed = pdfText(h.printer->jobs[0].pdfPath).simplified();
    // Besides the transport lines, this list covers the signature areas, the notes, the heading
    // and the total.
    for (const char* line :
         {"Vettore: Trasporti Veloci", "Destinazione merce: Magazzino di Bari", "Causale del trasporto: Vendita",
          "Aspetto esteriore dei beni: Scatole", "Inizio trasporto: Ore 08:00 del 05/03/2024",
          "Consegna: Ore 17:15 del 06/03/2024", "Porto: Franco",
          "FIRMA VETTORE O CONDUCENTE:", "FIRMA DI CHI RITIRA LA MERCE:", "CONTRIBUTI CONAI E SIAE ASSOLTI OVE DOVUTO.",
          "I dati personali del Cliente", "Documento di Trasporto n. 12/2024", "TOT. DDT"})
        EXPECT_TRUE(printed.contains(u8(line))) << line;
    // Once only: the note stands inside the transport box, not under it as well.
    EXPECT_EQ(printed.count(QStringLiteral("CONTRIBUTI CONAI")), 1);
    // The vehicle captions must not be printed at all.
    for (const char* vehicle : {"Tipo veicolo", "Marca e modello", "Targa"})
        EXPECT_FALSE(printed.contains(u8(vehicle))) << vehicle;
}

// The colour of a PDF's first page at a point given in millimetres from the paper's corner.
QColor pdfColourAt(const QString& pdf, double xMm, double yMm)
{
    // Output prefix next to the PDF. With -singlefile, pdftoppm renders only the first page, to
    // "<prefix>.png" with no page number.
    const QString prefix = pdf + QStringLiteral(".pagina");
    QProcess render;
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                              QStringLiteral("-singlefile"), pdf, prefix});
    // On a timeout or a non-zero exit the failure is recorded, and an invalid QColor is returned,
    // which matches no expected colour.
    if (!render.waitForFinished(30000) || render.exitCode() != 0) {
        ADD_FAILURE() << "pdftoppm failed on " << pdf.toStdString();
        return {};
    }
    const QImage page(prefix + QStringLiteral(".png"));
    // At 72 dpi one pixel is one point. For example, 193 mm gives 193 * 72 / 25.4 ≈ 547.1, so
    // pixel 547, and 19 mm gives ≈ 53.9, so pixel 54.
    return page.pixelColor(qRound(xMm * 72 / 25.4), qRound(yMm * 72 / 25.4));
}

TEST_F(DeliveryNotePrintout, TheNumberBoxIsLavenderOnPaperAndFilledWhiteInThePdf)
{
    // Only the delivery note kind sets a fill colour for the number box. For every other kind it
    // stays an invalid colour.
    EXPECT_EQ(documents::deliveryNoteKind().output.pdfNumberFill, QColor(Qt::white));
    for (const documents::DocumentKind* other :
         {&documents::quoteKind(), &documents::invoiceKind(), &documents::creditNoteKind()})
        EXPECT_FALSE(other->output.pdfNumberFill.isValid());

    set("txtNumFatt", QStringLiteral("12/2024"));
    openFrom("cmdStampa", "TfrmStampaDDT", [&](QDialog& d) { click(find(&d, QStringLiteral("btnStampa"))); });
    ASSERT_EQ(h.printer->jobs.size(), 1u);
    // The PDF export's question is answered no.
    h.messages.answers = {false};
    openFrom("cmdPDF", "TfrmCrea_PDF_DDT", [&](QDialog& d) { click(find(&d, QStringLiteral("btnStampa"))); });
    // Inside the number box, right of its text (the box lies 84 mm from the left
    // and 3 mm from the top of the printable area, inside 10 mm margins).
    const double x = 10 + 84 + 99, y = 10 + 3 + 6;
    // The paper printout keeps the box's own colour. The exported PDF has it filled white.
    EXPECT_EQ(pdfColourAt(h.printer->jobs[0].pdfPath, x, y), QColor(0xE6, 0xE6, 0xFA));
    EXPECT_EQ(pdfColourAt(h.file(QStringLiteral("DDT.pdf")), x, y), QColor(Qt::white));
}

TEST_F(DeliveryNotePrintout, TransportDataNeverEnteredPrintTheirCaptionsAlone)
{
    // Built without entering any transport data.
    const platform::report::Report r = report();
    const std::pair<const char*, const char*> captions[] = {
        {"txtVettore", "Vettore:  "},
        {"txtDestinazione", "Destinazione merce:  "},
        {"txtCausale", "Causale del trasporto:  "},
        {"txtAspetto", "Aspetto esteriore dei beni:  "},
        {"txtOraPartenza", "Inizio trasporto:  "},
        {"txtOraConsegna", "Consegna:  "},
        {"txtPorto", "Porto:  "},
    };
    // Each object must hold exactly one run: the bare caption with its two trailing spaces.
    for (const auto& [object, text] : captions)
        EXPECT_EQ(r.runs(QLatin1String(object)), std::vector<platform::report::TextRun>({{u8(text), false}})) << object;
    // The signature captions print even when nothing is entered.
    EXPECT_EQ(r.text(QStringLiteral("titFirmaVettore")), QStringLiteral("FIRMA VETTORE O CONDUCENTE:"));
    EXPECT_EQ(r.text(QStringLiteral("titFirmaCliente")), QStringLiteral("FIRMA DI CHI RITIRA LA MERCE:"));
}

TEST_F(DeliveryNotePrintout, TheTransportBoxStandsBetweenTheTotalsAndThePrivacyNote)
{
    const platform::report::Report r = report();
    EXPECT_EQ(r.name(), QStringLiteral("Documento di Trasporto"));
    // shpDatiVeicolo is the transport box. It must lie below the totals box shpRiepilogo and above
    // the privacy note.
    const QRectF box = r.object(QStringLiteral("shpDatiVeicolo"))->box;
    EXPECT_GT(box.top(), r.object(QStringLiteral("shpRiepilogo"))->box.bottom());
    EXPECT_LT(box.bottom(), r.object(QStringLiteral("titPrivacy"))->box.top());
    // The privacy note must end within the printable height, so the report does not spill onto a
    // second page.
    EXPECT_LE(r.object(QStringLiteral("titPrivacy"))->box.bottom(), r.layout().printableSize().height());
    QStringList inside = {"Memo1", "titFirmaVettore", "titFirmaCliente"};
    for (const char* line : kTransportLines)
        inside << QLatin1String(line);
    for (const QString& name : inside) {
        const platform::report::ReportObject* o = r.object(name);
        // ASSERT stops the test here, because a missing object would be dereferenced on the next
        // line.
        ASSERT_TRUE(o) << name.toStdString();
        EXPECT_TRUE(box.contains(o->box)) << name.toStdString();
        // Word wrap is off, so each line stays within its one-line box.
        EXPECT_FALSE(o->wordWrap) << name.toStdString();
    }
    // Side by side, the two halves never meet.
    const double middle = r.object(QStringLiteral("linSepara15"))->box.left();
    for (const char* left : {"txtVettore", "txtCausale", "txtOraConsegna", "Memo1"})
        EXPECT_LE(r.object(QLatin1String(left))->box.right(), middle) << left;
    for (const char* right : {"txtDestinazione", "txtAspetto", "titFirmaVettore"})
        EXPECT_GE(r.object(QLatin1String(right))->box.left(), middle) << right;
    // Neither the vehicle lines nor the separate note under the box.
    for (const char* absent : {"txtVeicolo", "txtTarga", "titConai"})
        EXPECT_FALSE(r.has(QLatin1String(absent))) << absent;
}

}  // namespace
