#pragma once
// " Trova ricorsi contro multe in archivio": ten criteria over "Multe.wqk"; a
// double-click reloads the chosen fine into the fine editor (caller key "multe").
#include "ui/SearchWindow.h"

namespace registers {

class TfrmTrovaMulte : public ui::FinestraRicerca {
    Q_OBJECT
public:
    explicit TfrmTrovaMulte(QWidget* owner);
};

}  // namespace registers
