#include "ui/Builders.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace ui {

namespace {

QString stripPrefix(const QString& name)
{
    qsizetype i = 0;
    while (i < name.size() && name[i].isLower())
        ++i;
    return name.mid(i);
}

// A field and its caption stacked in a small column.
QVBoxLayout* captioned(QBoxLayout* row, const QString& name, const QString& caption)
{
    auto* column = new QVBoxLayout;
    column->setSpacing(1);
    auto* label = new QLabel(caption);
    label->setObjectName(captionName(name));
    column->addWidget(label);
    row->addLayout(column);
    return column;
}

void setWidthChars(QWidget* w, int chars)
{
    if (chars <= 0)
        return;
    const QFontMetrics metrics(w->font());
    w->setFixedWidth(metrics.horizontalAdvance(QLatin1Char('M')) * chars / 2 + 16);
}

}  // namespace

QString captionName(const QString& fieldName) { return QStringLiteral("tit") + stripPrefix(fieldName); }

Section::Section(QWidget* parent, QBoxLayout* into, const QString& name, Picture picture)
{
    frame_ = new QFrame(parent);
    frame_->setObjectName(name);
    frame_->setFrameShape(QFrame::StyledPanel);
    auto* outer = new QHBoxLayout(frame_);
    auto* image = new QLabel(frame_);
    image->setObjectName(QStringLiteral("img") + stripPrefix(name));
    image->setPixmap(picturePixmap(picture, QSize(32, 32)));
    image->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    image->setFixedWidth(40);
    outer->addWidget(image);
    rows_ = new QVBoxLayout;
    outer->addLayout(rows_, 1);
    into->addWidget(frame_);
}

QHBoxLayout* Section::row()
{
    auto* row = new QHBoxLayout;
    rows_->addLayout(row);
    return row;
}

QLineEdit* addEdit(QBoxLayout* row, const QString& name, const QString& caption, int capacity,
                   int widthChars, Keys keys)
{
    QVBoxLayout* column = captioned(row, name, caption);
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    column->addWidget(edit);
    setCapacity(edit, capacity, keys);
    setWidthChars(edit, widthChars);
    if (widthChars <= 0)
        row->setStretchFactor(column, 1);
    return edit;
}

QComboBox* addComboEdit(QBoxLayout* row, const QString& name, const QString& caption, int capacity,
                        const QStringList& items, int widthChars)
{
    QVBoxLayout* column = captioned(row, name, caption);
    auto* combo = new QComboBox;
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(items);
    combo->setCurrentIndex(-1);
    combo->setEditText(QString());
    column->addWidget(combo);
    setCapacity(combo, capacity);
    setWidthChars(combo, widthChars + 3);
    return combo;
}

QCheckBox* addCheck(QBoxLayout* row, const QString& name, const QString& caption)
{
    auto* check = new QCheckBox(caption);
    check->setObjectName(name);
    row->addWidget(check, 0, Qt::AlignBottom);
    return check;
}

QPushButton* addFieldButton(QBoxLayout* row, const QString& name, Picture picture, const QString& toolTip)
{
    auto* button = new QPushButton;
    button->setObjectName(name);
    button->setIcon(pictureIcon(picture));
    button->setIconSize(QSize(16, 16));
    button->setToolTip(toolTip);
    button->setFixedSize(28, 24);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::TabFocus);  // like the commands, a click leaves the focus where it is
    row->addWidget(button, 0, Qt::AlignBottom);
    return button;
}

QPushButton* commandButton(QWidget* parent, const QString& name, const QString& label, Picture picture,
                           QSize size)
{
    auto* button = new QPushButton(pictureIcon(picture), label, parent);
    button->setObjectName(name);
    button->setFixedSize(size);
    const int side = std::min(20, size.height() - 12);
    button->setIconSize(QSize(side, side));
    // Labelled commands line their pictures up at the left, so a column reads
    // as one list; a picture alone stays centred.
    if (!label.isEmpty())
        button->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding-left: 8px; }"));
    button->setAutoDefault(false);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QWidget* commandColumn(QWidget* parent, std::initializer_list<Command> commands)
{
    auto* column = new QWidget(parent);
    column->setObjectName(QStringLiteral("panComandi"));
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const Command& c : commands)
        layout->addWidget(commandButton(column, c.name, c.label, c.picture));
    layout->addStretch(1);
    return column;
}

QWidget* commandBar(QWidget* parent, std::initializer_list<Command> commands)
{
    auto* bar = new QWidget(parent);
    bar->setObjectName(QStringLiteral("panComandi"));
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const Command& c : commands) {
        if (c.name.isEmpty())
            layout->addSpacing(16);
        else if (c.name == navigationGroup().name)
            layout->addWidget(navigationRow(bar));
        else
            layout->addWidget(commandButton(bar, c.name, c.label, c.picture, QSize(112, 32)));
    }
    layout->addStretch(1);
    return bar;
}

QWidget* navigationRow(QWidget* parent)
{
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("panNavigazione"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    const QSize arrow(32, 32);
    layout->addWidget(commandButton(row, QStringLiteral("cmdPrimo"), QString(), Picture::First, arrow));
    layout->addWidget(commandButton(row, QStringLiteral("cmdIndietro"), QString(), Picture::Previous, arrow));
    auto* position = new QLabel(row);
    position->setObjectName(QStringLiteral("lblPosizione"));
    position->setAlignment(Qt::AlignCenter);
    position->setMinimumWidth(48);
    position->setFrameShape(QFrame::StyledPanel);
    layout->addWidget(position);
    layout->addWidget(commandButton(row, QStringLiteral("cmdAvanti"), QString(), Picture::Next, arrow));
    layout->addWidget(commandButton(row, QStringLiteral("cmdUltimo"), QString(), Picture::Last, arrow));
    return row;
}

QLabel* hintLine(QWidget* parent, const QString& initialText)
{
    auto* label = new QLabel(initialText, parent);
    label->setObjectName(QStringLiteral("panInfo"));
    label->setFrameShape(QFrame::StyledPanel);
    label->setMinimumHeight(22);
    return label;
}

QVBoxLayout* centredCard(QWidget* panel, const QString& name, int width)
{
    auto* around = new QGridLayout(panel);
    auto* card = new QFrame(panel);
    card->setObjectName(name);
    card->setFrameShape(QFrame::StyledPanel);
    card->setFixedWidth(width);
    around->addWidget(card, 1, 1);
    around->setRowStretch(0, 1);
    around->setRowStretch(2, 1);
    around->setColumnStretch(0, 1);
    around->setColumnStretch(2, 1);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(24, 20, 24, 20);
    column->setSpacing(12);
    return column;
}

}  // namespace ui
