#pragma once
// " Esporta archivio Contratti N.C.C. in Microsoft Excel": every contract of the
// archive open in frmContrattiNCC in a grid of 25 columns, exported into
// "Contratti_NCC.xls".
#include "ui/ExportWindow.h"

namespace contracts {

class TfrmExpContrattiNCC : public ui::ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpContrattiNCC(QWidget* owner);
};

}  // namespace contracts
