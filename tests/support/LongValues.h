#pragma once
// The longest values fields can hold, and checking that a printout carries
// them whole.
#include "platform/report/Report.h"

#include <QString>
#include <QStringList>

namespace testing_support {

// A text of exactly `capacity` characters: capital words (the widest a
// printed value usually gets) opening with `tag`, so that each field's value
// can be told apart. Shorter than the tag, it is `capacity` capital Ms.
QString longestValue(int capacity, const QString& tag);

// The text of a PDF in the order it was drawn (pdftotext -raw).
QString pdfRawText(const QString& path);

// Whether `value` is in `text` whole, blanks and line breaks aside (a printed
// value may wrap).
bool containsWhole(const QString& text, const QString& value);

// Checks that each value is in the PDF whole and that the report's first page
// keeps every fitted text at 6 points or more and inside the printable area.
void expectPrintedWhole(const platform::report::Report& report, const QString& pdfPath, const QStringList& values);

}  // namespace testing_support
