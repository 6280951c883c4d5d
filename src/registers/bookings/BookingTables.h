#pragma once
// The booking register's tables: the yearly file open in the booking editor,
// the line and criteria of the booking search, the recall of a chosen booking
// into the editor, the export and summary columns and the booking sheet.
#include "ui/Fill.h"
#include "ui/ListSource.h"
#include "ui/MultiCriteria.h"
#include "ui/RecordSheet.h"
#include "ui/SpreadsheetExport.h"
#include "ui/SummaryLine.h"

#include <vector>

namespace registers {

// The booking file named by the booking editor's lblFile (read through
// frmPrenotazioni each time the file is opened).
ui::ListSource bookingSource();
// The booking file named by `lblFile` of the window registered as `variable`.
ui::ListSource bookingSourceOf(const QString& variable);

// Make and model, plate, customer, preferred contact, departure and return.
const ui::RigaRiepilogo& bookingLine();

// The ten criteria of the booking search, in screen and Return order.
const std::vector<ui::Criterion>& bookingCriteria();

// The recall of the booking search: key "prenotazioni" writes the whole booking
// into frmPrenotazioni, then its position.
const ui::FillTable& bookingRecall();

// "Prenotazioni_Veicoli.xls": the 18 columns of the export window...
const ui::SpreadsheetDesign& bookingExport();
// ...and the 19 of the summaries, the last one "Codice Univoco": the month of
// the departure date, then its day, hour and minutes ("03050930"), whose text
// order is the order of departure within the year.
const ui::SpreadsheetDesign& bookingSummaryExport();
// The summaries' sort column in bookingSummaryExport().columns.
inline constexpr int kCodiceUnivoco = 18;

// The booking sheet: 15 pairs on the booking template (signature line, notice,
// privacy paragraph).
const ui::RecordSheet& bookingSheet();

}  // namespace registers
