#pragma once
// " Importa dati da archivio annuale contratti N.S.C.": the fine editor fills
// the fine on screen from a rental contract without driver. The operator types
// the year of the contract archive ("<anno>.nsc"), searches it with ten
// criteria and double-clicks a contract: the customer, the rental period and
// the vehicle go into frmMulte (`ImportaDatiContratto`). The fine keeps its
// notice, offence, appeal, flag, attachments and position.
#include "ui/Fill.h"
#include "ui/ImportWindow.h"

namespace registers {

// The contract line of the import list: number and date, customer, tax code,
// rental period, plate and total.
const ui::RigaRiepilogo& contractLine();

// `ImportaDatiContratto`: caller key "multe", nineteen controls of frmMulte.
const ui::FillTable& ImportaDatiContratto();

class TfrmImpContrattiNSC : public ui::FinestraImportazione {
    Q_OBJECT
public:
    explicit TfrmImpContrattiNSC(QWidget* owner);
};

}  // namespace registers
