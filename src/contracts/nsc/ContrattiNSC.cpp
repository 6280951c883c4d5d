/*
 * Assembles the kind of the contract editor without driver, together with its help. The screen
 * mixes shared sections such as contractSection, vehicleSection and rateSection with this kind's
 * own licence, rental and conditions groups. returnChain orders the input fields. nscKind gathers
 * both of these with the record layout, extension, caller key, settings section, field classes,
 * help and five tool windows into one static ContractKind. TfrmContrattiNSC only passes that kind
 * to ContractEditor, so every editor of this kind shares it.
 */
#include "contracts/nsc/ContrattiNSC.h"

#include "contracts/nsc/DaSaldare.h"
#include "contracts/nsc/ExpContratti.h"
#include "contracts/nsc/StampaContrattoNSC.h"
#include "contracts/nsc/StampaLav.h"
#include "contracts/nsc/TrovaContrattiNSC.h"
#include "storage/YearlyArchive.h"
#include "storage/layouts/ContractNscLayout.h"

namespace contracts {

namespace {

using ui::Picture;

// Sections appear top to bottom in this order, and each group is a name, a picture and rows of
// controls. The third argument of edit is optional. The Calcola button and the txtLivello combo
// share a row with the day count, the kilometres and the deposit.
std::vector<ScreenSection> screen()
{
    return {
        contractSection(),
        {"grpCliente", Picture::Person, customerRows()},
        {"grpPatente",
         Picture::Card,
         {{edit("txtTipoPat", "Tipo patente:", 6), edit("txtNumPat", "Numero:"),
           edit("txtEnteRil", "Ente di rilascio:"), edit("txtDataRil", "Data di rilascio:", 10),
           edit("txtDataSca", "Data di scadenza:", 10)},
          {edit("txtConducente", "Conducente supplementare:")}}},
        vehicleSection(),
        rateSection(),
        {"grpNoleggio",
         Picture::Calendar,
         {{edit("txtDataInizio", "Data inizio:", 10), edit("txtOraInizio", "Ora inizio:", 5),
           edit("txtSedeRit", "Sede ritiro veicolo:"), edit("txtDataFine", "Data fine:", 10),
           edit("txtOraFine", "Ora fine:", 5), edit("txtSedeRic", "Sede riconsegna veicolo:")},
          {edit("txtTotGiorni", "Totale giorni:", 5), button("cmdCalcola", Picture::None, "Calcola"),
           combo("txtLivello", "Livello carburante:", fuelLevels()), edit("txtKmParte", "Km partenza:", 7),
           edit("txtKmRientro", "Km rientro:", 7), edit("txtCauzione", "Importo cauzione:", 10)},
          {edit("txtDifetti", "Difetti veicolo riscontrati al rientro:")}}},
        {"grpCondizioni",
         Picture::Note,
         {{edit("txtPagamento", "Modalità di pagamento:"), edit("txtForo", "Foro competente:", 20),
           edit("txtAssicurazioni", "Assicurazioni:")},
          closingRow()}},
    };
}

// Holds the 50 input field names, including the combo txtLivello but not the button cmdCalcola. It
// starts with txtDitta, ahead of txtNumContratto, txtData and txtLuogo.
QStringList returnChain()
{
    return {
        QStringLiteral("txtDitta"),         QStringLiteral("txtNumContratto"), QStringLiteral("txtData"),
        QStringLiteral("txtLuogo"),         QStringLiteral("txtCliente"),      QStringLiteral("txtSesso"),
        QStringLiteral("txtIndirizzoRes"),  QStringLiteral("txtComuneRes"),    QStringLiteral("txtProvRes"),
        QStringLiteral("txtCapRes"),        QStringLiteral("txtCodFisc"),      QStringLiteral("txtRecapito"),
        QStringLiteral("txtDataNasc"),      QStringLiteral("txtComuneNasc"),   QStringLiteral("txtProvNasc"),
        QStringLiteral("txtTipoPat"),       QStringLiteral("txtNumPat"),       QStringLiteral("txtEnteRil"),
        QStringLiteral("txtDataRil"),       QStringLiteral("txtDataSca"),      QStringLiteral("txtConducente"),
        QStringLiteral("txtVeicolo"),       QStringLiteral("txtMarca"),        QStringLiteral("txtColore"),
        QStringLiteral("txtAlimentazione"), QStringLiteral("txtTarga"),        QStringLiteral("txtPosti"),
        QStringLiteral("txtImpianti"),      QStringLiteral("txtTariffa"),      QStringLiteral("txtConteggio"),
        QStringLiteral("txtEccedenza"),     QStringLiteral("txtImporto"),      QStringLiteral("txtTotale"),
        QStringLiteral("txtDataInizio"),    QStringLiteral("txtOraInizio"),    QStringLiteral("txtSedeRit"),
        QStringLiteral("txtDataFine"),      QStringLiteral("txtOraFine"),      QStringLiteral("txtSedeRic"),
        QStringLiteral("txtTotGiorni"),     QStringLiteral("txtLivello"),      QStringLiteral("txtKmParte"),
        QStringLiteral("txtKmRientro"),     QStringLiteral("txtCauzione"),     QStringLiteral("txtDifetti"),
        QStringLiteral("txtPagamento"),     QStringLiteral("txtForo"),         QStringLiteral("txtAssicurazioni"),
        QStringLiteral("txtPrivacy"),       QStringLiteral("txtNote"),
    };
}

}  // namespace

// Built on the first call and returned by reference afterwards. The order runs from reserve up to
// full, and the value of txtLivello is what article 11 of the RTF contract prints.
const QStringList& fuelLevels()
{
    static const QStringList items = {QStringLiteral("Riserva"), QStringLiteral("1/4"), QStringLiteral("2/4"),
                                      QStringLiteral("3/4"), QStringLiteral("Pieno")};
    return items;
}

const ContractKind& nscKind()
{
    // The lambda runs once, on the first call, and fills the kind field by field. Later calls
    // return the same object.
    static const ContractKind kind = [] {
        ContractKind k;
        k.variable = QStringLiteral("frmContrattiNSC");
        k.layout = storage::TSchedaContrattoNSC;
        // The storage constant is turned into a string with toString before it is stored in the
        // kind.
        k.extension = storage::kContractsNscExtension.toString();
        // This must be set before k.windows below, because kindWindows receives k.callerKey.
        k.callerKey = QStringLiteral("contrattinsc");
        k.title = QStringLiteral(" Corvesta 2.0 - Contratti di Corvesta senza conducente");
        k.settingsSection = QStringLiteral("Contratti NSC");
        k.screen = screen();
        k.returnChain = returnChain();
        // Only txtTotGiorni is a digit field. The unit amount, the total and the deposit make up
        // the amount fields.
        k.digitFields = {QStringLiteral("txtTotGiorni")};
        k.amountFields = {QStringLiteral("txtImporto"), QStringLiteral("txtTotale"), QStringLiteral("txtCauzione")};
        k.helpTitle = nscHelpTitle();
        k.helpText = nscHelpText();
        // The five window types are, in order, search, unpaid list, export, StampaLav and the RTF
        // launcher, all built with the caller key "contrattinsc".
        k.windows =
            kindWindows<TfrmTrovaContrattiNSC, TfrmDaSaldare, TfrmExpContratti, TfrmStampaLav, TfrmStampaContrattoNSC>(
                k.callerKey);
        return k;
    }();
    return kind;
}

// Every editor receives the same static kind from nscKind.
TfrmContrattiNSC::TfrmContrattiNSC(QWidget* parent) : ContractEditor(nscKind(), parent) {}

QString nscHelpTitle() { return QStringLiteral("Contratti di Corvesta senza conducente."); }

// The six listed entries come first, with the shared newContractHelp as the fifth, and
// closingHelpParagraphs are appended after them. The join puts an empty line between paragraphs,
// so "A" and "B" become "A\r\n\r\nB".
QString nscHelpText()
{
    QStringList paragraphs = {
        QStringLiteral("In questo ambiente di Corvesta 2.0 si redigono i contratti di noleggio di veicoli senza "
                       "conducente. Un contratto si può compilare digitando i dati nei campi oppure importandoli con "
                       "il pulsante Importa da una prenotazione dell'archivio annuale delle prenotazioni; i pulsanti "
                       "accanto ai campi riportano i dati del Cliente dall'anagrafica, quelli del veicolo dalla "
                       "Flotta Automezzi e quelli della tariffa dal Tariffario Noleggi. Il pulsante Calcola conta i "
                       "giorni di noleggio tra la data di inizio e quella di fine."),
        QStringLiteral("Il contratto si stampa in due versioni. La versione breve, con il pulsante Stampa, occupa "
                       "le due facciate di un foglio A4: sul fronte i dati del contratto, sul retro le condizioni "
                       "contrattuali generali, che si possono stampare dalla stessa finestra. La versione estesa, con "
                       "il pulsante Contratto esteso, viene scritta in un documento RTF che si apre con un programma "
                       "di videoscrittura e si può personalizzare prima della stampa. Dalla finestra di stampa si "
                       "stampa anche la scheda di verifica dello stato del veicolo, da compilare alla riconsegna."),
        QStringLiteral("Un contratto raccoglie i dati della propria Ditta, il numero, la data e il luogo di stipula, "
                       "i dati anagrafici e la patente del Cliente, l'eventuale conducente supplementare, il veicolo "
                       "locato con i suoi accessori, la tariffa con i criteri di conteggio e di calcolo "
                       "dell'eccedenza, gli importi, il periodo e le sedi di ritiro e riconsegna, il livello del "
                       "carburante, i chilometri alla partenza e al rientro, la cauzione, i difetti riscontrati al "
                       "rientro, le modalità di pagamento, le coperture assicurative, il foro competente e il "
                       "titolare del trattamento dei dati personali."),
        QStringLiteral("La casella Da saldare indica i contratti non ancora pagati, che compaiono nel riepilogo "
                       "aperto dal pulsante Da saldare. I dati dei contratti e delle patenti restano in archivio e "
                       "servono anche a compilare i ricorsi contro le multe prese dai Clienti durante il noleggio."),
        newContractHelp(),
        QStringLiteral("Il pulsante Trova apre la ricerca dei contratti dell'anno: si possono compilare uno o più "
                       "filtri contemporaneamente (numero, data, Cliente, codice fiscale, conducente supplementare, "
                       "tariffa, veicolo, targa, difetti, note) e verranno elencati i contratti che li soddisfano. "
                       "Un doppio clic su una voce dell'elenco richiama il contratto."),
    };
    // The shared closing paragraphs always follow this kind's own ones.
    paragraphs << closingHelpParagraphs();
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

}  // namespace contracts
