// The help topic of the commercial documents, shown by the four document
// editors and by the documents and invoice menus.
#include "documents/editor/DocumentEditor.h"

#include <QStringList>

namespace documents {

// Returns a fixed Italian sentence for the help topic's title, built at compile time by
// QStringLiteral, so calling it never fails and never depends on the editor's state.
QString documentsHelpTitle() { return QStringLiteral("Emissione preventivi, DDT, note di credito e fatture."); }

// Builds the help body from fixed Italian text alone, reading no settings, no archive and no
// document kind, so every caller gets the same topic whichever kind or year it shows.
QString documentsHelpText()
{
    // Each entry is one paragraph, and the list order is the order the reader sees. The texts
    // describe the editor's behaviour in words: numbering from 1 on an empty archive, four-decimal
    // amounts with totals rounded to the cent, totals recomputed on every save, firm data saved on
    // close. Nothing ties these words to the code, so a change to any of that behaviour needs a
    // matching edit here by hand.
    const QStringList paragraphs = {
        QStringLiteral("Corvesta 2.0 mette a disposizione schermate di lavoro da compilare e stampare, su carta o in "
                       "formato PDF, per emettere note di credito, preventivi, documenti di trasporto e fatture. In "
                       "ogni documento si possono importare con un clic le voci del Tariffario, i dati anagrafici "
                       "del Cliente e i dati del veicolo noleggiato."),
        QStringLiteral("L'applicazione dei documenti di trasporto (DDT) permette di archiviare e stampare i documenti "
                       "che accompagnano la merce, con una numerazione progressiva propria, l'importazione delle "
                       "tariffe e dei Clienti e il riepilogo dei carichi non ancora consegnati. Per ogni trasporto si "
                       "indicano il vettore, la destinazione della merce, la causale, il porto (franco o assegnato), "
                       "l'aspetto esteriore dei beni, data e ora di inizio del trasporto e di consegna; la stampa "
                       "riserva gli spazi per le firme."),
        QStringLiteral("Su tutti i documenti si può stampare il logo della propria azienda e si può stabilire da quale "
                       "numero far partire la numerazione. L'IVA e i totali sono calcolati dal programma; la casella "
                       "Es. di ogni riga indica un articolo esente da IVA. Gli importi sono in euro con un massimo di "
                       "quattro decimali, e i totali sono arrotondati al centesimo."),
        QStringLiteral("I dati della Ditta emittente, le condizioni di pagamento, la banca d'appoggio, l'IBAN e "
                       "l'aliquota IVA vengono salvati dal programma alla chiusura della schermata di lavoro e "
                       "riproposti alla successiva apertura. Nella schermata delle fatture un apposito pulsante "
                       "importa i dati da un preventivo emesso in precedenza."),
        QStringLiteral("Per emettere un nuovo documento premere Nuovo: il programma propone il numero successivo, "
                       "tenendo conto di quanti documenti contiene già l'archivio dell'anno (partendo da 1 per un "
                       "archivio vuoto), e la data del giorno. Per partire da un numero più alto utilizzare il "
                       "pulsante Numerazione. Compilati i dati, premere Salva. Per modificare un documento, "
                       "richiamarlo con le frecce di navigazione o con Trova, apportare le modifiche e premere Salva."),
        QStringLiteral("Corvesta 2.0 rispetta le regole di fatturazione: si può indicare qualsiasi aliquota IVA "
                       "(compresa quella del 22% introdotta nell'ottobre 2013) e, secondo la normativa del 10/01/2013 "
                       "che richiede una numerazione progressiva univoca, si può scegliere fra la semplice "
                       "numerazione annuale e la numerazione seguita dall'anno (1/2014, 2/2014, … e poi 1/2015, "
                       "2/2015)."),
        QStringLiteral("Dal 01/01/2013 sui documenti va indicata la partita IVA o il codice fiscale del Cliente; "
                       "Corvesta 2.0 permette di indicarli entrambi. In calce alle stampe compare l'informativa sul "
                       "trattamento dei dati personali (D.Lgs. 196/2003)."),
        QStringLiteral("I totali sono calcolati dal programma con quattro decimali e arrotondati al centesimo; il "
                       "pulsante Calcola li aggiorna in qualsiasi momento, e il salvataggio li ricalcola sempre. Per "
                       "ogni riga si può indicare una percentuale di sconto. Quando il Cliente paga una fattura si "
                       "spunta la casella Saldata: le fatture non ancora saldate si consultano nell'apposito "
                       "riepilogo."),
        QStringLiteral("La ricerca permette di combinare più criteri contemporaneamente, ad esempio per trovare le "
                       "fatture di un giorno, di un Cliente o dei Clienti di un comune. Per le fatture sono "
                       "disponibili anche i riepiloghi mensile, trimestrale e annuale."),
        QStringLiteral("La statistica delle fatture emesse mostra gli incassi mensili dell'anno scelto, IVA compresa e "
                       "arrotondati all'euro, in un grafico a torta o a barre tridimensionali."),
        QStringLiteral("Il pulsante Esporta archivio esporta tutti i documenti dell'anno in un file in formato .XLS, "
                       "che si può aprire con qualsiasi programma di fogli di calcolo."),
    };
    // Puts CRLF CRLF between paragraphs, giving exactly one blank line between each pair and none
    // after the last. With the eleven paragraphs above that makes ten separators, or twenty line
    // breaks. The separator is CRLF on every platform, so a viewer that splits only on LF still
    // shows the breaks but keeps a trailing carriage return at the end of each line.
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

}  // namespace documents
