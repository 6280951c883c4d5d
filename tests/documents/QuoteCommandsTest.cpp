// The quote editor's other commands and its hint line.
#include "QuoteFixture.h"

#include "support/ShownHelp.h"

#include <QEvent>
#include <QLabel>

using namespace testing_support;

namespace {

class QuoteCommands : public QuoteEditorTest {};

TEST_F(QuoteCommands, HintLineNamesTheControlUnderTheMouse)
{
    // The first text is the line's starting hint; each pair is a control and the hint that
    // entering it with the mouse shows.
    expectHints("Pronto per archiviare una nuova scheda...",
                {
                    {"cmdNuovo", "Predispone la schermata per l'emissione di un nuovo preventivo."},
                    {"cmdSalva", "Salva o aggiorna il preventivo corrente."},
                    {"cmdTrova", "Trova un preventivo in archivio."},
                    {"cmdSospese", "Visualizza il riepilogo dei preventivi in sospeso."},
                    {"cmdStampa", "Stampa il preventivo corrente."},
                    {"cmdAnteprima", "Visualizza l'anteprima di stampa del preventivo corrente."},
                    {"cmdPDF", "Esporta il preventivo corrente in formato PDF."},
                    {"cmdPrimo", "Visualizza il primo preventivo in archivio."},
                    {"cmdIndietro", "Visualizza il preventivo precedente in archivio."},
                    {"cmdAvanti", "Visualizza il preventivo successivo in archivio."},
                    {"cmdUltimo", "Visualizza l'ultimo preventivo in archivio."},
                    {"cmdEsporta", "Esporta i preventivi in archivio in un file di Microsoft Excel."},
                    {"cmdNumerazione", "Imposta il numero iniziale per la numerazione dei preventivi."},
                    {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
                    {"cmdEsci", "Esci da questa schermata di lavoro."},
                    {"btnLogo", "Carica il logo della Ditta emittente."},
                    {"cmdCalcola", "Effettua il calcolo dei totali."},
                    {"btnIvaDitta", "Controlla il numero di partita IVA."},
                    {"btnCodFiscDitta", "Controlla il codice fiscale."},
                    {"btnCancDitta", "Cancella i dati della Ditta emittente."},
                    {"btnIvaCliente", "Controlla il numero di partita IVA."},
                    {"btnCodFiscCliente", "Controlla il codice fiscale."},
                    {"impCliente", "Importa i dati del Cliente e del veicolo dall'archivio anagrafico."},
                    {"cmdDatiComputer", "Importa i dati del veicolo noleggiato."},
                    {"cmdAntVeicolo", "Visualizza i dati del veicolo noleggiato."},
                    {"impOggi", "Inserisci la data corrente."},
                    {"chkSaldata", "Contrassegna come preventivo in sospeso."},
                    {"impMag01", "Importa i dati dal Tariffario."},
                    {"impMag30", "Importa i dati dal Tariffario."},
                    {"chkEs17", "Contrassegna come articolo esente da IVA."},
                    {"imgAvanti_A", "Visualizza i prossimi cinque articoli."},
                    {"imgAvanti_E", "Visualizza i prossimi cinque articoli."},
                    {"imgIndietro_B", "Visualizza i cinque articoli precedenti."},
                    {"imgIndietro_F", "Visualizza i cinque articoli precedenti."},
                });
    // The panels and the pages of rows empty the line like the window's background.
    for (const char* background :
         {"panDitta", "panCliente", "panNumFattura", "panArticoli", "grpPage01", "shpImporto03"}) {
        // A command is entered first, so an empty line afterwards proves the background cleared
        // it.
        hintOnEntering("cmdNuovo");
        EXPECT_EQ(hintOnEntering(background), QString()) << background;
    }
    // The edit boxes have no hint: the line keeps what it had.
    hintOnEntering("cmdSalva");
    // After cmdSalva's hint, entering an edit box leaves that hint on the line.
    EXPECT_EQ(hintOnEntering("txtCliente"), QStringLiteral("Salva o aggiorna il preventivo corrente."));
}

TEST_F(QuoteCommands, NumerazioneOpensTheNumberingOfQuotes)
{
    QString key, title;
    // The numbering dialog is answered with 50 and applied; its key and title are kept for the
    // checks below.
    h.dialogs.expect(QStringLiteral("app::TfrmNumerazione"), [&](QDialog& d) {
        key = ui::ChiaveChiamante(&d);
        title = d.windowTitle();
        d.findChild<QLineEdit*>(QStringLiteral("txtInizio"))->setText(QStringLiteral("50"));
        click(find(&d, QStringLiteral("btnApplica")));
    });
    set("txtNumFatt", QStringLiteral("3"));
    // Pressed with 3 on screen, so the unchanged number afterwards shows that applying 50 touched
    // only the setting.
    press("cmdNumerazione");
    EXPECT_EQ(key, QStringLiteral("preventivi"));
    EXPECT_EQ(title, QStringLiteral("Impostazione inizio numerazione preventivi"));
    // The start is stored under the quotes' numbering section.
    EXPECT_EQ(setting(QStringLiteral("Numerazione Preventivi"), QStringLiteral("Inizio")), QStringLiteral("50"));
    EXPECT_EQ(text("txtNumFatt"), QStringLiteral("3"));  // the number on screen stays until New
    press("cmdNuovo");
    // New reads the stored start and shows 50.
    EXPECT_EQ(text("txtNumFatt"), QStringLiteral("50"));
    // Another kind's numbering is not read.
    setSetting(QStringLiteral("Numerazione Fatture"), QStringLiteral("Inizio"), QStringLiteral("900"));
    press("cmdNuovo");
    EXPECT_EQ(text("txtNumFatt"), QStringLiteral("50"));
}

TEST_F(QuoteCommands, LogoAndHelpOpenTheirWindows)
{
    bool logo = false;
    // The logo dialog is cancelled at once; only its opening is checked.
    h.dialogs.expect(QStringLiteral("app::TfrmLogo"), [&](QDialog& d) {
        logo = true;
        click(find(&d, QStringLiteral("btnAnnulla")));
    });
    press("btnLogo");
    EXPECT_TRUE(logo);

    const ShownHelp shown = helpShownBy([&] { press("cmdGuida"); });
    // The help belongs to the editor window.
    EXPECT_EQ(shown.owner, editor.get());
    EXPECT_EQ(shown.title, QStringLiteral("Emissione preventivi, DDT, note di credito e fatture."));
    // Paragraphs are separated by blank lines written as CR LF CR LF.
    const QStringList paragraphs = shown.text.split(QStringLiteral("\r\n\r\n"));
    EXPECT_EQ(paragraphs.size(), 11);
    // Only paragraphs 0, 5 and 6 are required to name the program.
    for (int p : {0, 5, 6})
        EXPECT_TRUE(paragraphs[p].contains(QStringLiteral("Corvesta 2.0"))) << p;
}

TEST_F(QuoteCommands, OutputCommandsOpenTheQuotesWindowsOwnedByTheEditor)
{
    set("txtQuant01", QStringLiteral("2"));
    set("txtPrezzo01", QStringLiteral("5"));
    // A row of 2 at 5 is set first; the row's amount is checked once all the windows have opened.
    const std::pair<const char*, const char*> windows[] = {
        {"cmdTrova", "TfrmTrovaPreventivi"},
        {"cmdSospese", "TfrmSospesi"},
        {"cmdEsporta", "TfrmExpPreventivi"},
        {"cmdStampa", "TfrmStampaPrev"},
        {"cmdAnteprima", "TfrmAnteprimaPrev"},
        {"cmdPDF", "TfrmCrea_PDF_Prev"},
        {"cmdAntVeicolo", "documents::TfrmDatiVeicolo"},
    };
    // openFrom presses each command and expects the named dialog, whose parent must be the editor.
    for (const auto& [command, window] : windows)
        openFrom(command, window, [&](QDialog& d) { EXPECT_EQ(d.parentWidget(), editor.get()) << window; });
    // 2 times 5 appears as 10,00, with a decimal comma.
    EXPECT_EQ(text("txtImporto01"), QStringLiteral("10,00"));  // printed as it adds up
    // None of the seven commands showed a message.
    EXPECT_TRUE(h.messages.shown.empty());
}

}  // namespace
