/*
 * Draws the application's pictures as vector shapes in a 100 x 100 design square, scaled to any
 * box, so one drawing serves icons, pixmaps and buttons. picturePalette gives each picture an ink
 * and an optional accent. drawPicture settles the colours, fits and scales the painter, and hands
 * off through drawDesign to the command, field button or section group, chosen by the picture's
 * place in the enumeration. pictureIcon wraps a PictureEngine that renders at the requested device
 * size, greys disabled icons and keeps the pixmaps in QPixmapCache. PictureButton paints itself in
 * one of four shapes, lighter on hover and darker when pressed.
 */
#include "ui/Pictures.h"

#include <QFont>
#include <QIconEngine>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QPolygonF>

#include <algorithm>
#include <initializer_list>

namespace ui {

namespace {

// The colours the pictures share, so that a column of commands reads as one set.
namespace colour {
const QColor blue(0x2E, 0x75, 0xB6);
const QColor navy(0x1F, 0x4E, 0x79);
const QColor teal(0x1A, 0x8C, 0x8C);
const QColor pine(0x00, 0x79, 0x6B);
const QColor green(0x2F, 0x8F, 0x4E);
const QColor purple(0x6A, 0x4C, 0x9C);
const QColor slate(0x4F, 0x6D, 0x8A);
const QColor red(0xC6, 0x28, 0x28);
const QColor brick(0xB5, 0x47, 0x2F);
const QColor orange(0xE0, 0x7B, 0x1F);
const QColor amber(0xC7, 0x7C, 0x0E);
const QColor gold(0xE8, 0xA8, 0x1E);
const QColor sky(0xD4, 0xE6, 0xF7);
const QColor mist(0xE3, 0xEA, 0xF1);
const QColor cream(0xFF, 0xF6, 0xD0);
const QColor dark(0x2B, 0x3A, 0x4A);
const QColor paper(0xFF, 0xFF, 0xFF);
}  // namespace colour

// Every picture is drawn in a 100 x 100 design square; strokes are thick
// enough to stay clear at 16 pixels.
QPen line(const QColor& c, qreal width) { return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// The closed outline through `corners`.
QPainterPath closedPath(std::initializer_list<QPointF> corners)
{
    QPainterPath path;
    // closeSubpath joins the last corner back to the first, so the outline stroke has no gap where
    // it starts.
    path.addPolygon(QPolygonF(QList<QPointF>(corners)));
    path.closeSubpath();
    return path;
}

void drawSymbol(QPainter& p, const QRectF& box, const QString& text, const QColor& c, int pixelSize)
{
    // The pixel size is in design units because the painter is already scaled: 62 units in a
    // 32-pixel icon come out at about 20 pixels (62 × 0.32).
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    p.setFont(font);
    p.setPen(c);
    p.setBrush(Qt::NoBrush);
    p.drawText(box, Qt::AlignCenter, text);
}

// A sheet of paper with its top right corner folded over.
void drawSheet(QPainter& p, const QRectF& r, qreal fold, const QColor& outline, const QColor& fill = colour::paper,
               qreal width = 7)
{
    // The five corners cut the top right corner diagonally. For QRectF(12, 4, 60, 84) with fold 22
    // they are (12,4), (50,4), (72,26), (72,88) and (12,88).
    const QPainterPath path = closedPath({r.topLeft(), QPointF(r.right() - fold, r.top()),
                                          QPointF(r.right(), r.top() + fold), r.bottomRight(), r.bottomLeft()});
    p.setPen(line(outline, width));
    p.setBrush(fill);
    p.drawPath(path);
    // With fold 0 the sheet is a plain rectangle and no flap is drawn; Print, Note and Documents
    // rely on this.
    if (fold > 0) {
        const QPainterPath flap =
            closedPath({QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold),
                        QPointF(r.right(), r.top() + fold)});
        // The flap is filled with the outline colour, so it reads as the back of the folded paper.
        p.setBrush(outline);
        p.drawPath(flap);
    }
}

// Text lines across a sheet.
void drawLines(QPainter& p, qreal left, qreal right, std::initializer_list<qreal> ys, const QColor& c, qreal width = 6)
{
    p.setPen(line(c, width));
    for (qreal y : ys)
        p.drawLine(QPointF(left, y), QPointF(right, y));
}

// A round badge with a white rim, laid over the corner of a picture.
void drawBadge(QPainter& p, QPointF centre, qreal radius, const QColor& c)
{
    // The 5-unit white rim separates the badge from the shapes it overlaps.
    p.setPen(QPen(colour::paper, 5));
    p.setBrush(c);
    p.drawEllipse(centre, radius, radius);
}

void drawTick(QPainter& p, QPointF centre, qreal size, const QColor& c, qreal width)
{
    QPainterPath tick;
    // The three points scale with size around centre. With centre (50,50) and size 76 they are
    // (12, 51.5), (40.9, 80.4) and (91.8, 21.1).
    tick.moveTo(centre.x() - size * 0.5, centre.y() + size * 0.02);
    tick.lineTo(centre.x() - size * 0.12, centre.y() + size * 0.4);
    tick.lineTo(centre.x() + size * 0.55, centre.y() - size * 0.38);
    p.setPen(line(c, width));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
}

// A filled arrow pointing right, from `tail` to `tip`, `thickness` thick.
void drawArrow(QPainter& p, QPointF tail, QPointF tip, qreal thickness, const QColor& c, const QColor& rim)
{
    // The head's half height is 1.15 times the thickness and its length 1.1 times. With thickness
    // 22, tail (2,58) and tip (64,58), the neck sits at x 39.8, the shaft spans y 47 to 69 and the
    // head spans y 32.7 to 83.3. Every point but the tip uses the tail's y, and each caller here
    // passes a tip at the tail's height.
    const qreal head = thickness * 1.15;
    const qreal headLength = thickness * 1.1;
    const qreal neck = tip.x() - headLength;
    const qreal half = thickness / 2;
    const QPainterPath arrow = closedPath({QPointF(tail.x(), tail.y() - half), QPointF(neck, tail.y() - half),
                                           QPointF(neck, tail.y() - head), tip, QPointF(neck, tail.y() + head),
                                           QPointF(neck, tail.y() + half), QPointF(tail.x(), tail.y() + half)});
    p.setPen(QPen(rim, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(c);
    p.drawPath(arrow);
}

// A triangle pointing right (the navigation arrows), its corners rounded.
void drawTriangle(QPainter& p, qreal left, qreal right, const QColor& c)
{
    // The triangle always spans y 20 to 80. The 8-unit pen with round joins rounds its corners.
    const QPainterPath t = closedPath({QPointF(left, 20), QPointF(right, 50), QPointF(left, 80)});
    p.setPen(line(c, 8));
    p.setBrush(c);
    p.drawPath(t);
}

void drawNavigation(QPainter& p, Picture picture, const QColor& c)
{
    // First and Previous are mirror images of Last and Next. Translating by 100 and then scaling x
    // by -1 maps x to 100 - x, so the triangle 32..74 becomes 68..26. drawPicture's restore undoes
    // this transform.
    const bool backwards = picture == Picture::First || picture == Picture::Previous;
    if (backwards) {
        p.translate(100, 0);
        p.scale(-1, 1);
    }
    // Next and Previous draw only the triangle. First and Last move it left and add a bar at x 66
    // to 79 past its tip.
    if (picture == Picture::Next || picture == Picture::Previous) {
        drawTriangle(p, 32, 74, c);
    } else {
        drawTriangle(p, 18, 60, c);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRoundedRect(QRectF(66, 16, 13, 68), 4, 4);
    }
}

void drawCalendar(QPainter& p, const QRectF& r, const QColor& c)
{
    p.setPen(line(c, 6));
    p.setBrush(colour::paper);
    p.drawRoundedRect(r, 7, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // The header band is the top 28 % as a rounded rectangle. The plain rectangle over its lower
    // half (14 % to 28 %) squares off the band's bottom corners.
    p.drawRoundedRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.28), 7, 7);
    p.drawRect(QRectF(r.left(), r.top() + r.height() * 0.14, r.width(), r.height() * 0.14));
    const qreal ring = r.width() * 0.1;
    p.setBrush(c.darker(130));
    // The two rings are 18 units tall, starting 9 above the top edge, so they straddle it.
    p.drawRoundedRect(QRectF(r.left() + r.width() * 0.22, r.top() - 9, ring, 18), 3, 3);
    p.drawRoundedRect(QRectF(r.right() - r.width() * 0.22 - ring, r.top() - 9, ring, 18), 3, 3);
    p.setBrush(c);
    // The grid has three by three squares at cell columns 1, 3 and 5, with rows 1.55 cells apart
    // starting at 38 % of the height. For a width of 76 a cell is about 10.9, so the squares start
    // near x 22.9, 44.6 and 66.3 from a left edge of 12.
    const qreal cell = r.width() / 7.0;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            p.drawRect(QRectF(r.left() + cell * (1 + 2 * col), r.top() + r.height() * 0.38 + row * cell * 1.55,
                              cell * 0.95, cell * 0.95));
}

void drawCar(QPainter& p, const QColor& c)
{
    QPainterPath body;
    body.moveTo(6, 72);
    body.lineTo(6, 57);
    body.quadTo(6, 49, 15, 47);
    body.lineTo(26, 45);
    body.lineTo(36, 30);
    body.quadTo(40, 25, 46, 25);
    body.lineTo(65, 25);
    body.quadTo(71, 25, 74, 30);
    body.lineTo(84, 45);
    body.quadTo(94, 48, 94, 57);
    body.lineTo(94, 72);
    body.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(body);
    p.setBrush(colour::paper);
    const QPolygonF front{{QPointF(39, 44), QPointF(46, 32), QPointF(54, 32), QPointF(54, 44)}};
    const QPolygonF back{{QPointF(58, 44), QPointF(58, 32), QPointF(65, 32), QPointF(73, 44)}};
    p.drawPolygon(front);
    p.drawPolygon(back);
    // Each wheel has three discs: a paper ring of radius 14 cuts a gap into the body, then a tyre
    // of 11 and a paper hub of 4.5.
    for (qreal x : {28.0, 72.0}) {
        p.setBrush(colour::paper);
        p.drawEllipse(QPointF(x, 72), 14, 14);
        p.setBrush(c);
        p.drawEllipse(QPointF(x, 72), 11, 11);
        p.setBrush(colour::paper);
        p.drawEllipse(QPointF(x, 72), 4.5, 4.5);
    }
}

void drawFolder(QPainter& p, const QColor& c, bool open)
{
    // The back panel, with its tab, is darker than the front. When open, a paper sheet and a
    // slanted front are drawn over it; when closed, a straight front covers it.
    const QPainterPath back = closedPath(
        {QPointF(8, 20), QPointF(36, 20), QPointF(44, 29), QPointF(88, 29), QPointF(88, 84), QPointF(8, 84)});
    p.setPen(line(c.darker(125), 5));
    p.setBrush(c.darker(112));
    p.drawPath(back);
    if (open) {
        p.setPen(Qt::NoPen);
        p.setBrush(colour::paper);
        p.drawRect(QRectF(18, 34, 62, 30));
        const QPainterPath front = closedPath({QPointF(20, 46), QPointF(96, 46), QPointF(84, 84), QPointF(8, 84)});
        p.setPen(line(c.darker(125), 5));
        p.setBrush(c);
        p.drawPath(front);
    } else {
        p.setPen(line(c.darker(125), 5));
        p.setBrush(c);
        p.drawRoundedRect(QRectF(8, 38, 80, 46), 3, 3);
    }
}

// A white mark on a round disc (help, information).
void drawRoundMark(QPainter& p, const QString& mark, const QColor& c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(50, 50), 45, 45);
    drawSymbol(p, QRectF(5, 5, 90, 90), mark, colour::paper, 62);
}

// The pictures of the commands (Picture::New to Picture::Last).
void drawCommand(QPainter& p, Picture picture, const QColor& c, const QColor& a)
{
    switch (picture) {
    case Picture::New:
        drawSheet(p, QRectF(12, 4, 60, 84), 22, c, colour::paper, 8);
        drawBadge(p, QPointF(70, 70), 26, a);
        p.setPen(line(colour::paper, 10));
        p.drawLine(QPointF(70, 56), QPointF(70, 84));
        p.drawLine(QPointF(56, 70), QPointF(84, 70));
        break;
    case Picture::Duplicate:
        drawSheet(p, QRectF(36, 6, 54, 66), 16, c, a);
        drawSheet(p, QRectF(10, 28, 54, 66), 16, c);
        drawLines(p, 20, 54, {56, 68, 80}, c);
        break;
    case Picture::Attach: {
        // A paper clip: one wire turning three times, laid on its side.
        QPainterPath clip;
        // The path is built upright and then turned: about the centre (50,50) it is rotated 40
        // degrees and shrunk to 92 % so its ends stay inside the square. drawPicture's restore
        // undoes these transforms.
        clip.moveTo(43, 34);
        clip.lineTo(43, 68);
        clip.arcTo(QRectF(43, 60, 16, 16), 180, 180);
        clip.lineTo(59, 22);
        clip.arcTo(QRectF(31, 8, 28, 28), 0, 180);
        clip.lineTo(31, 72);
        clip.arcTo(QRectF(31, 52, 40, 40), 180, 180);
        clip.lineTo(71, 36);
        p.translate(50, 50);
        p.rotate(40);
        p.scale(0.92, 0.92);
        p.translate(-50, -50);
        p.setPen(line(c, 9.5));
        p.drawPath(clip);
        break;
    }
    case Picture::Save: {
        QPainterPath body;
        body.moveTo(10, 16);
        body.quadTo(10, 10, 16, 10);
        body.lineTo(78, 10);
        body.lineTo(90, 22);
        body.lineTo(90, 84);
        body.quadTo(90, 90, 84, 90);
        body.lineTo(16, 90);
        body.quadTo(10, 90, 10, 84);
        body.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPath(body);
        p.setBrush(a);
        p.drawRect(QRectF(28, 10, 42, 26));
        p.setBrush(c);
        p.drawRect(QRectF(56, 14, 9, 18));
        p.setBrush(colour::paper);
        p.drawRoundedRect(QRectF(22, 52, 56, 38), 3, 3);
        drawLines(p, 31, 69, {64, 76}, c.lighter(140), 5);
        break;
    }
    case Picture::Find:
        // The handle is drawn first so that the lens covers its inner end. The arc angles are in
        // sixteenths of a degree, giving a 70-degree white highlight that starts at 100 degrees.
        p.setPen(line(c.darker(140), 15));
        p.drawLine(QPointF(64, 64), QPointF(88, 88));
        p.setPen(line(c, 9));
        p.setBrush(a);
        p.drawEllipse(QPointF(41, 41), 28, 28);
        p.setPen(line(colour::paper, 6));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(24, 24, 34, 34), 100 * 16, 70 * 16);
        break;
    case Picture::Preview: {
        QPainterPath eye;
        eye.moveTo(5, 50);
        eye.quadTo(50, 4, 95, 50);
        eye.quadTo(50, 96, 5, 50);
        eye.closeSubpath();
        p.setPen(line(c, 7));
        p.setBrush(colour::paper);
        p.drawPath(eye);
        p.setPen(Qt::NoPen);
        p.setBrush(a);
        p.drawEllipse(QPointF(50, 50), 19, 19);
        p.setBrush(c);
        p.drawEllipse(QPointF(50, 50), 8.5, 8.5);
        p.setBrush(colour::paper);
        p.drawEllipse(QPointF(43, 43), 4.5, 4.5);
        break;
    }
    case Picture::Print:
        // The sheet going in is drawn before the body, so the body hides its lower part. The sheet
        // coming out is drawn after the body, so it lies over it.
        drawSheet(p, QRectF(27, 8, 46, 34), 0, c.darker(130), colour::paper, 6);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRoundedRect(QRectF(6, 34, 88, 40), 8, 8);
        p.setBrush(c.darker(140));
        p.drawRect(QRectF(20, 60, 60, 6));
        p.setBrush(a);
        p.drawEllipse(QPointF(80, 46), 5, 5);
        drawSheet(p, QRectF(24, 62, 52, 30), 0, c.darker(130), colour::paper, 6);
        drawLines(p, 33, 67, {73, 82}, c, 4.5);
        break;
    case Picture::Pdf:
        drawSheet(p, QRectF(20, 4, 64, 92), 22, a);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRoundedRect(QRectF(4, 44, 76, 36), 6, 6);
        drawSymbol(p, QRectF(4, 44, 76, 36), QStringLiteral("PDF"), colour::paper, 28);
        break;
    case Picture::List:
        p.setPen(Qt::NoPen);
        p.setBrush(a);
        for (qreal y : {22.0, 50.0, 78.0})
            p.drawEllipse(QPointF(16, y), 9, 9);
        drawLines(p, 36, 90, {22, 50, 78}, c, 11);
        break;
    case Picture::Export: {
        // A spreadsheet with an arrow going into it.
        const QRectF sheetArea(36, 8, 56, 84);
        p.setPen(line(c, 6));
        p.setBrush(colour::paper);
        p.drawRoundedRect(sheetArea, 5, 5);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRect(QRectF(36, 8, 56, 20));
        p.setPen(line(c, 4));
        for (qreal y : {46.0, 62.0, 78.0})
            p.drawLine(QPointF(39, y), QPointF(89, y));
        p.drawLine(QPointF(64, 28), QPointF(64, 89));
        // The arrow's tip stops at x 64, the sheet's middle column line.
        drawArrow(p, QPointF(2, 58), QPointF(64, 58), 22, a, colour::paper);
        break;
    }
    case Picture::Help: drawRoundMark(p, QStringLiteral("?"), c); break;
    case Picture::Exit: {
        // A door standing open, and an arrow going out through it.
        p.setPen(line(c, 7));
        p.setBrush(colour::mist);
        p.drawRect(QRectF(6, 6, 54, 86));
        // The door starts at the frame's left edge, and its free edge runs from y 16 to 98, taller
        // than the frame, so it looks swung open towards the viewer.
        const QPainterPath door = closedPath({QPointF(6, 6), QPointF(38, 16), QPointF(38, 98), QPointF(6, 92)});
        p.setBrush(c);
        p.drawPath(door);
        p.setPen(Qt::NoPen);
        p.setBrush(colour::paper);
        p.drawEllipse(QPointF(30, 56), 4, 4);
        drawArrow(p, QPointF(40, 52), QPointF(97, 52), 22, a, colour::paper);
        break;
    }
    case Picture::First:
    case Picture::Previous:
    case Picture::Next:
    case Picture::Last: drawNavigation(p, picture, c); break;
    default: break;
    }
}

// The pictures of the field buttons (Picture::Mail to Picture::Open).
void drawFieldButton(QPainter& p, Picture picture, const QColor& c)
{
    switch (picture) {
    case Picture::Mail: {
        p.setPen(line(c, 7));
        p.setBrush(colour::paper);
        p.drawRoundedRect(QRectF(8, 22, 84, 58), 6, 6);
        QPainterPath flap;
        flap.moveTo(11, 26);
        flap.lineTo(50, 56);
        flap.lineTo(89, 26);
        p.setBrush(Qt::NoBrush);
        p.drawPath(flap);
        break;
    }
    case Picture::Check: drawTick(p, QPointF(50, 50), 76, c, 16); break;
    case Picture::Clear:
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(QPointF(50, 50), 44, 44);
        p.setPen(line(colour::paper, 12));
        // The two white strokes cross at the disc's centre, forming an X.
        p.drawLine(QPointF(33, 33), QPointF(67, 67));
        p.drawLine(QPointF(67, 33), QPointF(33, 67));
        break;
    case Picture::Open: drawFolder(p, c, true); break;
    default: break;
    }
}

// The pictures of the sections, menu areas and shell windows (Picture::Person
// to kLastPicture).
void drawSection(QPainter& p, Picture picture, const QColor& c, const QColor& a)
{
    switch (picture) {
    case Picture::Person: {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(QPointF(50, 29), 19, 19);
        QPainterPath body;
        body.moveTo(13, 92);
        body.cubicTo(13, 62, 33, 52, 50, 52);
        body.cubicTo(67, 52, 87, 62, 87, 92);
        body.closeSubpath();
        p.drawPath(body);
        break;
    }
    case Picture::Phone: {
        // A desk telephone: the handset on its cradle over a dial.
        QPainterPath handset;
        handset.moveTo(6, 40);
        handset.cubicTo(8, 14, 92, 14, 94, 40);
        handset.lineTo(94, 44);
        handset.quadTo(94, 48, 90, 48);
        handset.lineTo(74, 48);
        handset.quadTo(70, 48, 70, 44);
        handset.lineTo(70, 40);
        handset.cubicTo(62, 32, 38, 32, 30, 40);
        handset.lineTo(30, 44);
        handset.quadTo(30, 48, 26, 48);
        handset.lineTo(10, 48);
        handset.quadTo(6, 48, 6, 44);
        handset.closeSubpath();
        p.setPen(line(c, 3));
        p.setBrush(c);
        p.drawPath(handset);
        QPainterPath body;
        body.moveTo(30, 46);
        body.lineTo(70, 46);
        body.lineTo(88, 84);
        body.quadTo(90, 90, 84, 90);
        body.lineTo(16, 90);
        body.quadTo(10, 90, 12, 84);
        body.closeSubpath();
        p.drawPath(body);
        p.setPen(Qt::NoPen);
        p.setBrush(colour::paper);
        p.drawEllipse(QPointF(50, 70), 13, 13);
        p.setBrush(c);
        p.drawEllipse(QPointF(50, 70), 5, 5);
        break;
    }
    case Picture::Money:
        p.setPen(Qt::NoPen);
        p.setBrush(c.lighter(130));
        p.drawRoundedRect(QRectF(14, 14, 82, 50), 6, 6);
        p.setBrush(c);
        p.setPen(QPen(colour::paper, 4));
        p.drawRoundedRect(QRectF(4, 30, 84, 54), 6, 6);
        p.setPen(QPen(c.lighter(150), 3));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(11, 37, 70, 40), 4, 4);
        p.setPen(Qt::NoPen);
        p.setBrush(colour::paper);
        p.drawEllipse(QPointF(46, 57), 16, 16);
        drawSymbol(p, QRectF(30, 41, 32, 32), QStringLiteral("€"), c, 26);
        break;
    case Picture::Card:
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRoundedRect(QRectF(5, 18, 90, 64), 9, 9);
        p.setBrush(colour::dark);
        p.drawRect(QRectF(5, 31, 90, 12));
        p.setBrush(a);
        p.drawRoundedRect(QRectF(15, 52, 20, 15), 3, 3);
        p.setBrush(colour::paper);
        for (int i = 0; i < 3; ++i)
            p.drawRect(QRectF(45 + i * 15, 61, 11, 5));
        break;
    case Picture::Note: {
        drawSheet(p, QRectF(12, 8, 60, 84), 0, c, colour::cream);
        drawLines(p, 22, 62, {28, 42, 56, 70}, c, 5);
        // A pencil across the sheet's corner.
        p.translate(74, 58);
        p.rotate(35);
        p.setPen(line(colour::dark, 3));
        p.setBrush(a);
        p.drawRect(QRectF(-7, -36, 14, 50));
        p.setBrush(QColor(0xF3, 0xD9, 0xB1));
        const QPainterPath tip = closedPath({QPointF(-7, 14), QPointF(7, 14), QPointF(0, 30)});
        p.drawPath(tip);
        break;
    }
    case Picture::Car: drawCar(p, c); break;
    case Picture::Folder: drawFolder(p, c, false); break;
    case Picture::Info: drawRoundMark(p, QStringLiteral("i"), c); break;
    case Picture::Calendar: drawCalendar(p, QRectF(12, 16, 76, 74), c); break;
    case Picture::Lock: {
        p.setPen(line(c.darker(130), 10));
        QPainterPath shackle;
        shackle.moveTo(30, 48);
        shackle.lineTo(30, 34);
        shackle.arcTo(QRectF(30, 12, 40, 42), 180, -180);
        shackle.lineTo(70, 48);
        p.drawPath(shackle);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRoundedRect(QRectF(16, 44, 68, 50), 9, 9);
        p.setBrush(colour::paper);
        p.drawEllipse(QPointF(50, 64), 8, 8);
        p.drawRect(QRectF(46, 64, 8, 16));
        break;
    }
    case Picture::Key:
        p.setPen(line(c, 10));
        p.drawEllipse(QPointF(27, 50), 17, 17);
        p.drawLine(QPointF(44, 50), QPointF(92, 50));
        p.drawLine(QPointF(76, 50), QPointF(76, 66));
        p.drawLine(QPointF(89, 50), QPointF(89, 62));
        break;
    case Picture::Web:
        p.setPen(line(c, 6));
        p.setBrush(colour::paper);
        p.drawEllipse(QPointF(50, 50), 42, 42);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(50, 50), 18, 42);
        p.drawLine(QPointF(8, 50), QPointF(92, 50));
        p.drawLine(QPointF(50, 8), QPointF(50, 92));
        p.drawLine(QPointF(16, 29), QPointF(84, 29));
        p.drawLine(QPointF(16, 71), QPointF(84, 71));
        break;
    case Picture::Euro:
        p.setPen(QPen(c.darker(125), 6));
        p.setBrush(c);
        p.drawEllipse(QPointF(50, 50), 42, 42);
        p.setPen(QPen(c.lighter(125), 3));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(50, 50), 33, 33);
        drawSymbol(p, QRectF(8, 8, 84, 84), QStringLiteral("€"), colour::paper, 52);
        break;
    case Picture::PriceTag: {
        const QPainterPath tag =
            closedPath({QPointF(8, 50), QPointF(37, 19), QPointF(90, 19), QPointF(90, 81), QPointF(37, 81)});
        p.setPen(line(c, 4));
        p.setBrush(c);
        p.drawPath(tag);
        p.setPen(Qt::NoPen);
        p.setBrush(colour::paper);
        p.drawEllipse(QPointF(29, 50), 6, 6);
        drawSymbol(p, QRectF(40, 19, 50, 62), QStringLiteral("€"), colour::paper, 46);
        break;
    }
    case Picture::Availability:
        drawCalendar(p, QRectF(6, 14, 68, 64), c);
        drawBadge(p, QPointF(72, 72), 22, a);
        drawTick(p, QPointF(72, 72), 24, colour::paper, 6);
        break;
    case Picture::Contract: {
        drawSheet(p, QRectF(18, 6, 64, 88), 18, c);
        drawLines(p, 30, 70, {32, 44, 56}, c, 5);
        QPainterPath signature;
        signature.moveTo(30, 78);
        signature.cubicTo(36, 64, 42, 88, 50, 76);
        signature.cubicTo(55, 68, 58, 84, 70, 72);
        p.setPen(line(a, 5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(signature);
        break;
    }
    case Picture::Documents:
        drawSheet(p, QRectF(38, 4, 50, 62), 0, c.lighter(140));
        drawSheet(p, QRectF(26, 16, 50, 62), 0, c.lighter(120));
        drawSheet(p, QRectF(14, 28, 50, 66), 14, c);
        drawLines(p, 23, 55, {52, 64, 76}, c, 5);
        break;
    case Picture::Invoice:
        drawSheet(p, QRectF(16, 6, 68, 88), 20, c);
        drawSymbol(p, QRectF(16, 26, 68, 60), QStringLiteral("€"), c, 50);
        break;
    case Picture::RoadSign: {
        const QPainterPath triangle = closedPath({QPointF(50, 12), QPointF(91, 85), QPointF(9, 85)});
        p.setPen(line(c, 11));
        p.setBrush(colour::paper);
        p.drawPath(triangle);
        p.setPen(line(colour::dark, 9));
        p.drawLine(QPointF(50, 40), QPointF(50, 60));
        p.drawPoint(QPointF(50, 73));
        break;
    }
    case Picture::Clock:
        p.setPen(line(c, 9));
        p.setBrush(colour::paper);
        p.drawEllipse(QPointF(50, 50), 40, 40);
        p.setPen(line(c, 5));
        // i takes the values 0, 3, 6 and 9, so only four marks are drawn, at 12, 3, 6 and 9
        // o'clock, each rotated i × 30 degrees about the centre.
        for (int i = 0; i < 12; i += 3) {
            p.save();
            p.translate(50, 50);
            p.rotate(i * 30);
            p.drawLine(QPointF(0, -31), QPointF(0, -25));
            p.restore();
        }
        p.setPen(line(c, 7));
        p.drawLine(QPointF(50, 50), QPointF(50, 25));
        p.drawLine(QPointF(50, 50), QPointF(67, 60));
        break;
    case Picture::Copyright: {
        p.setPen(line(c, 8));
        p.drawEllipse(QPointF(50, 50), 41, 41);
        QPainterPath arc;
        arc.arcMoveTo(QRectF(30, 30, 40, 40), 45);
        // The arc starts at 45 degrees and runs 270 degrees counter-clockwise to 315. This leaves
        // the gap on the right, forming the C.
        arc.arcTo(QRectF(30, 30, 40, 40), 45, 270);
        p.drawPath(arc);
        break;
    }
    case Picture::Power:
        // An open ring with the gap at the top, and the bar through the gap.
        p.setPen(line(c, 11));
        // drawArc takes sixteenths of a degree. Starting at 60 and sweeping -300 clockwise leaves
        // the 60-degree gap between 60 and 120, centred on the top, where the bar goes.
        p.drawArc(QRectF(16, 20, 68, 68), 60 * 16, -300 * 16);
        p.drawLine(QPointF(50, 8), QPointF(50, 46));
        break;
    case Picture::Road: {
        const QPainterPath road = closedPath({QPointF(40, 8), QPointF(60, 8), QPointF(94, 92), QPointF(6, 92)});
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPath(road);
        p.setBrush(colour::paper);
        for (int i = 0; i < 4; ++i) {
            const qreal top = 14 + i * 20;
            // The dashes grow wider and longer towards the bottom for perspective. i = 0 gives a
            // dash 2 wide and 10 tall at y 14; i = 3 gives one 6.5 wide and 16 tall at y 74.
            const qreal w = 2 + i * 1.5;
            p.drawRect(QRectF(50 - w / 2, top, w, 10 + i * 2));
        }
        break;
    }
    case Picture::Bank: {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        const QPainterPath roof = closedPath({QPointF(50, 6), QPointF(94, 32), QPointF(6, 32)});
        p.drawPath(roof);
        // The four columns stand at x 15, 36, 57 and 78, each 10 wide, between the roof and the
        // base step.
        for (int i = 0; i < 4; ++i)
            p.drawRect(QRectF(15 + i * 21, 38, 10, 38));
        p.drawRect(QRectF(6, 80, 88, 12));
        break;
    }
    default: break;
    }
}

