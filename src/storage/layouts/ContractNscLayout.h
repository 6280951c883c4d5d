/*
 * Defines the byte layout of the contract-without-driver record, checked at compile time. The 51
 * listed fields plus the six from kAttachmentFields make the 57 asserted. Every text field takes
 * its length plus one byte, and the asserts pin offsets along the whole record, so reordering or
 * resizing a field fails the build.
 */
#pragma once
// TSchedaContrattoNSC: the contract record without driver of the yearly files
// "<anno>.nsc", 57 fields, 5080 bytes. Each field names the control of the
// contract editor TfrmContrattiNSC that shows it. The fine-appeal import reads
// the same offsets.
#include "storage/RecordLayout.h"

namespace storage {

// clang-format off
inline constexpr auto TSchedaContrattoNSC = makeLayout("TSchedaContrattoNSC", {
    textField("Ditta", 250, "txtDitta"),
    textField("NumContratto", 30, "txtNumContratto"),
    textField("Data", 10, "txtData"),
    textField("Luogo", 30, "txtLuogo"),
    textField("Cliente", 50, "txtCliente"),
    textField("Sesso", 1, "txtSesso"),
    textField("IndirizzoRes", 50, "txtIndirizzoRes"),
    textField("ComuneRes", 50, "txtComuneRes"),
    textField("ProvRes", 2, "txtProvRes"),
    textField("CapRes", 5, "txtCapRes"),
    textField("CodFisc", 16, "txtCodFisc"),
    textField("Recapito", 50, "txtRecapito"),
    textField("DataNasc", 30, "txtDataNasc"),
    textField("ComuneNasc", 50, "txtComuneNasc"),
    textField("ProvNasc", 2, "txtProvNasc"),
    textField("TipoPat", 30, "txtTipoPat"),
    textField("NumPat", 50, "txtNumPat"),
    textField("EnteRil", 50, "txtEnteRil"),
    textField("DataRil", 30, "txtDataRil"),
    textField("DataSca", 30, "txtDataSca"),
    textField("Conducente", 250, "txtConducente"),
    textField("Veicolo", 50, "txtVeicolo"),
    textField("Marca", 50, "txtMarca"),
    textField("Colore", 50, "txtColore"),
    textField("Alimentazione", 50, "txtAlimentazione"),
    textField("Targa", 30, "txtTarga"),
    textField("Posti", 30, "txtPosti"),
    textField("Impianti", 250, "txtImpianti"),
    textField("Tariffa", 50, "txtTariffa"),
    textField("Conteggio", 250, "txtConteggio"),
    textField("Eccedenza", 250, "txtEccedenza"),
    textField("Importo", 10, "txtImporto"),
    textField("Totale", 10, "txtTotale"),
    textField("DataInizio", 10, "txtDataInizio"),
    textField("OraInizio", 5, "txtOraInizio"),
    textField("SedeRit", 50, "txtSedeRit"),
    textField("DataFine", 10, "txtDataFine"),
    textField("OraFine", 5, "txtOraFine"),
    textField("SedeRic", 50, "txtSedeRic"),
    textField("TotGiorni", 5, "txtTotGiorni"),
    textField("Livello", 20, "txtLivello"),
    textField("KmParte", 20, "txtKmParte"),
    textField("KmRientro", 20, "txtKmRientro"),
    textField("Cauzione", 10, "txtCauzione"),
    textField("Difetti", 250, "txtDifetti"),
    textField("Pagamento", 250, "txtPagamento"),
    textField("Foro", 50, "txtForo"),
    textField("Assicurazioni", 250, "txtAssicurazioni"),
    textField("Privacy", 120, "txtPrivacy"),
    textField("Note", 250, "txtNote"),
    flagField("DaSaldare", "chkDaSaldare"),
}, kAttachmentFields);
// clang-format on

static_assert(TSchedaContrattoNSC.fieldCount == 57);
// Desc03 at 4829 plus 251 ends exactly at 5080.
static_assert(TSchedaContrattoNSC.size == 5080);
static_assert(TSchedaContrattoNSC["NumContratto"].offset == 251);
static_assert(TSchedaContrattoNSC["Cliente"].offset == 324);
// Cliente 324 + 51, then Sesso 2 bytes, IndirizzoRes and ComuneRes 51 each: 479.
static_assert(TSchedaContrattoNSC["ProvRes"].offset == 479);
// ProvRes 3 and CapRes 6 bytes: 479 + 9.
static_assert(TSchedaContrattoNSC["CodFisc"].offset == 488);
// The licence fields start where the record with driver puts Conducente, 641.
static_assert(TSchedaContrattoNSC["TipoPat"].offset == 641);
// Five licence fields: 31 + 51 + 51 + 31 + 31 = 195 bytes after 641.
static_assert(TSchedaContrattoNSC["Conducente"].offset == 836);
static_assert(TSchedaContrattoNSC["Veicolo"].offset == 1087);
static_assert(TSchedaContrattoNSC["Targa"].offset == 1291);
// Veicolo at 1087 plus Veicolo, Marca, Colore and Alimentazione at 51 bytes each, plus Targa and
// Posti at 31 each: 1604.
static_assert(TSchedaContrattoNSC["Tariffa"].offset == 1604);
// Tariffa 51 plus Conteggio and Eccedenza 251 each.
static_assert(TSchedaContrattoNSC["Importo"].offset == 2157);
// Only Totale's 11 bytes lie between, since this record has no Addebito field.
static_assert(TSchedaContrattoNSC["DataInizio"].offset == 2179);
// DataInizio 11, OraInizio 6, SedeRit 51, DataFine 11, OraFine 6: 2179 + 85.
static_assert(TSchedaContrattoNSC["SedeRic"].offset == 2264);
static_assert(TSchedaContrattoNSC["TotGiorni"].offset == 2315);
// TotGiorni 6 plus Livello, KmParte and KmRientro at 21 each: 2315 + 69.
static_assert(TSchedaContrattoNSC["Cauzione"].offset == 2384);
// Cauzione 11 plus Difetti 251.
static_assert(TSchedaContrattoNSC["Pagamento"].offset == 2646);
static_assert(TSchedaContrattoNSC["Privacy"].offset == 3199);
static_assert(TSchedaContrattoNSC["Note"].offset == 3320);
// Note 3320 plus 251.
static_assert(TSchedaContrattoNSC["DaSaldare"].offset == 3571);
// Three bytes after the flag, as in the record with driver.
static_assert(TSchedaContrattoNSC["File01"].offset == 3574);
// 3574 + 753.
static_assert(TSchedaContrattoNSC["Desc01"].offset == 4327);
static_assert(TSchedaContrattoNSC["Desc03"].offset == 4829);

}  // namespace storage
