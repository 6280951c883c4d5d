#pragma once
// The lists of the schedule editor's open year: the maintenance still to do,
// the maintenance done, the appointments waiting for confirmation, and the
// ten-criteria search. A double-click loads the chosen deadline into the
// schedule editor.
#include "ui/ListWindow.h"
#include "ui/SearchWindow.h"

namespace registers {

// " Riepilogo manutenzioni da effettuare": deadlines whose maintenance is not done.
class TfrmConfermati : public ui::ListWindow {
    Q_OBJECT
public:
    explicit TfrmConfermati(QWidget* owner);
};

// " Riepilogo manutenzioni effettuate": deadlines whose maintenance is done.
class TfrmNonConfermati : public ui::ListWindow {
    Q_OBJECT
public:
    explicit TfrmNonConfermati(QWidget* owner);
};

// " Riepilogo appuntamenti da confermare".
class TfrmDaConfermare : public ui::ListWindow {
    Q_OBJECT
public:
    explicit TfrmDaConfermare(QWidget* owner);
};

// " Trova scadenze manutenzioni in archivio"; loads only with the caller key
// "Scadenzario".
class TfrmTrovaScadenzario : public ui::FinestraRicerca {
    Q_OBJECT
public:
    explicit TfrmTrovaScadenzario(QWidget* owner);
};

}  // namespace registers
