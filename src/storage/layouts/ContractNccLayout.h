/*
 * Defines the byte layout of the contract-with-driver record, checked at compile time. The 47
 * listed fields plus the six that kAttachmentFields adds give the 53 asserted. Each text field
 * takes its length plus one byte, and the offsets below are sums of those steps, so any change to
 * a field's order or length fails the build until the numbers are redone.
 */
#pragma once
// TSchedaContrattoNCC: the contract record with driver of the yearly files
// "<anno>.ncc", 53 fields, 4896 bytes. Each field names the control of the
// contract editor TfrmContrattiNCC that shows it. Conducente is the driver
// here (in the contract without driver it is the additional driver); the two
// records are separate formats.
#include "storage/Literals.h"
#include "storage/RecordLayout.h"

namespace storage {

// The yearly archive of the contracts with driver: four-digit year + ".ncc".
inline constexpr QStringView kContractsNccExtension = literalView(u".ncc");

// clang-format off
inline constexpr auto TSchedaContrattoNCC = makeLayout("TSchedaContrattoNCC", {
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
    textField("Conducente", 250, "txtConducente"),
    textField("ConducenteSup", 250, "txtConducenteSup"),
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
    textField("Addebito", 10, "txtAddebito"),
    textField("DataInizio", 10, "txtDataInizio"),
    textField("OraInizio", 5, "txtOraInizio"),
    textField("SedeRit", 50, "txtSedeRit"),
    textField("DataFine", 10, "txtDataFine"),
    textField("OraFine", 5, "txtOraFine"),
    textField("SedeRic", 50, "txtSedeRic"),
    textField("TotGiorni", 5, "txtTotGiorni"),
    textField("KmPrevisti", 20, "txtKmPrevisti"),
    textField("KmParte", 20, "txtKmParte"),
    textField("KmRientro", 20, "txtKmRientro"),
    textField("Cauzione", 10, "txtCauzione"),
    textField("Pagamento", 250, "txtPagamento"),
    textField("Foro", 50, "txtForo"),
    textField("Assicurazioni", 250, "txtAssicurazioni"),
    textField("Privacy", 120, "txtPrivacy"),
    textField("Note", 250, "txtNote"),
    flagField("DaSaldare", "chkDaSaldare"),
}, kAttachmentFields);
// clang-format on

static_assert(TSchedaContrattoNCC.fieldCount == 53);
// 4896 is Desc03's 4645 plus 251, so no bytes follow the last field.
static_assert(TSchedaContrattoNCC.size == 4896);
// Ditta, 250 characters at offset 0, takes 251 bytes.
static_assert(TSchedaContrattoNCC["NumContratto"].offset == 251);
static_assert(TSchedaContrattoNCC["Cliente"].offset == 324);
static_assert(TSchedaContrattoNCC["ProvNasc"].offset == 638);
// ProvNasc at 638 plus 3 bytes gives 641.
static_assert(TSchedaContrattoNCC["Conducente"].offset == 641);
// 641 + 251 = 892. This second 250-character driver field is absent from the contract without
// driver, and it shifts every later offset by 251 relative to that record.
static_assert(TSchedaContrattoNCC["ConducenteSup"].offset == 892);
// 892 + 251 = 1143.
static_assert(TSchedaContrattoNCC["Veicolo"].offset == 1143);
static_assert(TSchedaContrattoNCC["Targa"].offset == 1347);
static_assert(TSchedaContrattoNCC["Tariffa"].offset == 1660);
// Tariffa 1660 + 51 + 251 + 251 gives Importo at 2213, and Importo and Totale at 11 bytes each
// bring the offset to 2235.
static_assert(TSchedaContrattoNCC["Addebito"].offset == 2235);
// Addebito's 11 bytes: 2235 + 11.
static_assert(TSchedaContrattoNCC["DataInizio"].offset == 2246);
static_assert(TSchedaContrattoNCC["TotGiorni"].offset == 2382);
// TotGiorni at 2382 takes 6 bytes.
static_assert(TSchedaContrattoNCC["KmPrevisti"].offset == 2388);
// KmPrevisti and KmParte each take 21 bytes: 2388 + 42.
static_assert(TSchedaContrattoNCC["KmRientro"].offset == 2430);
static_assert(TSchedaContrattoNCC["Cauzione"].offset == 2451);
static_assert(TSchedaContrattoNCC["Pagamento"].offset == 2462);
static_assert(TSchedaContrattoNCC["Privacy"].offset == 3015);
static_assert(TSchedaContrattoNCC["Note"].offset == 3136);
// Note at 3136 plus 251.
static_assert(TSchedaContrattoNCC["DaSaldare"].offset == 3387);
// The asserts fix a step of three bytes from the flag to the first attachment field.
static_assert(TSchedaContrattoNCC["File01"].offset == 3390);
// 3390 + 753, three steps of 251 after File01.
static_assert(TSchedaContrattoNCC["Desc01"].offset == 4143);
// Two steps of 251 after Desc01.
static_assert(TSchedaContrattoNCC["Desc03"].offset == 4645);

}  // namespace storage
