/*
 * Tests the string helpers in core: fixed-width cuts with LeftStr, RightStr and one-based MidStr,
 * the ASCII digit test, and a trim that removes every character up to U+0020. It also tests
 * comparisons and searches that fold only the letters A to Z. Lengths and positions are quint16,
 * so 65535 is the largest value tried.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>

#include "core/Text.h"

namespace {

std::string str(const QString& s) { return s.toStdString(); }

TEST(Text, LeftStr)
{
    struct Case {
        const char16_t* s;
        quint16 n;
        const char16_t* expected;
    };
    // A count beyond the length returns the whole text; zero returns empty.
    const Case cases[] = {
        {u"Hello", 8, u"Hello"}, {u"Hello", 5, u"Hello"}, {u"Hello", 0, u""},          {u"Hello", 2, u"He"},
        {u"", 3, u""},           {u"Città", 4, u"Citt"},  {u"Hello", 65535, u"Hello"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(str(QString::fromUtf16(c.s)) + " / " + std::to_string(c.n));
        EXPECT_EQ(str(core::LeftStr(QString::fromUtf16(c.s), c.n)), str(QString::fromUtf16(c.expected)));
    }
}

TEST(Text, RightStr)
{
    struct Case {
        const char16_t* s;
        quint16 n;
        const char16_t* expected;
    };
    // RightStr takes the last n characters, or the whole text when n is at least its length.
    const Case cases[] = {
        {u"2025", 2, u"25"}, {u"2025", 9, u"2025"}, {u"2025", 4, u"2025"},
        {u"2025", 0, u""},   {u"", 2, u""},         {u"2025", 65535, u"2025"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(str(QString::fromUtf16(c.s)) + " / " + std::to_string(c.n));
        EXPECT_EQ(str(core::RightStr(QString::fromUtf16(c.s), c.n)), str(QString::fromUtf16(c.expected)));
    }
}

TEST(Text, MidStr)
{
    struct Case {
        const char16_t* s;
        quint16 start;
        quint16 count;
        const char16_t* expected;
    };
    // Start is one-based, and 0 is taken as 1. A start past the end gives empty text, and a count
    // past the end stops there, so start 10 with count 5 on ten characters gives "5". In
    // "01234567890", start 8 with count 3 gives "789".
    const Case cases[] = {
        {u"07/03/2025", 1, 2, u"07"},
        {u"07/03/2025", 4, 2, u"03"},
        {u"07/03/2025", 7, 4, u"2025"},
        {u"07/03/2025", 12, 2, u""},
        {u"07/03/2025", 11, 1, u""},   // one past the end
        {u"07/03/2025", 10, 5, u"5"},  // runs past the end
        {u"07/03/2025", 0, 2, u"07"},  // start 0 is taken as 1
        {u"07/03/2025", 3, 0, u""},
        {u"07/03/2025", 65535, 65535, u""},
        {u"07/03/2025", 1, 65535, u"07/03/2025"},
        {u"01234567890", 8, 3, u"789"},  // office code of a VAT number
        {u"", 0, 0, u""},
        {u"", 1, 1, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(str(QString::fromUtf16(c.s)) + " / " + std::to_string(c.start) + ", " + std::to_string(c.count));
        EXPECT_EQ(str(core::MidStr(QString::fromUtf16(c.s), c.start, c.count)), str(QString::fromUtf16(c.expected)));
    }
}

TEST(Text, IsStrANumber)
{
    struct Case {
        const char16_t* s;
        bool expected;
    };
    // True only when every character is ASCII 0 to 9, so empty text counts as a number. Blanks,
    // signs, separators and non-ASCII digits do not count; "/" and ":" probe the bounds either
    // side.
    const Case cases[] = {
        {u"", true},        {u"0", true},    {u"0123456789", true},    {u"1 2", false},
        {u" 12", false},    {u"-1", false},  {u"+1", false},           {u"1,5", false},
        {u"1.5", false},    {u"12a", false}, {u"\u0661\u0662", false},  // Arabic-Indic digits are not "0" to "9"
        {u"\uFF11", false},                                             // fullwidth one
        {u"/", false},                                                  // just below "0"
        {u":", false},                                                  // just above "9"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(str(QString::fromUtf16(c.s)));
        EXPECT_EQ(core::IsStrANumber(QString::fromUtf16(c.s)), c.expected);
    }
}

TEST(Text, PlatformTrimRemovesEveryCharacterUpToBlank)
{
    struct Case {
        QString s;
        QString expected;
    };
    // Every character at or below U+0020, NUL included, is removed at either end. Inner blanks and
    // Unicode spaces above U+0020 stay, and a text of blanks alone trims to empty.
    const Case cases[] = {
        {QStringLiteral("  abc  "), QStringLiteral("abc")},
        {QStringLiteral(" \t\r\nabc \x01"), QStringLiteral("abc")},
        {QString(QChar(0x01)) + QStringLiteral("a") + QChar(0x1F), QStringLiteral("a")},
        {QString(QChar(0)) + QStringLiteral("a b") + QChar(0), QStringLiteral("a b")},
        {QStringLiteral("a b"), QStringLiteral("a b")},
        {QStringLiteral("   "), QString()},
        {QString(), QString()},
        // No-break space and other Unicode spaces are above U+0020: they stay.
        {QStringLiteral("\u00A0abc\u00A0"), QStringLiteral("\u00A0abc\u00A0")},
        {QStringLiteral("\u2003x"), QStringLiteral("\u2003x")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(str(c.s));
        EXPECT_EQ(str(core::platformTrim(c.s)), str(c.expected));
        // isBlank must be true exactly when the trimmed text is empty.
        EXPECT_EQ(core::isBlank(c.s), c.expected.isEmpty());
    }
    // QString::trimmed differs on both counts.
    EXPECT_NE(QString(QChar(0x01)).trimmed(), core::platformTrim(QString(QChar(0x01))));
    EXPECT_NE(QStringLiteral("\u00A0x").trimmed(), core::platformTrim(QStringLiteral("\u00A0x")));
}

TEST(Text, CaseFoldsOnlyAToZ)
{
    // Only a to z and A to Z change; accented letters and ß stay as they are, unlike with toUpper.
    EXPECT_EQ(str(core::upperAZ(QStringLiteral("àèìòù abc xyz ß 1,2"))), str(QStringLiteral("àèìòù ABC XYZ ß 1,2")));
    EXPECT_EQ(str(core::lowerAZ(QStringLiteral("ÀÈÌÒÙ ABC XYZ @[`{"))), str(QStringLiteral("ÀÈÌÒÙ abc xyz @[`{")));
    EXPECT_EQ(str(core::upperAZ(QStringLiteral("@[`{"))), "@[`{");
    EXPECT_EQ(str(core::upperAZ(QString())), "");
    EXPECT_EQ(str(core::upperAZ(QStringLiteral("è"))), str(QStringLiteral("è")));  // toUpper would give "È"
}

TEST(Text, CompareFolded)
{
    struct Case {
        const char16_t* a;
        const char16_t* b;
        int sign;
    };
    // Letters fold to upper case before code units are compared. So "a" compares as 0x41, below
    // "_" at 0x5F, and a shorter prefix sorts first. Accented letters are compared unfolded, so
    // "è" sorts after every ASCII letter and differs from "È".
    const Case cases[] = {
        {u"b", u"A", 1},
        {u"A", u"b", -1},
        {u"abc", u"ABC", 0},
        {u"", u"", 0},
        {u"", u"a", -1},
        {u"ab", u"abc", -1},
        {u"abc", u"ab", 1},
        {u"a", u"_", -1},  // "a" counts as "A" (0x41), below "_" (0x5F)
        {u"Z", u"a", 1},
        {u"z", u"\u00E8", -1},  // "è" (0xE8) is not folded and sorts after every letter
        {u"\u00C9", u"\u00E8", -1},
        {u"\u00E8", u"\u00C8", 1},  // "è" and "È" differ
        {u"1", u"A", -1},
        {u"Rossi Mario", u"rossi mario", 0},
    };
    for (const Case& c : cases) {
        const QString a = QString::fromUtf16(c.a);
        const QString b = QString::fromUtf16(c.b);
        SCOPED_TRACE(str(a) + " vs " + str(b));
        const int r = core::compareFolded(a, b);
        // Only the sign of compareFolded is fixed, so it is reduced to -1, 0 or 1.
        EXPECT_EQ((r > 0) - (r < 0), c.sign);
        EXPECT_EQ(core::lessFolded(a, b), c.sign < 0);
        const int back = core::compareFolded(b, a);
        // Swapping the arguments must flip the sign.
        EXPECT_EQ((back > 0) - (back < 0), -c.sign);
    }
}

TEST(Text, SortingWithLessFolded)
{
    std::vector<QString> lines = {QStringLiteral("c"), QStringLiteral("b"), QStringLiteral("A")};
    std::sort(lines.begin(), lines.end(), [](const QString& a, const QString& b) { return core::lessFolded(a, b); });
    EXPECT_EQ(str(lines[0]), "A");
    EXPECT_EQ(str(lines[1]), "b");
    EXPECT_EQ(str(lines[2]), "c");

    std::vector<QString> more = {QStringLiteral("éx"), QStringLiteral("_x"), QStringLiteral("Zx"),
                                 QStringLiteral("ax"), QStringLiteral("Bx"), QStringLiteral("1x")};
    // Digits come before letters, letters ignore case, "_" follows Z, and "é" comes last.
    std::sort(more.begin(), more.end(), [](const QString& a, const QString& b) { return core::lessFolded(a, b); });
    const std::vector<std::string> expected = {"1x", "ax", "Bx", "Zx", "_x", str(QStringLiteral("éx"))};
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(str(more[i]), expected[i]);
}

TEST(Text, ContainsFolded)
{
    struct Case {
        const char16_t* haystack;
        const char16_t* needle;
        bool expected;
    };
    // An empty needle is never found, even in empty text. A match may start after a false start,
    // as "AAB" in "aaab", and blanks are matched like any other character.
    const Case cases[] = {
        {u"Mario Rossi", u"ROSS", true},
        {u"Mario Rossi", u"mario rossi", true},
        {u"Mario Rossi", u"rossa", false},
        {u"Mario", u"", false},  // an empty text never occurs
        {u"", u"", false},
        {u"", u"a", false},
        {u"ab", u"abc", false},
        {u"aaab", u"AAB", true},                // a false start before the hit
        {u"Citt\u00E0", u"CITT\u00C0", false},  // accented letters are not folded
        {u"Citt\u00E0", u"CITT\u00E0", true},
        {u"a  b", u"  ", true},  // blanks are text like any other
        {u"a b", u"  ", false},
        {u"x_y", u"X_Y", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(str(QString::fromUtf16(c.haystack)) + " / " + str(QString::fromUtf16(c.needle)));
        EXPECT_EQ(core::containsFolded(QString::fromUtf16(c.haystack), QString::fromUtf16(c.needle)), c.expected);
    }
}

}  // namespace
