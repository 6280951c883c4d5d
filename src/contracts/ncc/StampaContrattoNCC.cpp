/*
 * Produces the extended contract with driver as an RTF document, and the small window that
 * launches it. nccContractFragments emits the document as an ordered list of strings. These are
 * the RTF header, the title with number and date, the lessor, customer and vehicle blocks, the
 * fourteen kArticles numbered from 1 in array order, and the closing part. Values are read from
 * the editor frmContrattiNCC through ContractValues. nccContractDocument holds the file name and
 * the two prompts, subContrattoNCC hands both to writeContractDocument, and TfrmStampaContrattoNCC
 * runs subContrattoNCC under the caller key "contrattincc".
 */
#include "contracts/ncc/StampaContrattoNCC.h"

namespace contracts {

namespace {

// The fourteen articles.
const Article kArticles[] = {
    {"Noleggio veicolo con Conducente.",
     [](const ContractValues& v) {
         // Names the driver (txtConducente), the additional driver (txtConducenteSup) and the
         // latter's daily charge (txtAddebito). Each value is inserted through v.bold between
         // fixed passages.
         return t("Il servizio di noleggio viene prestato con un conducente che il Locatore mette a disposizione del "
                  "Cliente: il veicolo è condotto esclusivamente dal Sig. ") +
                v.bold("txtConducente") +
                t(" , in possesso dei titoli professionali e della patente di guida richiesti dalla Legge, che "
                  "rappresenta il Locatore. Il Locatore osserva le norme nazionali ed europee sui tempi di guida e "
                  "di riposo dei conducenti dei servizi non di linea: non più di nove ore di guida al giorno, non "
                  "più di quattro ore e trenta minuti di guida continuata, seguite da una pausa di quarantacinque "
                  "minuti frazionabile in pause di almeno quindici minuti, e due conducenti per i viaggi che "
                  "richiedono più di nove ore di guida; in tal caso il veicolo potrà essere condotto soltanto dal "
                  "primo conducente o dal conducente supplementare Sig. ") +
                v.bold("txtConducenteSup") +
                t(" . Il conducente supplementare è la persona indicata nel presente contratto, titolare di patente "
                  "di guida da almeno un anno e autorizzata alla guida sotto la responsabilità del Locatore, che la "
                  "fornisce con un addebito giornaliero di euro ") +
                v.bold("txtAddebito") +
                t(" . Il Locatore risponde dell'operato di entrambi i conducenti e ne garantisce i titoli e le "
                  "patenti.");
     }},
    {"Programma di viaggio.",
     [](const ContractValues& v) {
         // Prints the kilometre fields in this order: planned, departure, return. txtKmRientro is
         // the field the editor's count fills, so readings of 12000 and 800 print as about km
         // 12800. A return value typed by hand is printed as it stands.
         return t("Il servizio si svolge secondo il programma di viaggio concordato tra le parti. Le variazioni "
                  "richieste durante il servizio vanno rivolte al conducente, che potrà accettarle e le annoterà sul "
                  "foglio di viaggio, dove il Cliente le sottoscrive; il prezzo fatturato sarà adeguato di "
                  "conseguenza. I tempi di riposo previsti dalla Legge saranno comunque rispettati. I chilometri "
                  "eccedenti vanno concordati con il conducente, annotati, sottoscritti e fatturati. Il programma "
                  "prevede una percorrenza di circa km ") +
                v.bold("txtKmPrevisti") + t(" ; il contachilometri alla partenza indica km ") + v.bold("txtKmParte") +
                t(" , sicché ai fini del calcolo dei chilometri eccedenti il chilometraggio al rientro si intende "
                  "pari a circa km ") +
                v.bold("txtKmRientro") + t(" .");
     }},
    {"Caratteristiche del veicolo.",
     [](const ContractValues& v) {
         // Only the accessories field txtImpianti varies; the rest of the article is fixed text.
         return t("Il veicolo è munito della carta di circolazione e del titolo di immatricolazione, della licenza "
                  "comunale indicata dal contrassegno posto accanto alla targa, di un cronotachigrafo revisionato "
                  "come prescritto quando i passeggeri, conducente compreso, sono più di nove, e di un limitatore di "
                  "velocità modello VDO ai sensi del decreto del Ministero dei Trasporti del 16/12/94; la revisione "
                  "annuale è in regola. Il veicolo è dotato dei seguenti accessori: ") +
                v.bold("txtImpianti") + t(" .");
     }},
    {"Coperture assicurative.",
     [](const ContractValues& v) {
         // txtAssicurazioni comes from the extra row appended to the customer block of the screen.
         return t("Il veicolo è coperto dalle seguenti polizze assicurative: ") + v.bold("txtAssicurazioni") +
                t(" . L'assicurazione obbligatoria della responsabilità civile, ai sensi di Legge e della Circolare "
                  "Ministeriale n. 74 del 17/03/1988, copre i terzi e gli animali, compresi i passeggeri trasportati, "
                  "e le cose diverse da quelle trasportate, con un massimale unico non inferiore al minimo di Legge; "
                  "un massimale superiore può essere concordato al momento della prenotazione con un supplemento.");
     }},
    {"Inizio e fine noleggio e tariffa applicata.",
     [](const ContractValues& v) {
         // Carries thirteen values. The return place txtSedeRic is printed before the return time
         // txtOraFine, the reverse of their order on screen and in the Return chain.
         return t("Il veicolo con conducente è concesso in noleggio alle tariffe in vigore alla data della stipula: "
                  "tariffa ") +
                v.bold("txtTariffa") + t(" , con criterio di conteggio ") + v.bold("txtConteggio") +
                t(" ; la durata minima del noleggio è di 1 (uno) giorno; il prezzo unitario è di euro ") +
                v.bold("txtImporto") +
                t(" . Il veicolo con conducente viene messo a disposizione del Cliente in data ") +
                v.bold("txtDataInizio") + t("  alle ore ") + v.bold("txtOraInizio") + t("  presso la sede di ") +
                v.bold("txtSedeRit") + t("  e dovrà rientrare in data ") + v.bold("txtDataFine") +
                t("  presso la sede di ") + v.bold("txtSedeRic") + t("  entro le ore ") + v.bold("txtOraFine") +
                t(" , per un totale di giorni ") + v.bold("txtTotGiorni") + t("  e un importo complessivo di euro ") +
                v.bold("txtTotale") + t(" ; per l'eccedenza si applica il seguente criterio: ") +
                v.bold("txtEccedenza") + t(" ; modalità di pagamento: ") + v.bold("txtPagamento") +
                t(" . Le tariffe si intendono al netto dell'IVA e comprendono i pedaggi autostradali, l'assicurazione "
                  "dei passeggeri e il carburante; sono esclusi e pagati sul posto dal Cliente i parcheggi, i "
                  "pedaggi e le tasse personali dei viaggiatori in Italia, le tasse di circolazione all'estero, i "
                  "traghetti, i tunnel, i ponti, le dogane e il trasporto ferroviario del veicolo. Quando il "
                  "Locatore eccezionalmente le anticipa, tali spese sono fatturate con copia delle ricevute.");
     }},
    {"Servizi fuori orario, domenica e festivi.",
     [](const ContractValues&) {
         // Articles that use no value still take an unnamed ContractValues parameter, so every
         // body has the same signature; their text is the same for every contract.
         return t(
             "Per il servizio notturno (dalle ore 20:00 alle ore 8:00), domenicale e festivo sono previsti "
             "supplementi, stabiliti al momento della prenotazione. Al momento della prenotazione si può "
             "chiedere una guida turistica, eventualmente in lingua straniera, al costo allora stabilito e "
             "secondo disponibilità. Sono esclusi i pasti e i biglietti d'ingresso ai musei.");
     }},
    {"Cauzione.",
     [](const ContractValues& v) {
         // txtCauzione is the only value here, and it is one of the amount fields of the kind.
         return t("Il Cliente versa a titolo di cauzione la somma di euro ") + v.bold("txtCauzione") +
                t(" , trattenuta alla stipula a garanzia degli obblighi assunti, infruttifera e restituita 15 "
                  "(quindici) giorni dopo la fine del noleggio e dopo il saldo di quanto dovuto.");
     }},
    {"Disdetta del servizio concordato.",
     [](const ContractValues&) {
         return t(
             "La disdetta va data soltanto per iscritto. È gratuita fino a dieci giorni lavorativi prima del "
             "servizio; dopo tale termine il Cliente deve, a titolo di risarcimento, il 30% del prezzo "
             "concordato oltre IVA; nel giorno stesso del servizio è dovuto l'intero importo concordato.");
     }},
    {"Mancata esecuzione o interruzione del servizio per cause di forza maggiore.",
     [](const ContractValues&) {
         return t(
             "Il Locatore non è inadempiente quando il servizio non viene prestato o viene interrotto per cause "
             "di forza maggiore (incendio, alluvione, terremoto, maltempo, scioperi, altri incidenti "
             "industriali, impedimenti inevitabili) non prevedibili alla stipula. In caso di guasto il Locatore "
             "interviene con la massima tempestività; un veicolo non disponibile può essere sostituito con uno "
             "di altra categoria, se superiore alla tariffa concordata. Non è dovuta alcuna penale quando il "
             "servizio non può essere ricevuto perché un volo è cancellato o dirottato per cause "
             "meteorologiche o tecniche, e così per le interruzioni del trasporto ferroviario o marittimo.");
     }},
    {"Obblighi e responsabilità del Cliente.",
     [](const ContractValues&) {
         return t(
             "Il Cliente rispetta gli impegni della prenotazione e comunica ogni variazione dei propri dati. "
             "Custodisce gli oggetti trasportati e al termine del servizio verifica di non aver dimenticato "
             "nulla nel veicolo; in caso contrario il Locatore non ne risponde. Per i beni lasciati nel veicolo "
             "il Cliente sostiene le spese di rimozione, custodia e restituzione, maggiorate del 50%. I danni "
             "da lui causati al veicolo gli vengono fatturati.");
     }},
    {"Obblighi e responsabilità del Locatore.",
     [](const ContractValues&) {
         return t(
             "Né il Locatore né i conducenti rispondono delle perdite dovute a guasti, a servizi mancati o "
             "ritardati, all'impiego di un veicolo di altra categoria, a merci deteriorate, a bagagli "
             "danneggiati o smarriti o a qualsiasi altro danno, né delle cose trasportate o dimenticate nel "
             "veicolo, salvo dolo o colpa grave.");
     }},
    {"Assenza di dichiarazioni mendaci.",
     [](const ContractValues&) {
         return t(
             "Il Cliente dichiara, consapevole che le dichiarazioni mendaci sono perseguite dalla Legge, che i "
             "dati da lui forniti sono veritieri e che i documenti consegnati sono originali o copie conformi e "
             "in corso di validità.");
     }},
    {"Risoluzione del contratto.",
     [](const ContractValues&) {
         return t(
             "Il contratto può essere risolto anticipatamente ai sensi dell'articolo 1456 del Codice civile: "
             "dal Locatore in caso di insolvenza, fallimento o altra procedura concorsuale del Cliente; dal "
             "Cliente quando il veicolo e le sue dotazioni non sono idonei all'uso.");
     }},
    {"Foro di competenza.",
     [](const ContractValues& v) {
         // The last article, number 14. The closing part starts right after its empty paragraph.
         return t("Il contratto è regolato dalla Legge italiana e sottoposto alla giurisdizione italiana. Per quanto "
                  "non previsto si applicano le leggi sulla locazione e sulla circolazione dei veicoli e il Codice "
                  "civile. Per ogni controversia è competente in via esclusiva il Tribunale del Foro di ") +
                v.bold("txtForo") + t(" .");
     }},
};

}  // namespace

const ui::RtfDocument& nccContractDocument()
{
    // Built once. The three strings are, in order: the file to write, the confirmation asked
    // before creating it, and the question asked after success about opening it.
    static const ui::RtfDocument document{
        QStringLiteral("Contratto_NCC.rtf"),
        QStringLiteral("Questa procedura esporterà il testo del contratto di Corvesta con conducente in un documento "
                       "in formato RTF.\r\n\r\nSi conferma la creazione del file?"),
        QStringLiteral("Il file del contratto N.C.C. è stato creato con successo.\r\n\r\nSi vuole aprire il "
                       "documento?"),
    };
    return document;
}

// Only the concatenation of the fragments is a valid document. The group opened by "{\rtf1" in the
// first fragment stays open until the final "}". Values enter through v(...) and v.bold(...) and
// through helpers that receive v.
QStringList nccContractFragments(const ContractValues& v)
{
    QStringList f;
    // ANSI header with code page 1252 and two Verdana entries in the font table. \f0 is used for
    // the body and \f1 only in the last formatting fragment.
    f << t(R"({\rtf1\ansi\ansicpg1252\deff0\deflang1040{\fonttbl{\f0\fswiss\fprq2\fcharset0 Verdana;})"
           R"({\f1\fnil Verdana;}})");
    // The colour table has one entry after the empty default slot, so \cf1 near the end selects
    // black.
    f << t(R"({\colortbl ;\red0\green0\blue0;})");
    // The title is centred and bold at \fs24, which is 12 point because RTF counts half points.
    // The number line below switches to \fs20, or 10 point.
    f << t(R"(\viewkind4\uc1\pard\qc\b\f0\fs24 CONTRATTO DI NOLEGGIO DI AUTOVEICOLO CON CONDUCENTE)");
    f << t(R"(\par \fs20 N. )") + v("txtNumContratto") + t(" del ") + v("txtData");
    f << t(R"(\par)");
    // \pard\qj starts a justified paragraph and \b0 turns off the title's bold for the lessor
    // sentence.
    f << t(R"(\par \pard\qj\b0 Con il presente contratto, la ditta di Corvesta )") + v.bold("txtDitta") +
             t("  (denominata di seguito Locatore)");
    f << t(R"(\par)");
    f << t(R"(\par \pard\qc\b CONCEDE IN NOLEGGIO)");
    f << t(R"(\par)");
    f << t(R"(\par \pard\qj\b0 al Sig. )") + customerParticulars(v) + t(" , il veicolo di seguito indicato:");
    f << t(R"(\par)");
    // The vehicle helper receives the paragraph codes it opens its entries with: a justified
    // paragraph with widow and orphan control off.
    f << vehicleBullets(v, t(R"( \pard\nowidctlpar\qj)"));
    f << t(R"(\par \pard\qj)");
    f << t(R"(\par \b0 )") + conditionsSentence();
    f << t(R"(\par)");

    // Articles are numbered by position, so the first entry of kArticles is Art. 1 and reordering
    // the array renumbers them. Each article gets a centred bold heading, a justified body in
    // normal weight and an empty paragraph.
    for (std::size_t i = 0; i < std::size(kArticles); ++i) {
        f << t(R"(\par \pard\qc\b Art. )") + QString::number(i + 1) + t(" - ") + t(kArticles[i].title);
        f << t(R"(\par \pard\qj\b0 )") + kArticles[i].body(v);
        f << t(R"(\par)");
    }

    // closingFragments receives 14, the number of articles already written, and a text that begins
    // in the middle of a sentence with " di veicoli".
    f << closingFragments(v, static_cast<int>(std::size(kArticles)),
                          t(" di veicoli, per la costituzione di un archivio dei Clienti a tali fini, per la gestione "
                            "dei sistemi di pagamento concordati con il Locatore e per consentire alle Autorità "
                            "competenti di trasmettere al Cliente responsabile i verbali di contestazione delle "
                            "violazioni, per il pagamento delle relative sanzioni."));
    // Sets black, bold, font \f1 and 12 point. The next fragment then closes the document group
    // opened in the first one, so it must stay the last fragment.
    f << t(R"(\par \pard\cf1\b\f1\fs24)");
    f << t(R"(\par })");
    return f;
}

void subContrattoNCC(QWidget* parent)
{
    // Passes the editor whose values fill the contract, the document description and the fragment
    // builder as a function pointer.
    writeContractDocument(parent, QStringLiteral("frmContrattiNCC"), nccContractDocument(), &nccContractFragments);
}

TfrmStampaContrattoNCC::TfrmStampaContrattoNCC(QWidget* owner)
    : ui::RtfLauncher(owner, {QStringLiteral("Esporta e stampa Contratto N.C.C."), QStringLiteral("contrattincc"),
                              &subContrattoNCC})
{
    setObjectName(QStringLiteral("frmStampaContrattoNCC"));
}

}  // namespace contracts
