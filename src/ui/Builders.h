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

#include <vector>

class QAbstractButton;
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
// Once the section is built (the object goes), its rows keep to the top of
// the frame, and a row whose fields all have fixed widths keeps them side by
// side at its left edge.
class Section {
public:
    Section(QWidget* parent, QBoxLayout* into, const QString& name, Picture picture);
    ~Section();
    Section(const Section&) = delete;
    Section& operator=(const Section&) = delete;
    QFrame* frame() const { return frame_; }
    // Starts a new row of fields.
    QHBoxLayout* row();

private:
    QFrame* frame_;
    QVBoxLayout* rows_;
    std::vector<QHBoxLayout*> made_;
};

// What a fixed-width field must show whole: a number of digits, or a sample
// text; nothing (0 digits) lets the field stretch.
class FieldWidth {
public:
    FieldWidth(int digits = 0) : sample_(digits > 0 ? QString(digits, u'0') : QString()) {}
    FieldWidth(const QString& sample) : sample_(sample) {}
    bool stretches() const { return sample_.isEmpty(); }
    const QString& sample() const { return sample_; }

private:
    QString sample_;
};

// The widest tax code: sixteen characters, its letters the widest capitals.
inline const QString kTaxCodeSample = QStringLiteral("WWWWWW00W00W000W");

// Keeps a line edit or combo edit just wide enough to show `sample` whole in
// its own font (a combo also each of its items), also after a later change of
// font or style.
void fitWidth(QWidget* field, const QString& sample);

// A field with its caption above: the caption label is "tit" + the field's name
// without prefix (titCliente for txtCliente).
QLineEdit* addEdit(QBoxLayout* row, const QString& name, const QString& caption, int capacity, FieldWidth width = {},
                   Keys keys = Keys::All);
// A combo edit is as wide as its widest item, and at least `width`.
QComboBox* addComboEdit(QBoxLayout* row, const QString& name, const QString& caption, int capacity,
                        const QStringList& items, FieldWidth width = {});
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
QWidget* commandColumn(QWidget* parent, const std::vector<Command>& commands);
// A command bar along the top (the rate editor's toolbar). Besides buttons it
// takes a gap that starts a new group (`commandGap()`) and the place of the
// navigation row (`navigationGroup()`).
QWidget* commandBar(QWidget* parent, const std::vector<Command>& commands);
inline Command commandGap() { return {}; }
inline Command navigationGroup() { return {QStringLiteral("panNavigazione"), QString()}; }

// The navigation row: cmdPrimo, cmdIndietro, lblPosizione, cmdAvanti, cmdUltimo.
QWidget* navigationRow(QWidget* parent);

// The hint line `panInfo`.
QLabel* hintLine(QWidget* parent, const QString& initialText);

// Makes `notice` (a hidden label such as "... Attendere...") the waiting notice
// of `command`: shown from the moment the mouse button goes down on the
// command, before the work of its click, and hidden again when the press ends
// without a click. Its room in the layout is kept while it is hidden, so
// nothing in the window moves between a press and its release. The command's
// work hides it when done.
void waitingNotice(QLabel* notice, QAbstractButton* command);

// A framed card `name` of fixed `width` kept in the middle of `panel` (the
// start and choice panels); returns the card's column of rows.
QVBoxLayout* centredCard(QWidget* panel, const QString& name, int width);

// The caption label name for a field ("txtCliente" gives "titCliente").
QString captionName(const QString& fieldName);

}  // namespace ui
