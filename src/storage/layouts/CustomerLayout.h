/*
 * Declares the customer record as a compile-time layout: 30 listed fields, then the shared
 * attachment fields, with its file name. Offsets follow from the capacities in list order. The
 * static_asserts pin the field count, the size and sample offsets, so the build fails if an entry
 * is resized, added or moved.
 */
#pragma once
// TSchedaCliente: the customer record of "Clienti.wqk", 36 fields, 3302 bytes.
// Each field names the control of the customer editor TfrmClienti that shows it.
#include "storage/RecordLayout.h"

namespace storage {

// clang-format off
inline constexpr auto TSchedaCliente = makeLayout("TSchedaCliente", {
    textField("Cliente", 50, "txtCliente"),
    textField("DataNasc", 30, "txtDataNasc"),
    textField("ComuneNasc", 50, "txtComuneNasc"),
    textField("ProvNasc", 2, "txtProvNasc"),
    textField("Sesso", 1, "txtSesso"),
    textField("Recapito", 50, "txtRecapito"),
    textField("IndirizzoRes", 50, "txtIndirizzoRes"),
    textField("ProvRes", 2, "txtProvRes"),
    textField("ComuneRes", 50, "txtComuneRes"),
    textField("CapRes", 5, "txtCapRes"),
    textField("Estremi", 250, "txtEstremi"),
    textField("TelCasa", 30, "txtTelCasa"),
    textField("TelUff", 30, "txtTelUff"),
    textField("TelCel", 30, "txtTelCel"),
    textField("Fax", 30, "txtFax"),
    textField("Email", 50, "txtEmail"),
    textField("CodFisc", 16, "txtCodFisc"),
    textField("Carta", 30, "txtCarta"),
    textField("ScadeCarta", 30, "txtScadeCarta"),
    textField("PartitaIva", 11, "txtPartitaIva"),
    textField("Iban", 27, "txtIban"),
    textField("TipoPat", 30, "txtTipoPat"),
    textField("NumPat", 50, "txtNumPat"),
    textField("EnteRil", 50, "txtEnteRil"),
    textField("DataRil", 30, "txtDataRil"),
    textField("DataSca", 30, "txtDataSca"),
    textField("Conducente", 250, "txtConducente"),
    textField("Questioni", 250, "txtQuestioni"),
    textField("Note", 250, "txtNote"),
    flagField("Ricontatta", "chkRicontatta"),
}, kAttachmentFields);
// clang-format on

static_assert(TSchedaCliente.fieldCount == 36);
// The listed fields end after Ricontatta at 1796, which is 1793 plus the flag's 3 bytes. The
// attachment block takes the remaining 1506 bytes, up to 3302.
static_assert(TSchedaCliente.size == 3302);
// Each text field takes one byte more than its capacity: the fifteen fields before Email hold 660
// characters, and 660 + 15 = 675.
static_assert(TSchedaCliente["Email"].offset == 675);
static_assert(TSchedaCliente["Ricontatta"].offset == 1793);
// Desc03 lies 1255 bytes into the attachment block, the same distance as in the fine record.
static_assert(TSchedaCliente["Desc03"].offset == 3051);

// The customer register's file in the program folder.
inline constexpr char kCustomerFileName[] = "Clienti.wqk";

}  // namespace storage