// Each group of pictures in the order of the enumeration.
void drawDesign(QPainter& p, Picture picture, const QColor& c, const QColor& a)
{
    // The brush is cleared first, so shapes stroked without setting a brush are not filled with
    // one left from the caller.
    p.setBrush(Qt::NoBrush);
    if (picture == Picture::None)
        return;
    // These comparisons depend on the enumeration's order: commands run up to Last, field buttons
    // up to Open, and every later value is a section.
    if (picture <= Picture::Last)
        drawCommand(p, picture, c, a);
    else if (picture <= Picture::Open)
        drawFieldButton(p, picture, c);
    else
        drawSection(p, picture, c, a);
}

// Draws a picture on an image of `size` device pixels, greyed when asked.
QImage renderPicture(Picture picture, QSize size, bool greyed)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The painter lives only inside these braces, so drawing is finished before the pixels are
        // read below.
        QPainter painter(&image);
        drawPicture(painter, QRectF(QPointF(0, 0), QSizeF(size)), picture);
    }
    if (greyed) {
        // Disabled: a light grey of the same shapes, half transparent.
        image = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const int grey = qGray(row[x]);
                // This moves the grey 40 % of the way to white in integer arithmetic: grey 100
                // becomes 100 + 155 × 2 / 5 = 162.
                const int light = grey + (255 - grey) * 2 / 5;
                row[x] = qRgba(light, light, light, qAlpha(row[x]) / 2);
            }
        }
    }
    return image;
}

