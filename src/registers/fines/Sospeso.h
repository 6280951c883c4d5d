#pragma once
// " Riepilogo ricorsi in sospeso": the fines whose box "In sospeso" is checked;
// a double-click reloads the chosen fine into the fine editor.
#include "ui/ListWindow.h"

namespace registers {

class TfrmSospeso : public ui::ListWindow {
    Q_OBJECT
public:
    explicit TfrmSospeso(QWidget* owner);
};

}  // namespace registers
