#pragma once
// The schedule's spreadsheet exports: the whole archive of the year open in
// the editor, and the three time lists of the start panel (the deadlines
// imminent today, those of the day chosen on the calendar and those of its
// month), which show their deadlines in the order of time.
#include "ui/ExportWindow.h"

namespace registers {

// " Esporta archivio Scadenzario Manutenzioni" into "Scadenzario_Manutenzioni.xls".
class TfrmExpScadenzario : public ui::ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpScadenzario(QWidget* owner);
};

// " Scadenze imminenti": the current year's deadlines imminent today, into
// "Scadenze_Imminenti.xls".
class TfrmExpImminenti : public ui::ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpImminenti(QWidget* owner);
};

// " Scadenze del giorno": the deadlines of the calendar's day, into
// "Scadenze_Giornaliere.xls".
class TfrmExpGiornaliere : public ui::ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpGiornaliere(QWidget* owner);
};

// " Scadenze del mese": the deadlines of the calendar day's month, into
// "Scadenze_Mensili.xls".
class TfrmExpMensili : public ui::ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpMensili(QWidget* owner);
};

}  // namespace registers
