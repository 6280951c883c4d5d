#pragma once
// TSchedaPrenotazione: the booking record of the yearly files "<anno>.car", 28
// fields, 704 bytes. Each field names the control of the booking editor
// TfrmPrenotazioni that shows it: the date and time lists, the year labels beside
// them, the hidden labels of the built date ("dd/mm/yyyy") and time ("hh:mm"),
// and the text fields.
#include "storage/RecordLayout.h"

namespace storage {

// clang-format off
inline constexpr auto TSchedaPrenotazione = makeLayout("TSchedaPrenotazione", {
    textField("GiornoRit", 2, "txtGiornoRit"),
    textField("MeseRit", 10, "txtMeseRit"),
    textField("AnnoRit", 4, "lblAnnoRit"),
    textField("DataRit", 10, "lblDataRit"),
    textField("OreRit", 2, "txtOreRit"),
    textField("MinutiRit", 2, "txtMinutiRit"),
    textField("OraRit", 5, "lblOraRit"),
    textField("GiornoRic", 2, "txtGiornoRic"),
    textField("MeseRic", 10, "txtMeseRic"),
    textField("AnnoRic", 4, "lblAnnoRic"),
    textField("DataRic", 10, "lblDataRic"),
    textField("OreRic", 2, "txtOreRic"),
    textField("MinutiRic", 2, "txtMinutiRic"),
    textField("OraRic", 5, "lblOraRic"),
    textField("SedeRit", 50, "txtSedeRit"),
    textField("SedeRic", 50, "txtSedeRic"),
    textField("Veicolo", 50, "txtVeicolo"),
    textField("Marca", 50, "txtMarca"),
    textField("Modello", 50, "txtModello"),
    textField("Colore", 50, "txtColore"),
    textField("Posti", 30, "txtPosti"),
    textField("Targa", 30, "txtTarga"),
    textField("Alimentazione", 50, "txtAlimentazione"),
    textField("Cliente", 50, "txtCliente"),
    textField("CodFisc", 16, "txtCodFisc"),
    textField("Recapito", 50, "txtRecapito"),
    textField("TelCel", 30, "txtTelCel"),
    textField("Email", 50, "txtEmail"),
});
// clang-format on

static_assert(TSchedaPrenotazione.fieldCount == 28);
static_assert(TSchedaPrenotazione.size == 704);
static_assert(TSchedaPrenotazione["MeseRit"].offset == 3);
static_assert(TSchedaPrenotazione["DataRit"].offset == 19);
static_assert(TSchedaPrenotazione["OraRit"].offset == 36);
static_assert(TSchedaPrenotazione["GiornoRic"].offset == 42);
static_assert(TSchedaPrenotazione["DataRic"].offset == 61);
static_assert(TSchedaPrenotazione["OraRic"].offset == 78);
static_assert(TSchedaPrenotazione["SedeRit"].offset == 84);
static_assert(TSchedaPrenotazione["Veicolo"].offset == 186);
static_assert(TSchedaPrenotazione["Posti"].offset == 390);
static_assert(TSchedaPrenotazione["Targa"].offset == 421);
static_assert(TSchedaPrenotazione["Cliente"].offset == 503);
static_assert(TSchedaPrenotazione["CodFisc"].offset == 554);
static_assert(TSchedaPrenotazione["Recapito"].offset == 571);
static_assert(TSchedaPrenotazione["TelCel"].offset == 622);
static_assert(TSchedaPrenotazione["Email"].offset == 653);

}  // namespace storage
