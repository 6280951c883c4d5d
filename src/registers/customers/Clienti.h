#pragma once
// The customer editor.
#include "ui/RegisterEditor.h"

namespace registers {

class TfrmClienti : public ui::RegisterEditor {
    Q_OBJECT
public:
    explicit TfrmClienti(QWidget* parent = nullptr);

    void cmdFileClick();
    void cmdTrovaClick();
    void cmdRicontattaClick();
    void cmdEsportaClick();
    void btnEmailClick();
    void btnCodFiscClick();
    void btnPartitaIvaClick();
    void btnCartaClick();
    void btnIbanClick();

private:
    void build();
};

// The help topic of the customer editor.
QString customerHelpTitle();
QString customerHelpText();

}  // namespace registers
