#pragma once
// "Riepilogo Contratti N.C.C. da saldare": the contracts of the archive open in
// frmContrattiNCC whose "Da saldare" is ticked, in file order; a double-click
// shows the chosen contract in the editor.
#include "ui/ListWindow.h"

namespace contracts {

class TfrmDaSaldareNCC : public ui::ListWindow {
    Q_OBJECT
public:
    explicit TfrmDaSaldareNCC(QWidget* owner);
};

}  // namespace contracts
