#pragma once
// The fleet register's tables for the list, search, fill and export machinery:
// the summary lines, the search criteria, `ImportaDatiVeicolo` (what a chosen
// vehicle writes into each calling window) and the export columns.
#include "ui/Fill.h"
#include "ui/ListSource.h"
#include "ui/MultiCriteria.h"
#include "ui/SpreadsheetExport.h"
#include "ui/SummaryLine.h"

#include <vector>

namespace registers {

// "Flotta_Automezzi.wqk" in the program folder.
ui::ListSource vehicleSource();

// Make and model, plate, owner, contact and note: the line of the vehicle search.
const ui::RigaRiepilogo& vehicleLine();
// Make and model, plate, seats and note: the line of the available-vehicles list.
const ui::RigaRiepilogo& availableLine();

// The ten criteria of the vehicle search, in screen and Return order.
const std::vector<ui::Criterion>& vehicleCriteria();

// Caller keys: "flotta", "scadenzario", "prenotazioni", "preventivi", "ndc",
// "fatture", "contrattinsc", "contrattincc".
const ui::FillTable& ImportaDatiVeicolo();

// "Flotta_Automezzi.xls": 25 columns.
const ui::SpreadsheetDesign& vehicleExport();

// The vehicle types offered by the fleet, rate, fine and contract windows.
const QStringList& vehicleTypes();

}  // namespace registers
