#pragma once
// The date test (IsDate) as our own scanner, and the canonical
// "dd/mm/yyyy" form that a field keeps and stores once its text passes IsDate
// (the program stores dates only in that form).
//
// The text accepted (the date separator is core::formatSettings().dateSeparator,
// "/"; "blanks" are only the character U+0020; the order is day, month, year
// because the short date format is "dd/mm/yyyy"):
//   blanks, number (day), blanks, separator, blanks, number (month),
//   optionally [blanks, separator, blanks, number (year)] - once a separator
//     follows the month a year must follow,
//   optionally blanks, optionally one more separator, optionally blanks,
//   and nothing else.
// A number is read as the digits "0" to "9" for as long as the value read so far is
// below 1000: it stops after its fourth significant digit, so "12345" leaves "5"
// unread (and the text is refused), while leading zeros never end it
// ("0000000007" is 7).
// The year: missing, it is currentYear. Written with one or two digits (leading
// zeros count: "07" has two, "007" three) it is placed in the hundred years around
// currentYear: base := currentYear - 50; year += (base div 100) * 100; below base,
// 100 more (with 2025: 30 gives 2030, 80 gives 1980, 75 gives 1975, 74 gives 2074,
// 0 gives 2000). Written with three or more digits it is taken as it is: "125" is
// the year 125, "0025" and "000025" the year 25 (only 1- and 2-digit years move).
// Day, month and year must form an existing date of the proleptic Gregorian
// calendar with a year from 1 to 9999 (29/02/2024 yes, 29/02/2100 no).
#include <optional>

#include <QDate>
#include <QString>
#include <QStringView>

namespace core {

// True when s is accepted as a date (see above). Never fails: any other text is
// false. currentYear stands for the platform's current year (the caller takes it
// from the clock service).
bool IsDate(QStringView s, int currentYear);

// The date s stands for, by the same scanner; nothing when IsDate is false.
std::optional<QDate> parseDate(QStringView s, int currentYear);

// The canonical "dd/mm/yyyy" text of the date s stands for ("7/3" with 2025 gives
// "07/03/2025", " 7 / 3 / 30 /" gives "07/03/2030"); the empty text when s is not a
// date.
QString canonicalDate(QStringView s, int currentYear);

// "dd/mm/yyyy" with a two-digit day and month and a four-digit, zero-padded year
// ("07/03/0025"); the empty text for an invalid date or one outside the years 1 to
// 9999.
QString formatDate(const QDate& date);

}  // namespace core
