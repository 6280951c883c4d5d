/*
 * Fills the lists design of the contracts with driver and keeps the single ContractLists built
 * from it. The unpaid-contracts window takes unpaid() from it and the export window takes
 * exporter(). The design carries the record layout, the editor name and the caller key also used
 * by nccKind, plus the window and print titles, the search criteria and the spreadsheet.
 */
#include "contracts/ncc/NccLists.h"

#include "registers/ContractTables.h"
#include "storage/layouts/ContractNccLayout.h"

namespace contracts {

using ui::fld;

namespace {

ContractListsDesign nccListsDesign()
{
    ContractListsDesign d;
    d.layout = storage::TSchedaContrattoNCC;
    // Same editor name and caller key as nccKind in ContrattiNCC.cpp, so the lists and the editor
    // refer to the same window.
    d.editor = QStringLiteral("frmContrattiNCC");
    d.key = QStringLiteral("contrattincc");
    d.searchTitle = QStringLiteral(" Trova Contratti N.C.C. in archivio");
    d.searchPrintTitle = QStringLiteral("Riepilogo Contratti N.C.C.");
    d.unpaidTitle = QStringLiteral("Riepilogo Contratti N.C.C. da saldare");
    d.unpaidPrintTitle = QStringLiteral("Riepilogo contratti N.C.C. da saldare");
    d.exportTitle = QStringLiteral(" Esporta archivio Contratti N.C.C. in Microsoft Excel");
    d.exportHelpTitle = QStringLiteral("Esportazione archivio Contratti N.C.C. in Microsoft Excel.");
    d.exportHelpText = ui::exportHelpText(QStringLiteral("tutti i contratti con conducente dell'anno in archivio"));
    // Besides what contractCriteria supplies, this kind adds the driver and the additional driver.
    // Each is given as three strings: the control name, its caption and the record field, in that
    // order.
    d.criteria = registers::contractCriteria(
        {QStringLiteral("txtConducente"), QStringLiteral("Conducente:"), QStringLiteral("Conducente")},
        {QStringLiteral("txtConducenteSup"), QStringLiteral("Conducente supplementare:"),
         QStringLiteral("ConducenteSup")});
    // The sheet has a file name, a heading and 25 columns. Each column holds a caption and a
    // number, a list of parts mixing record fields and literal text, then a second caption and
    // number. The two captions and numbers can differ: for the phone column they are 150 and 200,
    // and the total column has "Importo totale" against "Imp. totale". Compound columns chain
    // their parts. The start column, for example, is "Data: ", DataInizio, " Ora: ", OraInizio.
    d.sheet = {
        "Contratti_NCC.xls",
        "Riepilogo Contratti NCC",
        {
            {"Contratto n.", 160, {fld("NumContratto")}, "Contratto n.", 160},
            {"Data stipula", 120, {fld("Data")}, "Data stipula", 120},
            {"Cognome e nome Cliente", 250, {fld("Cliente")}, "Cognome e nome Cliente", 250},
            {"Via e numero civico", 250, {fld("IndirizzoRes")}, "Via e numero civico", 250},
            {"Comune di residenza", 250, {fld("ComuneRes"), " ", fld("ProvRes")}, "Comune di residenza", 250},
            {"Codice fiscale", 150, {fld("CodFisc")}, "Codice fiscale", 150},
            {"Telefono", 150, {fld("Recapito")}, "Telefono", 200},
            {"Conducente", 250, {fld("Conducente")}, "Conducente", 250},
            {"Tipologia tariffa", 200, {fld("Tariffa")}, "Tipologia tariffa", 250},
            {"Criterio conteggio", 300, {fld("Conteggio")}, "Criterio conteggio", 300},
            {"Calcolo eccedenza", 300, {fld("Eccedenza")}, "Calcolo eccedenza", 300},
            {"Importo totale", 150, {fld("Totale")}, "Imp. totale", 180},
            {"Marca e modello veicolo", 250, {fld("Marca")}, "Marca e modello veicolo", 250},
            {"Targa", 120, {fld("Targa")}, "Targa", 150},
            {"Inizio noleggio", 280, {"Data: ", fld("DataInizio"), " Ora: ", fld("OraInizio")}, "Inizio noleggio", 280},
            {"Sede partenza", 250, {fld("SedeRit")}, "Sede partenza", 250},
            {"Fine noleggio", 280, {"Data: ", fld("DataFine"), " Ora: ", fld("OraFine")}, "Fine noleggio", 280},
            {"Sede rientro", 250, {fld("SedeRic")}, "Sede rientro", 250},
            {"Tot. giorni", 120, {fld("TotGiorni")}, "Tot. giorni", 150},
            {"Km percorrenza", 150, {fld("KmPrevisti")}, "Km percorrenza", 150},
            {"Km partenza", 150, {fld("KmParte")}, "Km partenza", 150},
            {"Km rientro", 150, {fld("KmRientro")}, "Km rientro", 150},
            {"Imp. cauzione", 150, {fld("Cauzione")}, "Imp. cauzione", 150},
            {"Conducente supplementare", 250, {fld("ConducenteSup")}, "Conducente supplementare", 250},
            {"Note", 300, {fld("Note")}, "Note", 300},
        }};
    return d;
}

}  // namespace

// Built from the design on the first call and shared by every window that asks for it afterwards.
const ContractLists& nccLists()
{
    static const ContractLists lists(nccListsDesign());
    return lists;
}

}  // namespace contracts
