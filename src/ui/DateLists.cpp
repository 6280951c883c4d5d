/*
 * Builds the fixed item lists for day, month, hour and minute, converts between month names and
 * numbers, and gives combo edits their exit rule. dateTimeList registers a key rule and an exit
 * check with the FieldConventions; the check empties any text that is not among the list's own
 * items. addDateGroup lays out a day list, a month list and a framed bold year label in one group
 * box. setListsToNow fills a window's controls by name from a date-time and skips any name left
 * empty.
 */
#include "ui/DateLists.h"

#include "core/Text.h"
#include "ui/Builders.h"
#include "ui/FieldConventions.h"
#include "ui/Windows.h"

#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace ui {

namespace {

// Two-digit, zero-padded numbers from first to last inclusive: numbered(0, 3) gives "00", "01",
// "02", "03", and first greater than last gives an empty list.
QStringList numbered(int first, int last)
{
    QStringList items;
    for (int i = first; i <= last; ++i)
        items << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return items;
}

// Swallowed lists compare exactly, while lists that take typing compare after core::lowerAZ on
// both sides, so "marzo" matches "Marzo" only in the latter.
bool isItem(const QComboBox* list, const QString& text, ListTyping typing)
{
    for (int i = 0; i < list->count(); ++i) {
        const QString item = list->itemText(i);
        if (typing == ListTyping::Swallowed ? item == text : core::lowerAZ(item) == core::lowerAZ(text))
            return true;
    }
    return false;
}

}  // namespace

const QStringList& dayItems()
{
    // Built once on the first call as a function-local static, then shared by reference with every
    // caller.
    static const QStringList items = numbered(1, 31);
    return items;
}

const QStringList& monthItems()
{
    static const QStringList items = {
        QStringLiteral("Gennaio"),   QStringLiteral("Febbraio"), QStringLiteral("Marzo"),    QStringLiteral("Aprile"),
        QStringLiteral("Maggio"),    QStringLiteral("Giugno"),   QStringLiteral("Luglio"),   QStringLiteral("Agosto"),
        QStringLiteral("Settembre"), QStringLiteral("Ottobre"),  QStringLiteral("Novembre"), QStringLiteral("Dicembre"),
    };
    return items;
}

const QStringList& hourItems()
{
    static const QStringList items = numbered(0, 23);
    return items;
}

const QStringList& minuteItems()
{
    static const QStringList items = numbered(0, 59);
    return items;
}

int monthNumber(const QString& name)
{
    // The name is trimmed and folded once and compared with each folded month; the index plus one
    // is the number, so "Dicembre" at index 11 gives 12.
    const QString folded = core::lowerAZ(core::platformTrim(name));
    const QStringList& months = monthItems();
    for (qsizetype i = 0; i < months.size(); ++i) {
        if (core::lowerAZ(months[i]) == folded)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

QString monthName(int number) { return number >= 1 && number <= 12 ? monthItems()[number - 1] : QString(); }

QString listDate(const QString& day, const QString& month, const QString& year)
{
    const int number = monthNumber(month);
    if (number == 0)
        return {};
    // Day and year are only trimmed, never checked or padded, so a day "5" stays "5" in the date.
    return core::platformTrim(day) + QStringLiteral("/%1/").arg(number, 2, 10, QLatin1Char('0')) +
           core::platformTrim(year);
}

void dateTimeList(FieldConventions& fields, QComboBox* list, ListTyping typing)
{
    const QString name = list->objectName();
    // Swallowed lists get Keys::None from the field conventions; lists that take typing keep their
    // keys and only lose completion.
    if (typing == ListTyping::Swallowed)
        fields.keys(name, Keys::None);
    else
        list->setCompleter(nullptr);  // what is typed stays as typed: no completion from the items
    fields.onExit(name, [list, typing] {
        // Trimming is done only for the test; a text that passes is not rewritten, so " MARZO"
        // typed in an Allowed list keeps its case and blanks.
        if (!isItem(list, core::platformTrim(list->currentText()), typing))
            list->setEditText(QString());
    });
}

QComboBox* addDateTimeList(QBoxLayout* row, const QString& name, const QString& caption, int capacity,
                           const QStringList& items, const QString& initial)
{
    // capacity doubles as the FieldWidth, i.e. a sample of that many '0' digits as the least
    // width; the combo still widens to its widest item.
    QComboBox* list = addComboEdit(row, name, caption, capacity, items, capacity);
    list->setEditText(initial);
    return list;
}

QGroupBox* addDateGroup(QWidget* owner, QBoxLayout* into, const QString& suffix, const QString& title,
                        int monthCapacity)
{
    auto* group = new QGroupBox(title, owner);
    group->setObjectName(QStringLiteral("grpData") + suffix);
    auto* row = new QHBoxLayout(group);
    addDateTimeList(row, QStringLiteral("txtGiorno") + suffix, QStringLiteral("Giorno:"), 2, dayItems());
    addDateTimeList(row, QStringLiteral("txtMese") + suffix, QStringLiteral("Mese:"), monthCapacity, monthItems());
    auto* column = new QVBoxLayout;
    column->setSpacing(1);
    auto* caption = new QLabel(QStringLiteral("Anno:"), group);
    caption->setObjectName(QStringLiteral("titAnno") + suffix);
    auto* year = new QLabel(QStringLiteral("ANNO"), group);
    year->setObjectName(QStringLiteral("lblAnno") + suffix);
    year->setFrameShape(QFrame::StyledPanel);
    year->setAlignment(Qt::AlignCenter);
    // Room for five zero digits plus 12 pixels of frame and padding, so a four-digit year shows
    // whole in the bold font set just after.
    year->setMinimumWidth(year->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    QFont bold = year->font();
    bold.setBold(true);
    year->setFont(bold);
    column->addWidget(caption);
    column->addWidget(year);
    row->addLayout(column);
    into->addWidget(group);
    return group;
}

void setListsToNow(QWidget* window, const QDateTime& now, const QString& day, const QString& month, const QString& hour,
                   const QString& minute)
{
    const std::pair<const QString*, QString> values[] = {
        {&day, now.date().toString(QStringLiteral("dd"))},
        {&month, monthName(now.date().month())},
        {&hour, now.time().toString(QStringLiteral("hh"))},
        {&minute, now.time().toString(QStringLiteral("mm"))},
    };
    for (const auto& [control, value] : values) {
        // An empty control name means the window has no such list, and it is skipped.
        if (!control->isEmpty())
            setControlText(window, *control, value);
    }
}

}  // namespace ui
