/*
 * Writes the appeal letter for the fine shown in the editor as an RTF document. A launcher window
 * runs subRicorso, which finds the editor and passes the shared document settings and a producer
 * of text fragments to EsportazioneRTF. appealFragments builds the letter in reading order from
 * the editor's control texts: addressee, sender, subject, the rejection and the renter's details,
 * the closing, place and date, and signature. Nothing is read from the archive, so the letter
 * shows what is on screen, saved or not.
 */
#include "registers/fines/StampaRicorso.h"

#include "ui/Windows.h"

namespace registers {

namespace {

// A rule of `count` underscores.
QString rule(int count) { return QString(count, u'_'); }

}  // namespace

const ui::RtfDocument& appealDocument()
{
    // Output file name, then the confirmation asked before writing and the question asked after
    // success, both with a blank line between their two sentences.
    static const ui::RtfDocument document{
        QStringLiteral("Ricorso_contro_Multa.rtf"),
        QStringLiteral("Questa procedura esporterà il testo del ricorso in un documento in formato RTF.\r\n\r\n"
                       "Si conferma la creazione del file?"),
        QStringLiteral("Il file del ricorso è stato creato con successo.\r\n\r\nSi vuole aprire il documento?")};
    return document;
}

// Each element is one RTF fragment; v reads a control's text from the editor by control name, and
// v.bold is used for the renter and offence details.
QStringList appealFragments(const ui::RtfValues& v)
{
    // A value in bold in the second font: "\b\f1 " + value + "\b0\f0".
    const auto strong = [&v](const char* control) {
        return QStringLiteral(R"(\b\f1 )") + v(control) + QStringLiteral(R"(\b0\f0)");
    };
    QStringList f;
    // Opens the RTF group with ANSI code page 1252 and a font table of three fonts: f0 and f1 in
    // one typeface (f1 with charset 0), f2 in another.
    f << QStringLiteral(R"({\rtf1\ansi\ansicpg1252\deff0\deflang1040{\fonttbl{\f0\fnil Verdana;})"
                        R"({\f1\fnil\fcharset0 Verdana;}{\f2\fnil Tahoma;}})");
    // The first colour-table entry is empty (automatic) and the second is black, which \cf1
    // selects below.
    f << QStringLiteral(R"({\colortbl ;\red0\green0\blue0;})");
    // Centred bold heading at \fs24, that is 12 points since RTF font sizes are in half points,
    // naming the issuing body and its city.
    f << QStringLiteral(R"(\viewkind4\uc1\pard\qc\cf1\b\f0\fs24 A: )") + v("txtEnteVerb") + QStringLiteral(" di ") +
             v("txtCittaVerb");
    f << QStringLiteral(R"(\par \f1\fs16 ALLA CORTESE ATTENZIONE DELL'UFFICIO VERBALI\f0)");
    f << QStringLiteral(R"(\par)");
    // A new justified paragraph whose 48-underscore rule opens the subject block; a matching rule
    // closes it.
    f << QStringLiteral(R"(\viewkind4\uc1\pard\qj\cf1\b\f0\fs24 )") + rule(48);
    // From here the body runs in plain text at \fs20, 10 points.
    f << QStringLiteral(R"(\par \b0\fs20)");
    f << QStringLiteral(R"(\par Da: )") + strong("txtDitta");
    f << QStringLiteral(R"(\par)");
    // The subject names the notice and the vehicle; the vehicle type is in the second font and not
    // in bold, unlike the make, model and plate.
    f << QStringLiteral(R"(\par Oggetto: Verbale n. )") + strong("txtNumVerb") + QStringLiteral("  del ") +
             strong("txtDataVerb") + QStringLiteral(R"(  riferito al seguente veicolo:\f1  )") + v("txtVeicolo") +
             QStringLiteral(R"(\f0  )") + strong("txtMarca") + QStringLiteral("  ") + strong("txtModello") +
             QStringLiteral(" , targa: ") + strong("txtTarga") + QStringLiteral(" .");
    f << QStringLiteral(R"(\par \b\fs24 )") + rule(48) + QStringLiteral(R"(\b0)");
    f << QStringLiteral(R"(\par)");
    // The rejection paragraph: amount, notification date, the vehicle's owner and every detail of
    // the offence, in that order.
    f << QStringLiteral(R"(\par \pard\qj\b0\fs20 In riferimento al verbale in oggetto dell'importo di euro )") +
             strong("txtImporto") + QStringLiteral(" , notificatoci in data ") + strong("txtDataNot") +
             QStringLiteral(
                 " , si respinge il suddetto ai sensi dell'art. 196, primo comma, del nuovo Codice della "
                 R"(Strada, in quanto, sebbene intestatari dell'autovettura di propriet\f1\'e0 di )") +
             v.bold("txtProprietario") + QStringLiteral(" , non siamo responsabili dell'infrazione di ") +
             v.bold("txtInfrazione") + QStringLiteral("  commessa con lo stesso veicolo in data ") +
             v.bold("txtDataInf") + QStringLiteral("  alle ore ") + v.bold("txtOraInf") +
             QStringLiteral("  in violazione dell'articolo ") + v.bold("txtArticolo") +
             QStringLiteral("  accertata dal vostro agente ") + v.bold("txtAgente") + QStringLiteral(" .");
    f << QStringLiteral(R"(\par)");
    // Identifies the renter: contract, personal details, residence and the start and end of the
    // rental.
    f << QStringLiteral(R"(\par Al riguardo si fa presente che il veicolo in oggetto era stato concesso in noleggio )"
                        "da questa ditta, con contratto n. ") +
             v.bold("txtNumContratto") + QStringLiteral(" , stipulato in data ") + v.bold("txtDataContratto") +
             QStringLiteral(" , al Sig. ") + v.bold("txtCliente") + QStringLiteral(" , nato a ") +
             v.bold("txtComuneNasc") + QStringLiteral("  il ") + v.bold("txtDataNasc") +
             QStringLiteral(" , codice fiscale: ") + v.bold("txtCodFisc") + QStringLiteral(" , e residente a ") +
             v.bold("txtComuneRes") + QStringLiteral("  (") + v.bold("txtProvRes") + QStringLiteral(" ), CAP: ") +
             v.bold("txtCapRes") + QStringLiteral(" , in ") + v.bold("txtIndirizzoRes") +
             QStringLiteral(" . Il noleggio ha avuto inizio in data ") + v.bold("txtDataInizio") +
             QStringLiteral("  alle ore ") + v.bold("txtOraInizio") +
             QStringLiteral(R"(  ed \'e8 terminato in data )") + v.bold("txtDataFine") +
             QStringLiteral(" , giorno in cui il cliente ha riconsegnato il veicolo a questa ditta alle ore ") +
             v.bold("txtOraFine") + QStringLiteral(" .");
    f << QStringLiteral(R"(\par)");
    f << QStringLiteral(R"(\par Si prega, pertanto, di provvedere a notificare il verbale in oggetto, e quant'altro )"
                        "da esso possa derivare, al soggetto di cui sopra responsabile dell'infrazione.");
    f << QStringLiteral(R"(\par)");
    f << QStringLiteral(R"(\par Si precisa che, per eventuali ulteriori richieste di dati o notizie, \'e8 a )"
                        "disposizione presso questa ditta il contratto di noleggio in originale relativo al "
                        "veicolo in oggetto.");
    f << QStringLiteral(R"(\par)");
    f << QStringLiteral(R"(\par Per eventuali comunicazioni in merito, si prega di contattare il Sig. )") +
             v.bold("txtNomeCont") + QStringLiteral("  al numero ") + v.bold("txtTelCont") +
             QStringLiteral("  nei normali orari di ufficio.");
    f << QStringLiteral(R"(\par)");
    f << QStringLiteral(R"(\par Con l'occasione, si porgono cordiali saluti.)");
    f << QStringLiteral(R"(\par \f0)");
    // Place and letter date on one line, taken from the remembered place and from txtData.
    f << QStringLiteral(R"(\par \b )") + v("txtLuogo") + QStringLiteral(R"(\b0\f1 , l\'ec\b\f0  \f1 )") + v("txtData") +
             QStringLiteral(R"(\b0 .\b\f0)");
    f << QStringLiteral(R"(\par)");
    f << QStringLiteral(R"(\par \f1 FIRMATO\f0 :)");
    f << QStringLiteral(R"(\par)");
    // A 37-underscore line for the handwritten signature, with the signatory's name below it.
    f << QStringLiteral(R"(\par )") + rule(37);
    f << QStringLiteral(R"(\par \f1 )") + v("txtFirma");
    f << QStringLiteral(R"(\par \f0)");
    f << QStringLiteral(R"(\par)");
    // Returns to automatic colour, the third font and 8 points before the closing brace ends the
    // group opened by the header.
    f << QStringLiteral(R"(\par \cf0\b0\f2\fs16)");
    f << QStringLiteral(R"(\par })");
    return f;
}

// Does nothing if the fine editor is not open. The lambda keeps the editor pointer and reads the
// controls only when EsportazioneRTF calls it.
void subRicorso(QWidget* parent)
{
    const QWidget* editor = ui::window(QStringLiteral("frmMulte"));
    if (!editor)
        return;
    ui::EsportazioneRTF(parent, appealDocument(), [editor] { return appealFragments(ui::RtfValues(editor)); });
}

// Title, the caller key "multe" and subRicorso as the action the launcher runs.
TfrmStampaRicorso::TfrmStampaRicorso(QWidget* owner)
    : ui::RtfLauncher(owner,
                      {QStringLiteral("Esporta e stampa ricorso contro multa"), QStringLiteral("multe"), &subRicorso})
{
    setObjectName(QStringLiteral("frmStampaRicorso"));
}

}  // namespace registers
