#pragma once
// " Trova Contratti N.S.C. in archivio": ten criteria over the yearly archive
// open in frmContrattiNSC; a double-click shows the chosen contract there when
// the caller key is "contrattinsc".
#include "ui/SearchWindow.h"

namespace contracts {

class TfrmTrovaContrattiNSC : public ui::FinestraRicerca {
    Q_OBJECT
public:
    explicit TfrmTrovaContrattiNSC(QWidget* owner);
};

}  // namespace contracts
