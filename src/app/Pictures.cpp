#include "app/Pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace app {

namespace {

// Every glyph is drawn in a 100 x 100 design square.
constexpr qreal kStroke = 7.0;

QPen strokePen(const QColor& colour, qreal width = kStroke)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void drawSymbol(QPainter& p, const QRectF& box, const QString& text, const QColor& colour, int pixelSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
}

// A sheet of paper with its top right corner folded.
QPainterPath sheet(qreal left, qreal top, qreal width, qreal height, qreal fold)
{
    QPainterPath path;
    path.moveTo(left, top);
    path.lineTo(left + width - fold, top);
    path.lineTo(left + width, top + fold);
    path.lineTo(left + width, top + height);
    path.lineTo(left, top + height);
    path.closeSubpath();
    return path;
}

void drawSheet(QPainter& p, const QPainterPath& path, const QColor& colour)
{
    p.setPen(strokePen(colour, 5));
    p.setBrush(Qt::white);
    p.drawPath(path);
}

void drawCalendar(QPainter& p, const QRectF& r, const QColor& c)
{
    p.setPen(strokePen(c, 5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.26), 6, 6);
    const qreal ring = r.width() * 0.09;
    p.drawRoundedRect(QRectF(r.left() + r.width() * 0.22, r.top() - 8, ring, 16), 3, 3);
    p.drawRoundedRect(QRectF(r.right() - r.width() * 0.22 - ring, r.top() - 8, ring, 16), 3, 3);
    const qreal cell = r.width() / 7.0;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            p.drawRect(QRectF(r.left() + cell * (1 + 2 * col), r.top() + r.height() * 0.36 + row * cell * 1.6,
                              cell * 0.9, cell * 0.9));
}

void drawCar(QPainter& p, const QColor& c)
{
    QPainterPath body;
    body.moveTo(8, 70);
    body.lineTo(8, 57);
    body.quadTo(8, 50, 16, 48);
    body.lineTo(27, 46);
    body.lineTo(37, 32);
    body.quadTo(40, 28, 46, 28);
    body.lineTo(65, 28);
    body.quadTo(71, 28, 74, 32);
    body.lineTo(83, 46);
    body.quadTo(92, 48, 92, 57);
    body.lineTo(92, 70);
    body.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(body);
    p.setBrush(Qt::white);
    QPolygonF front{{QPointF(40, 45), QPointF(47, 34), QPointF(54, 34), QPointF(54, 45)}};
    QPolygonF back{{QPointF(58, 45), QPointF(58, 34), QPointF(65, 34), QPointF(72, 45)}};
    p.drawPolygon(front);
    p.drawPolygon(back);
    for (qreal x : {28.0, 72.0}) {
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x, 71), 13, 13);
        p.setBrush(c);
        p.drawEllipse(QPointF(x, 71), 10, 10);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x, 71), 4, 4);
    }
}

void drawCheckBadge(QPainter& p, QPointF centre, qreal radius, const QColor& c)
{
    p.setPen(strokePen(Qt::white, 4));
    p.setBrush(c);
    p.drawEllipse(centre, radius, radius);
    p.setPen(strokePen(Qt::white, 6));
    p.setBrush(Qt::NoBrush);
    QPainterPath tick;
    tick.moveTo(centre.x() - radius * 0.45, centre.y());
    tick.lineTo(centre.x() - radius * 0.1, centre.y() + radius * 0.38);
    tick.lineTo(centre.x() + radius * 0.5, centre.y() - radius * 0.35);
    p.drawPath(tick);
}

