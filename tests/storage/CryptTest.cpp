// The password scrambler (core::TCrypt), kept beside the password store that uses it.
#include "core/Crypt.h"

#include <gtest/gtest.h>

#include <random>

using core::TCrypt;

TEST(TCrypt, EmptyTextGivesEmptyText)
{
    // Empty input encodes to an empty string, and decoding it succeeds instead of failing.
    EXPECT_EQ(TCrypt::Encripta(u""), QString());
    ASSERT_TRUE(TCrypt::Desencripta(u"").has_value());
    EXPECT_EQ(*TCrypt::Desencripta(u""), QString());
}

TEST(TCrypt, KnownValues)
{
    // Fixed outputs pin the exact encoding; every input character becomes two uppercase hex
    // digits.
    EXPECT_EQ(TCrypt::Encripta(u"A"), QStringLiteral("42"));
    EXPECT_EQ(TCrypt::Encripta(u"CORVESTA"), QStringLiteral("40ECE11B2BF73F58"));
    EXPECT_EQ(TCrypt::Encripta(u"SEGRETO"), QStringLiteral("50FEC96484903F"));
    EXPECT_EQ(TCrypt::Encripta(u"PASSWÒRD"), QStringLiteral("53A82451158EDE20"));
    // Blanks are encoded like any other character, not trimmed: five characters give ten digits.
    EXPECT_EQ(TCrypt::Encripta(u"  X  "), QStringLiteral("2328459C56"));
    EXPECT_EQ(TCrypt::Desencripta(u"40ECE11B2BF73F58").value_or(QString()), QStringLiteral("CORVESTA"));
}

TEST(TCrypt, EveryCharacterBelow256RoundTrips)
{
    for (int code = 0; code < 256; ++code) {
        // Every single character from 0 to 255, 0 included, gives exactly two digits and decodes
        // back.
        const QString s{QChar(char16_t(code))};
        const QString hex = TCrypt::Encripta(s);
        ASSERT_EQ(hex.size(), 2);
        EXPECT_EQ(TCrypt::Desencripta(hex).value_or(QStringLiteral("?!")), s) << code;
    }
    // A fixed seed makes the random strings the same on every run; lengths run from 0 to 399.
    std::mt19937 random(7);
    for (int round = 0; round < 50; ++round) {
        QString s;
        const int length = static_cast<int>(random() % 400);
        for (int i = 0; i < length; ++i)
            s += QChar(char16_t(random() % 256));
        const QString hex = TCrypt::Encripta(s);
        EXPECT_EQ(hex.size(), 2 * s.size());
        EXPECT_EQ(hex, hex.toUpper());
        EXPECT_EQ(TCrypt::Desencripta(hex).value_or(QStringLiteral("?!")), s);
    }
}

TEST(TCrypt, OnlyTheLowEightBitsOfACharacterCount)
{
    // U+20AC and U+00AC share their low byte, so they encode alike and the high byte is lost.
    EXPECT_EQ(TCrypt::Encripta(u"\u20AC"), TCrypt::Encripta(u"\u00AC"));
}

TEST(TCrypt, DesencriptaAcceptsLowerCaseAndIgnoresAnOddLastDigit)
{
    EXPECT_EQ(TCrypt::Desencripta(u"40ece11b2bf73f58").value_or(QString()), QStringLiteral("CORVESTA"));
    // A single trailing digit is dropped, so one digit alone decodes to an empty string.
    EXPECT_EQ(TCrypt::Desencripta(u"40ECE11B2BF73F58F").value_or(QString()), QStringLiteral("CORVESTA"));
    EXPECT_EQ(TCrypt::Desencripta(u"4").value_or(QStringLiteral("?!")), QString());
}

TEST(TCrypt, DesencriptaFailsOnAPairThatIsNotHexadecimal)
{
    // One pair with a non-hex character fails the whole decode, a leading blank included.
    EXPECT_FALSE(TCrypt::Desencripta(u"40EG").has_value());
    EXPECT_FALSE(TCrypt::Desencripta(u"ZZ").has_value());
    EXPECT_FALSE(TCrypt::Desencripta(u" 4").has_value());
}
