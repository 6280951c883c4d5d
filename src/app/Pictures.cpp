/*
 * Paints the product badge and the title pictures into transparent pixmaps of the requested size.
 * It also provides LinkLabel, a label that emits pressed, released and clicked for the left mouse
 * button. bindLink gives such a label and a picture button the same colour feedback and the same
 * open action. pictureLabel wraps a pixmap in a label of exactly its size.
 */
#include "app/Pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace app {

QPixmap productPicture(QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // A 1-pixel inset on every side keeps the antialiased rounded edge inside the pixmap.
    const QRectF area(1, 1, size.width() - 2, size.height() - 2);
    QLinearGradient fill(area.topLeft(), area.bottomLeft());
    fill.setColorAt(0, QColor(0x2E, 0x6D, 0xB4));
    fill.setColorAt(1, QColor(0x14, 0x3D, 0x6B));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    // The radius is 12% of the shorter side: a 100x80 pixmap gives a 98x78 area and a radius of
    // about 9.4.
    const qreal radius = std::min(area.width(), area.height()) * 0.12;
    p.drawRoundedRect(area, radius, radius);
    const qreal h = area.height();
    // Everything is placed as a fraction of the height: the car covers 6% to 58%, the name 56% to
    // 78% and the version 77% to 93%.
    const QRectF car(area.left(), area.top() + h * 0.06, area.width(), h * 0.52);
    ui::drawPicture(p, car, ui::Picture::Car, Qt::white);
    QFont font(QStringLiteral("Verdana"));
    font.setBold(true);
    // The pixel size has a floor of 8, so tiny badges stay legible; a height of 78 gives
    // int(13.26) = 13.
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
    // The shadow is drawn first, 2 pixels down and right, in black at alpha 60, and then the text
    // is drawn over it in the colour.
    p.setPen(QColor(0, 0, 0, 60));
    p.drawText(area.translated(2, 2), Qt::AlignLeft | Qt::AlignVCenter, text);
    p.setPen(colour);
    p.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, text);
    return pixmap;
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

// This reads the same palette role that setColour writes.
QColor LinkLabel::colour() const { return palette().color(QPalette::WindowText); }

void LinkLabel::setColour(const QColor& colour)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, colour);
    setPalette(palette);
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    // Only the left button emits; the base class still receives every press.
    if (event->button() == Qt::LeftButton)
        Q_EMIT pressed();
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        Q_EMIT released();
        // Pressing, dragging off the label and releasing emits released but not clicked.
        if (rect().contains(event->position().toPoint()))
            Q_EMIT clicked();
    }
    QLabel::mouseReleaseEvent(event);
}

void bindLink(LinkLabel* text, QAbstractButton* picture, std::function<void()> open)
{
    const auto down = [text] { text->setColour(kLinkPressedColour); };
    const auto up = [text] { text->setColour(kLinkColour); };
    // `open` is moved into this lambda, and the lambda is then copied into both click connections.
    const auto click = [text, open = std::move(open)] {
        text->setColour(kLinkColour);
        open();
    };
    // The text is the context of all six connections, so they end when the label is destroyed.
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
