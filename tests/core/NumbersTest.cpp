/*
 * Tests the numeric helpers in core: Rounder, the strict parsers for typed text and their looser
 * stored-text and byte variants, formatGeneral, and the field exits that turn a typed amount,
 * quantity or whole number into the text shown. Each parser is checked against its counterpart on
 * the same input, so the QString and QByteArrayView readers must agree, and so must parseNumber
 * and parseStoredNumber wherever no exponent appears. Expected values are exact doubles, so they
 * pin down the rounding of each operation, not just its closeness.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include <QString>

#include "core/Numbers.h"
#include "core/Text.h"

namespace {

// Lets gtest print QString values on a failed comparison.
std::string str(const QString& s) { return s.toStdString(); }
// A field exit's answer: its text, or "(not a number)".
std::string str(const std::optional<QString>& s) { return s ? s->toStdString() : "(not a number)"; }
// The same text the optional overload gives for an empty optional, so a refused field exit
// compares equal to it.
constexpr const char* kNotANumber = "(not a number)";

QString repeat(char c, int n) { return QString(n, QChar(c)); }

// Rounder's input, its number of decimals and the exact double expected.
struct RoundCase {
    double x;
    int n;
    double expected;
};

TEST(Numbers, RounderTruncatesTheHalfUpForPositiveValues)
{
    // Positive values round half up at n decimals, but the half is judged on the stored double.
    // 1.005 and 2.675 lie just below the half and go down, while 0.125 is exact and goes up to
    // 0.13. Any n at or below zero, even INT_MIN, rounds to whole units.
    const RoundCase cases[] = {
        // The documented examples.
        {1.005, 2, 1.00},  // 1.005 is just below the half as a double
        {2.675, 2, 2.67},  // plain double arithmetic gives 2.68 here
        {12.345, 2, 12.35},
        {0.125, 2, 0.13},
        {2.5, 0, 3},
        {1.23456, 4, 1.2346},
        // Field exits of contracts and document rows.
        {3.14159, 4, 3.1416},
        {12.34567, 4, 12.3457},
        {99.99999, 4, 100},
        {0.00001, 4, 0},
        {0.00005, 4, 0.0001},
        {50.97454, 4, 50.9745},
        {0, 2, 0},
        {7, 4, 7},
        {1234.5, 0, 1235},
        {1234.4999, 0, 1234},
        // N <= 0 takes the factor 1: whole units.
        {1.5, -3, 2},
        {1.4, INT_MIN, 1},
        {10.0, 1, 10.0},
        {0.05, 1, 0.1},
    };
    for (const RoundCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.n));
        EXPECT_EQ(core::Rounder(c.x, c.n), c.expected);
    }
}

TEST(Numbers, RounderMendedForNegativeValues)
{
    // Negative values mirror the positive ones, so halves go away from zero: -2.5 gives -3 and
    // -12.347 gives -12.35, while -12.34 must stay -12.34.
    const RoundCase cases[] = {
        {-12.34, 2, -12.34},  // truncation toward zero would give -12.33
        {-2.5, 0, -3},       {-12.347, 2, -12.35}, {-2, 0, -2},          {-1.005, 2, -1.00},
        {-2.675, 2, -2.67},  {-12.345, 2, -12.35}, {-99.99999, 4, -100}, {-1.23456, 4, -1.2346},
    };
    for (const RoundCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.n));
        EXPECT_EQ(core::Rounder(c.x, c.n), c.expected);
    }
    // A negative value that rounds to zero gives +0, not -0.
    for (double x : {-0.004, -0.0, -0.00001}) {
        // Each value rounds to zero at its number of decimals. signbit tells -0 from +0, which
        // EXPECT_EQ alone treats as equal.
        const double r = core::Rounder(x, x == -0.00001 ? 4 : 2);
        EXPECT_EQ(r, 0.0);
        EXPECT_FALSE(std::signbit(r));
    }
}

TEST(Numbers, RounderNeverFails)
{
    // Values that rounding cannot change come back as they are. These are the infinities, NaN, and
    // values too large for a fractional digit to matter, such as 1e15 at four decimals, or too
    // large to scale at all, such as DBL_MAX. DBL_MIN has no digit within four decimals and
    // becomes zero.
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(core::Rounder(1.5, 400), 1.5);      // factor overflows: value unchanged
    EXPECT_EQ(core::Rounder(1.5, INT_MAX), 1.5);  // returns at once
    EXPECT_EQ(core::Rounder(0.0, 400), 0.0);
    EXPECT_EQ(core::Rounder(inf, 2), inf);
    EXPECT_EQ(core::Rounder(-inf, 2), -inf);
    EXPECT_TRUE(std::isnan(core::Rounder(std::nan(""), 2)));
    EXPECT_EQ(core::Rounder(DBL_MAX, 4), DBL_MAX);
    EXPECT_EQ(core::Rounder(-DBL_MAX, 0), -DBL_MAX);
    EXPECT_EQ(core::Rounder(1e300, 2), 1e300);
    EXPECT_EQ(core::Rounder(1e15, 4), 1e15);
    EXPECT_EQ(core::Rounder(123456789012345.0, 4), 123456789012345.0);
    EXPECT_EQ(core::Rounder(DBL_MIN, 4), 0.0);
}

TEST(Numbers, ParseNumberAcceptsStrictNumbers)
{
    struct Case {
        QString text;
        double expected;
    };
    // The accepted form is optional blanks, one optional sign, then digits with at most one comma;
    // either side of the comma may be empty, but not both. Long texts are still read: 5000 leading
    // zeros, 300 zeros after a 1 giving 1e300, a digit too small to hold becoming 0, and 1
    // followed by 2000 nines rounding to exactly 2.
    const Case cases[] = {
        {QStringLiteral("12"), 12},
        {QStringLiteral("12,5"), 12.5},
        {QStringLiteral(",5"), 0.5},
        {QStringLiteral("5,"), 5},
        {QStringLiteral("  -3,25  "), -3.25},
        {QStringLiteral("+7"), 7},
        {QStringLiteral("0"), 0},
        {QStringLiteral("007"), 7},
        {QStringLiteral("0,00001"), 0.00001},
        {QStringLiteral("1,23456"), 1.23456},
        {QStringLiteral("99,99999"), 99.99999},
        {QStringLiteral(" 12"), 12},
        {QStringLiteral("12 "), 12},
        {QStringLiteral("-,5"), -0.5},
        {repeat('0', 5000) + QStringLiteral("1"), 1},
        {QStringLiteral("1") + repeat('0', 300), 1e300},
        {QStringLiteral("0,") + repeat('0', 400) + QStringLiteral("1"), 0},  // too small: zero
        {QStringLiteral("1,") + repeat('9', 2000), 2},                       // rounds to 2 as a double
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(str(c.text).substr(0, 60));
        const std::optional<double> v = core::parseNumber(c.text);
        ASSERT_TRUE(v.has_value());
        EXPECT_EQ(*v, c.expected);
    }
    const std::optional<double> minusZero = core::parseNumber(QStringLiteral("-0"));
    ASSERT_TRUE(minusZero.has_value());
    // "-0" is accepted and compares equal to zero; its sign is not checked here.
    EXPECT_EQ(*minusZero, 0.0);
}

TEST(Numbers, ParseNumberGivesTheCorrectlyRoundedValueOfAmountsOfAnyLength)
{
    // Up to 15 significant digits the value is computed as a quotient; every
    // such text must read as the correctly rounded conversion of its digits.
    std::uint64_t state = 0x9E3779B97F4A7C15ULL;
    // One xorshift step: three shift-and-xor operations on the 64-bit state.
    const auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    for (int i = 0; i < 20000; ++i) {
        // One to 17 digits with 0 to digits+3 decimals, so the comma can fall inside the digits,
        // at their front, or beyond them.
        const int digits = 1 + int(next() % 17);
        const int decimals = int(next() % (digits + 4));
        std::string text;
        for (int d = 0; d < digits; ++d)
            text += char('0' + next() % 10);
        std::string dotted = text;
        if (decimals > 0) {
            // When there are more decimals than digits, zeros are padded in front: "123" with 5
            // decimals becomes "00123" with cut 0, giving the text ",00123" and the reference
            // "0.00123".
            const std::string zeros(std::size_t(std::max(0, decimals - digits)), '0');
            const std::string padded = zeros + text;
            const std::size_t cut = padded.size() - std::size_t(decimals);
            text = padded.substr(0, cut) + ',' + padded.substr(cut);
            // The reference puts a 0 before the point when no integer digits remain, and std::stod
            // reads it as the value to match.
            dotted = (cut == 0 ? std::string("0") : padded.substr(0, cut)) + '.' + padded.substr(cut);
        }
        SCOPED_TRACE(text);
        const std::optional<double> v = core::parseNumber(QString::fromStdString(text));
        ASSERT_TRUE(v.has_value());
        EXPECT_EQ(*v, std::stod(dotted));
        // The stored bytes of the same text read alike.
        EXPECT_EQ(core::parseNumberBytes(QByteArrayView(text.data(), qsizetype(text.size()))), v);
    }
    // Texts refused or accepted by parseNumber must get the same answer when read as bytes. The
    // literal is split after "\x80" because a hex escape would otherwise take in the "1" that
    // follows.
    for (const char* text : {"", " ", ",", "1.234", "1,2,3", "12a", "- 1",
                             "\x80"
                             "1",
                             " -0,5 ", "1e5"})
        EXPECT_EQ(core::parseNumberBytes(QByteArrayView(text)), core::parseNumber(QString::fromLatin1(text))) << text;
}

TEST(Numbers, ParseNumberRefusesEverythingElse)
{
    // These texts are refused: points and thousand marks, more than one comma, an exponent, and a
    // sign not directly before the digits. So are any blank other than U+0020, non-ASCII digits,
    // inf and nan, and values beyond a double such as 1 followed by 400 zeros.
    const QString bad[] = {
        QStringLiteral("1.234"),
        QStringLiteral("1,2,3"),
        QString(),
        QStringLiteral("   "),
        QStringLiteral("-"),
        QStringLiteral("+"),
        QStringLiteral(","),
        QStringLiteral(" , "),
        QStringLiteral("-,"),
        QStringLiteral("1e400"),
        QStringLiteral("1e5"),
        QStringLiteral("1E5"),
        QStringLiteral("abc"),
        QStringLiteral("12a"),
        QStringLiteral("1 2"),
        QStringLiteral("- 5"),
        QStringLiteral("--5"),
        QStringLiteral("+-5"),
        QStringLiteral("5-"),
        QStringLiteral("\t12"),  // only U+0020 counts as a blank
        QStringLiteral("12\n"),
        QStringLiteral("\u00A012"),
        QStringLiteral("\u0661\u0662"),
        QStringLiteral("\uFF11"),
        QStringLiteral("inf"),
        QStringLiteral("nan"),
        QStringLiteral("0x10"),
        QStringLiteral("1.000,50"),
        QStringLiteral("1'000"),
        QStringLiteral("1") + repeat('0', 400),  // overflows a double
        QStringLiteral("-1") + repeat('0', 400),
        QStringLiteral("9") + repeat('9', 308) + QStringLiteral(",5"),
        repeat('1', 100000) + QStringLiteral("x"),
    };
    for (const QString& text : bad) {
        SCOPED_TRACE(str(text).substr(0, 60));
        EXPECT_FALSE(core::parseNumber(text).has_value());
    }
}

// Stored amounts are read as any program may have written them: what a field
// takes, and an exponent besides; typed text never takes one.
TEST(Numbers, ParseStoredNumberReadsAnExponentBesidesWhatParseNumberReads)
{
    struct Case {
        const char* text;
        std::optional<double> expected;  // nothing: not a number
    };
    // Everything parseNumber accepts, plus an exponent directly after the mantissa, with any
    // number of leading zeros in it. The whole value, not either part, must fit a double. So
    // "0,001e310" gives 1e307, "1e-400" underflows to 0, and "9e999" is refused.
    const Case cases[] = {
        // What parseNumber reads, read alike.
        {"12,5", 12.5},
        {"  -3,25  ", -3.25},
        {",5", 0.5},
        {"5,", 5},
        {"+7", 7},
        // An exponent: "e" or "E", an optional sign and digits.
        {"1e3", 1000},
        {"1E3", 1000},
        {"1E+3", 1000},
        {" 2,5e2 ", 250},
        {"-1,5E-2", -0.015},
        {",5e1", 5},
        {"5,e1", 50},
        {"1e0", 1},
        {"1e-400", 0},  // too small to be held
        {"0e999", 0},
        {"0,001e310", 1e307},
        {"1e0000000000000000000003", 1000},
        {"123456789012345678e-3", 123456789012345.678},
        // Not numbers.
        {"9e999", std::nullopt},  // beyond a double
        {"-2e308", std::nullopt},
        {"0,1e1000000000000000000000", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"e3", std::nullopt},
        {",e3", std::nullopt},
        {"1e3,5", std::nullopt},
        {"1e 3", std::nullopt},
        {"1 e3", std::nullopt},
        {"1e3e3", std::nullopt},
        {"1.000", std::nullopt},
        {"1,2,3", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"0x1p3", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<double> v = core::parseStoredNumber(QString::fromLatin1(c.text));
        EXPECT_EQ(v, c.expected);
        // The byte reader must agree with the QString reader on every case. Below, parseNumber
        // must give the stored result for texts without an exponent and refuse any text containing
        // e or E.
        EXPECT_EQ(core::parseStoredNumberBytes(QByteArrayView(c.text)), v);
        // A field's text never takes an exponent.
        if (std::string(c.text).find_first_of("eE") == std::string::npos)
            EXPECT_EQ(core::parseNumber(QString::fromLatin1(c.text)), v);
        else
            EXPECT_EQ(core::parseNumber(QString::fromLatin1(c.text)), std::nullopt);
    }
}

// A stored amount is read as the record reader reads its field: every
// character up to U+0020 at either end (tabs, line ends, other control bytes)
// is taken off, one inside leaves no number; the number of a text is always the
// number of its platform-trimmed text.
TEST(Numbers, ParseStoredNumberTrimsControlCharactersAtTheEdgesAsTheRecordReaderDoes)
{
    using namespace std::string_view_literals;
    struct Case {
        // Stored bytes; fromLatin1 turns each byte into the code point of the same value, so
        // control bytes, DEL and 0xA0 keep their values in the QString.
        std::string_view bytes;  // Windows-1252, as stored
        std::optional<double> expected;
    };
    // Every character at or below U+0020, NUL included, is trimmed from either end. DEL (0x7F) and
    // the no-break space (0xA0) lie above that and make the text refused, as does any control
    // character between the parts.
    const Case cases[] = {
        // At the edges: trimmed.
        {"\t12,50"sv, 12.5},
        {"12,50\t"sv, 12.5},
        {"\r\n12,5\r\n"sv, 12.5},
        {" \t-3,25\v "sv, -3.25},
        {"\x01"
         "1e3\x1f"sv,
         1000},
        {"\0"
         "5\0"sv,
         5},
        {"\x1b"
         "2,5E+2\x7f"sv,
         std::nullopt},  // DEL is no blank
        {"\xa0"
         "12"sv,
         std::nullopt},  // nor the no-break space
        // Inside: no number.
        {"12\t,50"sv, std::nullopt},
        {"1\t000"sv, std::nullopt},
        {"1e\t3"sv, std::nullopt},
        {"-\t5"sv, std::nullopt},
        {"12 \t 5"sv, std::nullopt},
        {"\0"
         "1\0"
         "2"sv,
         std::nullopt},
        // Nothing left once trimmed.
        {"\t"sv, std::nullopt},
        {"\r\n \x01"sv, std::nullopt},
    };
    for (const Case& c : cases) {
        // Taking the size from the string_view keeps embedded NUL bytes that a plain char pointer
        // would cut off.
        const QByteArrayView bytes(c.bytes.data(), static_cast<qsizetype>(c.bytes.size()));
        const QString text = QString::fromLatin1(bytes);
        // Percent-encoding makes NUL and control bytes readable in a failure message.
        SCOPED_TRACE(bytes.toByteArray().toPercentEncoding().toStdString());
        EXPECT_EQ(core::parseStoredNumber(text), c.expected);
        EXPECT_EQ(core::parseStoredNumberBytes(bytes), c.expected);
        // The result must not change when platformTrim is applied first.
        EXPECT_EQ(core::parseStoredNumber(core::platformTrim(text)), c.expected);
    }
}

TEST(Numbers, FormatGeneral)
{
    struct Case {
        double x;
        const char* expected;
    };
    // formatGeneral keeps at most 15 significant digits, never uses an exponent, and writes a
    // comma. 1234567890123456 rounds to 123456789012346 and is padded with one zero; 1.0/3.0 stops
    // after 15 threes; 0.1+0.2 prints as 0,3; -0.0 prints as 0.
    const Case cases[] = {
        {12.5, "12,5"},
        {3, "3"},
        {0.1 + 0.2, "0,3"},
        {-0.0, "0"},
        {0, "0"},
        {-1.5, "-1,5"},
        {100, "100"},
        {1234567.891, "1234567,891"},
        {0.0001, "0,0001"},
        {1.23456 - 0.00006 + 0.00004, "1,23454"},
        {12.3457, "12,3457"},
        {1.0 / 3.0, "0,333333333333333"},
        {2.0 / 3.0, "0,666666666666667"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1234567890123460"},
        {1e15, "1000000000000000"},
        {1e20, "100000000000000000000"},
        {-1e20, "-100000000000000000000"},
        {123456789012345678.0, "123456789012346000"},
        {1e-7, "0,0000001"},
        {1.5e-10, "0,00000000015"},
        {999999999999999.9, "1000000000000000"},
        {0.999999999999999999, "1"},
        {50.9745, "50,9745"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x));
        EXPECT_EQ(str(core::formatGeneral(c.x)), c.expected);
    }
    EXPECT_EQ(str(core::formatGeneral(std::numeric_limits<double>::infinity())), "");
    // Infinity and NaN have no text and give an empty string.
    EXPECT_EQ(str(core::formatGeneral(std::nan(""))), "");
}

TEST(Numbers, FormatGeneralReadsBack)
{
    // Extremes, including the smallest denormal 4.9e-324, must print without an exponent and read
    // back to a value that prints the same 15 digits.
    const double values[] = {DBL_MAX, -DBL_MAX, DBL_MIN, 4.9e-324, 1e300, 0.1, 12.3457, 1e15, 123.456e20};
    for (double x : values) {
        SCOPED_TRACE(std::to_string(x));
        const QString text = core::formatGeneral(x);
        EXPECT_FALSE(text.contains(u'E') || text.contains(u'e'));
        const std::optional<double> back = core::parseNumber(text);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(str(core::formatGeneral(*back)), str(text));  // same 15 significant digits
    }
    // DBL_MAX, about 1.797e308, has 309 integer digits, all written out: 15 significant ones, then
    // zeros.
    EXPECT_EQ(core::formatGeneral(DBL_MAX).size(), 309);
    EXPECT_TRUE(core::formatGeneral(DBL_MAX).startsWith(QStringLiteral("179769313486231000")));
    // amountExit keeps that full width and adds two decimals.
    EXPECT_EQ(str(core::amountExit(core::formatGeneral(-DBL_MAX), QString())),
              str(core::formatGeneral(-DBL_MAX) + QStringLiteral(",00")));
}

TEST(Numbers, NormalizzaImporto)
{
    struct Case {
        const char16_t* text;
        const char16_t* expected;
    };
    // The expected results show a text completed to two decimals with no check of its content.
    // Nothing or a lone comma becomes "0,00", one decimal gets a zero added, and two or more
    // decimals stay as they are. Blanks survive wherever a step uses the untrimmed text: " 12"
    // becomes " 12,00" and "12, " is left alone.
    const Case cases[] = {
        {u"", u"0,00"},
        {u"0", u"0,00"},
        {u"12", u"12,00"},
        {u"12,5", u"12,50"},
        {u"12,", u"12,00"},
        {u",5", u"0,50"},
        {u"12,25", u"12,25"},
        {u"1,2345", u"1,2345"},
        {u"1,2", u"1,20"},
        {u"1,23", u"1,23"},
        {u",", u"0,00"},
        {u" , ", u"0,00"},    // the trimmed text is exactly ","
        {u"abc", u"abc,00"},  // nothing is checked
        // Only the steps that name the trimmed text trim.
        {u" 12", u" 12,00"},
        {u" ,5", u",50"},
        {u", 5", u"0, 5"},
        {u"12, ", u"12, "},
        {u"-12,5", u"-12,50"},
        {u"1,2,3", u"1,2,30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(str(QString::fromUtf16(c.text)));
        EXPECT_EQ(str(core::NormalizzaImporto(QString::fromUtf16(c.text))), str(QString::fromUtf16(c.expected)));
    }
}

TEST(Numbers, AmountExit)
{
    struct Case {
        QString text;
        const char* expected;
    };
    // A valid amount is rounded with Rounder to four decimals, then written with at least two.
    // "1,23456" gives "1,2346", "99,99999" becomes 100 and so "100,00", and "-0,00001" rounds to
    // +0 and shows "0,00". The second argument matters only for blank text, so both calls must
    // agree here.
    const Case cases[] = {
        {QStringLiteral("12"), "12,00"},
        {QStringLiteral("12,5"), "12,50"},
        {QStringLiteral(",5"), "0,50"},
        {QStringLiteral("12,"), "12,00"},
        {QStringLiteral("1,23456"), "1,2346"},
        {QStringLiteral("12,34567"), "12,3457"},
        {QStringLiteral("99,99999"), "100,00"},
        {QStringLiteral("0,00001"), "0,00"},
        {QStringLiteral("3,14159"), "3,1416"},
        {QStringLiteral("12,25"), "12,25"},
        {QStringLiteral("0"), "0,00"},
        {QStringLiteral("007"), "7,00"},
        {QStringLiteral(" 12 "), "12,00"},
        {QStringLiteral("-12,5"), "-12,50"},
        {QStringLiteral("-2,5"), "-2,50"},
        {QStringLiteral("-0,00001"), "0,00"},
        {QStringLiteral("1,2,3"), kNotANumber},
        {QStringLiteral(","), kNotANumber},
        {QStringLiteral("abc"), kNotANumber},
        {QStringLiteral("1.234"), kNotANumber},
        {QStringLiteral("1e400"), kNotANumber},
        {QStringLiteral("-"), kNotANumber},
        {QStringLiteral("\t12"), kNotANumber},
        {QStringLiteral("1") + repeat('0', 400), kNotANumber},
        {QStringLiteral("1") + repeat('0', 20), "100000000000000000000,00"},
        // What a click after a proposed "0,00" and typing gives, and a doubled comma.
        {QStringLiteral("0,00136,5"), kNotANumber},
        {QStringLiteral("12,,50"), kNotANumber},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(str(c.text).substr(0, 60));
        EXPECT_EQ(str(core::amountExit(c.text, QStringLiteral("0,00"))), c.expected);
        EXPECT_EQ(str(core::amountExit(c.text, QString())), c.expected);
    }
    // An empty trimmed text takes the text the field asks for.
    for (const QString& blank : {QString(), QStringLiteral("   "), QStringLiteral("\t \r\n")}) {
        EXPECT_EQ(str(core::amountExit(blank, QStringLiteral("0,00"))), "0,00");
        EXPECT_EQ(str(core::amountExit(blank, QString())), "");
    }
}

TEST(Numbers, QuantityExit)
{
    struct Case {
        QString text;
        std::optional<QString> expected;
    };
    // Quantities round to four decimals, then drop trailing zeros and a bare comma: "10,00" gives
    // "10", "3,14159" gives "3,1416", "0,00001" gives "0". A refused text gives an empty optional;
    // a blank text comes back unchanged, blanks included.
    const Case cases[] = {
        {QStringLiteral("2"), QStringLiteral("2")},
        {QStringLiteral("1,50"), QStringLiteral("1,5")},
        {QStringLiteral("10,00"), QStringLiteral("10")},
        {QStringLiteral("3,14159"), QStringLiteral("3,1416")},
        {QStringLiteral("2,50"), QStringLiteral("2,5")},
        {QStringLiteral("12,34567"), QStringLiteral("12,3457")},
        {QStringLiteral(",5"), QStringLiteral("0,5")},
        {QStringLiteral("5,"), QStringLiteral("5")},
        {QStringLiteral("0,00001"), QStringLiteral("0")},
        {QStringLiteral("007"), QStringLiteral("7")},
        {QStringLiteral("1,2,3"), std::nullopt},
        {QStringLiteral(","), std::nullopt},
        {QStringLiteral("abc"), std::nullopt},
        {QStringLiteral("1e400"), std::nullopt},
        {QStringLiteral("1") + repeat('0', 400), std::nullopt},
        {QStringLiteral("1,,5"), std::nullopt},
        // A blank text is left as it is.
        {QString(), QString()},
        {QStringLiteral("   "), QStringLiteral("   ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(str(c.text).substr(0, 60));
        // An empty optional prints as "(not a number)", which no accepted text can equal.
        EXPECT_EQ(str(core::quantityExit(c.text)), str(c.expected));
    }
}

TEST(Numbers, WholeNumberExit)
{
    struct Case {
        QString text;
        std::optional<QString> expected;
    };
    // Only ASCII digits are accepted after trimming, and they come back as typed with leading
    // zeros kept; a sign or comma refuses the text.
    const Case cases[] = {
        {QStringLiteral("12"), QStringLiteral("12")},   {QStringLiteral("007"), QStringLiteral("007")},
        {QStringLiteral(" 12 "), QStringLiteral("12")}, {QString(), QString()},
        {QStringLiteral("  "), QStringLiteral("  ")},   {QStringLiteral("1,5"), std::nullopt},
        {QStringLiteral("1 2"), std::nullopt},          {QStringLiteral("-3"), std::nullopt},
        {QStringLiteral("x1"), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(str(c.text));
        EXPECT_EQ(str(core::wholeNumberExit(c.text)), str(c.expected));
    }
}

}  // namespace
