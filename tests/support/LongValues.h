#pragma once
// The longest values fields can hold, and checking that a printout carries
// them whole.
#include "platform/report/Report.h"

#include <QString>
#include <QStringList>

#include <string>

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

// Below this (mm) two areas only touch: the edges of boxes and the bounds
// poppler gives a word are not exact to the hundredth.
inline constexpr double kTouch = 0.05;

// Poppler bounds a word by its font's highest and lowest points, up to this
// much (mm) beyond the line the text was laid out in.
inline constexpr double kFontReach = 0.3;

// An object as a failure names it: its name, its box (mm) and its font's size.
std::string describe(const platform::report::ReportObject& o);

// Checks that each value is in the PDF whole and that the report's first page
// keeps every fitted text at 6 points or more and inside the printable area.
void expectPrintedWhole(const platform::report::Report& report, const QString& pdfPath, const QStringList& values);

}  // namespace testing_support
