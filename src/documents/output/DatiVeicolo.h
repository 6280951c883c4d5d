#pragma once
// The vehicle-data dialog " Dati veicolo": the six values of a document's
// vehicle block, which the editor keeps in hidden labels (memVeicolo to
// memTarga), shown in edit boxes to be read and typed by hand; the plate is
// upper-cased as it is typed. "Applica e chiudi" writes them back into the
// editor of the caller key (`ApplicaDatiVeicolo`); the document stores them
// when it is saved.
#include "documents/editor/BlockDialog.h"

namespace documents {

// `ApplicaDatiVeicolo`: "preventivi" writes into frmPreventivi, "ndc" into
// frmNDC, "fatture" into frmFatture.
const std::vector<BlockTarget>& ApplicaDatiVeicolo();

class TfrmDatiVeicolo : public BlockDialog {
    Q_OBJECT
public:
    explicit TfrmDatiVeicolo(QWidget* owner);
};

// The editor's vehicle-data command: the dialog with the editor's key and its
// six labels, trimmed, in the boxes.
void openVehicleData(DocumentEditor& editor);

}  // namespace documents
