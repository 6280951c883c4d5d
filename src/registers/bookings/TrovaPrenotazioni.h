#pragma once
// The booking search " Trova Prenotazioni Veicoli in archivio": ten criteria on
// the yearly file open in the booking editor; a chosen booking goes back into
// the editor (caller key "prenotazioni").
#include "ui/SearchWindow.h"

namespace registers {

class TfrmTrovaPrenotazioni : public ui::FinestraRicerca {
    Q_OBJECT
public:
    explicit TfrmTrovaPrenotazioni(QWidget* owner);
};

}  // namespace registers
