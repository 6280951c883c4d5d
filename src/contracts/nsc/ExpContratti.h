#pragma once
// " Esporta archivio Contratti N.S.C. in Microsoft Excel": every contract of the
// archive open in frmContrattiNSC in a grid of 25 columns, exported into
// "Contratti_NSC.xls".
#include "ui/ExportWindow.h"

namespace contracts {

class TfrmExpContratti : public ui::ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpContratti(QWidget* owner);
};

}  // namespace contracts
