#pragma once
// The program's pictures, every one drawn by its own QPainter code: the glyphs
// of the commands (a new sheet, a floppy, a printer...), of the small field
// buttons (an envelope, a check mark) and of the sections, menu areas and shell
// windows (a person, a car, a calendar...). Each picture has its own small
// palette: an ink (its main colour) and an accent; a caller may ask for another
// ink (the main menu paints each area in its colour), the accent stays.
#include <QAbstractButton>
#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

class QPainter;
class QRectF;

namespace ui {

enum class Picture {
    None,
    // Commands.
    New,
    Duplicate,
    Attach,
    Save,
    Find,
    Preview,
    Print,
    Pdf,
    List,
    Export,
    Help,
    Exit,
    First,
    Previous,
    Next,
    Last,
    // Field buttons.
    Mail,
    Check,
    Clear,
    Open,
    // Sections, menu areas and shell windows.
    Person,
    Phone,
    Money,
    Card,
    Note,
    Car,
    Calendar,
    Folder,
    Lock,
    Key,
    Info,
    Web,
    Euro,
    PriceTag,
    Availability,
    Contract,
    Documents,
    Invoice,
    RoadSign,
    Clock,
    Copyright,
    Power,
    Road,
    Bank,
};
// Every picture lies between Picture::None and this one.
inline constexpr Picture kLastPicture = Picture::Bank;

struct PicturePalette {
    QColor ink;     // outlines and main areas
    QColor accent;  // badges, lenses, arrows and other details
};
PicturePalette picturePalette(Picture picture);

// Draws `picture` in the middle of `box`, as large as the box's shorter side;
// `ink` replaces the picture's own ink when valid. Picture::None draws nothing.
void drawPicture(QPainter& painter, const QRectF& box, Picture picture, const QColor& ink = {});
// The picture on a transparent pixmap of `size` (device pixel ratio 1).
QPixmap picturePixmap(Picture picture, QSize size, const QColor& ink = {});
// An icon that draws the picture sharp at whatever size and pixel ratio a
// button asks for, and greyed out for a disabled button. Null for Picture::None.
QIcon pictureIcon(Picture picture);

// A picture that acts as a command: hand cursor, never takes the focus.
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    enum class Shape {
        Icon,       // the picture alone
        Tile,       // the picture on a white rounded tile
        Button,     // a coloured rounded button carrying the caption
        Captioned,  // the picture with its caption below
    };
    // `colour` is the picture's ink (and the Button's colour); invalid: the
    // picture's own.
    PictureButton(QWidget* parent, const QString& name, Picture picture, const QColor& colour, QSize size,
                  Shape shape = Shape::Icon, const QString& caption = {});

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Picture picture_;
    QColor colour_;
    Shape shape_;
};

}  // namespace ui
