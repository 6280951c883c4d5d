#pragma once
// TSchedaScadenza: one maintenance deadline of a yearly schedule archive
// ("2025.sca"), 25 fields, 1328 bytes. Each field names the control of the
// schedule editor TfrmScadenzario that shows it: the year, the built date and
// the built time live in labels, the two flags in check boxes.
//
// Data is always "dd/mm/yyyy" and Ora "hh:mm": the reminder converts Data, the
// exports cut the month out of its characters 4 and 5.
#include "storage/RecordLayout.h"

namespace storage {

// clang-format off
inline constexpr auto TSchedaScadenza = makeLayout("TSchedaScadenza", {
    textField("Giorno", 2, "txtGiorno"),
    textField("Mese", 10, "txtMese"),
    textField("Anno", 4, "lblAnno"),
    textField("Data", 10, "lblData"),
    textField("OreApp", 2, "txtOreApp"),
    textField("MinutiApp", 2, "txtMinutiApp"),
    textField("Ora", 5, "lblOra"),
    textField("Avviso", 3, "txtAvviso"),
    textField("Conducente", 50, "txtConducente"),
    textField("CodFisc", 16, "txtCodFisc"),
    textField("Recapito", 50, "txtRecapito"),
    textField("Veicolo", 50, "txtVeicolo"),
    textField("Marca", 50, "txtMarca"),
    textField("Modello", 50, "txtModello"),
    textField("Colore", 50, "txtColore"),
    textField("Alimentazione", 50, "txtAlimentazione"),
    textField("Targa", 30, "txtTarga"),
    textField("Manutenzione", 50, "txtManutenzione"),
    textField("Dettagli", 250, "txtDettagli"),
    textField("Officina", 250, "txtOfficina"),
    textField("Costo", 15, "txtCosto"),
    textField("Contatto", 50, "txtContatto"),
    textField("Note", 250, "txtNote"),
    flagField("DaConfermare", "chkDaConfermare"),
    flagField("Effettuata", "chkEffettuata"),
});
// clang-format on

static_assert(TSchedaScadenza.fieldCount == 25);
static_assert(TSchedaScadenza.size == 1328);
static_assert(TSchedaScadenza["Mese"].offset == 3);
static_assert(TSchedaScadenza["Anno"].offset == 14);
static_assert(TSchedaScadenza["Data"].offset == 19);
static_assert(TSchedaScadenza["Ora"].offset == 36);
static_assert(TSchedaScadenza["Avviso"].offset == 42);
static_assert(TSchedaScadenza["Conducente"].offset == 46);
static_assert(TSchedaScadenza["Veicolo"].offset == 165);
static_assert(TSchedaScadenza["Targa"].offset == 420);
static_assert(TSchedaScadenza["Dettagli"].offset == 502);
static_assert(TSchedaScadenza["Costo"].offset == 1004);
static_assert(TSchedaScadenza["Note"].offset == 1071);
static_assert(TSchedaScadenza["DaConfermare"].offset == 1322);
static_assert(TSchedaScadenza["Effettuata"].offset == 1325);

}  // namespace storage