// Draws the picture on demand, so an icon is sharp at every size and pixel ratio.
class PictureEngine : public QIconEngine {
public:
    explicit PictureEngine(Picture picture) : picture_(picture) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // A painter with no device is taken to have ratio 1. The picture is rendered at the rect's
        // size in device pixels and drawn back into the logical rect.
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size() * scale, mode, state, scale));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }
    // `size` is in device pixels already; `scale` is the pixel ratio it serves.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        const bool greyed = mode == QIcon::Disabled;
        // The key holds the picture, the pixel size and the greying only. Normal, Active and
        // Selected modes therefore share one entry, and one pixel size serves every pixel ratio,
        // with the ratio set after the lookup.
        const QString key = QStringLiteral("ui-picture-%1-%2x%3-%4")
                                .arg(int(picture_))
                                .arg(size.width())
                                .arg(size.height())
                                .arg(greyed ? 1 : 0);
        QPixmap pixmap;
        if (!QPixmapCache::find(key, &pixmap)) {
            pixmap = QPixmap::fromImage(renderPicture(picture_, size, greyed));
            QPixmapCache::insert(key, pixmap);
        }
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }
    // Any requested size is returned unchanged, since the engine can draw at every size. The sizes
    // listed below are only those it reports.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(16, 16), QSize(20, 20), QSize(24, 24), QSize(32, 32), QSize(48, 48)};
    }
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("corvesta-picture"); }
    QIconEngine* clone() const override { return new PictureEngine(picture_); }

