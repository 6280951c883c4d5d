/*
 * Draws the income chart with QPainter into any rectangle. `paintChart` draws the frame, the title
 * at the top and the foot at the bottom. It then measures the legend without drawing, places it
 * above the foot, and hands the space left between title and legend to `paintPie` or `paintBars`.
 * Every size scales from one unit derived from the area. `IncomeChart` holds a look and a list of
 * points, and each setter changes one of them and calls `update()`. Both `paintEvent` and `image`
 * call `paintChart` on their rectangle shrunk by one pixel, so the window and the image are drawn
 * the same way.
 */
#include "documents/invoices/IncomeChart.h"

#include "core/Numbers.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace documents {

namespace {

// Every length of the chart is a multiple of this unit, taken from the area.
double unitOf(const QRectF& area) { return std::max(0.1, std::min(area.width() / 1.6, area.height()) / 450.0); }

// The pixel size is rounded and kept at least 1, so a very small chart still gets a usable font.
QFont chartFont(double pixels, bool bold)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    font.setBold(bold);
    return font;
}

QString markText(double value) { return core::formatGeneral(value); }

// The value axis: from `low` to `high` in round steps.
struct Axis {
    // Bottom, top and spacing of the value axis; `valueAxis` keeps min below max.
    double min = 0;
    double max = 1;
    double step = 1;
};

// Low and high start at 0, so the axis always includes zero. For values 120, 980 and 450: high
// 980, raw 196, magnitude 100, n 1.96, step 200, axis 0 to 1000. With no points or all zeros, high
// becomes 1, the step comes out at 0.2 and is raised to 1, giving 0 to 1.
Axis valueAxis(const std::vector<ChartPoint>& points)
{
    double low = 0;
    double high = 0;
    for (const ChartPoint& p : points) {
        low = std::min(low, p.value);
        high = std::max(high, p.value);
    }
    // A positive range keeps `log10(raw)` finite.
    if (high - low <= 0)
        high = low + 1;
    const double raw = (high - low) / 5;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double n = raw / magnitude;
    double step = (n <= 1 ? 1 : n <= 2 ? 2 : n <= 5 ? 5 : 10) * magnitude;
    step = std::max(step, 1.0);  // whole euros
    return {std::floor(low / step) * step, std::ceil(high / step) * step, step};
}

// A value written on the chart: a small pale box with the value in it, its
// bottom centre (or its left or right middle) at `anchor`.
void drawMark(QPainter& painter, const QPointF& anchor, const QString& text, Qt::Alignment side, double unit)
{
    // The box is the text width plus 8 units, and the text height plus 2 units.
    const QFontMetricsF fm(painter.font(), painter.device());
    const QSizeF size(fm.horizontalAdvance(text) + 8 * unit, fm.height() + 2 * unit);
    QRectF box(QPointF(), size);
    // AlignLeft puts the box to the right of the anchor, AlignRight to its left, and anything else
    // above it.
    if (side & Qt::AlignLeft)
        box.moveCenter(QPointF(anchor.x() + size.width() / 2, anchor.y()));
    else if (side & Qt::AlignRight)
        box.moveCenter(QPointF(anchor.x() - size.width() / 2, anchor.y()));
    else
        box.moveCenter(QPointF(anchor.x(), anchor.y() - size.height() / 2));
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), std::max(1.0, unit * 0.8)));
    painter.setBrush(QColor(0xFF, 0xFF, 0xE1));
    painter.drawRect(box);
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignCenter, text);
}

