#pragma once
// The date and time lists: combo edits with fixed items for the day ("01" to
// "31"), the month ("Gennaio" to "Dicembre"), the hour ("00" to "23") and the
// minute ("00" to "59"). A date is built from a day and a month list and a year
// as day + "/" + the month's two-digit number + "/" + year.
//
// A list keeps, when left, its text only when the trimmed text is one of its
// items (exactly, or ignoring the case of a-z for lists that take typing);
// otherwise the text is emptied. Lists that do not take typing swallow every
// key but Return (the Return chain), Backspace, Delete, Left and Right, so a
// value comes from the drop-down, a "now" button or a record.
#include <QString>
#include <QStringList>

class QBoxLayout;
class QComboBox;
class QGroupBox;
class QDateTime;
class QWidget;

namespace ui {

class FieldConventions;

const QStringList& dayItems();     // "01" ... "31"
const QStringList& monthItems();   // "Gennaio" ... "Dicembre"
const QStringList& hourItems();    // "00" ... "23"
const QStringList& minuteItems();  // "00" ... "59"

// 1 to 12 for a month name (trimmed, a-z in any case: " marzo" gives 3); 0 for
// any other text.
int monthNumber(const QString& name);
// The month name of a month number 1 to 12 ("Marzo" for 3); empty otherwise.
QString monthName(int number);

// The date of a day list, a month list and a year: trimmed day + "/" + the
// month's number on two digits + "/" + trimmed year ("05", "Marzo", "2024"
// gives "05/03/2024"); empty when the month text is no month name.
QString listDate(const QString& day, const QString& month, const QString& year);

enum class ListTyping {
    Swallowed,  // keys are swallowed; the text must equal an item exactly
    Allowed,    // typing is free (no completion from the items); the text must equal an
                // item ignoring the case of a-z, and keeps the case typed
};

// Gives a list its rules (keys and the exit test against its own items).
void dateTimeList(FieldConventions& fields, QComboBox* list, ListTyping typing = ListTyping::Swallowed);

// Adds a list with its caption above: `capacity` characters, `items`, the
// initial text `initial`.
QComboBox* addDateTimeList(QBoxLayout* row, const QString& name, const QString& caption, int capacity,
                           const QStringList& items, const QString& initial = {});

// A group box "grpData" + suffix titled `title` with the day list "txtGiorno" +
// suffix, the month list "txtMese" + suffix (`monthCapacity` characters) and,
// beside them, the year label "lblAnno" + suffix (design text "ANNO", caption
// "Anno:"): the year the date is taken in.
QGroupBox* addDateGroup(QWidget* owner, QBoxLayout* into, const QString& suffix, const QString& title,
                        int monthCapacity);

// Sets a day, month, hour and minute list (any may be empty) to `now`: "dd",
// the month's name, "hh" (24-hour), "mm".
void setListsToNow(QWidget* window, const QDateTime& now, const QString& day, const QString& month, const QString& hour,
                   const QString& minute);

}  // namespace ui
