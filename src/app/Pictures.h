#pragma once
// The pictures that belong to the shell windows: the product picture, the title
// pictures, and the link texts with their colours. The glyphs themselves (a
// person, a car, a calendar...) are the program's pictures in ui/Pictures.h.
#include "ui/Pictures.h"

#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QString>

#include <functional>

namespace app {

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
