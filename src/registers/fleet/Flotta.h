#pragma once
// The fleet editor: one vehicle of "Flotta_Automezzi.wqk" on screen.
#include "ui/RegisterEditor.h"

namespace registers {

class TfrmFlotta : public ui::RegisterEditor {
    Q_OBJECT
public:
    explicit TfrmFlotta(QWidget* parent = nullptr);

    void cmdAllegaClick();
    void cmdTrovaClick();
    void cmdDisponibiliClick();
    void cmdEsportaClick();
    void btnCodFiscClick();

private:
    void build();
};

// The items of the fleet editor's combo edits; the rate editor offers the
// same fuels.
const QStringList& fuelTypes();
const QStringList& vehicleConditions();

// The help topic of the fleet editor.
QString fleetHelpTitle();
QString fleetHelpText();

}  // namespace registers
