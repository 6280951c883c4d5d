#pragma once
// What the invoice summaries and the chart of monthly income read of an
// invoice: the month and year of its stored date, cut at fixed places (so
// only dates stored as "dd/mm/yyyy" fall into a period). Amounts are added as
// they are stored; one that is not a number (an empty text included) stops
// the adding with a warning.
#include "storage/Record.h"

#include <QString>

namespace documents {

struct DatePieces {
    QString month;  // characters 4 and 5, trimmed ("03")
    QString year;   // characters 7 to 10, trimmed ("2025")
};

// The pieces of the trimmed date followed by ten blanks.
DatePieces datePieces(const QString& date);

// The warning of an invoice whose amount is not a number: what was added up
// stops there.
QString invalidAmountText(const storage::RecordView& invoice);

}  // namespace documents
