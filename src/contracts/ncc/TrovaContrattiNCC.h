#pragma once
// " Trova Contratti N.C.C. in archivio": ten criteria over the yearly archive
// open in frmContrattiNCC; a double-click shows the chosen contract there when
// the caller key is "contrattincc".
#include "ui/SearchWindow.h"

namespace contracts {

class TfrmTrovaContrattiNCC : public ui::FinestraRicerca {
    Q_OBJECT
public:
    explicit TfrmTrovaContrattiNCC(QWidget* owner);
};

}  // namespace contracts
