#include "ui/Builders.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionToolButton>
#include <QToolButton>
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
    // In a row made taller by a group, the caption stays on its field, at the
    // bottom; the room above takes the height without asking for any.
    column->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Preferred));
    column->setStretch(0, 1);
    auto* label = new QLabel(caption);
    label->setObjectName(captionName(name));
    column->addWidget(label);
    row->addLayout(column);
    return column;
}

// The width a line edit needs to show a text `textWidth` pixels wide.
int editWidthFor(const QLineEdit* edit, int textWidth)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QMargins text = edit->textMargins();
    // The edit keeps two pixels free on either side of its text, and one for the cursor.
    const int inner = textWidth + text.left() + text.right() + 2 * 2 + 1;
    QSize size =
        edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(inner, edit->fontMetrics().height()), edit);
    option.rect = QRect(QPoint(0, 0), size);
    const int room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width();
    if (room < inner)
        size.rwidth() += inner - room;
    return size.width();
}

// The width a combo edit needs to show a text `textWidth` pixels wide in its edit.
int comboWidthFor(const QComboBox* combo, int textWidth)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.subControls = QStyle::SC_All;
    const int inner = textWidth + 2 * 2 + 1;
    QSize size = combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option,
                                                  QSize(inner, combo->fontMetrics().height()), combo);
    option.rect = QRect(QPoint(0, 0), size);
    const int room =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
    if (room < inner)
        size.rwidth() += inner - room;
    return size.width();
}

// Keeps its field as wide as its sample needs, in the field's current font and style.
class WidthKeeper : public QObject {
public:
    static constexpr const char* kName = "corvestaWidthKeeper";
    WidthKeeper(QWidget* field, QString sample) : QObject(field), field_(field), sample_(std::move(sample))
    {
        setObjectName(QLatin1String(kName));
        field->installEventFilter(this);
    }
    void setSample(const QString& sample)
    {
        sample_ = sample;
        apply();
    }
    void apply()
    {
        if (auto* combo = qobject_cast<QComboBox*>(field_)) {
            const QFontMetrics metrics(combo->lineEdit() ? combo->lineEdit()->font() : combo->font());
            int widest = metrics.horizontalAdvance(sample_);
            for (int i = 0; i < combo->count(); ++i)
                widest = std::max(widest, metrics.horizontalAdvance(combo->itemText(i)));
            combo->setFixedWidth(comboWidthFor(combo, widest));
        } else if (auto* edit = qobject_cast<QLineEdit*>(field_)) {
            edit->setFixedWidth(editWidthFor(edit, QFontMetrics(edit->font()).horizontalAdvance(sample_)));
        }
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::Polish: apply(); break;
        default: break;
        }
        return false;
    }

private:
    QWidget* field_;
    QString sample_;
};

}  // namespace

QString captionName(const QString& fieldName) { return QStringLiteral("tit") + stripPrefix(fieldName); }

void fitWidth(QWidget* field, const QString& sample)
{
    auto* keeper = field->findChild<WidthKeeper*>(QLatin1String(WidthKeeper::kName), Qt::FindDirectChildrenOnly);
    if (!keeper)
        keeper = new WidthKeeper(field, sample);
    keeper->setSample(sample);
}

Section::Section(QWidget* parent, QBoxLayout* into, const QString& name, Picture picture)
{
    frame_ = new QFrame(parent);
    frame_->setObjectName(name);
    frame_->setFrameShape(QFrame::StyledPanel);
    auto* outer = new QHBoxLayout(frame_);
    outer->setContentsMargins(6, 5, 8, 6);
    auto* image = new QLabel(frame_);
    image->setObjectName(QStringLiteral("img") + stripPrefix(name));
    image->setPixmap(picturePixmap(picture, QSize(32, 32)));
    image->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    image->setFixedWidth(40);
    outer->addWidget(image);
    rows_ = new QVBoxLayout;
    rows_->setSpacing(4);
    outer->addLayout(rows_, 1);
    into->addWidget(frame_);
}

Section::~Section()
{
    // A section made taller by the one beside it keeps its rows at the top.
    rows_->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Preferred));
    rows_->setStretch(rows_->count() - 1, 1);
    for (QHBoxLayout* row : made_) {
        bool stretches = false;
        for (int i = 0; i < row->count(); ++i)
            stretches = stretches || row->stretch(i) > 0;
        if (!stretches)
            row->addStretch(1);
    }
}

QHBoxLayout* Section::row()
{
    auto* row = new QHBoxLayout;
    rows_->addLayout(row);
    made_.push_back(row);
    return row;
}

