/*
 * Prints the short contract with driver by handing a fixed design to StampaContrattoBreve: a
 * title, a fixed QSize, the editor variable frmContrattiNCC whose fields fill the memos, the
 * conditions PDF and one button. That button's entry is the only one in the list, so it sits at
 * index 0, the value btnStampaClick passes to print. The memo list ties each editor field name to
 * the label printed before its value.
 */
#include "contracts/ncc/StampaNCC.h"

namespace contracts {

namespace {

// Each memo with its label ("": the value alone), in the order they are filled.
std::vector<ReportMemo> memos()
{
    // A fresh vector is built on each call. Labels end in two spaces, or in the euro sign for
    // amounts, so the value can follow them directly.
    return {
        {"txtNumContratto", "Contratto Corvesta con conducente n. "},
        {"txtData", "Data stipula:  "},
        {"txtLuogo", "Luogo:  "},
        {"txtPagamento", ""},
        {"txtDitta", ""},
        {"txtCliente", "Cognome e nome:  "},
        {"txtSesso", "Sesso:  "},
        {"txtIndirizzoRes", "Indirizzo:  "},
        {"txtComuneRes", "Città:  "},
        {"txtProvRes", "Prov.  "},
        {"txtCapRes", "CAP:  "},
        {"txtCodFisc", "Codice Fiscale:  "},
        {"txtRecapito", "Tel.  "},
        {"txtDataNasc", "Data nasc.  "},
        {"txtComuneNasc", "Luogo nasc.  "},
        {"txtProvNasc", "Prov.  "},
        {"txtConducente", "Conducente:  "},
        {"txtVeicolo", "Tipo:  "},
        {"txtMarca", "Marca:  "},
        {"txtColore", "Colore:  "},
        {"txtAlimentazione", "Alimentazione:  "},
        {"txtTarga", "Targa:  "},
        {"txtPosti", "Posti:  "},
        {"txtImpianti", "Accessori:  "},
        {"txtConducenteSup", "Conducente supplementare:  "},
        {"txtTariffa", "Tipo tariffa:  "},
        {"txtConteggio", "Criterio conteggio:  "},
        {"txtEccedenza", "Calcolo eccedenza:  "},
        {"txtImporto", "Imp. unitario:  € "},
        {"txtTotale", "Imp. totale:  € "},
        {"txtAddebito", "Addebito giorn.  € "},
        {"txtDataInizio", "Data inizio:  "},
        {"txtOraInizio", "Ora inizio:  "},
        {"txtSedeRit", "Sede partenza:  "},
        {"txtDataFine", "Data fine:  "},
        {"txtOraFine", "Ora fine:  "},
        {"txtSedeRic", "Sede rientro:  "},
        {"txtTotGiorni", "Tot. giorni:  "},
        {"txtKmPrevisti", "Km percorrenza:  "},
        {"txtKmParte", "Km partenza:  "},
        {"txtKmRientro", "Km rientro:  "},
        {"txtCauzione", "Cauzione:  € "},
        {"txtForo", ""},
        {"txtPrivacy", ""},
        {"txtAssicurazioni", ""},
        {"txtNote", ""},
    };
}

ShortContractDesign shortContractDesign()
{
    return {QStringLiteral("Stampa Contratto N.C.C."),
            QSize(364, 375),
            QStringLiteral("frmContrattiNCC"),
            QStringLiteral("Condizioni_Contrattuali_NCC.pdf"),
            {{"btnStampa", "Stampa", QStringLiteral("contratto_ncc"), memos()}}};
}

}  // namespace

// The design is rebuilt for every window. The object name is set only after the base class has
// been constructed from it.
TfrmStampaNCC::TfrmStampaNCC(QWidget* owner) : StampaContrattoBreve(owner, shortContractDesign())
{
    setObjectName(QStringLiteral("frmStampaNCC"));
}

}  // namespace contracts
