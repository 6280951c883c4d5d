#pragma once
// The delivery-note editor: the commercial document editor bound to the
// delivery-note kind, with the transport block in place of the vehicle.
#include "documents/editor/DocumentEditor.h"

namespace documents {

// The delivery-note kind: record TSchedaDDT, yearly archives ".ddt", numbering
// "Numerazione Documenti di Trasporto", caller key "ddt", rate keys
// "ddt_art_01" to "ddt_art_30", the flag "Consegnato" (the goods have been
// delivered); "Dati trasporto" opens the transport-data dialog.
const DocumentKind& deliveryNoteKind();

class TfrmDDT : public DocumentEditor {
    Q_OBJECT
public:
    explicit TfrmDDT(QWidget* parent = nullptr);
};

}  // namespace documents
