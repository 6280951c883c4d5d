#pragma once
// " Esporta archivio Prenotazioni Veicoli": every booking of the yearly file
// open in the booking editor, in file order, exported into
// "Prenotazioni_Veicoli.xls".
#include "ui/ExportWindow.h"

namespace registers {

class TfrmExpPrenotazioni : public ui::ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpPrenotazioni(QWidget* owner);
};

}  // namespace registers
