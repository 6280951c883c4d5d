#pragma once
// " Importa dati da archivio annuale prenotazioni": a contract editor fills the
// contract on screen from a booking taken earlier. The operator types the year
// of the booking archive ("<anno>.car"), searches it with the ten criteria of
// the booking search and double-clicks a booking: its period, offices, vehicle
// and customer go into the editor of the caller key ("contrattinsc":
// frmContrattiNSC, "contrattincc": frmContrattiNCC). Nothing is saved and no
// other control of the editor changes.
#include "ui/Fill.h"
#include "ui/ImportWindow.h"

namespace contracts {

// `ImportaDatiPrenotazione`: the fifteen controls a chosen booking writes, in order.
const ui::FillTable& ImportaDatiPrenotazione();

class TfrmImpPrenotazioni : public ui::FinestraImportazione {
    Q_OBJECT
public:
    explicit TfrmImpPrenotazioni(QWidget* owner);
};

}  // namespace contracts