void drawDesign(QPainter& p, Glyph glyph, const QColor& c)
{
    p.setBrush(Qt::NoBrush);
    switch (glyph) {
    case Glyph::Person: {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(QPointF(50, 30), 17, 17);
        QPainterPath body;
        body.moveTo(16, 90);
        body.cubicTo(16, 62, 34, 53, 50, 53);
        body.cubicTo(66, 53, 84, 62, 84, 90);
        body.closeSubpath();
        p.drawPath(body);
        break;
    }
    case Glyph::Car:
        drawCar(p, c);
        break;
    case Glyph::PriceTag: {
        QPainterPath tag;
        tag.moveTo(10, 50);
        tag.lineTo(38, 20);
        tag.lineTo(88, 20);
        tag.lineTo(88, 80);
        tag.lineTo(38, 80);
        tag.closeSubpath();
        p.setPen(strokePen(c, 4));
        p.setBrush(c);
        p.drawPath(tag);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(30, 50), 6, 6);
        drawSymbol(p, QRectF(40, 20, 48, 60), QStringLiteral("€"), Qt::white, 44);
        break;
    }
    case Glyph::Calendar:
        drawCalendar(p, QRectF(14, 18, 72, 70), c);
        break;
    case Glyph::Availability:
        drawCalendar(p, QRectF(8, 14, 66, 64), c);
        drawCheckBadge(p, QPointF(72, 72), 20, c.darker(130));
        break;
    case Glyph::Contract: {
        drawSheet(p, sheet(20, 8, 60, 84, 16), c);
        p.setPen(strokePen(c, 5));
        for (qreal y : {30.0, 42.0, 54.0})
            p.drawLine(QPointF(31, y), QPointF(69, y));
        QPainterPath signature;
        signature.moveTo(31, 76);
        signature.cubicTo(37, 62, 43, 86, 50, 74);
        signature.cubicTo(55, 66, 58, 82, 69, 70);
        p.drawPath(signature);
        break;
    }
    case Glyph::Documents: {
        drawSheet(p, sheet(38, 6, 48, 62, 0), c.lighter(140));
        drawSheet(p, sheet(27, 17, 48, 62, 0), c.lighter(120));
        drawSheet(p, sheet(16, 28, 48, 64, 14), c);
        p.setPen(strokePen(c, 5));
        for (qreal y : {50.0, 62.0, 74.0})
            p.drawLine(QPointF(25, y), QPointF(55, y));
        break;
    }
    case Glyph::Invoice: {
        drawSheet(p, sheet(18, 8, 64, 84, 18), c);
        drawSymbol(p, QRectF(18, 26, 64, 56), QStringLiteral("€"), c, 48);
        break;
    }
    case Glyph::RoadSign: {
        QPainterPath triangle;
        triangle.moveTo(50, 12);
        triangle.lineTo(90, 84);
        triangle.lineTo(10, 84);
        triangle.closeSubpath();
        p.setPen(strokePen(c, 10));
        p.setBrush(Qt::white);
        p.drawPath(triangle);
        p.setPen(strokePen(QColor(0x30, 0x30, 0x30), 9));
        p.drawLine(QPointF(50, 40), QPointF(50, 60));
        p.drawPoint(QPointF(50, 73));
        break;
    }
    case Glyph::Clock: {
        p.setPen(strokePen(c, 8));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(50, 50), 38, 38);
        p.setPen(strokePen(c, 5));
        for (int i = 0; i < 12; i += 3) {
            p.save();
            p.translate(50, 50);
            p.rotate(i * 30);
            p.drawLine(QPointF(0, -31), QPointF(0, -25));
            p.restore();
        }
        p.setPen(strokePen(c, 7));
        p.drawLine(QPointF(50, 50), QPointF(50, 26));
        p.drawLine(QPointF(50, 50), QPointF(67, 60));
        break;
    }
    case Glyph::Help:
    case Glyph::Info:
    case Glyph::Euro: {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(QPointF(50, 50), 42, 42);
        const QString symbol = glyph == Glyph::Help ? QStringLiteral("?")
                               : glyph == Glyph::Info ? QStringLiteral("i")
                                                      : QStringLiteral("€");
        drawSymbol(p, QRectF(8, 8, 84, 84), symbol, Qt::white, 56);
        break;
    }
    case Glyph::Copyright: {
        p.setPen(strokePen(c, 8));
        p.drawEllipse(QPointF(50, 50), 40, 40);
        QPainterPath arc;
        arc.arcMoveTo(QRectF(30, 30, 40, 40), 45);
        arc.arcTo(QRectF(30, 30, 40, 40), 45, 270);
        p.drawPath(arc);
        break;
    }
    case Glyph::Globe: {
        p.setPen(strokePen(c, 6));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(50, 50), 40, 40);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(50, 50), 17, 40);
        p.drawLine(QPointF(10, 50), QPointF(90, 50));
        p.drawLine(QPointF(50, 10), QPointF(50, 90));
        p.drawLine(QPointF(18, 30), QPointF(82, 30));
        p.drawLine(QPointF(18, 70), QPointF(82, 70));
        break;
    }
    case Glyph::Power: {
        p.setPen(strokePen(c, 10));
        // An open ring with the gap at the top, and the bar through the gap.
        p.drawArc(QRectF(18, 20, 64, 64), 60 * 16, -300 * 16);
        p.drawLine(QPointF(50, 10), QPointF(50, 46));
        break;
    }
    case Glyph::Mail: {
        p.setPen(strokePen(c, 6));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(10, 24, 80, 54), 6, 6);
        QPainterPath flap;
        flap.moveTo(12, 27);
        flap.lineTo(50, 56);
        flap.lineTo(88, 27);
        p.drawPath(flap);
        break;
    }
    case Glyph::Pdf: {
        drawSheet(p, sheet(20, 6, 60, 88, 18), QColor(0x60, 0x60, 0x60));
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRoundedRect(QRectF(8, 48, 64, 28), 4, 4);
        drawSymbol(p, QRectF(8, 48, 64, 28), QStringLiteral("PDF"), Qt::white, 22);
        break;
    }
    case Glyph::Clear: {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(QPointF(50, 50), 42, 42);
        p.setPen(strokePen(Qt::white, 11));
        p.drawLine(QPointF(33, 33), QPointF(67, 67));
        p.drawLine(QPointF(67, 33), QPointF(33, 67));
        break;
    }
    case Glyph::Padlock: {
        p.setPen(strokePen(c.darker(120), 9));
        QPainterPath shackle;
        shackle.moveTo(31, 48);
        shackle.lineTo(31, 34);
        shackle.arcTo(QRectF(31, 14, 38, 40), 180, -180);
        shackle.lineTo(69, 48);
        p.drawPath(shackle);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRoundedRect(QRectF(18, 44, 64, 48), 8, 8);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(50, 63), 7, 7);
        p.drawRect(QRectF(46.5, 63, 7, 15));
        break;
    }
    case Glyph::Key: {
        p.setPen(strokePen(c, 9));
        p.drawEllipse(QPointF(28, 50), 16, 16);
        p.drawLine(QPointF(44, 50), QPointF(90, 50));
        p.drawLine(QPointF(74, 50), QPointF(74, 65));
        p.drawLine(QPointF(86, 50), QPointF(86, 62));
        break;
    }
    case Glyph::Card: {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRoundedRect(QRectF(6, 20, 88, 60), 9, 9);
        p.setBrush(QColor(0x30, 0x30, 0x30));
        p.drawRect(QRectF(6, 32, 88, 11));
        p.setBrush(QColor(0xF5, 0xC8, 0x4C));
        p.drawRoundedRect(QRectF(16, 52, 18, 14), 3, 3);
        p.setBrush(Qt::white);
        for (int i = 0; i < 3; ++i)
            p.drawRect(QRectF(44 + i * 15, 60, 11, 4));
        break;
    }
    case Glyph::Bank: {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        QPainterPath roof;
        roof.moveTo(50, 8);
        roof.lineTo(92, 32);
        roof.lineTo(8, 32);
        roof.closeSubpath();
        p.drawPath(roof);
        for (int i = 0; i < 4; ++i)
            p.drawRect(QRectF(16 + i * 20, 38, 9, 38));
        p.drawRect(QRectF(8, 80, 84, 10));
        break;
    }
    case Glyph::Road: {
        QPainterPath road;
        road.moveTo(40, 8);
        road.lineTo(60, 8);
        road.lineTo(94, 92);
        road.lineTo(6, 92);
        road.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPath(road);
        p.setBrush(Qt::white);
        for (int i = 0; i < 4; ++i) {
            const qreal top = 14 + i * 20;
            const qreal w = 2 + i * 1.5;
            p.drawRect(QRectF(50 - w / 2, top, w, 10 + i * 2));
        }
        break;
    }
    }
}

}  // namespace

