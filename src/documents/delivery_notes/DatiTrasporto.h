#pragma once
// The transport-data dialog of the delivery-note editor: carrier, destination,
// reason, appearance of the goods, start and delivery (each with a clock
// button) and carriage terms, the seven values of the transport block.
#include "documents/editor/BlockDialog.h"

namespace documents {

// `ApplicaDatiTrasporto`: "ddt" writes into the delivery-note editor frmDDT,
// the only key known.
const std::vector<BlockTarget>& ApplicaDatiTrasporto();

class TfrmDatiTrasporto : public BlockDialog {
    Q_OBJECT
public:
    explicit TfrmDatiTrasporto(QWidget* owner);
};

}  // namespace documents
