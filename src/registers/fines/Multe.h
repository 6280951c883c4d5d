#pragma once
// The fine editor " Corvesta 2.0 - Gestione ricorsi contro multe": one appeal
// against a fine notice of "Multe.wqk" on screen. The firm, its contact, the
// place of writing and the signatory are remembered in the settings section
// "Multe" from one showing to the next.
#include "ui/RegisterEditor.h"

namespace registers {

class TfrmMulte : public ui::RegisterEditor {
    Q_OBJECT
public:
    explicit TfrmMulte(QWidget* parent = nullptr);

    void cmdTrovaClick();
    void cmdEsportaClick();
    // Opens the launcher of the appeal letter (not a record sheet).
    void cmdStampaClick();
    void cmdFileClick();
    void cmdImportaClick();
    void cmdSospesoClick();
    void btnCodFiscClick();

protected:
    void FormShow() override;
    void clearForm() override;
    void beforeClose() override;

private:
    void build();
};

// The help topic of the fine editor.
QString fineHelpTitle();
QString fineHelpText();

}  // namespace registers
