#pragma once
// " Riepilogo Clienti da ricontattare": the customers whose call-back flag is
// set, with their pending issues; a double-click reloads the customer into the
// customer editor.
#include "ui/ListWindow.h"

namespace registers {

class TfrmRicontatta : public ui::ListWindow {
    Q_OBJECT
public:
    explicit TfrmRicontatta(QWidget* owner);
};

}  // namespace registers
