#pragma once
// " Esporta archivio Tariffario in Microsoft Excel": every rate in a grid of
// 25 columns, exported into "Tariffario.xls".
#include "ui/ExportWindow.h"

namespace registers {

class TfrmExpTariffario : public ui::ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpTariffario(QWidget* owner);
};

}  // namespace registers
