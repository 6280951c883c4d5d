#pragma once
// "Stampa Contratto N.S.C.": the short contract without driver ("Contratto
// NSC") and the vehicle check sheet ("Verifica Stato Veicolo"), filled from
// frmContrattiNSC, and the conditions "Condizioni_Contrattuali_NSC.pdf".
#include "contracts/common/StampaContrattoBreve.h"

namespace contracts {

class TfrmStampaLav : public StampaContrattoBreve {
    Q_OBJECT
public:
    explicit TfrmStampaLav(QWidget* owner);

    void btnStampaClick() { print(0); }
    void btnSchedaVerificaClick() { print(1); }
};

}  // namespace contracts
