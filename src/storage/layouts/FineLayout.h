/*
 * Declares the fine-appeal record as a compile-time layout: 40 listed fields, then the shared
 * attachment fields, with Multe.wqk as its file. Offsets follow from the capacities in list order.
 * The static_asserts below check the derived count, size and several offsets, so resizing, adding
 * or moving an entry stops the build.
 */
#pragma once
// TSchedaMulta: the fine-appeal record of "Multe.wqk", 46 fields, 3428 bytes.
// Each field names the control of the fine editor TfrmMulte that shows it; the
// attachments travel in hidden labels.
#include "storage/RecordLayout.h"

namespace storage {

// clang-format off
inline constexpr auto TSchedaMulta = makeLayout("TSchedaMulta", {
    textField("Ditta", 250, "txtDitta"),
    textField("NomeCont", 50, "txtNomeCont"),
    textField("TelCont", 50, "txtTelCont"),
    textField("NumVerb", 50, "txtNumVerb"),
    textField("DataVerb", 10, "txtDataVerb"),
    textField("EnteVerb", 50, "txtEnteVerb"),
    textField("CittaVerb", 50, "txtCittaVerb"),
    textField("Agente", 50, "txtAgente"),
    textField("DataNot", 10, "txtDataNot"),
    textField("Importo", 10, "txtImporto"),
    textField("Proprietario", 250, "txtProprietario"),
    textField("Cliente", 50, "txtCliente"),
    textField("IndirizzoRes", 50, "txtIndirizzoRes"),
    textField("ComuneRes", 50, "txtComuneRes"),
    textField("ProvRes", 2, "txtProvRes"),
    textField("CapRes", 5, "txtCapRes"),
    textField("CodFisc", 16, "txtCodFisc"),
    textField("Recapito", 50, "txtRecapito"),
    textField("DataNasc", 30, "txtDataNasc"),
    textField("ComuneNasc", 50, "txtComuneNasc"),
    textField("ProvNasc", 2, "txtProvNasc"),
    textField("NumContratto", 50, "txtNumContratto"),
    textField("DataContratto", 10, "txtDataContratto"),
    textField("DataInizio", 10, "txtDataInizio"),
    textField("OraInizio", 5, "txtOraInizio"),
    textField("DataFine", 10, "txtDataFine"),
    textField("OraFine", 5, "txtOraFine"),
    textField("Veicolo", 50, "txtVeicolo"),
    textField("Marca", 50, "txtMarca"),
    textField("Modello", 50, "txtModello"),
    textField("Targa", 30, "txtTarga"),
    textField("Infrazione", 250, "txtInfrazione"),
    textField("Articolo", 50, "txtArticolo"),
    textField("DataInf", 10, "txtDataInf"),
    textField("OraInf", 5, "txtOraInf"),
    textField("Esito", 50, "txtEsito"),
    textField("Luogo", 50, "txtLuogo"),
    textField("Data", 10, "txtData"),
    textField("Firma", 50, "txtFirma"),
    flagField("Sospeso", "chkSospeso"),
}, kAttachmentFields);
// clang-format on

static_assert(TSchedaMulta.fieldCount == 46);
// 40 listed fields plus 6 attachment fields give 46. The attachments fill 3428 − 1922 = 1506
// bytes, as in the customer record.
static_assert(TSchedaMulta.size == 3428);
// The ten fields before it hold 580 characters, each with one extra byte, so 580 + 10 = 590.
static_assert(TSchedaMulta["Proprietario"].offset == 590);
static_assert(TSchedaMulta["NumContratto"].offset == 1156);
static_assert(TSchedaMulta["Infrazione"].offset == 1436);
static_assert(TSchedaMulta["Firma"].offset == 1868);
// Firma starts at 1868 and takes 50 + 1 bytes, which puts the flag at 1919.
static_assert(TSchedaMulta["Sospeso"].offset == 1919);
// The flag takes 3 bytes, so the attachment block starts at 1922.
static_assert(TSchedaMulta["File01"].offset == 1922);
// Desc03 sits 1255 bytes into the attachment block.
static_assert(TSchedaMulta["Desc03"].offset == 3177);

// The fine register's file in the program folder.
inline constexpr char kFineFileName[] = "Multe.wqk";

}  // namespace storage
