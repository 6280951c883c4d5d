#pragma once
// The fine register's tables for the list, search, fill and export machinery:
// the summary line of the search and of the pending list, the ten criteria,
// the reload of a chosen fine into the fine editor and the export columns.
#include "ui/Fill.h"
#include "ui/ListSource.h"
#include "ui/MultiCriteria.h"
#include "ui/SpreadsheetExport.h"
#include "ui/SummaryLine.h"

#include <vector>

namespace registers {

// "Multe.wqk" in the program folder.
ui::ListSource fineSource();

// Offence, article, customer, notice number and date, outcome.
const ui::RigaRiepilogo& fineLine();

// The ten criteria of the fine search, in screen and Return order.
const std::vector<ui::Criterion>& fineCriteria();

// The ten criteria of a search of the fine register's windows (the fine search,
// the contract import), in Return order, with their highlight frames named as
// the windows lay them out: effCampo01, 02, 09, 10, 05, 06, 07, 08, 03, 04.
std::vector<ui::Criterion> withNumberedHighlights(std::vector<ui::Criterion> criteria);

// Caller key "multe": the whole record into frmMulte, with its position.
const ui::FillTable& ImportaDatiMulta();

// "Multe.xls", worksheet "Ricorsi Multe": 25 columns.
const ui::SpreadsheetDesign& fineExport();

}  // namespace registers