QLineEdit* addEdit(QBoxLayout* row, const QString& name, const QString& caption, int capacity, FieldWidth width,
                   Keys keys)
{
    QVBoxLayout* column = captioned(row, name, caption);
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    column->addWidget(edit);
    setCapacity(edit, capacity, keys);
    if (width.stretches())
        row->setStretchFactor(column, 1);
    else
        fitWidth(edit, width.sample());
    return edit;
}

QComboBox* addComboEdit(QBoxLayout* row, const QString& name, const QString& caption, int capacity,
                        const QStringList& items, FieldWidth width)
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
    fitWidth(combo, width.sample());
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

QPushButton* commandButton(QWidget* parent, const QString& name, const QString& label, Picture picture, QSize size)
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

QWidget* commandColumn(QWidget* parent, const std::vector<Command>& commands)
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

namespace {

// A label of two words or more broken into two lines at the blank nearest its middle.
QString twoLines(const QString& label)
{
    qsizetype best = -1;
    for (qsizetype i = label.indexOf(u' '); i >= 0; i = label.indexOf(u' ', i + 1))
        if (best < 0 || std::abs(label.size() - 2 * i) < std::abs(label.size() - 2 * best))
            best = i;
    return best < 0 ? label : label.left(best) + u'\n' + label.mid(best + 1);
}

// A command of the bar: its picture above its label. Where the bar is short
// of room, the label goes on two lines, so a bar of fifteen commands still
// fits the window's width; it never is cut.
class BarButton : public QToolButton {
public:
    BarButton(QWidget* bar, const Command& c) : QToolButton(bar), label_(c.label)
    {
        setObjectName(c.name);
        setText(label_);
        setIcon(pictureIcon(c.picture));
        setIconSize(QSize(22, 22));
        setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
        setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    }
    // The width of the label on one line, and the height of two lines.
    QSize sizeHint() const override { return QSize(sizeFor(label_).width(), minimumSizeHint().height()); }
    QSize minimumSizeHint() const override { return sizeFor(twoLines(label_)); }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        setText(width() >= sizeFor(label_).width() ? label_ : twoLines(label_));
        QToolButton::resizeEvent(event);
    }

private:
    // The size the button needs for `text` (as the tool button measures its
    // own text), as high as a picture over the lines its label may take.
    QSize sizeFor(const QString& text) const
    {
        QStyleOptionToolButton option;
        initStyleOption(&option);
        const QFontMetrics metrics = fontMetrics();
        const int textWidth = metrics.size(Qt::TextShowMnemonic, text).width() + 2 * metrics.horizontalAdvance(u' ');
        const int lines = twoLines(label_) == label_ ? 1 : 2;
        const QSize contents(std::max(textWidth, option.iconSize.width()),
                             option.iconSize.height() + 4 + lines * metrics.height());
        return style()->sizeFromContents(QStyle::CT_ToolButton, &option, contents, this);
    }

    QString label_;
};

}  // namespace

QWidget* commandBar(QWidget* parent, const std::vector<Command>& commands)
{
    auto* bar = new QWidget(parent);
    bar->setObjectName(QStringLiteral("panComandi"));
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    for (const Command& c : commands) {
        if (c.name.isEmpty())
            layout->addSpacing(12);
        else if (c.name == navigationGroup().name)
            layout->addWidget(navigationRow(bar), 0, Qt::AlignVCenter);
        else
            layout->addWidget(new BarButton(bar, c));
    }
    layout->addStretch(1);
    // Every command of the bar is as high as the highest.
    const QList<BarButton*> buttons = bar->findChildren<BarButton*>(Qt::FindDirectChildrenOnly);
    int height = 0;
    for (const BarButton* b : buttons)
        height = std::max(height, b->minimumSizeHint().height());
    for (BarButton* b : buttons)
        b->setFixedHeight(height);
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

namespace {

// Hides a waiting notice when the mouse button comes up away from its command:
// no click follows, so no work will hide it.
class NoticeWithoutClick : public QObject {
public:
    NoticeWithoutClick(QLabel* notice, QAbstractButton* command) : QObject(notice), notice_(notice)
    {
        command->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* command = static_cast<QWidget*>(watched);
            if (!command->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
                notice_->setVisible(false);
        }
        return false;
    }

private:
    QLabel* notice_;
};

}  // namespace

void waitingNotice(QLabel* notice, QAbstractButton* command)
{
    QSizePolicy policy = notice->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    notice->setSizePolicy(policy);
    notice->setVisible(false);
    QObject::connect(command, &QAbstractButton::pressed, notice, [notice] {
        notice->setVisible(true);
        notice->repaint();
    });
    new NoticeWithoutClick(notice, command);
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
