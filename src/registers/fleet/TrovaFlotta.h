#pragma once
// The vehicle search " Trova automezzi in archivio": ten criteria, the vehicle
// lines, and `ImportaDatiVeicolo` into the window named by the caller key. It is
// the fleet editor's search and the vehicle picker of the other windows.
#include "ui/SearchWindow.h"

namespace registers {

class TfrmTrovaFlotta : public ui::FinestraRicerca {
    Q_OBJECT
public:
    explicit TfrmTrovaFlotta(QWidget* owner);
};

}  // namespace registers
