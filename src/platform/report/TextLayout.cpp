/*
 * Measures and lays out report text in millimetres on an off-screen image of 1200 dpi, so the
 * results do not depend on the screen. paragraphs() splits styled runs into paragraphs at line
 * breaks and keeps their bold ranges, and layoutParagraph stacks their lines with QTextLayout,
 * advancing a running top shared across paragraphs. wrapText returns the wrapped lines and their
 * total height; lineWidth and ascent measure at a 36-point reference size and scale linearly to
 * the real size. deviceRounding gives how much rounding to whole printer pixels can enlarge a
 * size. reportFont disables hinting and shaping, which the linear scaling relies on.
 */
#include "platform/report/TextLayout.h"

#include <QFontMetricsF>
#include <QImage>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace platform::report {

namespace {

// kPointsPerInch is only used by deviceRounding.
constexpr double kMmPerInch = 25.4;
constexpr double kPointsPerInch = 72;
// Texts are measured on a device of this resolution.
constexpr double kMeasureDpi = 1200;
// A font size whose pixels are whole at kMeasureDpi.
constexpr double kReferenceSize = 36;

// Each range covers the half-open span from start to start + length.
bool boldAt(const Paragraph& p, int index)
{
    return std::any_of(p.bold.begin(), p.bold.end(), [index](const QTextLayout::FormatRange& r) {
        return index >= r.start && index < r.start + r.length;
    });
}

// Characters `start` to `start + length` of a paragraph, with bold written as
// tags when the object interprets them.
QString lineText(const Paragraph& p, int start, int length, bool tags)
{
    if (!tags)
        return p.text.mid(start, length);
    // For example, paragraph "ab" with "b" bold, start 0 and length 2, gives "a<b>b</b>".
    QString out;
    bool bold = false;
    for (int i = start; i < start + length; ++i) {
        const bool b = boldAt(p, i);
        if (b != bold) {
            out += b ? QStringLiteral("<b>") : QStringLiteral("</b>");
            bold = b;
        }
        out += p.text.at(i);
    }
    // Closing an open bold makes each line's tags balanced on their own.
    if (bold)
        out += QStringLiteral("</b>");
    return out;
}

// A device of the measuring resolution.
QImage measuringDevice()
{
    // The single pixel only carries the resolution: 1200 / 25.4 × 1000 ≈ 47244 dots per metre.
    QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
    device.setDotsPerMeterX(qRound(kMeasureDpi / kMmPerInch * 1000));
    device.setDotsPerMeterY(qRound(kMeasureDpi / kMmPerInch * 1000));
    return device;
}

}  // namespace

