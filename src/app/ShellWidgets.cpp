/*
 * Builds the shell windows' widgets in code: each builder creates its widget under the given
 * parent, with an object name and fixed fonts. bandedBody stacks titleBand over a body frame and
 * returns the body's layout for the window to fill. buttonRow returns a layout with no parent,
 * which the caller adds to one of these layouts.
 */
#include "app/ShellWidgets.h"

#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace app {

QLabel* textLine(QWidget* parent, const QString& name, const QString& text, const TextStyle& style)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont font(style.family);
    font.setPointSize(style.pointSize);
    font.setBold(style.bold);
    label->setFont(font);
    // An invalid colour, which is TextStyle's default, leaves the label's inherited palette
    // untouched.
    if (style.colour.isValid()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, style.colour);
        label->setPalette(palette);
    }
    return label;
}

QPushButton* shellButton(QWidget* parent, const QString& name, const QString& text, int minimumWidth)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setFont(QFont(QStringLiteral("Verdana")));
    button->setMinimumWidth(minimumWidth);
    button->setMinimumHeight(28);
    // Without auto-default, pressing Enter in a dialog does not click this button just because it
    // has focus.
    button->setAutoDefault(false);
    return button;
}

QLineEdit* shellEdit(QWidget* parent, const QString& name, const QString& family, bool password)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    QFont font(family);
    font.setPointSize(10);
    font.setBold(true);
    edit->setFont(font);
    edit->setMinimumHeight(26);
    if (password)
        edit->setEchoMode(QLineEdit::Password);
    return edit;
}

QFrame* titleBand(QWidget* parent, const QString& title, const QString& pictureName, ui::Picture picture)
{
    auto* band = new QFrame(parent);
    band->setObjectName(QStringLiteral("shpTitolo"));
    // The selector names the band's own object, so the gradient does not spread to the picture
    // labels inside it.
    band->setStyleSheet(QStringLiteral(
        "#shpTitolo { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #1F4E79, stop:1 #2E75B6); }"));
    band->setFixedHeight(72);
    auto* layout = new QHBoxLayout(band);
    layout->setContentsMargins(12, 8, 14, 8);
    layout->addWidget(pictureLabel(band, QStringLiteral("imgLogo"), productPicture(QSize(90, 56))));
    layout->addSpacing(6);
    QFont titleFont(QStringLiteral("Verdana"));
    titleFont.setBold(true);
    titleFont.setPixelSize(22);
    // The title picture is as wide as the title drawn in bold Verdana at 22 pixels, the size
    // titlePicture is given, plus 8 pixels of slack. A title 200 pixels wide gets a 208 by 40
    // picture.
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(title) + 8;
    layout->addWidget(
        pictureLabel(band, QStringLiteral("imgTitolo"), titlePicture(title, QSize(titleWidth, 40), 22, Qt::white)));
    layout->addStretch(1);
    layout->addWidget(
        pictureLabel(band, pictureName, ui::picturePixmap(picture, QSize(44, 44), QColor(0xF5, 0xB0, 0x41))));
    return band;
}

QVBoxLayout* bandedBody(QWidget* window, const QString& title, const QString& pictureName, ui::Picture picture,
                        QMargins margins)
{
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(titleBand(window, title, pictureName, picture));
    auto* body = new QFrame(window);
    body->setObjectName(QStringLiteral("shpSfondo"));
    // Stretch factor 1 gives the body all the height that the fixed 72-pixel band leaves.
    outer->addWidget(body, 1);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(margins);
    layout->setSpacing(3);
    return layout;
}

QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons, bool centred)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    row->addStretch(1);
    for (QPushButton* button : buttons)
        row->addWidget(button);
    // The leading stretch alone pushes the buttons to the right; this second stretch splits the
    // free space and centres them.
    if (centred)
        row->addStretch(1);
    return row;
}

}  // namespace app
