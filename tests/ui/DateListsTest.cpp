/*
 * Checks the date and time pick lists: the fixed item lists, the two-way mapping between Italian
 * month names and numbers, the day/month/year text they join into, and how the lists behave once
 * put under a FieldConventions. The DateListWindow fixture builds one window with three lists,
 * chained by Return in this order: a day list that swallows typing, a month list that allows
 * typing, and an hour list that starts at "00". The tests then type into a list, set its text or
 * leave it, and read back what the list keeps. The last test sets the lists from one fixed date
 * and time.
 */
#include "support/Harness.h"
#include "support/Widgets.h"
#include "ui/DateLists.h"
#include "ui/FieldConventions.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>

using namespace testing_support;

namespace {

TEST(DateLists, ItemsAndMonths)
{
    EXPECT_EQ(ui::dayItems().size(), 31);
    EXPECT_EQ(ui::dayItems().front(), QStringLiteral("01"));
    EXPECT_EQ(ui::dayItems().back(), QStringLiteral("31"));
    EXPECT_EQ(ui::hourItems().back(), QStringLiteral("23"));
    EXPECT_EQ(ui::minuteItems().size(), 60);
    EXPECT_EQ(ui::monthItems().size(), 12);

    // Month names are expected to match after trimming and in any case. An abbreviation, an empty
    // text, a trailing digit or a letter that differs only by an accent all give 0.
    const struct {
        const char* name;
        int number;
    } months[] = {{"Gennaio", 1}, {" marzo ", 3}, {"SETTEMBRE", 9}, {"Dicembre", 12},
                  {"Mar", 0},     {"", 0},        {"Marzo2", 0},    {"Märzo", 0}};
    for (const auto& m : months)
        EXPECT_EQ(ui::monthNumber(QString::fromUtf8(m.name)), m.number) << m.name;
    EXPECT_EQ(ui::monthName(3), QStringLiteral("Marzo"));
    // Only 1 to 12 name a month; 0 and 13 give an empty string.
    EXPECT_EQ(ui::monthName(0), QString());
    EXPECT_EQ(ui::monthName(13), QString());
}

TEST(DateLists, ADateIsDayMonthNumberAndYear)
{
    EXPECT_EQ(ui::listDate(QStringLiteral("05"), QStringLiteral("Marzo"), QStringLiteral("2024")),
              QStringLiteral("05/03/2024"));
    // Blanks around the day and the year are dropped, and the month name matches in any case. The
    // day is not checked against the month's length, so 31 April comes out as "31/04/2025".
    EXPECT_EQ(ui::listDate(QStringLiteral(" 31 "), QStringLiteral("aprile"), QStringLiteral(" 2025")),
              QStringLiteral("31/04/2025"));
    // An unknown month name makes the whole date empty rather than a partial one.
    EXPECT_EQ(ui::listDate(QStringLiteral("05"), QStringLiteral("Mar"), QStringLiteral("2024")), QString());
}

// A window with one list of each kind.
class DateListWindow : public HarnessTest {
protected:
    DateListWindow()
    {
        auto* row = new QHBoxLayout(&window);
        swallowing =
            ui::addDateTimeList(row, QStringLiteral("txtGiorno"), QStringLiteral("Giorno:"), 2, ui::dayItems());
        typing = ui::addDateTimeList(row, QStringLiteral("txtMese"), QStringLiteral("Mese:"), 9, ui::monthItems());
        hour = ui::addDateTimeList(row, QStringLiteral("txtOre"), QStringLiteral("Ore:"), 2, ui::hourItems(),
                                   QStringLiteral("00"));
        // Without ListTyping::Allowed the list swallows typed characters. The day and hour lists
        // get this kind; only the month list allows typing.
        ui::dateTimeList(*fields, swallowing);
        ui::dateTimeList(*fields, typing, ui::ListTyping::Allowed);
        ui::dateTimeList(*fields, hour);
        // This chain is what moves the focus from the day list to the month list when Return is
        // pressed in the swallowing-list test.
        fields->returnChain({QStringLiteral("txtGiorno"), QStringLiteral("txtMese"), QStringLiteral("txtOre")});
        window.show();
    }
    // Types into the list and leaves it; the text it keeps.
    static QString typeAndLeave(QComboBox* list, const QString& typed)
    {
        // The edit text is cleared first, so the typed characters are not added to text the list
        // already shows.
        enter(list);
        list->setEditText(QString());
        type(list, typed);
        leave(list);
        return list->currentText();
    }
    // Setting the text directly gets past the key filter, so only the check made on leaving is
    // exercised.
    static QString setAndLeave(QComboBox* list, const QString& text)
    {
        enter(list);
        list->setEditText(text);
        leave(list);
        return list->currentText();
    }
    QWidget window;
    ui::FieldConventions* fields = new ui::FieldConventions(&window);
    QComboBox* swallowing;
    QComboBox* typing;
    QComboBox* hour;
};

TEST_F(DateListWindow, ListsStartEmptyOrAtTheirInitialText)
{
    EXPECT_EQ(swallowing->currentText(), QString());
    EXPECT_EQ(hour->currentText(), QStringLiteral("00"));
    EXPECT_EQ(textOf(&window, QStringLiteral("titGiorno")), QStringLiteral("Giorno:"));
}

TEST_F(DateListWindow, ASwallowingListTakesNoTypingAndKeepsOnlyExactItems)
{
    EXPECT_EQ(typeAndLeave(swallowing, QStringLiteral("12")), QString());
    const struct {
        const char* text;
        const char* kept;
    } cases[] = {{"07", "07"}, {" 07 ", " 07 "}, {"7", ""}, {"32", ""}, {"0", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(setAndLeave(swallowing, QString::fromLatin1(c.text)), QString::fromLatin1(c.kept)) << c.text;
    // Backspace and Return still work.
    enter(swallowing);
    swallowing->setEditText(QStringLiteral("15"));
    pressKey(swallowing, Qt::Key_Backspace);
    // Backspace still gets through the swallowing list: "15" becomes "1".
    EXPECT_EQ(swallowing->currentText(), QStringLiteral("1"));
    pressKey(swallowing, Qt::Key_Return);
    EXPECT_TRUE(typing->hasFocus());
    EXPECT_EQ(swallowing->currentText(), QString());  // "1" is no item
}

TEST_F(DateListWindow, ATypingListKeepsAMonthNameInAnyCase)
{
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {{"marzo", "marzo"}, {"DICEMBRE", "DICEMBRE"}, {"Mar", ""}, {"Settembre1", "Settembre"}, {"xyz", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(typeAndLeave(typing, QString::fromLatin1(c.typed)), QString::fromLatin1(c.kept)) << c.typed;
}

TEST_F(DateListWindow, NowSetsTheListsItIsGiven)
{
    // The time 07:04:59 sets the hour list to "07". The minute list's name is given as an empty
    // string, so there is no minute list to set.
    ui::setListsToNow(&window, QDateTime(QDate(2025, 2, 3), QTime(7, 4, 59)), QStringLiteral("txtGiorno"),
                      QStringLiteral("txtMese"), QStringLiteral("txtOre"), QString());
    EXPECT_EQ(swallowing->currentText(), QStringLiteral("03"));
    EXPECT_EQ(typing->currentText(), QStringLiteral("Febbraio"));
    EXPECT_EQ(hour->currentText(), QStringLiteral("07"));
}

}  // namespace