// The legend: its title, then a coloured square and the label of each point,
// in rows as wide as `width`. Returns its height; draws only when `draw`.
double legend(QPainter& painter, const QRectF& area, const ChartLook& look, const std::vector<ChartPoint>& points,
              double unit, bool draw)
{
    // Runs twice from `paintChart`: first to measure the height, then to draw at the place that
    // height decided.
    const QFont titleFont = chartFont(11 * unit, true);
    const QFont itemFont = chartFont(11 * unit, false);
    const QFontMetricsF titleMetrics(titleFont, painter.device());
    const QFontMetricsF itemMetrics(itemFont, painter.device());
    const double line = std::max(titleMetrics.height(), itemMetrics.height()) + 4 * unit;
    const double square = itemMetrics.height() * 0.7;
    const double gap = 14 * unit;

    struct Item {
        QRectF box;
        const ChartPoint* point;
    };
    std::vector<Item> items;
    const double titleWidth = titleMetrics.horizontalAdvance(look.legendTitle) + gap;
    double x = titleWidth;
    double y = 0;
    for (const ChartPoint& p : points) {
        const double width = square + 5 * unit + itemMetrics.horizontalAdvance(p.label);
        // An item wraps when it would pass the area's width, unless it is first in its row, so an
        // item wider than the area still takes a row of its own. Wrapped rows start at
        // `titleWidth` too, indented under the title.
        if (x + width > area.width() && x > titleWidth) {
            x = titleWidth;
            y += line;
        }
        items.push_back({QRectF(x, y, width, line), &p});
        x += width + gap;
    }
    // With no points the legend is still one line high, for its title.
    const double height = y + line;
    if (!draw)
        return height;

    // Each row is centred.
    std::vector<double> rowWidth(static_cast<std::size_t>(std::lround(height / line)) + 1, titleWidth);
    // Items come in row order, so the last item in each row overwrites the row's width with its
    // right edge; rows are found by rounding top divided by line.
    for (const Item& i : items)
        rowWidth[static_cast<std::size_t>(std::lround(i.box.top() / line))] = i.box.right();
    // Left offset that centres a row of this width; the title uses row 0's offset so it stays
    // beside the first row's items.
    const auto shift = [&](double top) {
        return area.left() + (area.width() - rowWidth[static_cast<std::size_t>(std::lround(top / line))]) / 2;
    };

    painter.setFont(titleFont);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(shift(0), area.top(), titleWidth, line), Qt::AlignLeft | Qt::AlignVCenter,
                     look.legendTitle);
    painter.setFont(itemFont);
    for (const Item& i : items) {
        // Boxes were laid out from 0, so each is moved by its row's centring offset and down to
        // the area's top.
        const QRectF box = i.box.translated(shift(i.box.top()), area.top());
        const QRectF swatch(box.left(), box.center().y() - square / 2, square, square);
        painter.setPen(QPen(i.point->colour.darker(150), std::max(1.0, unit * 0.8)));
        painter.setBrush(i.point->colour);
        painter.drawRect(swatch);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(swatch.right() + 5 * unit, box.top(), box.width(), line),
                         Qt::AlignLeft | Qt::AlignVCenter, i.point->label);
    }
    return height;
}

