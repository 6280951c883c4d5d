/*
 * Tests the date reading in core: which day/month[/year] texts are accepted and the canonical
 * dd/MM/yyyy text each gives, which are refused, how one- and two-digit years fall into a
 * hundred-year window set by the current year, and how formatDate writes a QDate. Every accepted
 * or refused text goes through IsDate, canonicalDate and parseDate together, so the three must
 * agree on each input. The current year is always passed in, so no result depends on the clock.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include <QDate>
#include <QString>

#include "core/Dates.h"

namespace {

// Converts to std::string so gtest can print the text when a comparison fails.
std::string str(const QString& s) { return s.toStdString(); }

// Builds n copies of one character, for the very long inputs.
QString repeat(char c, int n) { return QString(n, QChar(c)); }

// The current year for every call that names no other: a missing year in "7/3" becomes 2025, and
// two-digit years fall between 1975 and 2074.
constexpr int kYear = 2025;

struct Accepted {
    QString text;
    // Expected output of canonicalDate, and of formatDate applied to the parsed date.
    const char* canonical;
};

TEST(Dates, AcceptedTextsAndTheirCanonicalForm)
{
    // One- and two-digit years map into the window that starts fifty years before kYear: "74" is
    // below 75 and lands in 2074, while "75" stays 1975. Three or more digits, leading zeros
    // included, are read as written. So "025" gives 0025, fifty zeros before "25" also give 0025,
    // and the same zeros before "2025" give 2025.
    const Accepted cases[] = {
        // The documented examples.
        {QStringLiteral("31/12/2025"), "31/12/2025"},
        {QStringLiteral("7/3"), "07/03/2025"},  // the current year is taken
        {QStringLiteral("07/03/2025/"), "07/03/2025"},
        {QStringLiteral("07/03/2025 "), "07/03/2025"},
        {QStringLiteral("29/02/2024"), "29/02/2024"},
        // Blanks around every part, one trailing separator.
        {QStringLiteral(" 7 / 3 / 2025 /"), "07/03/2025"},
        {QStringLiteral("  07/03/2025"), "07/03/2025"},
        {QStringLiteral("07/03/2025 / "), "07/03/2025"},
        {QStringLiteral("7/3 "), "07/03/2025"},
        {QStringLiteral("7 /3"), "07/03/2025"},
        {QStringLiteral("7/ 3"), "07/03/2025"},
        {QStringLiteral("7/3 /2025"), "07/03/2025"},
        // The hundred years around 2025 (base 1975) for 1- and 2-digit years.
        {QStringLiteral("7/3/30"), "07/03/2030"},
        {QStringLiteral("7/3/80"), "07/03/1980"},
        {QStringLiteral("7/3/75"), "07/03/1975"},
        {QStringLiteral("7/3/74"), "07/03/2074"},
        {QStringLiteral("7/3/99"), "07/03/1999"},
        {QStringLiteral("7/3/0"), "07/03/2000"},
        {QStringLiteral("7/3/00"), "07/03/2000"},
        {QStringLiteral("7/3/5"), "07/03/2005"},
        {QStringLiteral("1/1/1"), "01/01/2001"},
        // Three or more digits: taken as written.
        {QStringLiteral("7/3/025"), "07/03/0025"},
        {QStringLiteral("7/3/125"), "07/03/0125"},
        {QStringLiteral("7/3/0025"), "07/03/0025"},
        {QStringLiteral("1/1/001"), "01/01/0001"},
        {QStringLiteral("31/12/9999"), "31/12/9999"},
        {QStringLiteral("29/02/2000"), "29/02/2000"},
        {QStringLiteral("29/02/0004"), "29/02/0004"},
        // Leading zeros never end a number.
        {QStringLiteral("0000000000000000000007/3/2025"), "07/03/2025"},
        {QStringLiteral("7/000000000000003/2025"), "07/03/2025"},
        {QStringLiteral("7/3/") + repeat('0', 50) + QStringLiteral("2025"), "07/03/2025"},
        {QStringLiteral("7/3/") + repeat('0', 50) + QStringLiteral("25"), "07/03/0025"},
        {repeat('0', 100000) + QStringLiteral("1/1/2025"), "01/01/2025"},
    };
    for (const Accepted& c : cases) {
        // The cut keeps the 100000-character case out of the failure message.
        SCOPED_TRACE(str(c.text).substr(0, 60));
        EXPECT_TRUE(core::IsDate(c.text, kYear));
        EXPECT_EQ(str(core::canonicalDate(c.text, kYear)), c.canonical);
        const std::optional<QDate> date = core::parseDate(c.text, kYear);
        // ASSERT leaves the whole test, so formatDate is never reached with an empty optional.
        ASSERT_TRUE(date.has_value());
        EXPECT_EQ(str(core::formatDate(*date)), c.canonical);
    }
    EXPECT_EQ(core::parseDate(QStringLiteral("7/3"), kYear), QDate(2025, 3, 7));
    EXPECT_EQ(core::parseDate(QStringLiteral("7/3/25"), kYear), QDate(2025, 3, 7));
    // Three digits keep the year as written, so the QDate falls in year 25, not 2025.
    EXPECT_EQ(core::parseDate(QStringLiteral("7/3/025"), kYear), QDate(25, 3, 7));
}

TEST(Dates, RefusedTexts)
{
    // Besides impossible days and the year zero, these cover four rules: a separator after the
    // month demands a year, only U+0020 counts as a blank, only "/" separates the parts, and a
    // number ends after four significant digits. That last rule refuses "10000" and "20255", even
    // though many leading zeros would pass.
    const QString bad[] = {
        // Dates that do not exist.
        QStringLiteral("31/02/2024"),
        QStringLiteral("30/02/2025"),
        QStringLiteral("31/11/2025"),
        QStringLiteral("31/04/2025"),
        QStringLiteral("29/02/2100"),
        QStringLiteral("29/02/2023"),
        QStringLiteral("29/02/1900"),
        QStringLiteral("0/3/2025"),
        QStringLiteral("7/0/2025"),
        QStringLiteral("7/13/2025"),
        QStringLiteral("32/1/2025"),
        QStringLiteral("07/03/000"),  // the year 0
        QStringLiteral("07/03/0000"),
        // A separator after the month needs a year.
        QStringLiteral("7/3/"),
        QStringLiteral("7/3 /"),
        QStringLiteral("7/3/ "),
        QStringLiteral("7/3//"),
        // Other separators and trailing text.
        QStringLiteral("07-03-2025"),
        QStringLiteral("07.03.2025"),
        QStringLiteral("07/03/2025//"),
        QStringLiteral("07/03/2025/ /"),
        QStringLiteral("07/03/2025 x"),
        QStringLiteral("07/03/2025 12:00"),
        QStringLiteral("7/3 2025"),
        // Missing parts.
        QString(),
        QStringLiteral(" "),
        QStringLiteral("/"),
        QStringLiteral("7"),
        QStringLiteral("7/"),
        QStringLiteral("/3/2025"),
        QStringLiteral("7//2025"),
        // Numbers end after their fourth significant digit.
        QStringLiteral("12345/03/2025"),
        QStringLiteral("07/03/20255"),
        QStringLiteral("07/03/10000"),
        QStringLiteral("07/03/99999"),
        // Signs, other blanks, other digits.
        QStringLiteral("-7/3/2025"),
        QStringLiteral("+7/3/2025"),
        QStringLiteral("7/3/-2025"),
        QStringLiteral("\t7/3/2025"),
        QStringLiteral("7/3/2025\t"),
        QStringLiteral("07/03/2025\n"),
        QStringLiteral("7\u00A0/3"),
        QStringLiteral("\u0667/\u0663/\u0662\u0660\u0662\u0665"),
        QStringLiteral("\uFF17/\uFF13"),
        QStringLiteral("sette/marzo"),
        // Very long digit runs.
        repeat('1', 100000),
        repeat('0', 100000),
        repeat('9', 100000) + QStringLiteral("/3/2025"),
        QStringLiteral("7/3/") + repeat('9', 100000),
        QStringLiteral("7/3/2025") + repeat(' ', 1000) + QStringLiteral("/") + repeat(' ', 1000) + QStringLiteral("/"),
        repeat('/', 100000),
    };
    for (const QString& text : bad) {
        SCOPED_TRACE(str(text).substr(0, 60));
        EXPECT_FALSE(core::IsDate(text, kYear));
        EXPECT_FALSE(core::parseDate(text, kYear).has_value());
        // A refused text gives an empty canonical string, not the input.
        EXPECT_EQ(str(core::canonicalDate(text, kYear)), "");
    }
    // Long runs of blanks are fine where blanks are allowed.
    EXPECT_TRUE(core::IsDate(repeat(' ', 100000) + QStringLiteral("7/3/2025") + repeat(' ', 1000) +
                                 QStringLiteral("/") + repeat(' ', 1000),
                             kYear));
}

TEST(Dates, YearWindowFollowsTheCurrentYear)
{
    struct Case {
        const char* text;
        int currentYear;
        const char* canonical;
    };
    // The window starts fifty years before currentYear. 2000 gives 1950 to 2049; 2099 gives 2049
    // to 2148, so "25" means 2125; 60 gives 10 to 109, so "5" means 105. Four digits ignore the
    // window.
    const Case cases[] = {
        {"7/3/49", 2000, "07/03/2049"},  // base 1950
        {"7/3/50", 2000, "07/03/1950"},   {"7/3/30", 2025, "07/03/2030"},
        {"7/3/80", 2025, "07/03/1980"},   {"7/3/25", 2099, "07/03/2125"},  // base 2049
        {"7/3/49", 2099, "07/03/2049"},   {"7/3/25", 60, "07/03/0025"},    // base 10
        {"7/3/5", 60, "07/03/0105"},      {"7/3/25", 1, "07/03/0025"},     // base -49: div truncates toward zero
        {"7/3", 1, "07/03/0001"},         {"7/3", 9999, "07/03/9999"},
        {"7/3/2025", 1900, "07/03/2025"},  // four digits ignore the current year
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.currentYear));
        EXPECT_EQ(str(core::canonicalDate(QString::fromLatin1(c.text), c.currentYear)), c.canonical);
    }
}

TEST(Dates, AnyCurrentYearIsSafe)
{
    // Current years outside 1 to 9999, both int limits included, must not overflow. "7/3" is
    // refused because the taken year is no valid date, while years of three or more digits do not
    // depend on the current year at all.
    for (int year : {INT_MIN, -1, 0, 10000, 10050, INT_MAX}) {
        SCOPED_TRACE(year);
        EXPECT_FALSE(core::IsDate(QStringLiteral("7/3"), year));
        EXPECT_EQ(core::IsDate(QStringLiteral("7/3/2025"), year), true);
        EXPECT_EQ(core::IsDate(QStringLiteral("7/3/025"), year), true);
        (void)core::IsDate(QStringLiteral("7/3/25"), year);  // no crash, no overflow
    }
    EXPECT_FALSE(core::IsDate(QStringLiteral("7/3/25"), INT_MAX));
    // In 10050 the window starts at 10000, so "25" gives 10025, past the largest year accepted.
    EXPECT_FALSE(core::IsDate(QStringLiteral("7/3/25"), 10050));  // 10025
}

TEST(Dates, FormatDate)
{
    // Day and month are padded to two digits and the year to four.
    EXPECT_EQ(str(core::formatDate(QDate(2025, 3, 7))), "07/03/2025");
    EXPECT_EQ(str(core::formatDate(QDate(2024, 12, 31))), "31/12/2024");
    EXPECT_EQ(str(core::formatDate(QDate(25, 3, 7))), "07/03/0025");
    EXPECT_EQ(str(core::formatDate(QDate(1, 1, 1))), "01/01/0001");
    EXPECT_EQ(str(core::formatDate(QDate(9999, 12, 31))), "31/12/9999");
    // An invalid QDate, and years outside 1 to 9999, give an empty text.
    EXPECT_EQ(str(core::formatDate(QDate())), "");
    EXPECT_EQ(str(core::formatDate(QDate(10000, 1, 1))), "");
    EXPECT_EQ(str(core::formatDate(QDate(-5, 1, 1))), "");
}

}  // namespace