void drawGlyph(QPainter& painter, const QRectF& box, Glyph glyph, const QColor& colour)
{
    const qreal side = std::min(box.width(), box.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(box.center().x() - side / 2, box.center().y() - side / 2);
    painter.scale(side / 100.0, side / 100.0);
    drawDesign(painter, glyph, colour);
    painter.restore();
}

QPixmap glyphPixmap(Glyph glyph, QSize size, const QColor& colour)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    drawGlyph(painter, QRectF(QPointF(0, 0), QSizeF(size)), glyph, colour);
    return pixmap;
}

QPixmap productPicture(QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area(1, 1, size.width() - 2, size.height() - 2);
    QLinearGradient fill(area.topLeft(), area.bottomLeft());
    fill.setColorAt(0, QColor(0x2E, 0x6D, 0xB4));
    fill.setColorAt(1, QColor(0x14, 0x3D, 0x6B));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    const qreal radius = std::min(area.width(), area.height()) * 0.12;
    p.drawRoundedRect(area, radius, radius);
    const qreal h = area.height();
    const QRectF car(area.left(), area.top() + h * 0.06, area.width(), h * 0.52);
    drawGlyph(p, car, Glyph::Car, Qt::white);
    QFont font(QStringLiteral("Verdana"));
    font.setBold(true);
    font.setPixelSize(std::max(8, int(h * 0.17)));
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(area.left(), area.top() + h * 0.56, area.width(), h * 0.22), Qt::AlignCenter,
               QStringLiteral("Corvesta"));
    font.setBold(false);
    font.setPixelSize(std::max(7, int(h * 0.11)));
    p.setFont(font);
    p.setPen(QColor(0xF5, 0xB0, 0x41));
    p.drawText(QRectF(area.left(), area.top() + h * 0.77, area.width(), h * 0.16), Qt::AlignCenter,
               QStringLiteral("versione 2.0"));
    return pixmap;
}

