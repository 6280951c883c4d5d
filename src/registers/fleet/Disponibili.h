#pragma once
// " Riepilogo veicoli disponibili": the vehicles whose availability flag is
// set; a double-click reloads the vehicle into the fleet editor, and the list
// is printed straight on the printer canvas in the copies asked for.
#include "ui/ListWindow.h"

namespace registers {

class TfrmDisponibili : public ui::ListWindow {
    Q_OBJECT
public:
    explicit TfrmDisponibili(QWidget* owner);
};

}  // namespace registers
