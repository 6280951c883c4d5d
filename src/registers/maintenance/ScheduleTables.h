#pragma once
// The maintenance schedule's tables for the list, search, fill and export
// machinery, and its rules: the month names, the imminence of a deadline and
// the yearly archives the windows read.
#include "storage/Record.h"
#include "ui/Fill.h"
#include "ui/ListSource.h"
#include "ui/MultiCriteria.h"
#include "ui/SpreadsheetExport.h"
#include "ui/SummaryLine.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace registers {

// The archive open in the schedule editor: the trimmed text of its lblFile.
ui::ListSource scheduleSource();
// The archive of the year `year` ("2025" gives "2025.sca" in the program
// folder); a text that is not four digits names no file, and reading it fails.
ui::ListSource scheduleYearSource(const QString& year);
// The current year's archive, from today's date.
ui::ListSource currentYearScheduleSource();

// Whether the deadline of `record` is imminent on `today`: its date (Data)
// minus its days of notice (Avviso) is not after today, and today is not after
// its date. Nothing when the date or the notice cannot be read (a damaged record).
std::optional<bool> isImminent(const storage::RecordView& record, const QDate& today);

// The line of the three lists and of the search: make and model, plate, date,
// time, owner, contact and the kind of maintenance.
const ui::RigaRiepilogo& scheduleLine();

// The ten criteria of the schedule search, in screen and Return order.
const std::vector<ui::Criterion>& scheduleCriteria();

// Caller key "Scadenzario": the whole record into the schedule editor
// frmScadenzario, with its position.
const ui::FillTable& scheduleReload();
inline const QString kScheduleKey = QStringLiteral("Scadenzario");

// The 19 record columns of every schedule export, and with `withSortKey` the
// 20th, "Codice univoco": month, day, hour and minutes of the deadline.
ui::SpreadsheetDesign scheduleExport(const QString& fileName, const QString& worksheet, bool withSortKey);
// The index of the sort key among the columns of scheduleExport(..., true).
inline constexpr int kSortKeyColumn = 19;

}  // namespace registers