private:
    Picture picture_;
};

}  // namespace

PicturePalette picturePalette(Picture picture)
{
    using namespace colour;
    switch (picture) {
    // None has no colours. An accent left empty falls back, in drawPicture, to the ink darkened by
    // 130.
    case Picture::None: return {};
    case Picture::New: return {slate, green};
    case Picture::Duplicate: return {slate, sky};
    case Picture::Attach: return {slate, {}};
    case Picture::Save: return {blue, mist};
    case Picture::Find: return {slate, sky};
    case Picture::Preview: return {navy, teal};
    case Picture::Print: return {slate, QColor(0x7C, 0xD1, 0x7C)};
    case Picture::Pdf: return {red, slate};
    case Picture::List: return {slate, teal};
    case Picture::Export: return {green, orange};
    case Picture::Help: return {blue, {}};
    case Picture::Exit: return {slate, red};
    case Picture::First:
    case Picture::Previous:
    case Picture::Next:
    case Picture::Last: return {blue, {}};
    case Picture::Mail: return {blue, {}};
    case Picture::Check: return {green, {}};
    case Picture::Clear: return {red, {}};
    case Picture::Open:
    case Picture::Folder: return {gold, {}};
    case Picture::Person: return {teal, {}};
    case Picture::Phone: return {pine, {}};
    case Picture::Money: return {green, {}};
    case Picture::Card: return {navy, QColor(0xF5, 0xC8, 0x4C)};
    case Picture::Note: return {amber, orange};
    case Picture::Car: return {blue, {}};
    case Picture::Calendar: return {purple, {}};
    case Picture::Lock: return {orange, {}};
    case Picture::Key: return {orange, {}};
    case Picture::Info: return {teal, {}};
    case Picture::Web: return {green, {}};
    case Picture::Euro: return {QColor(0xC7, 0x9A, 0x1E), {}};
    case Picture::PriceTag: return {amber, {}};
    case Picture::Availability: return {green, green.darker(130)};
    case Picture::Contract: return {navy, navy};
    case Picture::Documents: return {slate, {}};
    case Picture::Invoice: return {brick, {}};
    case Picture::RoadSign: return {red, {}};
    case Picture::Clock: return {pine, {}};
    case Picture::Copyright: return {purple, {}};
    case Picture::Power: return {red, {}};
    case Picture::Road: return {slate, {}};
    case Picture::Bank: return {navy, {}};
    }
    // This return is reached only for a value outside the enumerated cases and gives invalid
    // colours.
    return {};
}

