/*
 * Defines the contract kind "with driver" that the shared ContractEditor is built from, plus the
 * one thing the editor adds to it: the kilometre count. nccKind assembles the kind once and keeps
 * it. That covers the screen sections, the Return chain, the digit and amount fields, the help
 * topic, one hint and the five window types tied to the caller key "contrattincc".
 * TfrmContrattiNCC passes that kind to ContractEditor and connects btnCalcolaKm. The count reads
 * txtKmParte and txtKmPrevisti and writes only txtKmRientro, which the second article of the
 * extended contract prints.
 */
#include "contracts/ncc/ContrattiNCC.h"

#include "contracts/ncc/DaSaldareNCC.h"
#include "contracts/ncc/ExpContrattiNCC.h"
#include "contracts/ncc/StampaContrattoNCC.h"
#include "contracts/ncc/StampaNCC.h"
#include "contracts/ncc/TrovaContrattiNCC.h"
#include "core/Text.h"
#include "platform/Services.h"
#include "storage/layouts/ContractNccLayout.h"
#include "ui/RecordBinding.h"

#include <QLineEdit>

namespace contracts {

namespace {

using ui::Picture;

// The screen follows the Return chain: insurances and payment terms sit in the
// customer block, the driver above the vehicle, the additional driver with his
// daily charge after the deposit.
std::vector<ScreenSection> screen()
{
    // The customer block takes every row of customerRows() and then adds one more row. This puts
    // insurances and payment terms after the shared customer rows, as they follow txtProvNasc in
    // the Return chain.
    std::vector<std::vector<ScreenItem>> customer = customerRows();
    customer.push_back({edit("txtAssicurazioni", "Assicurazioni:"), edit("txtPagamento", "Modalità di pagamento:")});
    // Sections appear in this order: contract, customer, driver, vehicle, rate, rental,
    // conditions. In the rental group's second row, cmdCalcola follows the total days and
    // btnCalcolaKm follows the three kilometre fields it works on.
    return {
        contractSection(),
        {"grpCliente", Picture::Person, customer},
        {"grpConducente", Picture::Card, {{edit("txtConducente", "Conducente:")}}},
        vehicleSection(),
        rateSection(),
        {"grpNoleggio",
         Picture::Calendar,
         {{edit("txtDataInizio", "Data inizio:", 10), edit("txtOraInizio", "Ora inizio:", 5),
           edit("txtSedeRit", "Sede partenza:"), edit("txtDataFine", "Data fine:", 10),
           edit("txtOraFine", "Ora fine:", 5), edit("txtSedeRic", "Sede rientro:")},
          {edit("txtTotGiorni", "Totale giorni:", 5), button("cmdCalcola", Picture::None, "Calcola"),
           edit("txtKmPrevisti", "Km percorrenza:", 7), edit("txtKmParte", "Km partenza:", 7),
           edit("txtKmRientro", "Km rientro:", 7), button("btnCalcolaKm", Picture::None, "Calcola"),
           edit("txtCauzione", "Importo cauzione:", 10)}}},
        {"grpCondizioni",
         Picture::Note,
         {{edit("txtConducenteSup", "Conducente supplementare:"), edit("txtAddebito", "Addebito giorn.", 10),
           edit("txtForo", "Foro competente:", 20)},
          closingRow()}},
    };
}

// Lists the editor's fields in the order Return walks them. Only edit fields appear, so neither
// Calcola button is a stop.
QStringList returnChain()
{
    QStringList chain;
    // Each name is plain ASCII, so wrapping it in QLatin1String loses nothing when it is appended
    // to the list.
    for (const char* name :
         {"txtDitta",        "txtNumContratto", "txtData",      "txtLuogo",         "txtCliente",   "txtSesso",
          "txtIndirizzoRes", "txtComuneRes",    "txtProvRes",   "txtCapRes",        "txtCodFisc",   "txtRecapito",
          "txtDataNasc",     "txtComuneNasc",   "txtProvNasc",  "txtAssicurazioni", "txtPagamento", "txtConducente",
          "txtVeicolo",      "txtMarca",        "txtColore",    "txtAlimentazione", "txtTarga",     "txtPosti",
          "txtImpianti",     "txtTariffa",      "txtConteggio", "txtEccedenza",     "txtImporto",   "txtTotale",
          "txtDataInizio",   "txtOraInizio",    "txtSedeRit",   "txtDataFine",      "txtOraFine",   "txtSedeRic",
          "txtTotGiorni",    "txtKmPrevisti",   "txtKmParte",   "txtKmRientro",     "txtCauzione",  "txtConducenteSup",
          "txtAddebito",     "txtForo",         "txtPrivacy",   "txtNote"})
        chain << QLatin1String(name);
    return chain;
}

}  // namespace

// The lambda builds the kind on the first call only. C++ runs that initialisation once, even when
// threads race, and every later call returns the same object.
const ContractKind& nccKind()
{
    static const ContractKind kind = [] {
        ContractKind k;
        k.variable = QStringLiteral("frmContrattiNCC");
        k.layout = storage::TSchedaContrattoNCC;
        k.extension = storage::kContractsNccExtension.toString();
        k.callerKey = QStringLiteral("contrattincc");
        k.title = QStringLiteral(" Corvesta 2.0 - Contratti di Corvesta con conducente");
        k.settingsSection = QStringLiteral("Contratti NCC");
        k.screen = screen();
        k.returnChain = returnChain();
        // The day and the three kilometre fields are the digit fields. The price, the total, the
        // daily charge and the deposit are the amount fields.
        k.digitFields = {QStringLiteral("txtTotGiorni"), QStringLiteral("txtKmPrevisti"), QStringLiteral("txtKmParte"),
                         QStringLiteral("txtKmRientro")};
        k.amountFields = {QStringLiteral("txtImporto"), QStringLiteral("txtTotale"), QStringLiteral("txtAddebito"),
                          QStringLiteral("txtCauzione")};
        k.helpTitle = nccHelpTitle();
        k.helpText = nccHelpText();
        // A single hint, keyed by the button's object name. Its text restates the sum that
        // btnCalcolaKmClick performs.
        k.hints = {
            {QStringLiteral("btnCalcolaKm"),
             QStringLiteral("Calcola il chilometraggio al rientro del veicolo (km partenza + km percorrenza).")}};
        // The five window types are passed as template arguments together with the caller key just
        // set, so the key has to be assigned before this line.
        k.windows = kindWindows<TfrmTrovaContrattiNCC, TfrmDaSaldareNCC, TfrmExpContrattiNCC, TfrmStampaNCC,
                                TfrmStampaContrattoNCC>(k.callerKey);
        return k;
    }();
    return kind;
}

// Everything except the kilometre button comes from nccKind(). connectButtons ties the
// btnCalcolaKm declared in the rental group to btnCalcolaKmClick.
TfrmContrattiNCC::TfrmContrattiNCC(QWidget* parent) : ContractEditor(nccKind(), parent)
{
    ui::connectButtons(this, {{"btnCalcolaKm", &TfrmContrattiNCC::btnCalcolaKmClick}});
}

void TfrmContrattiNCC::btnCalcolaKmClick()
{
    // Both fields are looked up by object name on each click. Blank ones become "0" before any
    // check, and that "0" stays even if a warning stops the count later. Apart from that, the
    // fields are only read.
    auto* departure = findChild<QLineEdit*>(QStringLiteral("txtKmParte"));
    auto* planned = findChild<QLineEdit*>(QStringLiteral("txtKmPrevisti"));
    for (QLineEdit* km : {departure, planned})
        if (core::isBlank(km->text()))
            km->setText(QStringLiteral("0"));
    // The readings and their sum are whole numbers of at most 15 digits, which
    // the count holds exactly; a text that is not one stops it before the return
    // mileage is written.
    constexpr qint64 kLargest = 999'999'999'999'999;
    // Shows the warning and returns focus to the field the user must correct. The caller then
    // returns without touching txtKmRientro.
    const auto stop = [this](QLineEdit* field, const QString& text) {
        platform::warning(this, text);
        field->setFocus();
    };
    const QString tooLong = QStringLiteral(
        "Attenzione: il calcolo dei chilometri ammette al massimo 15 cifre, per i "
        "km alla partenza, per quelli di percorrenza e per il loro totale.");
    // A qint64 holds up to about 9.2e18, so adding two values that are each below 10^15 cannot
    // overflow. The total is therefore checked only once both are added.
    qint64 sum = 0;
    for (QLineEdit* km : {departure, planned}) {
        const QString digits = core::platformTrim(km->text());
        // Departure is checked before planned. The first text that core::IsStrANumber rejects ends
        // the count, with focus on that field.
        if (!core::IsStrANumber(digits)) {
            stop(km, QStringLiteral("Attenzione: per poter effettuare il calcolo dei chilometri è necessario "
                                    "indicare dei numeri interi."));
            return;
        }
        // Leading zeros do not count toward the 15 digits, but the last character is always kept.
        // "000012" becomes "12" and "000" becomes "0", so a reading padded with eighteen zeros in
        // front of "42" is still accepted.
        qsizetype first = 0;
        while (first + 1 < digits.size() && digits[first] == u'0')
            ++first;
        // Sixteen significant digits, such as "1000000000000000", are refused before any
        // conversion.
        if (digits.size() - first > 15) {
            stop(km, tooLong);
            return;
        }
        sum += digits.mid(first).toLongLong();
    }
    // Both readings can pass on their own and the sum can still reach a sixteenth digit. For
    // example, 999999999999999 plus 1 gives 1000000000000000, which is refused with focus on the
    // departure field.
    if (sum > kLargest) {
        stop(departure, tooLong);
        return;
    }
    // Only a successful count writes a result, in plain decimal. For example, "0120" and "80" give
    // "200".
    ui::setControlText(this, QStringLiteral("txtKmRientro"), QString::number(sum));
}

QString nccHelpTitle() { return QStringLiteral("Contratti di Corvesta con conducente."); }

QString nccHelpText()
{
    // newContractHelp() is the fifth paragraph, placed between the unpaid-contracts paragraph and
    // the search paragraph.
    QStringList paragraphs = {
        QStringLiteral("In questo ambiente di Corvesta 2.0 si redigono i contratti di noleggio di veicoli con "
                       "conducente. Un contratto si può compilare digitando i dati nei campi oppure importandoli con "
                       "il pulsante Importa da una prenotazione dell'archivio annuale delle prenotazioni; i pulsanti "
                       "accanto ai campi riportano i dati del Cliente dall'anagrafica, quelli del veicolo dalla "
                       "Flotta Automezzi e quelli della tariffa dal Tariffario Noleggi. Il programma calcola i giorni "
                       "di noleggio tra la data di inizio e quella di fine e, con il secondo pulsante Calcola, il "
                       "chilometraggio previsto al rientro, sommando ai km alla partenza i km di percorrenza."),
        QStringLiteral("Il contratto si stampa in due versioni. La versione breve, con il pulsante Stampa, occupa "
                       "le due facciate di un foglio A4: sul fronte i dati del contratto, sul retro le condizioni "
                       "contrattuali generali, che si possono stampare dalla stessa finestra. La versione estesa, con "
                       "il pulsante Contratto esteso, viene scritta in un documento RTF di più pagine che si apre con "
                       "un programma di videoscrittura e si può personalizzare prima della stampa."),
        QStringLiteral("Un contratto raccoglie i dati della propria Ditta, il numero, la data e il luogo di stipula, "
                       "i dati anagrafici del Cliente, il conducente e l'eventuale conducente supplementare con il "
                       "suo addebito giornaliero, il veicolo locato con i suoi accessori, i chilometri alla partenza, "
                       "di percorrenza e al rientro, la tariffa con i criteri di conteggio e di calcolo "
                       "dell'eccedenza, gli importi, il periodo e le sedi di partenza e di rientro, la cauzione, le "
                       "modalità di pagamento, le coperture assicurative incluse, il foro competente e il titolare "
                       "del trattamento dei dati personali."),
        QStringLiteral("La casella Da saldare indica i contratti non ancora pagati, che compaiono nel riepilogo "
                       "aperto dal pulsante Da saldare; un doppio clic su una voce richiama il contratto."),
        newContractHelp(),
        QStringLiteral("Il pulsante Trova apre la ricerca dei contratti dell'anno: si possono compilare uno o più "
                       "filtri contemporaneamente (numero, data, Cliente, codice fiscale, conducente, tariffa, "
                       "veicolo, targa, conducente supplementare, note) e verranno elencati i contratti che li "
                       "soddisfano. Un doppio clic su una voce dell'elenco richiama il contratto."),
    };
    paragraphs << closingHelpParagraphs();
    // closingHelpParagraphs() are appended after the six paragraphs above. All paragraphs are
    // joined with a blank line made of two CR LF pairs.
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

}  // namespace contracts
