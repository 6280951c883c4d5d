#pragma once
// Text of report objects as lines: the font an object is drawn in, its
// paragraphs with their bold stretches, and the lines a text takes in a given
// width. The renderer draws with these; the layout measures with them.
#include "platform/report/ReportModel.h"

#include <QFont>
#include <QList>
#include <QStringList>
#include <QTextLayout>

#include <memory>
#include <vector>

class QPaintDevice;

namespace platform::report {

// The font of a text object.
QFont reportFont(const FontDesign& design);

// One line of a text (between line breaks) with its bold stretches.
struct Paragraph {
    QString text;
    QList<QTextLayout::FormatRange> bold;
};

// The paragraphs of a text's runs: "\r\n", "\r" and "\n" each break a line.
std::vector<Paragraph> paragraphs(const std::vector<TextRun>& runs);

// Lays out one paragraph in `width` device pixels from the height `top` on,
// one line after another (each `fixedLine` high, or the font's own height when
// 0), and advances `top` past it.
std::unique_ptr<QTextLayout> layoutParagraph(const Paragraph& p, const QFont& font, QPaintDevice* device,
                                             Qt::Alignment align, bool wrap, double width, double fixedLine,
                                             double& top);

// A text broken into the lines it takes.
struct WrappedText {
    // Each line a text of its own: when the object interprets tags, bold is
    // opened and closed within the line.
    QStringList lines;
    double height = 0;  // mm
};

// The object's text in its font, broken at word boundaries (or anywhere, for a
// word longer than the line) to lines no wider than `widthMm`. The blanks
// where a line breaks are dropped.
WrappedText wrapText(const ReportObject& o, double widthMm);

// The width in millimetres of the object's text in its font, each of its
// paragraphs laid out on one line: the widest of them, as the font's size
// gives it before any device rounds the font to whole pixels (see
// deviceRounding).
double lineWidth(const ReportObject& o);

// The height in millimetres from the top of a line to its baseline in `font`.
double ascent(const FontDesign& font);

// A device draws a font at a whole number of its pixels, so a line is wider or
// narrower than its size gives by that rounding: the widest it gets at `points`
// on a printer or PDF of 300, 600 or 1200 dots per inch, as a factor.
double deviceRounding(double points);

}  // namespace platform::report
