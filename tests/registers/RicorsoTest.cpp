#include "registers/fines/Multe.h"
#include "registers/fines/StampaRicorso.h"
#include "support/EditorFixture.h"
#include "support/Widgets.h"

#include <QFile>

using namespace testing_support;
using platform::MessageKind;

namespace {

// The letter is written to this file name, which the harness resolves to a full path with h.file.
const QString kDocument = QStringLiteral("Ricorso_contro_Multa.rtf");
// This confirmation comes before anything is written, so answering No leaves any existing letter
// as it is.
const QString kQuestion = QStringLiteral(
    "Questa procedura esporterà il testo del ricorso in un documento in formato RTF.\r\n\r\n"
    "Si conferma la creazione del file?");
// This second question comes after the file is written; Yes sends the file's path to h.opener and
// No opens nothing.
const QString kDone =
    QStringLiteral("Il file del ricorso è stato creato con successo.\r\n\r\nSi vuole aprire il documento?");

class AppealLetter : public EditorTest<registers::TfrmMulte> {
protected:
    // Binds the fixture to the fines editor registered as "frmMulte", with "Multe.wqk" as its data
    // file.
    AppealLetter() : EditorTest(QStringLiteral("frmMulte"), QStringLiteral("Multe.wqk")) {}

    // Every text control of the editor gets its value, with blanks around it
    // that the letter leaves out.
    void fillEditor()
    {
        const std::pair<const char*, const char*> values[] = {
            {"txtDitta", "Rossi Noleggi"},
            {"txtNomeCont", "Anna Verdi"},
            {"txtTelCont", "051 1"},
            {"txtNumVerb", "V12"},
            {"txtDataVerb", "03/02/2025"},
            {"txtEnteVerb", "Polizia"},
            {"txtCittaVerb", "Bologna"},
            {"txtAgente", "Neri"},
            {"txtDataNot", "10/02/2025"},
            {"txtImporto", "150,00"},
            {"txtProprietario", "Leasing"},
            {"txtCliente", "Bianchi Luca"},
            {"txtIndirizzoRes", "Via Po 1"},
            {"txtComuneRes", "Imola"},
            {"txtProvRes", "BO"},
            {"txtCapRes", "40026"},
            {"txtCodFisc", "BNCLCU"},
            {"txtRecapito", "333"},
            {"txtDataNasc", "01/01/1980"},
            {"txtComuneNasc", "Faenza"},
            {"txtProvNasc", "RA"},
            {"txtNumContratto", "C7"},
            {"txtDataContratto", "01/01/2025"},
            {"txtDataInizio", "02/01/2025"},
            {"txtOraInizio", "09:00"},
            {"txtDataFine", "05/01/2025"},
            {"txtOraFine", "18:30"},
            {"txtVeicolo", "Autovettura"},
            {"txtMarca", "FIAT"},
            {"txtModello", "Panda"},
            {"txtTarga", "AB123CD"},
            {"txtInfrazione", "Sosta vietata"},
            {"txtArticolo", "158"},
            {"txtDataInf", "04/01/2025"},
            {"txtOraInf", "11:15"},
            {"txtEsito", "Accolto"},
            {"txtLuogo", "Bologna"},
            {"txtData", "07/03/2025"},
            {"txtFirma", "Mario Rossi"},
        };
        // Each value gets two leading blanks and one trailing blank. The expected letter shows
        // only the bare value, so "  V12 " must come out as V12 between its bold marks.
        for (const auto& [control, value] : values)
            set(control, QStringLiteral("  ") + QString::fromUtf8(value) + QStringLiteral(" "));
    }
    // Opens the launcher from the editor and presses its button.
    void writeLetter()
    {
        // Runs when the launcher opens. It checks the launcher's title and that its caller key is
        // "multe", then shows it and clicks btnStampa. The launcher must be hidden once that click
        // returns.
        h.dialogs.expect(QStringLiteral("registers::TfrmStampaRicorso"), [](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Esporta e stampa ricorso contro multa"));
            EXPECT_EQ(ui::ChiaveChiamante(&d), QStringLiteral("multe"));
            d.show();
            click(find(&d, QStringLiteral("btnStampa")));
            EXPECT_FALSE(d.isVisible());
        });
        // The editor's cmdStampa opens the launcher, so the handler above has to be registered
        // before this press.
        press("cmdStampa");
    }
    // Raw bytes of the written letter, so the comparison covers every control word and escape.
    QByteArray document() const { return h.readFile(kDocument); }
};

TEST_F(AppealLetter, TheLetterIsTheThirtyFourFragmentsWithTheTrimmedValuesOnOneLine)
{
    fillEditor();  // never saved: the letter takes what the form shows
    // Answers are used in the order the questions come: Yes to writing, No to opening.
    h.messages.answers = {true, false};
    writeLetter();
    // Exactly two messages, in this order, and the first must be a confirmation rather than a
    // plain notice.
    EXPECT_EQ(h.messages.texts(), (QStringList{kQuestion, kDone}));
    EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Confirmation);
    // The full letter as one byte string with no line breaks. Each value sits between bold on and
    // off marks, and accented letters of the fixed text are already written as escapes.
    const QByteArray expected =
        R"({\rtf1\ansi\ansicpg1252\deff0\deflang1040{\fonttbl{\f0\fnil Verdana;}{\f1\fnil\fcharset0 Verdana;}{\f2\fnil Tahoma;}})"
        R"({\colortbl ;\red0\green0\blue0;})"
        R"(\viewkind4\uc1\pard\qc\cf1\b\f0\fs24 A: Polizia di Bologna)"
        R"(\par \f1\fs16 ALLA CORTESE ATTENZIONE DELL'UFFICIO VERBALI\f0)"
        R"(\par)"
        R"(\viewkind4\uc1\pard\qj\cf1\b\f0\fs24 ________________________________________________)"
        R"(\par \b0\fs20)"
        R"(\par Da: \b\f1 Rossi Noleggi\b0\f0)"
        R"(\par)"
        R"(\par Oggetto: Verbale n. \b\f1 V12\b0\f0  del \b\f1 03/02/2025\b0\f0  riferito al seguente veicolo:)"
        R"(\f1  Autovettura\f0  \b\f1 FIAT\b0\f0  \b\f1 Panda\b0\f0 , targa: \b\f1 AB123CD\b0\f0 .)"
        R"(\par \b\fs24 ________________________________________________\b0)"
        R"(\par)"
        R"(\par \pard\qj\b0\fs20 In riferimento al verbale in oggetto dell'importo di euro \b\f1 150,00\b0\f0 , )"
        R"(notificatoci in data \b\f1 10/02/2025\b0\f0 , si respinge il suddetto ai sensi dell'art. 196, primo )"
        R"(comma, del nuovo Codice della Strada, in quanto, sebbene intestatari dell'autovettura di )"
        R"(propriet\f1\'e0 di \b Leasing\b0 , non siamo responsabili dell'infrazione di \b Sosta vietata\b0  )"
        R"(commessa con lo stesso veicolo in data \b 04/01/2025\b0  alle ore \b 11:15\b0  in violazione )"
        R"(dell'articolo \b 158\b0  accertata dal vostro agente \b Neri\b0 .)"
        R"(\par)"
        R"(\par Al riguardo si fa presente che il veicolo in oggetto era stato concesso in noleggio da questa )"
        R"(ditta, con contratto n. \b C7\b0 , stipulato in data \b 01/01/2025\b0 , al Sig. \b Bianchi Luca\b0 , )"
        R"(nato a \b Faenza\b0  il \b 01/01/1980\b0 , codice fiscale: \b BNCLCU\b0 , e residente a \b Imola\b0  )"
        R"((\b BO\b0 ), CAP: \b 40026\b0 , in \b Via Po 1\b0 . Il noleggio ha avuto inizio in data )"
        R"(\b 02/01/2025\b0  alle ore \b 09:00\b0  ed \'e8 terminato in data \b 05/01/2025\b0 , giorno in cui )"
        R"(il cliente ha riconsegnato il veicolo a questa ditta alle ore \b 18:30\b0 .)"
        R"(\par)"
        R"(\par Si prega, pertanto, di provvedere a notificare il verbale in oggetto, e quant'altro da esso )"
        R"(possa derivare, al soggetto di cui sopra responsabile dell'infrazione.)"
        R"(\par)"
        R"(\par Si precisa che, per eventuali ulteriori richieste di dati o notizie, \'e8 a disposizione presso )"
        R"(questa ditta il contratto di noleggio in originale relativo al veicolo in oggetto.)"
        R"(\par)"
        R"(\par Per eventuali comunicazioni in merito, si prega di contattare il Sig. \b Anna Verdi\b0  al )"
        R"(numero \b 051 1\b0  nei normali orari di ufficio.)"
        R"(\par)"
        R"(\par Con l'occasione, si porgono cordiali saluti.)"
        R"(\par \f0)"
        R"(\par \b Bologna\b0\f1 , l\'ec\b\f0  \f1 07/03/2025\b0 .\b\f0)"
        R"(\par)"
        R"(\par \f1 FIRMATO\f0 :)"
        R"(\par)"
        R"(\par _____________________________________)"
        R"(\par \f1 Mario Rossi)"
        R"(\par \f0)"
        R"(\par)"
        R"(\par \cf0\b0\f2\fs16)"
        R"(\par })";
    // A byte-for-byte match, so any change to the fixed wording, the fonts or the spacing fails
    // here.
    EXPECT_EQ(document(), expected);
    EXPECT_TRUE(h.opener.opened.isEmpty());  // No to the second question
}

