#pragma once
// "Riepilogo Contratti N.S.C. da saldare": the contracts of the archive open in
// frmContrattiNSC whose "Da saldare" is ticked, in file order; a double-click
// shows the chosen contract in the editor.
#include "ui/ListWindow.h"

namespace contracts {

class TfrmDaSaldare : public ui::ListWindow {
    Q_OBJECT
public:
    explicit TfrmDaSaldare(QWidget* owner);
};

}  // namespace contracts