QPixmap titlePicture(const QString& text, QSize size, int pixelSize, const QColor& colour)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Verdana"));
    font.setBold(true);
    font.setPixelSize(pixelSize);
    p.setFont(font);
    const QRectF area(0, 0, size.width(), size.height());
    p.setPen(QColor(0, 0, 0, 60));
    p.drawText(area.translated(2, 2), Qt::AlignLeft | Qt::AlignVCenter, text);
    p.setPen(colour);
    p.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, text);
    return pixmap;
}

// ---- PictureButton ----------------------------------------------------------

PictureButton::PictureButton(QWidget* parent, const QString& name, Glyph glyph, const QColor& colour,
                             QSize size, Shape shape, const QString& caption)
    : QAbstractButton(parent), glyph_(glyph), colour_(colour), shape_(shape)
{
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
    const QRectF area = QRectF(rect()).adjusted(1, 1, -1, -1);
    const bool hot = underMouse();
    const bool down = isDown();
    const QColor colour = down ? colour_.darker(125) : hot ? colour_.lighter(115) : colour_;

    switch (shape_) {
    case Shape::Icon:
        drawGlyph(p, area, glyph_, colour);
        break;
    case Shape::Tile: {
        p.setPen(QPen(hot ? colour_ : QColor(0xC8, 0xD2, 0xDE), hot ? 2 : 1));
        p.setBrush(down ? QColor(0xEE, 0xF2, 0xF7) : QColor(Qt::white));
        p.drawRoundedRect(area.adjusted(1, 1, -1, -1), 14, 14);
        const qreal inset = area.height() * 0.16;
        drawGlyph(p, area.adjusted(inset, inset, -inset, -inset), glyph_, colour);
        break;
    }
    case Shape::Button: {
        QLinearGradient fill(area.topLeft(), area.bottomLeft());
        fill.setColorAt(0, colour.lighter(118));
        fill.setColorAt(1, colour.darker(108));
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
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
        const qreal captionHeight = area.height() * 0.3;
        drawGlyph(p, QRectF(area.left(), area.top(), area.width(), area.height() - captionHeight), glyph_,
                  colour);
        QFont font(QStringLiteral("Verdana"));
        font.setPixelSize(int(captionHeight * 0.62));
        font.setBold(hot);
        p.setFont(font);
        p.setPen(QColor(0x2B, 0x3A, 0x4A));
        p.drawText(QRectF(area.left(), area.bottom() - captionHeight, area.width(), captionHeight),
                   Qt::AlignCenter, text());
        break;
    }
    }
}

// ---- LinkLabel -----------------------------------------------------------------

LinkLabel::LinkLabel(QWidget* parent, const QString& name, const QString& text) : QLabel(text, parent)
{
    setObjectName(name);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(10);
    font.setUnderline(true);
    setFont(font);
    setCursor(Qt::PointingHandCursor);
    setColour(kLinkColour);
}

QColor LinkLabel::colour() const { return palette().color(QPalette::WindowText); }

void LinkLabel::setColour(const QColor& colour)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, colour);
    setPalette(palette);
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT pressed();
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        Q_EMIT released();
        if (rect().contains(event->position().toPoint()))
            Q_EMIT clicked();
    }
    QLabel::mouseReleaseEvent(event);
}

void bindLink(LinkLabel* text, QAbstractButton* picture, std::function<void()> open)
{
    const auto down = [text] { text->setColour(kLinkPressedColour); };
    const auto up = [text] { text->setColour(kLinkColour); };
    const auto click = [text, open = std::move(open)] {
        text->setColour(kLinkColour);
        open();
    };
    QObject::connect(text, &LinkLabel::pressed, text, down);
    QObject::connect(text, &LinkLabel::released, text, up);
    QObject::connect(text, &LinkLabel::clicked, text, click);
    QObject::connect(picture, &QAbstractButton::pressed, text, down);
    QObject::connect(picture, &QAbstractButton::released, text, up);
    QObject::connect(picture, &QAbstractButton::clicked, text, click);
}

QLabel* pictureLabel(QWidget* parent, const QString& name, const QPixmap& pixmap)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(pixmap);
    label->setFixedSize(pixmap.size());
    return label;
}

}  // namespace app