TEST_F(AppealLetter, NoToTheFirstQuestionLeavesTheEarlierLetterAndYesOpensTheNewOne)
{
    // Existing content that a No to the first question must leave untouched.
    h.writeFile(kDocument, "earlier letter");
    h.messages.answers = {false};
    writeLetter();
    EXPECT_EQ(h.messages.texts(), QStringList{kQuestion});
    EXPECT_EQ(document(), QByteArray("earlier letter"));

    // Earlier messages are cleared so the next check sees only this run; both answers are now Yes.
    h.messages.clear();
    h.messages.answers = {true, true};
    writeLetter();  // an empty form: every value leaves its place empty
    // Even with every value empty, the document still starts and ends as a complete letter.
    EXPECT_TRUE(document().startsWith(R"({\rtf1)"));
    EXPECT_TRUE(document().endsWith(R"(\par })"));
    // An empty value leaves its bold marks with nothing between them.
    EXPECT_TRUE(document().contains(R"(\par Oggetto: Verbale n. \b\f1 \b0\f0  del \b\f1 \b0\f0  riferito)"));
    // The opener receives the letter's full path wrapped in double quotes.
    EXPECT_EQ(h.opener.opened, QStringList{u'"' + h.file(kDocument) + u'"'});
}

// A value that holds a backslash, a brace or a letter above 127 is escaped, so
// it can neither break the document nor change its code page.
TEST_F(AppealLetter, ValuesAreEscapedForTheDocument)
{
    set("txtCliente", QStringLiteral(R"(Nicolò {Rossi}\Srl)"));
    set("txtTarga", QStringLiteral("AB€1"));
    // In the letter, the backslash is doubled and each brace gets a backslash in front. The letter
    // above 127 and the euro sign each become one escaped byte.
    h.messages.answers = {true, false};
    writeLetter();
    const QByteArray letter = document();
    EXPECT_TRUE(letter.contains(R"(al Sig. \b Nicol\'f2 \{Rossi\}\\Srl\b0 ,)"));
    EXPECT_TRUE(letter.contains(R"(targa: \b\f1 AB\'801\b0\f0 .)"));
    // No CR or LF byte may appear anywhere, even with these values.
    EXPECT_FALSE(letter.contains('\n'));
    EXPECT_FALSE(letter.contains('\r'));
}

}  // namespace
