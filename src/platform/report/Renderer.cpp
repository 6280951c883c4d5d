/*
 * Turns laid-out report pages, whose object boxes are in millimetres, into drawing on a QPainter
 * device. paintPage converts each object's box to device pixels through the geometry's dpi and
 * origin, then hands it to the text, picture, line or rectangle drawing for its kind. Text is
 * split into tagged paragraphs and laid out whole first, so its total height is known for vertical
 * alignment, then drawn line by line, optionally clipped to its box. preparePagedDevice gives a
 * paged device its paper and margins and derives the geometry that paintPage needs.
 */
#include "platform/report/Renderer.h"

#include "platform/report/TextLayout.h"

#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <memory>

namespace platform::report {

namespace {

// A length in mm times dpi over this gives pixels: 10 mm at 600 dpi is about 236.2 pixels.
constexpr double kMmPerInch = 25.4;

// The background is filled even when there is no text, and every paragraph is laid out before any
// is drawn, because centring or bottom alignment needs the total height first.
void drawText(QPainter& painter, const ReportObject& o, const QRectF& box, const DeviceGeometry& g)
{
    if (o.background.isValid())
        painter.fillRect(box, o.background);
    if (o.text.isEmpty())
        return;
    const QFont font = reportFont(o.font);
    // Padding in mm is applied on the left and right only; top and bottom stay unpadded.
    const double pad = o.padding * g.dpiX / kMmPerInch;
    const QRectF inner = box.adjusted(pad, 0, -pad, 0);
    // At least one pixel, so padding wider than the box never gives a zero or negative layout
    // width.
    const double width = std::max(1.0, inner.width());
    const double fixedLine = o.lineHeight * g.dpiY / kMmPerInch;
    QPaintDevice* device = painter.device();

    std::vector<std::unique_ptr<QTextLayout>> layouts;
    double height = 0;
    for (Paragraph& p : paragraphs(parseTags(o.text, o.tags))) {
        // height is advanced by layoutParagraph across paragraphs; top keeps where this paragraph
        // started so it can be laid out again from there.
        const double top = height;
        auto layout = layoutParagraph(p, font, device, o.horizontal, o.wordWrap, width, fixedLine, height);
        // A line that does not wrap is cut by its box: what lies beyond the
        // right edge is not drawn at all (the partly visible character is kept
        // and clipped).
        if (o.clip && !o.wordWrap && layout->lineCount() == 1 && layout->lineAt(0).naturalTextWidth() > width) {
            // Rewound so the measuring layout starts at the same place and this paragraph's height
            // is not counted twice.
            height = top;
            // Measured left-aligned so x positions count from the box's left edge, not from a
            // centred or right-aligned start.
            auto measure = layoutParagraph(p, font, device, Qt::AlignLeft, false, width, fixedLine, height);
            // The character under the right edge is found and +1 keeps it: if the edge falls
            // inside the character at index 7, cut is 8 and indexes 0 to 7 stay.
            int cut = measure->lineAt(0).xToCursor(width, QTextLine::CursorOnCharacter) + 1;
            cut = std::clamp(cut, 0, static_cast<int>(p.text.size()));
            // A cut right after a high surrogate takes its low half too, so no surrogate pair is
            // split.
            if (cut > 0 && cut < p.text.size() && p.text.at(cut - 1).isHighSurrogate())
                ++cut;
            p.text.truncate(cut);
            height = top;
            // Laid out again from the rewound height with the shortened text, left-aligned so the
            // kept part starts at the left edge.
            layout = layoutParagraph(p, font, device, Qt::AlignLeft, false, width, fixedLine, height);
        }
        layouts.push_back(std::move(layout));
    }

    // The offset is negative when the text is taller than the box: with an inner height of 50 and
    // text of 70, centred text gets -10 and overflows equally above and below.
    double offset = 0;
    if (o.vertical & Qt::AlignVCenter)
        offset = (inner.height() - height) / 2;
    else if (o.vertical & Qt::AlignBottom)
        offset = inner.height() - height;

    // Saved and restored so this object's clip and pen do not carry over to later objects.
    painter.save();
    if (o.clip)
        painter.setClipRect(box, Qt::IntersectClip);
    painter.setPen(o.foreground);
    const QPointF origin(inner.left(), inner.top() + offset);
    for (const auto& layout : layouts) {
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const double lineTop = origin.y() + line.y();
            // Lines wholly outside a clipping box are left out.
            if (o.clip && (lineTop >= box.bottom() || lineTop + line.height() <= box.top()))
                continue;
            line.draw(&painter, origin);
        }
    }
    painter.restore();
}

void drawPicture(QPainter& painter, const ReportObject& o, const QRectF& box)
{
    if (o.picture.isNull() || box.isEmpty())
        return;
    QRectF target = box;
    // Stretch fills the box; other fits keep the aspect ratio at the largest size that fits, at
    // the box's top-left unless centred: a 200×100 picture in a 50×50 box becomes 50×25.
    if (o.fit != PictureFit::Stretch) {
        QSizeF size = o.picture.size();
        size.scale(box.size(), Qt::KeepAspectRatio);
        target.setSize(size);
        if (o.fit == PictureFit::KeepCentred)
            target.moveCenter(box.center());
    }
    painter.drawImage(target, o.picture);
}

QPen penOf(const ReportObject& o, const DeviceGeometry& g)
{
    // A width of zero or less draws no outline at all.
    if (o.penWidth <= 0)
        return Qt::NoPen;
    QPen pen(o.penColor, o.penWidth * g.dpiX / kMmPerInch);
    // Flat caps end a line exactly at its end points instead of half a pen width beyond them.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

}  // namespace

// Objects are drawn in list order, so a later object covers an earlier one where they overlap.
void paintPage(QPainter& painter, const Page& page, const DeviceGeometry& g)
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // At 96 dpi with origin (0,0), a box whose left edge is at 25.4 mm starts at pixel 96.
    auto toDevice = [&g](const QRectF& mm) {
        return QRectF(g.origin.x() + mm.left() * g.dpiX / kMmPerInch, g.origin.y() + mm.top() * g.dpiY / kMmPerInch,
                      mm.width() * g.dpiX / kMmPerInch, mm.height() * g.dpiY / kMmPerInch);
    };
    for (const ReportObject& o : page.objects) {
        const QRectF box = toDevice(o.box);
        switch (o.kind) {
        case ObjectKind::Text: drawText(painter, o, box, g); break;
        case ObjectKind::Picture: drawPicture(painter, o, box); break;
        case ObjectKind::Line:
            painter.setPen(penOf(o, g));
            // A line runs along its box's diagonal, so a box of zero height gives a horizontal
            // line.
            painter.drawLine(box.topLeft(), box.bottomRight());
            break;
        case ObjectKind::Rectangle:
            // The fill goes down before the outline so the outline stays on top.
            if (o.background.isValid())
                painter.fillRect(box, o.background);
            painter.setPen(penOf(o, g));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(box);
            break;
        }
    }
    painter.restore();
}

DeviceGeometry preparePagedDevice(QPagedPaintDevice& device, const Template& tpl, QPageLayout::Orientation orientation)
{
    // Paper, orientation and margins are set first because the paint rectangle read below depends
    // on them.
    device.setPageSize(tpl.pageSize);
    device.setPageOrientation(orientation);
    device.setPageMargins(tpl.margins, QPageLayout::Millimeter);
    DeviceGeometry g;
    g.dpiX = device.logicalDpiX();
    g.dpiY = device.logicalDpiY();
    // The painter's origin is the corner of the area the device paints in,
    // which it rounds to whole points and pixels (10 mm becomes 9.86 mm in a
    // PDF of 600 dpi).
    const QRect painted = device.pageLayout().paintRectPixels(device.logicalDpiX());
    // The origin is the exact margin in pixels minus where the device really paints from: at 600
    // dpi a 10 mm margin is 236.2 pixels, and a painted area starting at pixel 233 gives an origin
    // of 3.2.
    g.origin = QPointF(tpl.margins.left() * g.dpiX / kMmPerInch - painted.left(),
                       tpl.margins.top() * g.dpiY / kMmPerInch - painted.top());
    return g;
}

}  // namespace platform::report