void paintBars(QPainter& painter, const QRectF& plot, const ChartLook& look, const std::vector<ChartPoint>& points,
               double unit)
{
    // The axis and the widest label are computed first, because the plot's left edge depends on
    // that label width.
    const Axis axis = valueAxis(points);
    const QFont axisFont = chartFont(10 * unit, false);
    const QFont markFont = chartFont(10 * unit, false);
    const QFontMetricsF axisMetrics(axisFont, painter.device());
    double labelWidth = 0;
    // The half-step tolerance keeps the last mark despite floating-point drift in `t`.
    for (double t = axis.min; t <= axis.max + axis.step / 2; t += axis.step)
        labelWidth = std::max(labelWidth, axisMetrics.horizontalAdvance(markText(t)));

    // In 3D the depth is 6% of the plot's smaller side, otherwise 0. Orthogonal draws it at 45
    // degrees (dy equal to -dx); otherwise it rises only 0.6 as much.
    const double depth = look.view3D ? std::min(plot.width(), plot.height()) * 0.06 : 0;
    const double dx = depth;
    const double dy = look.orthogonal ? -depth : -depth * 0.6;
    const double markHeight = QFontMetricsF(markFont, painter.device()).height() + 6 * unit;
    // The left margin holds the axis labels, the right the depth, the top the depth plus one
    // mark's height, and the bottom one row of bar labels.
    const double left = plot.left() + labelWidth + 8 * unit;
    const double right = plot.right() - dx;
    const double top = plot.top() - dy + markHeight;
    const double bottom = plot.bottom() - axisMetrics.height() - 6 * unit;
    // When the margins leave no room, nothing is drawn.
    if (right <= left || bottom <= top)
        return;
    // Maps axis.min to `bottom` and axis.max to `top`; the divisor is positive because `valueAxis`
    // keeps max above min.
    const auto yOf = [&](double v) { return bottom - (v - axis.min) / (axis.max - axis.min) * (bottom - top); };

    // The walls: back, left and floor.
    const QPen wallPen(QColor(0x90, 0x90, 0x90), std::max(1.0, unit * 0.8));
    painter.setPen(wallPen);
    QLinearGradient back(0, top + dy, 0, bottom + dy);
    back.setColorAt(0, QColor(0xF4, 0xF4, 0xF4));
    back.setColorAt(1, QColor(0xDC, 0xDC, 0xDC));
    painter.setBrush(back);
    // The back wall is offset by the depth; in flat mode it coincides with the plot frame.
    painter.drawRect(QRectF(QPointF(left + dx, top + dy), QPointF(right + dx, bottom + dy)));
    if (depth > 0) {
        painter.setBrush(QColor(0xE6, 0xE6, 0xE6));
        painter.drawPolygon(QPolygonF({QPointF(left, top), QPointF(left + dx, top + dy),
                                       QPointF(left + dx, bottom + dy), QPointF(left, bottom)}));
        painter.setBrush(QColor(0xCC, 0xCC, 0xCC));
        painter.drawPolygon(QPolygonF({QPointF(left, bottom), QPointF(right, bottom), QPointF(right + dx, bottom + dy),
                                       QPointF(left + dx, bottom + dy)}));
    }

    // The grid and the values of the axis.
    painter.setFont(axisFont);
    // Each grid line runs along the back wall, plus a slanted piece across the left wall in 3D,
    // with its value right-aligned in the label column.
    for (double t = axis.min; t <= axis.max + axis.step / 2; t += axis.step) {
        const double y = yOf(t);
        painter.setPen(QPen(QColor(0xB4, 0xB4, 0xB4), std::max(1.0, unit * 0.6), Qt::DotLine));
        painter.drawLine(QPointF(left + dx, y + dy), QPointF(right + dx, y + dy));
        if (depth > 0)
            painter.drawLine(QPointF(left, y), QPointF(left + dx, y + dy));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(plot.left(), y - axisMetrics.height() / 2, labelWidth, axisMetrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, markText(t));
    }
    painter.setPen(QPen(Qt::black, std::max(1.0, unit)));
    painter.drawLine(QPointF(left, top), QPointF(left, bottom));
    painter.drawLine(QPointF(left, bottom), QPointF(right, bottom));

    // The bars, left to right so that each hides the side of the one before.
    const double slot = (right - left) / std::max<std::size_t>(1, points.size());
    // Each point gets an equal slot, and its bar fills the middle 60% of it. For a 600-pixel-wide
    // plot with 12 points, slots are 50, bars are 30, and each bar starts 10 into its slot.
    const double width = slot * 0.6;
    // Bars grow from zero: a negative value hangs below the base, since yTop and yBottom take the
    // min and max of the two.
    const double base = yOf(std::clamp(0.0, axis.min, axis.max));
    for (std::size_t i = 0; i < points.size(); ++i) {
        const ChartPoint& p = points[i];
        const double x = left + static_cast<double>(i) * slot + slot * 0.2;
        const double yTop = std::min(yOf(p.value), base);
        const double yBottom = std::max(yOf(p.value), base);
        const QPen edge(p.colour.darker(160), std::max(1.0, unit * 0.6));
        painter.setPen(edge);
        // The side and top faces go first, so the front rectangle drawn after them covers their
        // shared edges.
        if (depth > 0) {
            painter.setBrush(p.colour.darker(135));
            painter.drawPolygon(QPolygonF({QPointF(x + width, yTop), QPointF(x + width + dx, yTop + dy),
                                           QPointF(x + width + dx, yBottom + dy), QPointF(x + width, yBottom)}));
            painter.setBrush(p.colour.lighter(120));
            painter.drawPolygon(QPolygonF({QPointF(x, yTop), QPointF(x + dx, yTop + dy),
                                           QPointF(x + width + dx, yTop + dy), QPointF(x + width, yTop)}));
        }
        painter.setBrush(p.colour);
        painter.drawRect(QRectF(QPointF(x, yTop), QPointF(x + width, yBottom)));

        painter.setFont(markFont);
        // The value sits above the bar's top face, moved half the depth to the right so it is
        // centred over the face.
        drawMark(painter, QPointF(x + width / 2 + dx / 2, yTop + dy - 3 * unit), markText(p.value), Qt::AlignBottom,
                 unit);

        // The label under the bar, shortened when the bars stand close.
        painter.setFont(axisFont);
        painter.setPen(Qt::black);
        QString label = p.label;
        // Labels wider than their slot are cut to their first three characters.
        if (axisMetrics.horizontalAdvance(label) > slot)
            label = label.left(3);
        painter.drawText(QRectF(x + width / 2 - slot / 2, bottom + 3 * unit, slot, axisMetrics.height()),
                         Qt::AlignHCenter | Qt::AlignTop, label);
    }
}

