#pragma once
// " Esporta archivio Ricorsi Multe in Microsoft Excel": every fine in a grid of
// 25 columns, exported into "Multe.xls".
#include "ui/ExportWindow.h"

namespace registers {

class TfrmExpMulte : public ui::ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpMulte(QWidget* owner);
};

}  // namespace registers
