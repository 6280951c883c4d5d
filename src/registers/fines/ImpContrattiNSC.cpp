/*
 * Sets up the window that fills the fine on screen from a yearly archive of rental contracts
 * without driver. The search part reuses the contract line, the contract criteria and the contract
 * fill table, with the fine register's highlight frames. The archive file is picked by year
 * through the contract extension, so the source names no file. ImportaDatiContratto maps contract
 * fields onto frmMulte's controls one to one.
 */
#include "registers/fines/ImpContrattiNSC.h"

#include "registers/ContractTables.h"
#include "registers/fines/FineTables.h"
#include "storage/YearlyArchive.h"
#include "storage/layouts/ContractNscLayout.h"

namespace registers {

namespace {

using ui::fld;

// One control filled from one contract field, e.g. into("txtTarga", "Targa") writes the contract's
// plate into the fine's plate edit.
ui::FillWrite into(const char* control, const char* field) { return {QLatin1String(control), {fld(field)}}; }

ui::ImportWindowDesign importDesign()
{
    ui::ImportWindowDesign design;
    design.search.window.title = QStringLiteral(" Importa dati da archivio annuale contratti N.S.C.");
    // No file name here; the yearly archive is chosen at run time with design.extension.
    design.search.window.source = {storage::TSchedaContrattoNSC, {}, {}};
    design.search.window.list.line = &contractLine();
    design.search.window.list.reportTitle = QStringLiteral("Riepilogo Contratti N.S.C.");
    design.search.window.fills = &ImportaDatiContratto();
    // The contract criteria get the same frame names as the fine search, so both windows can share
    // one layout of highlights.
    design.search.criteria = withNumberedHighlights(nscContractCriteria());
    design.extension = storage::kContractsNscExtension.toString();
    design.heading = QStringLiteral("Importa dati da archivio annuale contratti N.S.C.");
    design.note = QStringLiteral(
        "Utilizzare questo ambiente per compilare il documento attingendo i dati da un "
        "contratto di Corvesta senza conducente.");
    design.warning = QStringLiteral("N.B. Ciascun documento può importare i dati da un solo contratto.");
    return design;
}

}  // namespace

const ui::RigaRiepilogo& contractLine()
{
    // Builds the NSC variant of the shared contract line once and keeps it for every later call.
    static const ui::RigaRiepilogo line = contractLine(storage::TSchedaContrattoNSC);
    return line;
}

const ui::FillTable& ImportaDatiContratto()
{
    // Controls mode writes only the listed controls. Contract and fine field names differ in
    // places: the contract's "Data" goes into txtDataContratto.
    static const ui::FillTable table(
        storage::TSchedaContrattoNSC,
        {{"multe",
          "frmMulte",
          ui::FillKey::Controls,
          {into("txtNumContratto", "NumContratto"), into("txtDataContratto", "Data"),
           into("txtDataInizio", "DataInizio"), into("txtOraInizio", "OraInizio"), into("txtDataFine", "DataFine"),
           into("txtOraFine", "OraFine"), into("txtVeicolo", "Veicolo"), into("txtMarca", "Marca"),
           into("txtTarga", "Targa"), into("txtCliente", "Cliente"), into("txtCodFisc", "CodFisc"),
           into("txtRecapito", "Recapito"), into("txtIndirizzoRes", "IndirizzoRes"), into("txtComuneRes", "ComuneRes"),
           into("txtProvRes", "ProvRes"), into("txtCapRes", "CapRes"), into("txtDataNasc", "DataNasc"),
           into("txtComuneNasc", "ComuneNasc"), into("txtProvNasc", "ProvNasc")}}});
    return table;
}

TfrmImpContrattiNSC::TfrmImpContrattiNSC(QWidget* owner) : ui::FinestraImportazione(owner, importDesign())
{
    // The object name is set after the base import window has been built from the design.
    setObjectName(QStringLiteral("frmImpContrattiNSC"));
}

}  // namespace registers
