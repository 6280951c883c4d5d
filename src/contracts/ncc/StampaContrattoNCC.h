#pragma once
// The extended contract with driver: the RTF document "Contratto_NCC.rtf"
// (`subContrattoNCC`), written from what the contract editor frmContrattiNCC
// shows, and its launcher "Esporta e stampa Contratto N.C.C.".
#include "contracts/common/ContractRtf.h"
#include "ui/RtfLauncher.h"

#include <QStringList>

namespace contracts {

// The document's file and questions.
const ui::RtfDocument& nccContractDocument();

// The 85 fragments of the document, with the values of the editor.
QStringList nccContractFragments(const ContractValues& value);

// `subContrattoNCC`: the questions, the document, the offer to open it.
void subContrattoNCC(QWidget* parent);

class TfrmStampaContrattoNCC : public ui::RtfLauncher {
    Q_OBJECT
public:
    explicit TfrmStampaContrattoNCC(QWidget* owner);
};

}  // namespace contracts
