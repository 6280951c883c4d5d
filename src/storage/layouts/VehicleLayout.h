#pragma once
// TSchedaAutomezzo: the vehicle record of "Flotta_Automezzi.wqk", 37 fields,
// 3635 bytes. Each field names the control of the fleet editor TfrmFlotta that
// shows it. The availability flag lies between Recapito and Note in the file,
// although its check box comes last on screen.
#include "storage/RecordLayout.h"

namespace storage {

// clang-format off
inline constexpr auto TSchedaAutomezzo = makeLayout("TSchedaAutomezzo", {
    textField("Veicolo", 50, "txtVeicolo"),
    textField("Marca", 50, "txtMarca"),
    textField("Modello", 50, "txtModello"),
    textField("Colore", 50, "txtColore"),
    textField("Alimentazione", 50, "txtAlimentazione"),
    textField("Targa", 30, "txtTarga"),
    textField("Impianti", 250, "txtImpianti"),
    textField("Telaio", 50, "txtTelaio"),
    textField("Immatricolazione", 30, "txtImmatricolazione"),
    textField("Cilindrata", 30, "txtCilindrata"),
    textField("Cavalli", 30, "txtCavalli"),
    textField("DataAcq", 30, "txtDataAcq"),
    textField("PrezzoAcq", 30, "txtPrezzoAcq"),
    textField("Telepass", 50, "txtTelepass"),
    textField("Posti", 30, "txtPosti"),
    textField("Peso", 30, "txtPeso"),
    textField("Viacard", 50, "txtViacard"),
    textField("Litro", 30, "txtLitro"),
    textField("Uso", 50, "txtUso"),
    textField("Pneumatici", 120, "txtPneumatici"),
    textField("Assi", 30, "txtAssi"),
    textField("Ambientale", 30, "txtAmbientale"),
    textField("Officina", 250, "txtOfficina"),
    textField("Compagnia", 50, "txtCompagnia"),
    textField("Incidenti", 250, "txtIncidenti"),
    textField("Stato", 30, "txtStato"),
    textField("Conducente", 50, "txtConducente"),
    textField("CodFisc", 16, "txtCodFisc"),
    textField("Recapito", 50, "txtRecapito"),
    flagField("Disponibile", "chkDisponibile"),
    textField("Note", 250, "txtNote"),
}, kAttachmentFields);
// clang-format on

static_assert(TSchedaAutomezzo.fieldCount == 37);
static_assert(TSchedaAutomezzo.size == 3635);
static_assert(TSchedaAutomezzo["Targa"].offset == 255);
static_assert(TSchedaAutomezzo["Officina"].offset == 1172);
static_assert(TSchedaAutomezzo["Recapito"].offset == 1824);
static_assert(TSchedaAutomezzo["Disponibile"].offset == 1875);
static_assert(TSchedaAutomezzo["Note"].offset == 1878);
static_assert(TSchedaAutomezzo["Desc03"].offset == 3384);

// The fleet register's file in the program folder.
inline constexpr char kVehicleFileName[] = "Flotta_Automezzi.wqk";

}  // namespace storage
