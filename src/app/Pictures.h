#pragma once
// The pictures of the shell windows, drawn by the program itself: small glyphs
// (a person, a car, a calendar...), the product picture, picture buttons that
// act as commands, and the link texts with their colours.
#include <QAbstractButton>
#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QString>

#include <functional>

class QPainter;
class QRectF;

namespace app {

enum class Glyph {
    Person, Car, PriceTag, Calendar, Availability, Contract, Documents, Invoice, RoadSign, Clock,
    Help, Info, Copyright, Globe, Power, Mail, Pdf, Clear, Euro, Padlock, Key, Road, Card, Bank,
};

// Draws a glyph in the middle of `box`, as large as the box's shorter side, in `colour`.
void drawGlyph(QPainter& painter, const QRectF& box, Glyph glyph, const QColor& colour);
QPixmap glyphPixmap(Glyph glyph, QSize size, const QColor& colour);

// The product picture: a car on a blue badge with the product's name.
QPixmap productPicture(QSize size);
// A title picture: the text in large bold letters with a soft shadow.
QPixmap titlePicture(const QString& text, QSize size, int pixelSize, const QColor& colour);

// Link colours: dark blue at rest, orange while the mouse button is down.
inline const QColor kLinkColour{0x00, 0x00, 0x8B};
inline const QColor kLinkPressedColour{0xFF, 0xA5, 0x00};
// The crimson and firebrick of warning lines and titles.
inline const QColor kCrimson{0xDC, 0x14, 0x3C};
inline const QColor kFirebrick{0xB2, 0x22, 0x22};

// A picture that acts as a command: hand cursor, never takes the focus.
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    enum class Shape {
        Icon,       // the glyph alone
        Tile,       // the glyph on a white rounded tile
        Button,     // a coloured rounded button carrying the caption
        Captioned,  // the glyph with its caption below
    };
    PictureButton(QWidget* parent, const QString& name, Glyph glyph, const QColor& colour, QSize size,
                  Shape shape = Shape::Icon, const QString& caption = {});

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Glyph glyph_;
    QColor colour_;
    Shape shape_;
};

// A link text: Tahoma, underlined, dark blue, hand cursor.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(QWidget* parent, const QString& name, const QString& text);
    QColor colour() const;
    void setColour(const QColor& colour);

Q_SIGNALS:
    void pressed();
    void released();
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// Binds a link text and its picture to the same three handlers: pressing either
// turns the text orange, releasing turns it dark blue again, a click turns it
// dark blue and runs `open`.
void bindLink(LinkLabel* text, QAbstractButton* picture, std::function<void()> open);

// A plain picture (a label showing a pixmap) named `name`.
QLabel* pictureLabel(QWidget* parent, const QString& name, const QPixmap& pixmap);

}  // namespace app
