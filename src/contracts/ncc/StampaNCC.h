#pragma once
// "Stampa Contratto N.C.C.": the short contract with driver ("Contratto NCC"),
// filled from frmContrattiNCC, and the conditions
// "Condizioni_Contrattuali_NCC.pdf". There is no vehicle check sheet.
#include "contracts/common/StampaContrattoBreve.h"

namespace contracts {

class TfrmStampaNCC : public StampaContrattoBreve {
    Q_OBJECT
public:
    explicit TfrmStampaNCC(QWidget* owner);

    void btnStampaClick() { print(0); }
};

}  // namespace contracts
