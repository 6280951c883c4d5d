#pragma once
// The vehicle-data dialog " Dati veicolo": the six values of a document's
// vehicle block, which the editor keeps in hidden labels (memVeicolo to
// memTarga), shown in edit boxes to be read and typed by hand. "Applica e
// chiudi" writes them back into the editor of the caller key
// (`ApplicaDatiVeicolo`); the document stores them when it is saved.
#include "ui/Windows.h"

namespace ui {
class FieldConventions;
}

namespace documents {

class DocumentEditor;

// The dialog's edit boxes, their captions and the editor labels they show, in
// screen and Return order.
struct VehicleBox {
    const char* edit;
    const char* caption;
    const char* label;
};
inline constexpr VehicleBox kVehicleBoxes[] = {
    {"txtVeicolo", "Tipo veicolo:", "memVeicolo"},
    {"txtMarca", "Marca e modello:", "memMarca"},
    {"txtColore", "Colore:", "memColore"},
    {"txtImmatricolazione", "Data immatricolazione:", "memImmatricolazione"},
    {"txtAlimentazione", "Alimentazione:", "memAlimentazione"},
    {"txtTarga", "Targa:", "memTarga"},
};

class TfrmDatiVeicolo : public ui::FixedDialog {
    Q_OBJECT
public:
    explicit TfrmDatiVeicolo(QWidget* owner);

    // `ApplicaDatiVeicolo`, then closes.
    void btnApplicaClick();
    void btnAnnullaClick() { chiudi(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    ui::FieldConventions* fields_;
};

// The editor's vehicle-data command: the dialog with the editor's key and its
// six labels, trimmed, in the boxes.
void openVehicleData(DocumentEditor& editor);

}  // namespace documents
