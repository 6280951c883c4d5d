/*
 * Builds the print window for the contract without driver from one table of editor memos. Each
 * memo carries two labels, one for the contract and one for the vehicle check sheet. memos() turns
 * one label column into the list for one report, in table order. shortContractDesign() puts both
 * lists, the window title and size, the editor form name and the conditions PDF into the design
 * that StampaContrattoBreve receives from the constructor.
 */
#include "contracts/nsc/StampaLav.h"

namespace contracts {

namespace {

// Each memo with its label in the contract and in the check sheet (nullptr: the
// report does not show it; "": the value alone), in the order they are filled.
struct NscMemo {
    const char* object;
    const char* contract;
    // A null label keeps the memo out of that report, while an empty label still keeps it. Of the
    // 50 rows, the contract column has 2 nulls (txtKmRientro, txtDifetti) and the check column has
    // 12.
    const char* check;
};

// The row order is the order in which each report lists its memos, so moving a row moves its line
// in both reports.
constexpr NscMemo kMemos[] = {
    {"txtNumContratto", "Contratto Corvesta senza conducente n. ", "Rif. Contratto n. "},
    {"txtData", "Data stipula:  ", "Data stipula:  "},
    {"txtLuogo", "Luogo:  ", "Luogo:  "},
    {"txtPagamento", "", nullptr},
    {"txtDitta", "", ""},
    {"txtCliente", "Cognome e nome:  ", "Cognome e nome:  "},
    {"txtSesso", "Sesso:  ", "Sesso:  "},
    {"txtIndirizzoRes", "Indirizzo:  ", "Indirizzo:  "},
    {"txtComuneRes", "Città:  ", "Città:  "},
    {"txtProvRes", "Prov.  ", "Prov.  "},
    {"txtCapRes", "CAP:  ", "CAP:  "},
    {"txtCodFisc", "Codice Fiscale:  ", "Codice Fiscale:  "},
    {"txtRecapito", "Tel.  ", "Tel.  "},
    {"txtDataNasc", "Data nasc.  ", "Data nasc.  "},
    {"txtComuneNasc", "Luogo nasc.  ", "Luogo nasc.  "},
    {"txtProvNasc", "Prov.  ", "Prov.  "},
    {"txtTipoPat", "Tipo patente:  ", "Tipo patente:  "},
    {"txtNumPat", "N.  ", "N.  "},
    {"txtEnteRil", "Ente ril.  ", "Ente ril.  "},
    {"txtDataRil", "Data ril.  ", "Data ril.  "},
    {"txtDataSca", "Data scad.  ", "Data scad.  "},
    {"txtConducente", "Conducente supplementare:  ", "Conducente supplementare:  "},
    {"txtVeicolo", "Tipo:  ", "Tipo:  "},
    {"txtMarca", "Marca:  ", "Marca:  "},
    {"txtColore", "Colore:  ", "Colore:  "},
    {"txtAlimentazione", "Alimentazione:  ", "Alimentazione:  "},
    {"txtTarga", "Targa:  ", "Targa:  "},
    {"txtPosti", "Posti:  ", "Posti:  "},
    {"txtImpianti", "Accessori:  ", nullptr},
    {"txtTariffa", "Tipo tariffa:  ", nullptr},
    {"txtConteggio", "Criterio conteggio:  ", nullptr},
    {"txtEccedenza", "Calcolo eccedenza:  ", nullptr},
    {"txtImporto", "Imp. unitario:  € ", nullptr},
    {"txtTotale", "Imp. totale:  € ", nullptr},
    {"txtDataInizio", "Data inizio:  ", "Data inizio:  "},
    {"txtOraInizio", "Ora inizio:  ", "Ora inizio:  "},
    {"txtSedeRit", "Sede ritiro:  ", "Sede ritiro:  "},
    {"txtDataFine", "Data fine:  ", "Data fine:  "},
    {"txtOraFine", "Ora fine:  ", "Ora fine:  "},
    {"txtSedeRic", "Sede riconsegna:  ", "Sede riconsegna:  "},
    {"txtTotGiorni", "Tot. giorni:  ", "Tot. giorni:  "},
    {"txtLivello", "Livello carburante:  ", "Livello carburante:  "},
    {"txtKmParte", "Km partenza:  ", ""},
    {"txtKmRientro", nullptr, ""},
    {"txtCauzione", "Cauzione:  € ", nullptr},
    {"txtDifetti", nullptr, ""},
    {"txtForo", "", nullptr},
    {"txtPrivacy", "", nullptr},
    {"txtAssicurazioni", "", nullptr},
    {"txtNote", "", nullptr},
};

// `label` selects one column of the table. The test is on the pointer, not the text, so "" passes
// and nullptr is skipped. With &NscMemo::contract the result has 48 entries; with &NscMemo::check
// it has 38.
std::vector<ReportMemo> memos(const char* NscMemo::*label)
{
    std::vector<ReportMemo> out;
    for (const NscMemo& m : kMemos)
        if (m.*label)
            out.push_back({m.object, m.*label});
    return out;
}

ShortContractDesign shortContractDesign()
{
    // Each button entry holds the object name, the caption, a text key and the memo list chosen
    // from its own label column.
    return {QStringLiteral("Stampa Contratto N.S.C."),
            QSize(364, 428),
            QStringLiteral("frmContrattiNSC"),
            QStringLiteral("Condizioni_Contrattuali_NSC.pdf"),
            {
                {"btnStampa", "Stampa", QStringLiteral("contratto_nsc"), memos(&NscMemo::contract)},
                {"btnSchedaVerifica", "Stampa Scheda verifica stato veicolo", QStringLiteral("verifica_nsc"),
                 memos(&NscMemo::check)},
            }};
}

}  // namespace

TfrmStampaLav::TfrmStampaLav(QWidget* owner) : StampaContrattoBreve(owner, shortContractDesign())
{
    // The base class is fully built from the design before this object name is set.
    setObjectName(QStringLiteral("frmStampaLav"));
}

}  // namespace contracts
