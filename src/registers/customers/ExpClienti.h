#pragma once
// " Esporta archivio Clienti in Microsoft Excel": every customer in a grid of
// 25 columns, exported into "Clienti.xls".
#include "ui/ExportWindow.h"

namespace registers {

class TfrmExpClienti : public ui::ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpClienti(QWidget* owner);
};

}  // namespace registers
