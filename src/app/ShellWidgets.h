#pragma once
// Small builders shared by the shell windows: text lines, buttons, edits and the
// title band at the top of the access, numbering, logo and attachment windows.
#include "app/Pictures.h"

#include <QColor>
#include <QMargins>
#include <QString>

#include <initializer_list>

class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class QPushButton;
class QWidget;

namespace app {

struct TextStyle {
    QString family = QStringLiteral("Verdana");
    int pointSize = 9;
    bool bold = false;
    QColor colour = {};  // invalid: the palette's
};

// A label named `name` showing `text` in `style`.
QLabel* textLine(QWidget* parent, const QString& name, const QString& text, const TextStyle& style = {});

// A push button in Verdana; never the default button.
QPushButton* shellButton(QWidget* parent, const QString& name, const QString& text, int minimumWidth = 110);

// A one-line edit in `family` (bold); masked when `password` is set.
QLineEdit* shellEdit(QWidget* parent, const QString& name, const QString& family, bool password = false);

// The title band: the product picture (imgLogo), the title picture (imgTitolo)
// and a picture named `pictureName` at the right.
QFrame* titleBand(QWidget* parent, const QString& title, const QString& pictureName, ui::Picture picture);

// Lays a window out as its title band over a body (the frame "shpSfondo");
// returns the body's layout, to which the window adds its controls.
QVBoxLayout* bandedBody(QWidget* window, const QString& title, const QString& pictureName, ui::Picture picture,
                        QMargins margins);

// A row of buttons, right-aligned, or centred when `centred` is set.
QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons, bool centred = false);

}  // namespace app
