#pragma once
// The customer search " Trova Clienti in archivio": ten criteria, the customer
// lines, and `ImportaDatiCliente` into the window named by the caller key.
#include "ui/SearchWindow.h"

namespace registers {

class TfrmTrovaClienti : public ui::FinestraRicerca {
    Q_OBJECT
public:
    explicit TfrmTrovaClienti(QWidget* owner);
};

}  // namespace registers
