#pragma once
// The contract editor with driver: the contracts of one yearly file
// "<anno>.ncc", chosen on the start panel, on screen one at a time. It is the
// contract editor of the kind "with driver" plus the kilometre count.
#include "contracts/common/ContractEditor.h"

namespace contracts {

// The kind: record TSchedaContrattoNCC, archives ".ncc", caller key
// "contrattincc", settings section "Contratti NCC".
const ContractKind& nccKind();

class TfrmContrattiNCC : public ContractEditor {
    Q_OBJECT
public:
    explicit TfrmContrattiNCC(QWidget* parent = nullptr);

    // The kilometre count: the odometer expected at return is the one at
    // departure plus the planned distance (a blank one counts as "0").
    void btnCalcolaKmClick();
};

// The help topic of the editor.
QString nccHelpTitle();
QString nccHelpText();

}  // namespace contracts
