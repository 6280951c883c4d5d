#pragma once
// The extended contract without driver: the RTF document "Contratto_NSC.rtf"
// (`subContrattoNSC`), written from what the contract editor frmContrattiNSC
// shows, and its launcher " Esporta e stampa Contratto N.S.C.".
#include "contracts/common/ContractRtf.h"
#include "ui/RtfLauncher.h"

#include <QStringList>

namespace contracts {

// The document's file and questions.
const ui::RtfDocument& nscContractDocument();

// The 94 fragments of the document, with the values of the editor.
QStringList nscContractFragments(const ContractValues& value);

// `subContrattoNSC`: the questions, the document, the offer to open it.
void subContrattoNSC(QWidget* parent);

class TfrmStampaContrattoNSC : public ui::RtfLauncher {
    Q_OBJECT
public:
    explicit TfrmStampaContrattoNSC(QWidget* owner);
};

}  // namespace contracts
