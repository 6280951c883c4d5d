/*
 * Tests how Windows-1252 bytes and Qt text convert into each other. It covers decoding one byte,
 * decoding and encoding whole buffers, encoding into a buffer of fixed size, and listing the
 * characters that have no byte. The cases cover the range 0x80 to 0x9F, where Windows-1252 differs
 * from Latin-1, and the ranges where the two match. They also round-trip all 256 bytes and check
 * that every character without a byte is replaced by a single '?'.
 */
#include "storage/Windows1252.h"

#include <gtest/gtest.h>

using namespace storage;

TEST(Windows1252, TheWindowsExtrasDecodeToTheirCharacters)
{
    // Entry i is the character expected for byte 0x80 + i; on a failure the byte is printed in
    // hex.
    const char16_t expected[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(fromWindows1252(static_cast<unsigned char>(0x80 + i)), expected[i]) << std::hex << 0x80 + i;
}

TEST(Windows1252, AsciiAndLatin1AreTheSameCodePoints)
{
    // The two loops, with the test above, check all 256 bytes one by one.
    for (int b = 0; b < 0x80; ++b)
        EXPECT_EQ(fromWindows1252(static_cast<unsigned char>(b)), b);
    for (int b = 0xA0; b < 0x100; ++b)
        EXPECT_EQ(fromWindows1252(static_cast<unsigned char>(b)), b);
}

TEST(Windows1252, EveryByteSurvivesARoundTrip)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    // Decoding and then encoding must give back the same 256 bytes, so no byte is lost when
    // decoded.
    EXPECT_EQ(encodeWindows1252(decodeWindows1252(all)), all);
}

TEST(Windows1252, ItalianLettersAndTheEuroSign)
{
    EXPECT_EQ(encodeWindows1252(u"àèéìòù€"), QByteArray("\xE0\xE8\xE9\xEC\xF2\xF9\x80"));
    EXPECT_EQ(decodeWindows1252(QByteArray("S\xEC")), QStringLiteral("Sì"));
}

TEST(Windows1252, CharactersOutsideBecomeOneQuestionMarkEach)
{
    // Each character that has no byte gives exactly one '?', so here three characters give three
    // bytes.
    EXPECT_EQ(encodeWindows1252(u"a\u4E2Db"), QByteArray("a?b"));
    // A C1 control that Windows-1252 uses for a printable character has no byte.
    EXPECT_EQ(encodeWindows1252(u"\u0080"), QByteArray("?"));
    // A character outside the basic plane is one character: one '?'.
    EXPECT_EQ(encodeWindows1252(QString::fromUtf8("x\xF0\x9F\x98\x80y")), QByteArray("x?y"));
    // A lone surrogate is replaced too.
    const QChar lone[] = {QChar(u'a'), QChar(char16_t(0xD800)), QChar(u'b')};
    EXPECT_EQ(encodeWindows1252(QStringView(lone, 3)), QByteArray("a?b"));
}

TEST(Windows1252, EncodingIntoABufferStopsAtItsCapacity)
{
    char buffer[4] = {'#', '#', '#', '#'};
    // Six characters with capacity 3 write three bytes and return 3, and the fourth '#' stays, so
    // nothing goes past the capacity.
    EXPECT_EQ(encodeWindows1252(u"abcdef", buffer, 3), 3);
    EXPECT_EQ(QByteArray(buffer, 4), QByteArray("abc#"));
    EXPECT_EQ(encodeWindows1252(u"", buffer, 3), 0);
}

TEST(Windows1252, TheCharactersOutsideAreNamedOnceEach)
{
    const struct {
        QString text;
        QStringList outside;
    } cases[] = {
        {QStringLiteral("Caffè €uro “Sì” ?"), {}},
        {QStringLiteral("Ștefan Łukasz Ș"), {QStringLiteral("Ș"), QStringLiteral("Ł")}},
        {QString::fromUtf8("ok \xF0\x9F\x98\x80 \xE4\xB8\xAD"),
         {QString::fromUtf8("\xF0\x9F\x98\x80"), QStringLiteral("中")}},
        {QStringLiteral("\u0080"), {QStringLiteral("\u0080")}},
        {QString(), {}},
    };
    // Each character is listed once, in the order it first appears: the second 'Ș' is not
    // repeated, a character outside the basic plane is one entry, and a literal '?' is not listed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(outsideWindows1252(c.text), c.outside);
    }
}
