#pragma once
// The customer register's tables for the list, search, fill and export
// machinery: the summary lines, the search criteria, `ImportaDatiCliente` (what
// a chosen customer writes into each calling window) and the export columns.
#include "ui/Fill.h"
#include "ui/ListSource.h"
#include "ui/MultiCriteria.h"
#include "ui/SpreadsheetExport.h"
#include "ui/SummaryLine.h"

#include <vector>

namespace registers {

// "Clienti.wqk" in the program folder.
ui::ListSource customerSource();

// Name, preferred contact, municipality and note: the line of the customer search.
const ui::RigaRiepilogo& customerLine();
// The same with the pending issues in place of the note: the call-back list.
const ui::RigaRiepilogo& callBackLine();

// The ten criteria of the customer search, in screen and Return order.
const std::vector<ui::Criterion>& customerCriteria();

// Caller keys: "clienti", "prenotazioni", "preventivi", "fatture", "ddt", "ndc",
// "contrattinsc", "contrattincc".
const ui::FillTable& ImportaDatiCliente();

// "Clienti.xls": 25 columns.
const ui::SpreadsheetDesign& customerExport();

// The province codes offered by the province fields.
const QStringList& provinceCodes();

}  // namespace registers
