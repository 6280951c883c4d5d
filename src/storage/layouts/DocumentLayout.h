#pragma once
// The commercial document records of the yearly document archives:
//
// - TSchedaDocumento (246 fields, 4886 bytes): quotes ".pre", invoices ".fat" and
//   credit notes ".ndc". Header, issuing firm, customer, payment, the rented vehicle
//   (BloccoVeicolo, six fields shown in hidden labels), thirty item rows
//   (RigaArticolo) stored column by column, VAT rate and totals, note and flag.
// - TSchedaDDT (247 fields, 4957 bytes): delivery notes ".ddt", the same record
//   with the transport data (BloccoTrasporto, seven fields) in place of the vehicle.
//
// Each field names the control of the document editor that shows it.
#include "storage/RecordLayout.h"

#include <array>
#include <cstddef>

namespace storage {

// Item rows of a document, and the columns they are stored in, column by column:
// the thirty quantities, then the thirty codes, and so on. Field "Quant07" is shown
// by "txtQuant07", "Es07" by the check box "chkEs07".
inline constexpr int kDocumentRows = 30;

struct ItemColumn {
    const char* base;  // field name without the row number
    int capacity;
    FieldKind kind;
    const char* prefix;  // of the control that shows the field
};

inline constexpr ItemColumn kItemColumns[] = {
    {"Quant", 6, FieldKind::Text, "txt"},          {"Codice", 20, FieldKind::Text, "txt"},
    {"Desc", 55, FieldKind::Text, "txt"},          {"Prezzo", 10, FieldKind::Text, "txt"},
    {"PercSconto", 6, FieldKind::Text, "txt"},     {"Importo", 10, FieldKind::Text, "txt"},
    {"Es", kFlagCapacity, FieldKind::Flag, "chk"},
};

// The block between the payment terms and the rows: hidden labels of the editor.
inline constexpr FieldDesign kVehicleBlock[] = {
    textField("Veicolo", 50, "memVeicolo"),
    textField("Marca", 50, "memMarca"),  // make and model in one text
    textField("Colore", 50, "memColore"),
    textField("Immatricolazione", 30, "memImmatricolazione"),
    textField("Alimentazione", 50, "memAlimentazione"),
    textField("Targa", 30, "memTarga"),
};

inline constexpr FieldDesign kTransportBlock[] = {
    textField("Vettore", 50, "memVettore"),
    textField("Destinazione", 50, "memDestinazione"),
    textField("Causale", 50, "memCausale"),
    textField("Aspetto", 50, "memAspetto"),
    textField("OraPartenza", 50, "memOraPartenza"),
    textField("OraConsegna", 50, "memOraConsegna"),
    textField("Porto", 30, "memPorto"),
};

namespace document_detail {

inline constexpr FieldDesign kHead[] = {
    textField("NumFatt", 30, "txtNumFatt"),
    textField("Data", 20, "txtData"),
    textField("Ditta", 50, "txtDitta"),
    textField("ViaDitta", 50, "txtViaDitta"),
    textField("CapDitta", 12, "txtCapDitta"),
    textField("CittaDitta", 50, "txtCittaDitta"),
    textField("ProvDitta", 2, "txtProvDitta"),
    textField("IvaDitta", 30, "txtIvaDitta"),
    textField("CodFiscDitta", 30, "txtCodFiscDitta"),
    textField("Libero01", 50, "txtLibero01"),
    textField("Libero02", 50, "txtLibero02"),
    textField("Cliente", 50, "txtCliente"),
    textField("ViaCliente", 50, "txtViaCliente"),
    textField("CapCliente", 12, "txtCapCliente"),
    textField("CittaCliente", 50, "txtCittaCliente"),
    textField("ProvCliente", 2, "txtProvCliente"),
    textField("IvaCliente", 30, "txtIvaCliente"),
    textField("CodFiscCliente", 30, "txtCodFiscCliente"),
    textField("Riferimenti", 50, "txtRiferimenti"),
    textField("Pagamento", 50, "txtPagamento"),
    textField("Banca", 50, "txtBanca"),
    textField("Iban", 50, "txtIban"),
};

inline constexpr FieldDesign kTail[] = {
    textField("TotImponibile", 10, "txtTotImponibile"),
    textField("PercIva", 10, "txtPercIva"),
    textField("TotImposta", 10, "txtTotImposta"),
    textField("TotIva", 10, "txtTotIva"),
    textField("TotEsente", 10, "txtTotEsente"),
    textField("TotFattura", 10, "txtTotFattura"),
    textField("Note", 250, "txtNote"),
    flagField("Saldata", "chkSaldata"),
};

inline constexpr std::size_t kFixedFields =
    std::size(kHead) + std::size(kItemColumns) * kDocumentRows + std::size(kTail);

// Head, then the block, then the rows column by column, then the tail.
template <std::size_t BlockFields>
constexpr std::array<FieldDesign, kFixedFields + BlockFields> documentFields(const FieldDesign (&block)[BlockFields])
{
    LayoutBuilder<kFixedFields + BlockFields> b;
    for (const FieldDesign& f : kHead)
        b.add(f);
    for (const FieldDesign& f : block)
        b.add(f);
    for (const ItemColumn& c : kItemColumns)
        b.addColumn(c.base, c.capacity, c.kind, c.prefix, kDocumentRows);
    for (const FieldDesign& f : kTail)
        b.add(f);
    return b.designs();
}

}  // namespace document_detail

inline constexpr auto TSchedaDocumento = makeLayout("TSchedaDocumento", document_detail::documentFields(kVehicleBlock));
inline constexpr auto TSchedaDDT = makeLayout("TSchedaDDT", document_detail::documentFields(kTransportBlock));

static_assert(TSchedaDocumento.fieldCount == 246);
static_assert(TSchedaDocumento.size == 4886);
static_assert(TSchedaDocumento["Veicolo"].offset == 820);
static_assert(TSchedaDocumento["Targa"].end() == 1086);
static_assert(TSchedaDocumento["Quant01"].offset == 1086);
static_assert(TSchedaDocumento["Quant07"].offset == 1128);
static_assert(TSchedaDocumento["Codice01"].offset == 1296);
static_assert(TSchedaDocumento["Desc30"].offset == 3550);
static_assert(TSchedaDocumento["Prezzo01"].offset == 3606);
static_assert(TSchedaDocumento["PercSconto07"].offset == 3978);
static_assert(TSchedaDocumento["Importo30"].offset == 4465);
static_assert(TSchedaDocumento["Es01"].offset == 4476);
static_assert(TSchedaDocumento["Es30"].offset == 4563);
static_assert(TSchedaDocumento["TotImponibile"].offset == 4566);
static_assert(TSchedaDocumento["PercIva"].offset == 4577);
static_assert(TSchedaDocumento["TotFattura"].offset == 4621);
static_assert(TSchedaDocumento["Note"].offset == 4632);
static_assert(TSchedaDocumento["Saldata"].offset == 4883);

static_assert(TSchedaDDT.fieldCount == 247);
static_assert(TSchedaDDT.size == 4957);
static_assert(TSchedaDDT["Iban"].offset == TSchedaDocumento["Iban"].offset);
static_assert(TSchedaDDT["Vettore"].offset == 820);
static_assert(TSchedaDDT["Porto"].offset == 1126);
static_assert(TSchedaDDT["Quant01"].offset == 1157);
static_assert(TSchedaDDT["Codice01"].offset == 1367);
static_assert(TSchedaDDT["Desc01"].offset == 1997);
static_assert(TSchedaDDT["Prezzo01"].offset == 3677);
static_assert(TSchedaDDT["PercSconto01"].offset == 4007);
static_assert(TSchedaDDT["Importo01"].offset == 4217);
static_assert(TSchedaDDT["Es01"].offset == 4547);
static_assert(TSchedaDDT["TotImponibile"].offset == 4637);
static_assert(TSchedaDDT["TotFattura"].offset == 4692);
static_assert(TSchedaDDT["Note"].offset == 4703);
static_assert(TSchedaDDT["Saldata"].offset == 4954);

}  // namespace storage
