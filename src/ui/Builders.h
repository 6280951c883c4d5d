#pragma once
// Builders for the windows: framed sections with a picture, rows of fields with
// their caption above, field buttons, the command column, the navigation row and
// the hint line. Every control gets the objectName its window's code and the
// tests look it up by.
#include "ui/FieldConventions.h"
#include "ui/Pictures.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <initializer_list>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace ui {

// A framed section with its picture at the left edge; rows are added to it.
class Section {
public:
    Section(QWidget* parent, QBoxLayout* into, const QString& name, Picture picture);
    QFrame* frame() const { return frame_; }
    // Starts a new row of fields.
    QHBoxLayout* row();

private:
    QFrame* frame_;
    QVBoxLayout* rows_;
};

// A field with its caption above: the caption label is "tit" + the field's name
// without prefix (titCliente for txtCliente). `widthChars` is the width in
// characters of the field's font (0: the field stretches).
QLineEdit* addEdit(QBoxLayout* row, const QString& name, const QString& caption, int capacity,
                   int widthChars = 0, Keys keys = Keys::All);
QComboBox* addComboEdit(QBoxLayout* row, const QString& name, const QString& caption, int capacity,
                        const QStringList& items, int widthChars = 6);
QCheckBox* addCheck(QBoxLayout* row, const QString& name, const QString& caption);
// A small button beside the field before it (checkers, e-mail, pickers).
QPushButton* addFieldButton(QBoxLayout* row, const QString& name, Picture picture, const QString& toolTip);

// A command button with a picture and its label.
QPushButton* commandButton(QWidget* parent, const QString& name, const QString& label, Picture picture,
                           QSize size = QSize(148, 32));

struct Command {
    QString name;
    QString label;
    Picture picture = Picture::None;
};
// The command column: buttons of equal size, top to bottom.
QWidget* commandColumn(QWidget* parent, std::initializer_list<Command> commands);
// A command bar along the top (the rate editor's toolbar). Besides buttons it
// takes a gap that starts a new group (`commandGap()`) and the place of the
// navigation row (`navigationGroup()`).
QWidget* commandBar(QWidget* parent, std::initializer_list<Command> commands);
inline Command commandGap() { return {}; }
inline Command navigationGroup() { return {QStringLiteral("panNavigazione"), QString()}; }

// The navigation row: cmdPrimo, cmdIndietro, lblPosizione, cmdAvanti, cmdUltimo.
QWidget* navigationRow(QWidget* parent);

// The hint line `panInfo`.
QLabel* hintLine(QWidget* parent, const QString& initialText);

// A framed card `name` of fixed `width` kept in the middle of `panel` (the
// start and choice panels); returns the card's column of rows.
QVBoxLayout* centredCard(QWidget* panel, const QString& name, int width);

// The caption label name for a field ("txtCliente" gives "titCliente").
QString captionName(const QString& fieldName);

}  // namespace ui
