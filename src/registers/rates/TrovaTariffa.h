#pragma once
// The rate search " Trova tariffe in archivio": ten criteria, the rate lines,
// and `ImportaDatiTariffa` into the window named by the caller key (the rate
// editor, the contract editors, or one item row of a document editor).
#include "ui/SearchWindow.h"

namespace registers {

class TfrmTrovaTariffa : public ui::FinestraRicerca {
    Q_OBJECT
public:
    explicit TfrmTrovaTariffa(QWidget* owner);
};

}  // namespace registers