void paintPie(QPainter& painter, const QRectF& plot, const ChartLook& look, const std::vector<ChartPoint>& points,
              double unit)
{
    const QFont markFont = chartFont(10 * unit, false);
    painter.setFont(markFont);
    const QFontMetricsF fm(markFont, painter.device());
    // Room on each side for a six-character value plus 30 units of leader line.
    const double markRoom = fm.horizontalAdvance(QStringLiteral("000000")) + 30 * unit;
    const double tilt = look.view3D ? (look.orthogonal ? 0.55 : 0.65) : 1.0;
    const double depth = look.view3D ? 0.12 : 0;  // the rim, as a part of the radius
    // The radius is limited by the width less the mark room, and by the height less two text lines
    // divided by the tilt plus half the rim. It is never below 1.
    const double rx = std::max(
        1.0, std::min(plot.width() / 2 - markRoom, (plot.height() / 2 - 2 * fm.height()) / (tilt + depth / 2)));
    const double ry = rx * tilt;
    const double thickness = rx * depth;
    // The centre is raised by half the rim so the disc and its rim stay centred in the plot.
    const QPointF centre(plot.center().x(), plot.center().y() - thickness / 2);
    const QRectF ellipse(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
    // Degrees count counterclockwise from the right, with y flipped for the screen; `grow` moves
    // the point outward, scaled by the tilt vertically.
    const auto onEdge = [&](double degrees, double grow = 0) {
        const double a = degrees * std::numbers::pi / 180;
        return QPointF(centre.x() + (rx + grow) * std::cos(a), centre.y() - (ry + grow * tilt) * std::sin(a));
    };

    double total = 0;
    // Slices use the absolute values, so a negative value takes a slice by its size while its mark
    // shows the sign.
    for (const ChartPoint& p : points)
        total += std::abs(p.value);
    const QPen outline(QColor(0x60, 0x60, 0x60), std::max(1.0, unit * 0.6));
    // With no points, or only zeros, there is nothing to divide, so an empty grey disc (with its
    // rim in 3D) is drawn instead.
    if (total <= 0) {
        // Nothing to share out: the empty disc.
        painter.setPen(outline);
        painter.setBrush(QColor(0xF0, 0xF0, 0xF0));
        if (thickness > 0)
            painter.drawEllipse(ellipse.translated(0, thickness));
        painter.drawEllipse(ellipse);
        return;
    }

    struct Slice {
        double start;
        double span;
        const ChartPoint* point;
    };
    std::vector<Slice> slices;
    // Slices start at the top and run clockwise because spans are negative. For values 30 and 10,
    // the spans are -270 and -90: the first runs from 90 to -180, the second from -180 to -270.
    double angle = 90;
    for (const ChartPoint& p : points) {
        const double span = -360.0 * std::abs(p.value) / total;
        slices.push_back({angle, span, &p});
        angle += span;
    }

    // The rim: the part of each slice that faces the viewer (the lower half).
    if (thickness > 0) {
        for (const Slice& s : slices) {
            QPolygonF top;
            // About one sample per 2 degrees, at least 2, keeping only points in the lower half,
            // where the sine is at most 0.
            const int steps = std::max(2, static_cast<int>(std::abs(s.span) / 2));
            for (int k = 0; k <= steps; ++k) {
                const double a = s.start + s.span * k / steps;
                if (std::sin(a * std::numbers::pi / 180) <= 0)
                    top << onEdge(a);
            }
            // A slice that lies wholly in the back half leaves fewer than two points and gets no
            // rim.
            if (top.size() < 2)
                continue;
            QPolygonF rim = top;
            // The same edge points, moved down by the rim thickness and taken in reverse, close
            // the band into one polygon.
            for (qsizetype k = top.size() - 1; k >= 0; --k)
                rim << top[k] + QPointF(0, thickness);
            painter.setPen(QPen(s.point->colour.darker(170), std::max(1.0, unit * 0.6)));
            painter.setBrush(s.point->colour.darker(135));
            painter.drawPolygon(rim);
        }
    }
    for (const Slice& s : slices) {
        painter.setPen(QPen(s.point->colour.darker(160), std::max(1.0, unit * 0.6)));
        painter.setBrush(s.point->colour);
        // `drawPie` takes sixteenths of a degree, counterclockwise for positive values, so the
        // negative spans run clockwise as planned.
        painter.drawPie(ellipse, static_cast<int>(std::lround(s.start * 16)),
                        static_cast<int>(std::lround(s.span * 16)));
    }

    // The values, outside the disc, each tied to its slice.
    for (const Slice& s : slices) {
        // Slices of zero value get no mark.
        if (s.point->value == 0)
            continue;
        const double middle = s.start + s.span / 2;
        const bool front = std::sin(middle * std::numbers::pi / 180) < 0;
        // For slices in the front half, the leader starts and ends at the rim's bottom edge rather
        // than at the top face.
        const QPointF from = onEdge(middle) + QPointF(0, front ? thickness : 0);
        const QPointF to = onEdge(middle, 18 * unit) + QPointF(0, front ? thickness : 0);
        painter.setPen(QPen(QColor(0x60, 0x60, 0x60), std::max(1.0, unit * 0.6)));
        painter.drawLine(from, to);
        // On the right half the box extends rightward from the leader's end; on the left half,
        // leftward.
        drawMark(painter, to, markText(s.point->value),
                 std::cos(middle * std::numbers::pi / 180) >= 0 ? Qt::AlignLeft : Qt::AlignRight, unit);
    }
}

}  // namespace