void drawPicture(QPainter& painter, const QRectF& box, Picture picture, const QColor& ink)
{
    if (picture == Picture::None)
        return;
    const PicturePalette palette = picturePalette(picture);
    // An ink passed by the caller overrides the palette's ink, and the fallback accent is derived
    // from whichever ink is used.
    const QColor c = ink.isValid() ? ink : palette.ink;
    const QColor a = palette.accent.isValid() ? palette.accent : c.darker(130);
    // The picture fills the largest square centred in the box. A 120 × 80 box at the origin gives
    // side 80, an origin of (20, 0) and a scale of 0.8.
    const qreal side = std::min(box.width(), box.height());
    // save and restore keep the render hints, pen, brush and every transform the drawing functions
    // leave behind from reaching the caller's painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(box.center().x() - side / 2, box.center().y() - side / 2);
    painter.scale(side / 100.0, side / 100.0);
    drawDesign(painter, picture, c, a);
    painter.restore();
}

QPixmap picturePixmap(Picture picture, QSize size, const QColor& ink)
{
    // The pixmap is filled with transparency first, so the unpainted parts of the square and of
    // the box stay see-through.
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    drawPicture(painter, QRectF(QPointF(0, 0), QSizeF(size)), picture, ink);
    return pixmap;
}

QIcon pictureIcon(Picture picture)
{
    // None gives a null icon rather than an engine that draws nothing.
    if (picture == Picture::None)
        return {};
    return QIcon(new PictureEngine(picture));
}

