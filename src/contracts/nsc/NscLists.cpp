/*
 * Describes the three list windows of the contracts without driver in one ContractListsDesign and
 * builds a single static ContractLists from it. The search, unpaid and export windows each take
 * their part of that object. As a result the titles, the editor name frmContrattiNSC, the caller
 * key, the search criteria and the sheet columns are set only here.
 */
#include "contracts/nsc/NscLists.h"

#include "registers/ContractTables.h"
#include "storage/layouts/ContractNscLayout.h"

namespace contracts {

using ui::fld;

namespace {

ContractListsDesign nscListsDesign()
{
    // Layout, editor name and key carry the same values as the layout, variable and callerKey of
    // nscKind.
    ContractListsDesign d;
    d.layout = storage::TSchedaContrattoNSC;
    d.editor = QStringLiteral("frmContrattiNSC");
    d.key = QStringLiteral("contrattinsc");
    d.searchTitle = QStringLiteral(" Trova Contratti N.S.C. in archivio");
    d.searchPrintTitle = QStringLiteral("Riepilogo Contratti N.S.C.");
    d.unpaidTitle = QStringLiteral("Riepilogo Contratti N.S.C. da saldare");
    d.unpaidPrintTitle = QStringLiteral("Riepilogo contratti N.S.C. da saldare");
    d.exportTitle = QStringLiteral(" Esporta archivio Contratti N.S.C. in Microsoft Excel");
    d.exportHelpTitle = QStringLiteral("Esportazione archivio Contratti in Microsoft Excel.");
    // The export help is the shared text, with only its description of what is exported filled in.
    d.exportHelpText = ui::exportHelpText(QStringLiteral("tutti i contratti senza conducente dell'anno in archivio"));
    d.criteria = registers::nscContractCriteria();
    // Each column has a heading and a width, then the parts joined into its cell: fld names a
    // record field, and bare strings are copied as they are. A second heading and width follow,
    // repeating the first except for the total amount. For example, ComuneRes "Lecce" and ProvRes
    // "LE" give "Lecce LE".
    d.sheet = {
        "Contratti_NSC.xls",
        "Riepilogo Contratti NSC",
        {
            {"Contratto n.", 160, {fld("NumContratto")}, "Contratto n.", 160},
            {"Data stipula", 120, {fld("Data")}, "Data stipula", 120},
            {"Cognome e nome Cliente", 250, {fld("Cliente")}, "Cognome e nome Cliente", 250},
            {"Via e numero civico", 250, {fld("IndirizzoRes")}, "Via e numero civico", 250},
            {"Comune di residenza", 250, {fld("ComuneRes"), " ", fld("ProvRes")}, "Comune di residenza", 250},
            {"Codice fiscale", 150, {fld("CodFisc")}, "Codice fiscale", 150},
            {"Telefono", 200, {fld("Recapito")}, "Telefono", 200},
            {"Conducente supplementare", 250, {fld("Conducente")}, "Conducente supplementare", 250},
            {"Tipologia tariffa", 250, {fld("Tariffa")}, "Tipologia tariffa", 250},
            {"Criterio conteggio", 300, {fld("Conteggio")}, "Criterio conteggio", 300},
            {"Calcolo eccedenza", 300, {fld("Eccedenza")}, "Calcolo eccedenza", 300},
            {"Importo totale", 180, {fld("Totale")}, "Imp. totale", 180},
            {"Marca e modello veicolo", 250, {fld("Marca")}, "Marca e modello veicolo", 250},
            {"Targa", 150, {fld("Targa")}, "Targa", 150},
            {"Inizio noleggio", 280, {"Data: ", fld("DataInizio"), " Ora: ", fld("OraInizio")}, "Inizio noleggio", 280},
            {"Sede ritiro", 250, {fld("SedeRit")}, "Sede ritiro", 250},
            {"Fine noleggio", 280, {"Data: ", fld("DataFine"), " Ora: ", fld("OraFine")}, "Fine noleggio", 280},
            {"Sede riconsegna", 250, {fld("SedeRic")}, "Sede riconsegna", 250},
            {"Tot. giorni", 150, {fld("TotGiorni")}, "Tot. giorni", 150},
            {"Livello carburante", 150, {fld("Livello")}, "Livello carburante", 150},
            {"Km partenza", 150, {fld("KmParte")}, "Km partenza", 150},
            {"Km rientro", 150, {fld("KmRientro")}, "Km rientro", 150},
            {"Imp. cauzione", 150, {fld("Cauzione")}, "Imp. cauzione", 150},
            {"Difetti veicolo al rientro", 300, {fld("Difetti")}, "Difetti veicolo al rientro", 300},
            {"Note", 300, {fld("Note")}, "Note", 300},
        }};
    return d;
}

}  // namespace

const ContractLists& nscLists()
{
    // Built from the design on the first call. Every window then shares this one object.
    static const ContractLists lists(nscListsDesign());
    return lists;
}

}  // namespace contracts
