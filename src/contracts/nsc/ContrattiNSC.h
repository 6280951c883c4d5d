#pragma once
// The contract editor without driver: the contracts of one yearly file
// "<anno>.nsc", chosen on the start panel, on screen one at a time.
#include "contracts/common/ContractEditor.h"

namespace contracts {

// The kind: record TSchedaContrattoNSC, archives ".nsc", caller key
// "contrattinsc", settings section "Contratti NSC".
const ContractKind& nscKind();

class TfrmContrattiNSC : public ContractEditor {
    Q_OBJECT
public:
    explicit TfrmContrattiNSC(QWidget* parent = nullptr);
};

// The fuel levels offered by txtLivello.
const QStringList& fuelLevels();

// The help topic of the editor.
QString nscHelpTitle();
QString nscHelpText();

}  // namespace contracts
