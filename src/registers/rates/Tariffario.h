#pragma once
// The rate editor: one rate of "Tariffario.wqk" on screen, with the toolbar
// along the top and six sections in two columns.
#include "ui/RegisterEditor.h"

namespace registers {

class TfrmTariffario : public ui::RegisterEditor {
    Q_OBJECT
public:
    explicit TfrmTariffario(QWidget* parent = nullptr);

    void cmdFileClick();
    void cmdTrovaClick();
    void cmdListinoClick();
    void cmdEsportaClick();
    void btnIbanClick();

private:
    void build();
    void arrangeSections(QVBoxLayout* content);
};

// The items offered by the rate editor's combo edits of the rate kind and of
// the vehicle class (the vehicle and fuel kinds are the fleet editor's lists).
const QStringList& rateKinds();
const QStringList& vehicleClasses();

// The help topic of the rate editor.
QString rateHelpTitle();
QString rateHelpText();

}  // namespace registers
