/*
 * Writes the extended contract without driver as RTF text, one fragment at a time.
 * nscContractFragments emits the header, font and colour tables, the title, the parties and
 * licence paragraph, the vehicle bullets, the sixteen articles of kArticles, the place and date,
 * and the shared closing fragments, then closes the RTF group. Each article pairs a heading with a
 * lambda that builds its body: t wraps fixed text, while v and v.bold insert the value of a named
 * editor field. subContrattoNSC hands the document, the editor name and this builder to
 * writeContractDocument. TfrmStampaContrattoNSC is the launcher that calls it.
 */
#include "contracts/nsc/StampaContrattoNSC.h"

namespace contracts {

namespace {

// The sixteen articles.
const Article kArticles[] = {
    {"Limiti e modalità di utilizzo del veicolo.",
     [](const ContractValues& v) {
         // Fixed text ends with a space before each inserted value and resumes with " , " or " ."
         // after it. This keeps a field set apart by spaces even when it is empty.
         return t("Il veicolo non potrà essere utilizzato per il trasporto di persone o di cose a titolo oneroso, "
                  "né potrà essere manomesso in alcuna sua parte. Il Cliente si impegna a condurre il veicolo con "
                  "prudenza e diligenza, nel rispetto delle norme del Codice della Strada; risponde delle "
                  "conseguenze delle infrazioni commesse durante il noleggio e si impegna a restituire il veicolo "
                  "al termine dello stesso. È vietato sublocare il veicolo o farne un uso improprio, pena la "
                  "risoluzione immediata del contratto. Il veicolo potrà essere condotto soltanto dal Cliente o "
                  "dal conducente supplementare Sig. ") +
                v.bold("txtConducente") +
                t(" , purché titolari di patente di guida da almeno un anno. Il Cliente risponde dell'operato del "
                  "conducente supplementare.");
     }},
    {"Stato del veicolo al momento del ritiro.",
     [](const ContractValues& v) {
         // Uses three values: the policies in txtAssicurazioni, the accessories in txtImpianti and
         // the starting kilometres in txtKmParte.
         return t("Il Cliente dichiara di aver esaminato il veicolo e di riceverlo in ottimo stato di manutenzione e "
                  "di funzionamento, con pneumatici il cui battistrada non è inferiore a 3 mm, munito dei documenti "
                  "necessari alla circolazione in Italia e nei Paesi dell'Unione Europea e coperto dalle seguenti "
                  "polizze assicurative: ") +
                v.bold("txtAssicurazioni") + t(" . Il veicolo è dotato dei seguenti accessori: ") +
                v.bold("txtImpianti") + t(" . Al momento del ritiro il contachilometri indica km ") +
                v.bold("txtKmParte") + t(" .");
     }},
    {"Proprietà del bene locato.",
     [](const ContractValues&) {
         // Articles that take an unnamed ContractValues return the same text for every contract.
         return t(
             "Il Locatore dichiara di avere piena facoltà di concedere in noleggio il veicolo. In caso di azioni "
             "legali o di sequestri promossi da terzi, il Cliente dichiarerà che il veicolo è condotto a "
             "noleggio e ne informerà per iscritto il Locatore entro 24 ore.");
     }},
    {"Furto o sinistro.",
     [](const ContractValues&) {
         return t(
             "In caso di furto il Cliente ne darà comunicazione al Locatore entro 24 ore e sporgerà denuncia "
             "alle Autorità competenti, consegnandone copia al Locatore. Ogni sinistro dovrà essere denunciato "
             "per iscritto sul foglio di viaggio custodito con i documenti del veicolo. I danni derivanti da "
             "sinistri non denunciati saranno addebitati al Cliente.");
     }},
    {"Danni a cose o animali.",
     [](const ContractValues&) {
         return t(
             "Il Locatore non risponde degli animali e delle cose trasportati o lasciati nel veicolo, salvo sua "
             "colpa. Il Cliente risarcisce i danni causati a terzi e al veicolo che non siano coperti "
             "dall'assicurazione. Il Locatore potrà verificare lo stato del veicolo entro 15 giorni dalla sua "
             "riconsegna e addebitare per iscritto al Cliente i danni riscontrati, secondo le tariffe correnti.");
     }},
    {"Reperibilità del Cliente.",
     [](const ContractValues&) {
         return t(
             "Il Cliente e il conducente supplementare devono essere reperibili 24 ore su 24. Dopo due tentativi "
             "di contatto non riusciti, a distanza di almeno un'ora l'uno dall'altro, il Locatore potrà "
             "trattenere l'intera cauzione e recuperare il veicolo a spese del Cliente.");
     }},
    {"Ritiro e riconsegna del veicolo e tariffe applicate.",
     [](const ContractValues& v) {
         // The longest body, with thirteen fields: the tariff and its criteria, the dates, times
         // and sites of pickup and return, then the day count, the total and the payment method.
         // Text after a date, time or site starts with two spaces.
         return t("Il noleggio è regolato dalla tariffa ") + v.bold("txtTariffa") + t(" , con criterio di conteggio ") +
                v.bold("txtConteggio") + t(" , al prezzo unitario di euro ") + v.bold("txtImporto") +
                t(" ; per l'eccedenza si applica il seguente criterio: ") + v.bold("txtEccedenza") +
                t(" . La durata minima del noleggio è di 1 giorno. Il veicolo viene consegnato al Cliente in data ") +
                v.bold("txtDataInizio") + t("  alle ore ") + v.bold("txtOraInizio") + t("  presso la sede di ") +
                v.bold("txtSedeRit") + t("  e dovrà essere riconsegnato in data ") + v.bold("txtDataFine") +
                t("  entro le ore ") + v.bold("txtOraFine") + t("  presso la sede di ") + v.bold("txtSedeRic") +
                t(" , per un totale di giorni ") + v.bold("txtTotGiorni") + t("  e un importo complessivo di euro ") +
                v.bold("txtTotale") + t(" , da corrispondere con le seguenti modalità di pagamento: ") +
                v.bold("txtPagamento") +
                t(" . Il Cliente si impegna a riconsegnare il veicolo nelle condizioni in cui lo ha ricevuto, salvo "
                  "la normale usura; le riparazioni necessarie saranno a suo carico. Se il veicolo non viene "
                  "riconsegnato nei termini stabiliti, la custodia resta a carico del Cliente.");
     }},
    {"Cauzione.",
     [](const ContractValues& v) {
         // Only the deposit amount from txtCauzione varies; the 15-day return term is fixed text.
         return t("All'atto della sottoscrizione del presente contratto il Locatore trattiene a titolo di cauzione la "
                  "somma di euro ") +
                v.bold("txtCauzione") +
                t(" , infruttifera di interessi, che sarà restituita entro 15 giorni dal termine del noleggio, dopo "
                  "il completo pagamento di quanto dovuto.");
     }},
    {"Manutenzione e riparazione del veicolo.",
     [](const ContractValues&) {
         return t(
             "Il Locatore presta assistenza tecnica in caso di guasti, senza assumere responsabilità per le loro "
             "conseguenze. Il veicolo guasto non deve essere utilizzato. Il Cliente, quale custode, vigila sul "
             "veicolo e, in caso di guasto non riparabile, provvede a farlo rientrare presso il Locatore, presso "
             "l'officina autorizzata più vicina o nel luogo indicato dal Locatore, ricorrendo se necessario al "
             "soccorso stradale.");
     }},
    {"Operazioni a carico del Cliente.",
     [](const ContractValues&) {
         return t(
             "Sono a carico del Cliente le piccole operazioni di manutenzione (rabbocco di olio e di liquido di "
             "raffreddamento, acqua della batteria, riparazione o sostituzione degli pneumatici), da eseguire "
             "con i materiali prescritti dalle case costruttrici, nonché le riparazioni rese necessarie da "
             "negligenza, uso improprio o sovraccarico del veicolo.");
     }},
    {"Stato del veicolo al momento della riconsegna.",
     [](const ContractValues& v) {
         // The cleaning charge is fixed text. Only the fuel level from txtLivello, chosen from
         // fuelLevels in the editor, is filled in.
         return t("Il veicolo deve essere riconsegnato lavato e pulito; in caso contrario saranno addebitati euro "
                  "50,00 (IVA esclusa) per la pulizia. Il carburante deve trovarsi al livello indicato: ") +
                v.bold("txtLivello") +
                t(" . Il carburante mancante sarà addebitato in aggiunta al prezzo del noleggio.");
     }},
    {"Ammende e contravvenzioni.",
     [](const ContractValues&) {
         return t(
             "Le ammende e le contravvenzioni elevate durante il noleggio sono a carico del Cliente, che ne "
             "rimborserà l'importo al Locatore. Il fermo del veicolo causato dal Cliente comporta l'addebito "
             "della tariffa giornaliera minima per ogni giorno di fermo, fino a un massimo pari al valore "
             "commerciale del veicolo.");
     }},
    {"Osservanza di leggi e regolamenti.",
     [](const ContractValues&) {
         return t(
             "Il Cliente si impegna a rispettare le leggi e i regolamenti vigenti. È vietato utilizzare il "
             "veicolo in modo improprio o illecito, partecipare a gare o prove di velocità, anche su pista, "
             "condurlo senza patente o con patente sospesa o scaduta, in stato di ebbrezza o sotto l'effetto di "
             "sostanze stupefacenti.");
     }},
    {"Assenza di dichiarazioni mendaci.",
     [](const ContractValues&) {
         return t(
             "Il Cliente dichiara che i dati da lui forniti sono veritieri e che i documenti consegnati sono "
             "originali o copie conformi agli originali, e in corso di validità.");
     }},
    {"Risoluzione del contratto.",
     [](const ContractValues&) {
         return t(
             "Il contratto si risolve anticipatamente ai sensi dell'art. 1456 del Codice civile: per volontà del "
             "Locatore in caso di uso improprio del veicolo, di insolvenza o di fallimento del Cliente; per "
             "volontà del Cliente qualora il veicolo o le sue dotazioni risultino inidonei all'uso.");
     }},
    {"Foro di competenza.",
     [](const ContractValues& v) {
         // The last article; its body is the only place where txtForo enters the articles.
         return t("Il presente contratto è regolato dalla legge italiana. Per ogni controversia è competente in via "
                  "esclusiva il Foro di ") +
                v.bold("txtForo") + t(" .");
     }},
};

// The loop below runs to 16, and closingFragments also receives 16. Adding or removing an article
// means changing those numbers too, and this check fails the build if the array size and 16
// disagree.
static_assert(std::size(kArticles) == 16);

// The headings of the first three articles carry control words of their own.
const char* const kFirstHeadings[] = {
    R"(\par \pard\qc\cf0\f0 Art. 1 - )",
    R"(\par \pard\qc\cf0\b\f0 Art. 2 - )",
    R"(\par \pard\qc\cf0\b\f0 Art. 3 - )",
};

}  // namespace

// Built once. It holds the RTF file name, the question asked before writing the file, and the
// question asked after success about opening it.
const ui::RtfDocument& nscContractDocument()
{
    static const ui::RtfDocument document{
        QStringLiteral("Contratto_NSC.rtf"),
        QStringLiteral("Questa procedura esporterà il testo del contratto di Corvesta senza conducente in un documento "
                       "in formato RTF.\r\n\r\nSi conferma la creazione del file?"),
        QStringLiteral("Il file del contratto N.S.C. è stato creato con successo.\r\n\r\nSi vuole aprire il "
                       "documento?"),
    };
    return document;
}

QStringList nscContractFragments(const ContractValues& v)
{
    QStringList f;
    // Opens the RTF group that the last fragment closes. It declares three font entries, f0 to f2,
    // all Verdana, and code page 1252 for the text.
    f << t(R"({\rtf1\ansi\ansicpg1252\deff0\deflang1040{\fonttbl{\f0\fswiss\fprq2\fcharset0 Verdana;})"
           R"({\f1\fnil Verdana;}{\f2\fnil\fcharset0 Verdana;}})");
    // The first colour table entry is empty, which is the automatic colour selected by \cf0; \cf1
    // selects black.
    f << t(R"({\colortbl ;\red0\green0\blue0;})");
    // The title is centred and bold at \fs24, which is 12 points, since RTF font sizes are given
    // in half points.
    f << t(R"(\viewkind4\uc1\pard\qc\b\f0\fs24 CONTRATTO DI NOLEGGIO DI AUTOVEICOLO SENZA CONDUCENTE\cf1\f1)");
    // Number and date are at \fs20, which is 10 points.
    f << t(R"(\par \cf0\f0\fs20 N. )") + v("txtNumContratto") + t(" del ") + v("txtData") + t(R"(\cf1\f1\fs16)");
    f << t(R"(\par \fs24 )") + underscores(48);
    f << t(R"(\par)");
    // The firm name is the only value in this paragraph. The fragment ends by switching bold on
    // for the CONCEDE IN NOLEGGIO heading, and the \pard there does not reset it.
    f << t(R"(\par \pard\qj\cf0\b0\f0\fs20 Con il presente contratto, la ditta di Corvesta )") + v.bold("txtDitta") +
             t(R"(  (denominata di seguito Locatore)\cf1\b\f1)");
    f << t(R"(\par)");
    f << t(R"(\par \pard\qc\cf0\f0 CONCEDE IN NOLEGGIO\cf1\f1\fs24)");
    f << t(R"(\par)");
    // Customer data come from the shared customerParticulars. The five licence fields follow:
    // type, number, issuer, issue date and expiry date.
    f << t(R"(\par \pard\qj\cf0\b0\f0\fs20 al Sig. )") + customerParticulars(v) +
             t(" , titolare della patente di guida di tipo ") + v.bold("txtTipoPat") + t(" , n. ") +
             v.bold("txtNumPat") + t(" , rilasciata dalla ") + v.bold("txtEnteRil") + t("  in data ") +
             v.bold("txtDataRil") + t(" , con scadenza in data ") + v.bold("txtDataSca") +
             t(" , il veicolo di seguito indicato:");
    f << t(R"(\par)");
    f << vehicleBullets(v, QString());
    f << t(R"(\par)");
    // The shared conditions sentence is justified with bold off. The fragment ends by turning bold
    // back on, so the first article heading is still bold even though it carries no \b of its own.
    f << t(R"(\par \pard\qj\b0 )") + conditionsSentence() + t(R"(\cf1\b\f1)");
    f << t(R"(\par)");

    // For i from 0 to 15 the heading reads "Art. i+1 - title"; for example, i = 3 gives "Art. 4 -
    // Furto o sinistro.". A bare \par comes before every article except the first, because the
    // fragment just before the loop is already a \par.
    for (int i = 0; i < 16; ++i) {
        const Article& article = kArticles[i];
        const QString number = QString::number(i + 1);
        if (i > 0)
            f << t(R"(\par)");
        // Headings 1 to 3 take their control words from kFirstHeadings, and only Art. 1 adds
        // \cf1\f1. Later headings are centred and bold, with the number built from i.
        if (i < 3)
            f << t(kFirstHeadings[i]) + t(article.title) + (i == 0 ? t(R"(\cf1\f1)") : QString());
        else
            f << t(R"(\par \pard\qc\b Art. )") + number + t(" - ") + t(article.title);
        // The first two bodies reset colour, bold and font at the start and switch to \cf1\f2 at
        // the end. The other bodies only turn bold off, and the next heading's \b turns it on
        // again.
        if (i < 2)
            f << t(R"(\par \pard\qj\cf0\b0\f0 )") + article.body(v) + t(R"(\cf1\f2)");
        else
            f << t(R"(\par \pard\qj\b0 )") + article.body(v);
    }

    f << t(R"(\par)");
    // The place and date of signing, taken from txtLuogo and txtData; this is the same date as in
    // the heading.
    f << t(R"(\par )") + v("txtLuogo") + t(", ") + v("txtData") + t(".");
    f << t(R"(\par)");
    // 16 matches the article count used by the loop. The sentence passed here starts with a comma
    // and lists the purposes for which the customer's data are used.
    f << closingFragments(v, 16,
                          t(", per la costituzione di un archivio dei Clienti, per la gestione dei sistemi di "
                            "pagamento e per consentire alle Autorità competenti di trasmettere al Cliente "
                            "responsabile i verbali di contestazione delle violazioni al Codice della Strada."));
    f << t(R"(\par \pard\cf1\b\f1)");
    // The closing brace ends the group opened by the first fragment, so this fragment must stay
    // last.
    f << t(R"(\par })");
    return f;
}

void subContrattoNSC(QWidget* parent)
{
    // Passes the builder as a function pointer, together with the editor name and the static
    // document.
    writeContractDocument(parent, QStringLiteral("frmContrattiNSC"), nscContractDocument(), &nscContractFragments);
}

// The title, the caller key "contrattinsc" and the entry point subContrattoNSC are passed to
// RtfLauncher. The object name is set after the base has been built.
TfrmStampaContrattoNSC::TfrmStampaContrattoNSC(QWidget* owner)
    : ui::RtfLauncher(owner, {QStringLiteral("Esporta e stampa Contratto N.S.C."), QStringLiteral("contrattinsc"),
                              &subContrattoNSC})
{
    setObjectName(QStringLiteral("frmStampaContrattoNSC"));
}

}  // namespace contracts