// ---- PictureButton ----------------------------------------------------------

PictureButton::PictureButton(QWidget* parent, const QString& name, Picture picture, const QColor& colour, QSize size,
                             Shape shape, const QString& caption)
    : QAbstractButton(parent), picture_(picture), colour_(colour.isValid() ? colour : picturePalette(picture).ink),
      shape_(shape)
{
    // An invalid colour passed to the constructor has already been replaced by the picture's
    // palette ink. The button takes no keyboard focus, and WA_Hover makes it repaint when the
    // mouse enters or leaves.
    setObjectName(name);
    setText(caption);
    setFixedSize(size);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The 1-pixel inset keeps antialiased edges and the hover border inside the widget.
    const QRectF area = QRectF(rect()).adjusted(1, 1, -1, -1);
    const bool hot = underMouse();
    const bool down = isDown();
    // Pressed wins over hover: the button is darker by 125 when down, lighter by 115 when only
    // hovered.
    const QColor colour = down ? colour_.darker(125) : hot ? colour_.lighter(115) : colour_;

    switch (shape_) {
    case Shape::Icon: drawPicture(p, area, picture_, colour); break;
    case Shape::Tile: {
        // The tile's border uses the plain colour on hover and a light grey otherwise. The picture
        // is inset by 16 % of the height on each side.
        p.setPen(QPen(hot ? colour_ : QColor(0xC8, 0xD2, 0xDE), hot ? 2 : 1));
        p.setBrush(down ? QColor(0xEE, 0xF2, 0xF7) : QColor(Qt::white));
        p.drawRoundedRect(area.adjusted(1, 1, -1, -1), 14, 14);
        const qreal inset = area.height() * 0.16;
        drawPicture(p, area.adjusted(inset, inset, -inset, -inset), picture_, colour);
        break;
    }
    case Shape::Button: {
        QLinearGradient fill(area.topLeft(), area.bottomLeft());
        fill.setColorAt(0, colour.lighter(118));
        fill.setColorAt(1, colour.darker(108));
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        // The Button shape draws only its caption on a pill whose corner radius is half the
        // height. The picture is not drawn. With a height of 36 the area is 34, so the text is 12
        // pixels high.
        p.drawRoundedRect(area, area.height() / 2, area.height() / 2);
        QFont font(QStringLiteral("Verdana"));
        font.setBold(true);
        font.setPixelSize(int(area.height() * 0.36));
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(area, Qt::AlignCenter, text());
        break;
    }
    case Shape::Captioned: {
        // The bottom 30 % of the area holds the caption, in a font 62 % of that band's height and
        // bold on hover. The picture fills the rest above it.
        const qreal captionHeight = area.height() * 0.3;
        drawPicture(p, QRectF(area.left(), area.top(), area.width(), area.height() - captionHeight), picture_, colour);
        QFont font(QStringLiteral("Verdana"));
        font.setPixelSize(int(captionHeight * 0.62));
        font.setBold(hot);
        p.setFont(font);
        p.setPen(QColor(0x2B, 0x3A, 0x4A));
        p.drawText(QRectF(area.left(), area.bottom() - captionHeight, area.width(), captionHeight), Qt::AlignCenter,
                   text());
        break;
    }
    }
}

}  // namespace ui
