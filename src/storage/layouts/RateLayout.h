#pragma once
// TSchedaTariffa: the rate record of "Tariffario.wqk", 31 fields, 4218 bytes.
// Each field names the control of the rate editor TfrmTariffario that shows it.
// No field is a flag; the two amounts (Importo, PrezzoList) are texts with the
// decimal comma, as the editor's amount exit leaves them.
#include "storage/RecordLayout.h"

namespace storage {

// clang-format off
inline constexpr auto TSchedaTariffa = makeLayout("TSchedaTariffa", {
    textField("Tariffa", 50, "txtTariffa"),
    textField("Descrizione", 55, "txtDescrizione"),
    textField("Codice", 20, "txtCodice"),
    textField("Importo", 10, "txtImporto"),
    textField("Conteggio", 250, "txtConteggio"),
    textField("Eccedenza", 250, "txtEccedenza"),
    textField("Veicolo", 50, "txtVeicolo"),
    textField("Classe", 50, "txtClasse"),
    textField("Alimentazione", 50, "txtAlimentazione"),
    textField("Posti", 30, "txtPosti"),
    textField("Ritiro", 250, "txtRitiro"),
    textField("Riconsegna", 250, "txtRiconsegna"),
    textField("Listino", 50, "txtListino"),
    textField("PrezzoList", 10, "txtPrezzoList"),
    textField("DescList", 55, "txtDescList"),
    textField("Pagamento", 50, "txtPagamento"),
    textField("Banca", 50, "txtBanca"),
    textField("Cauzione", 50, "txtCauzione"),
    textField("Iban", 27, "txtIban"),
    textField("Intestatario", 50, "txtIntestatario"),
    textField("Note", 250, "txtNote"),
    textField("Patente", 30, "txtPatente"),
    textField("Documenti", 250, "txtDocumenti"),
    textField("Assicurazioni", 250, "txtAssicurazioni"),
    textField("Requisiti", 250, "txtRequisiti"),
}, kAttachmentFields);
// clang-format on

static_assert(TSchedaTariffa.fieldCount == 31);
static_assert(TSchedaTariffa.size == 4218);
static_assert(TSchedaTariffa["Importo"].offset == 128);
static_assert(TSchedaTariffa["Listino"].offset == 1327);
static_assert(TSchedaTariffa["PrezzoList"].offset == 1378);
static_assert(TSchedaTariffa["Iban"].offset == 1598);
static_assert(TSchedaTariffa["Requisiti"].offset == 2461);
static_assert(TSchedaTariffa["Desc03"].offset == 3967);

// The rate register's file in the program folder.
inline constexpr char kRateFileName[] = "Tariffario.wqk";

}  // namespace storage
