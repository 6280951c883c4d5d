#pragma once
// " Esporta archivio Flotta Automezzi in Microsoft Excel": every vehicle in a
// grid of 25 columns, exported into "Flotta_Automezzi.xls".
#include "ui/ExportWindow.h"

namespace registers {

class TfrmExpFlotta : public ui::ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpFlotta(QWidget* owner);
};

}  // namespace registers