void paintChart(QPainter& painter, const QRectF& area, const ChartLook& look, const std::vector<ChartPoint>& points)
{
    // Save and restore leave the caller's painter state as it was.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double unit = unitOf(area);
    const double pad = 10 * unit;

    painter.setPen(QPen(QColor(0xA0, 0xA0, 0xA0), std::max(1.0, unit * 0.8)));
    painter.setBrush(Qt::white);
    painter.drawRect(area);

    const QFont titleFont = chartFont(18 * unit, true);
    const QFont footFont = chartFont(12 * unit, true);
    const double titleHeight = QFontMetricsF(titleFont, painter.device()).height();
    const double footHeight = QFontMetricsF(footFont, painter.device()).height();
    const QRectF inner = area.adjusted(pad, pad, -pad, -pad);

    painter.setFont(titleFont);
    painter.setPen(look.titleColour);
    painter.drawText(QRectF(inner.left(), inner.top(), inner.width(), titleHeight), Qt::AlignCenter, look.title);
    painter.setFont(footFont);
    painter.setPen(look.footColour);
    painter.drawText(QRectF(inner.left(), inner.bottom() - footHeight, inner.width(), footHeight), Qt::AlignCenter,
                     look.foot);

    // The first pass only measures; the legend is then drawn in a strip above the foot, one pad
    // away.
    const double legendHeight = legend(painter, inner, look, points, unit, false);
    const QRectF legendArea(inner.left(), inner.bottom() - footHeight - pad - legendHeight, inner.width(),
                            legendHeight);
    legend(painter, legendArea, look, points, unit, true);

    // The plot is the space between the title and the legend; if that space is empty, only the
    // frame, title, foot and legend appear.
    const QRectF plot(QPointF(inner.left(), inner.top() + titleHeight + pad),
                      QPointF(inner.right(), legendArea.top() - pad));
    if (plot.width() > 0 && plot.height() > 0) {
        if (look.type == SeriesType::Pie)
            paintPie(painter, plot, look, points, unit);
        else
            paintBars(painter, plot, look, points, unit);
    }
    painter.restore();
}

IncomeChart::IncomeChart(QWidget* parent, const ChartLook& look) : QWidget(parent), look_(look)
{
    setObjectName(QStringLiteral("ChartStats"));
    setMinimumSize(480, 300);
}

void IncomeChart::clear()
{
    points_.clear();
    // Each change only schedules a repaint through `update()`; `paintEvent` draws the current
    // points and look.
    update();
}

void IncomeChart::addPoint(double value, const QString& label, const QColor& colour)
{
    points_.push_back({value, label, colour});
    update();
}

void IncomeChart::changeSeriesType(SeriesType type)
{
    look_.type = type;
    update();
}

void IncomeChart::setView3D(bool on)
{
    look_.view3D = on;
    update();
}

void IncomeChart::setOrthogonal(bool on)
{
    look_.orthogonal = on;
    update();
}

QImage IncomeChart::image(QSize size) const
{
    QImage image(size, QImage::Format_ARGB32);
    // The white fill covers the pixels outside the shrunk rectangle.
    image.fill(Qt::white);
    QPainter painter(&image);
    // Shrinking by one pixel keeps the right and bottom border lines inside the image.
    paintChart(painter, QRectF(QPointF(0, 0), QSizeF(size)).adjusted(0, 0, -1, -1), look_, points_);
    return image;
}

void IncomeChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintChart(painter, QRectF(rect()).adjusted(0, 0, -1, -1), look_, points_);
}

}  // namespace documents