QFont reportFont(const FontDesign& design)
{
    QFont font(design.family);
    font.setPointSizeF(design.pointSize);
    font.setBold(design.bold);
    font.setItalic(design.italic);
    font.setUnderline(design.underline);
    // Unhinted metrics keep a line the same length on screen, paper and PDF;
    // without ligatures a PDF's text reads back (and searches) letter by letter.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// There is always at least one paragraph, so empty input gives one empty paragraph. A "\r", "\n"
// or "\r\n" ends a paragraph; `previous` carries across runs, so "\r" ending one run and "\n"
// starting the next still count once. For example, a plain run "ab" and a bold run "c\nd" give
// "abc" bold from 2 for 1, and "d" bold from 0 for 1.
std::vector<Paragraph> paragraphs(const std::vector<TextRun>& runs)
{
    std::vector<Paragraph> out(1);
    QChar previous;
    for (const TextRun& run : runs) {
        qsizetype boldFrom = out.back().text.size();
        // Records as bold whatever the current run added to the current paragraph since boldFrom;
        // it is called at each break and at the end of the run.
        auto closeBold = [&]() {
            Paragraph& p = out.back();
            if (run.bold && p.text.size() > boldFrom) {
                QTextLayout::FormatRange range;
                range.start = static_cast<int>(boldFrom);
                range.length = static_cast<int>(p.text.size() - boldFrom);
                range.format.setFontWeight(QFont::Bold);
                p.bold.append(range);
            }
        };
        for (const QChar c : run.text) {
            if (c == u'\n' && previous == u'\r') {
                previous = c;
                continue;  // "\r\n" is one break
            }
            previous = c;
            if (c == u'\n' || c == u'\r') {
                closeBold();
                out.emplace_back();
                boldFrom = 0;
                continue;
            }
            out.back().text += c;
        }
        closeBold();
    }
    return out;
}

// `top` is both input and output: each line is placed at it, then it grows by fixedLine when
// positive, else by the line's height, so paragraphs laid out in turn stack below each other.
std::unique_ptr<QTextLayout> layoutParagraph(const Paragraph& p, const QFont& font, QPaintDevice* device,
                                             Qt::Alignment align, bool wrap, double width, double fixedLine,
                                             double& top)
{
    auto layout = std::make_unique<QTextLayout>(p.text, font, device);
    QList<QTextLayout::FormatRange> formats;
    for (QTextLayout::FormatRange range : p.bold) {
        // Ranges are clamped to the text's end and empty ones dropped before they reach
        // QTextLayout.
        range.length = std::min<int>(range.length, static_cast<int>(p.text.size()) - range.start);
        if (range.length > 0)
            formats.append(range);
    }
    layout->setFormats(formats);
    QTextOption option(align);
    // A word wider than the line is broken anywhere rather than left overflowing.
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout->setTextOption(option);
    layout->beginLayout();
    for (;;) {
        QTextLine line = layout->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        line.setPosition(QPointF(0, top));
        top += fixedLine > 0 ? fixedLine : line.height();
    }
    layout->endLayout();
    return layout;
}

WrappedText wrapText(const ReportObject& o, double widthMm)
{
    QImage device = measuringDevice();
    const QFont font = reportFont(o.font);
    // The width is converted to device pixels, at least 1: 50 mm gives 50 × 1200 / 25.4 ≈ 2362
    // pixels.
    const double width = std::max(1.0, widthMm * kMeasureDpi / kMmPerInch);
    const double fixedLine = o.lineHeight * kMeasureDpi / kMmPerInch;

    WrappedText out;
    double top = 0;
    for (const Paragraph& p : paragraphs(parseTags(o.text, o.tags))) {
        const auto layout = layoutParagraph(p, font, &device, Qt::AlignLeft, true, width, fixedLine, top);
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const int start = line.textStart();
            int length = line.textLength();
            // Trailing spaces are trimmed on every line except a paragraph's last.
            if (i + 1 < layout->lineCount())
                while (length > 0 && p.text.at(start + length - 1).isSpace())
                    --length;
            out.lines << lineText(p, start, length, o.tags);
        }
    }
    // The running top is converted back to millimetres, so the height includes every paragraph.
    out.height = top * kMmPerInch / kMeasureDpi;
    return out;
}

double lineWidth(const ReportObject& o)
{
    // Measured at a size whose pixels are whole on the measuring device, then
    // scaled: without hinting or shaping, advances grow with the size.
    FontDesign reference = o.font;
    reference.pointSize = kReferenceSize;
    const QFont font = reportFont(reference);
    QImage device = measuringDevice();
    double widest = 0;
    double top = 0;
    for (const Paragraph& p : paragraphs(parseTags(o.text, o.tags))) {
        // No wrap and a width of 1, so each paragraph gives its natural one-line width.
        const auto layout = layoutParagraph(p, font, &device, Qt::AlignLeft, false, 1, 0, top);
        for (int i = 0; i < layout->lineCount(); ++i)
            widest = std::max(widest, layout->lineAt(i).naturalTextWidth());
    }
    // For example, a 10-point font scales the width measured at 36 points by 10 / 36.
    return widest * kMmPerInch / kMeasureDpi * o.font.pointSize / kReferenceSize;
}

double ascent(const FontDesign& font)
{
    FontDesign reference = font;
    reference.pointSize = kReferenceSize;
    QImage device = measuringDevice();
    const QFontMetricsF metrics(reportFont(reference), &device);
    return metrics.ascent() * kMmPerInch / kMeasureDpi * font.pointSize / kReferenceSize;
}

// For 300, 600 and 1200 dpi it rounds the size to whole pixels, at least 1, and takes the largest
// ratio of rounded to exact, never below 1. For example, 0.3 points gives 1.25, 2.5 and 5 pixels;
// rounded to 1, 3 and 5 these give 0.8, 1.2 and 1.0, so the result is 1.2. Zero or negative sizes
// give 1.
double deviceRounding(double points)
{
    double widest = 1;
    for (const double dpi : {300.0, 600.0, 1200.0}) {
        const double pixels = points * dpi / kPointsPerInch;
        if (pixels > 0)
            widest = std::max(widest, std::max(1.0, std::floor(pixels + 0.5)) / pixels);
    }
    return widest;
}

}  // namespace platform::report
