/*
 * Converts between UTF-16 text and Windows-1252 bytes through one 256-entry decode table, built at
 * compile time, and a 32-entry table for the 0x80-0x9F block. Encoding takes the byte straight
 * from the code point where the two ranges coincide, otherwise searches the 32 entries, and falls
 * back to '?'. The buffer encoder and the pointer decoder do the work; the QByteArray, QString and
 * append forms only size a buffer and call them.
 */
#include "storage/Windows1252.h"

#include <array>

namespace storage {

namespace {

// Code points of the bytes 0x80 to 0x9F.
constexpr std::array<char16_t, 32> kHighTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// Every entry starts as its own byte value, so only 0x80-0x9F need overriding; byte 0xE9, for
// example, stays U+00E9.
constexpr std::array<char16_t, 256> makeDecodeTable()
{
    std::array<char16_t, 256> table{};
    for (int b = 0; b < 256; ++b)
        table[b] = static_cast<char16_t>(b);
    for (int i = 0; i < 32; ++i)
        table[0x80 + i] = kHighTable[i];
    return table;
}

constexpr std::array<char16_t, 256> kDecodeTable = makeDecodeTable();

constexpr char kReplacement = '?';

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

char toWindows1252(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    // The five C1 controls sit at their own index in the table, so U+0081 finds 0x81 here, which
    // keeps decode-then-encode lossless for every byte.
    for (int i = 0; i < 32; ++i) {
        if (kHighTable[i] == c)
            return static_cast<char>(0x80 + i);
    }
    return kReplacement;
}

char16_t fromWindows1252(unsigned char byte) { return kDecodeTable[byte]; }

const char16_t* windows1252Codes() { return kDecodeTable.data(); }

QStringList outsideWindows1252(QStringView text)
{
    QStringList outside;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        QStringView character = text.mid(i, 1);
        // A valid pair never fits and is reported whole. A lone surrogate falls to the test below
        // and, since it encodes to '?', is reported alone. A real '?' has to be skipped
        // explicitly, because its byte equals the replacement.
        if (isHighSurrogate(c) && i + 1 < n && isLowSurrogate(text[i + 1].unicode()))
            character = text.mid(i++, 2);
        else if (c == kReplacement || toWindows1252(c) != kReplacement)
            continue;
        if (!outside.contains(character))
            outside << character.toString();
    }
    return outside;
}

int encodeWindows1252(QStringView text, char* out, int capacity)
{
    int written = 0;
    const qsizetype n = text.size();
    // A pair takes two input units but gives one byte, so the output is never longer than the
    // input: "a😀" (three units) gives "a?" (two bytes).
    for (qsizetype i = 0; i < n && written < capacity; ++i) {
        const char16_t c = text[i].unicode();
        if (isHighSurrogate(c) && i + 1 < n && isLowSurrogate(text[i + 1].unicode()))
            ++i;  // one character outside the code page, one replacement
        out[written++] = toWindows1252(c);
    }
    return written;
}

QByteArray encodeWindows1252(QStringView text)
{
    // One byte per UTF-16 unit is the most that can be written; the truncate drops the surplus a
    // pair leaves.
    QByteArray result(text.size(), Qt::Uninitialized);
    const int written = encodeWindows1252(text, result.data(), static_cast<int>(text.size()));
    result.truncate(written);
    return result;
}

void decodeWindows1252(const char* bytes, qsizetype length, char16_t* out)
{
    for (qsizetype i = 0; i < length; ++i)
        out[i] = kDecodeTable[static_cast<unsigned char>(bytes[i])];
}

QString decodeWindows1252(const char* bytes, qsizetype length)
{
    QString result(length, Qt::Uninitialized);
    decodeWindows1252(bytes, length, reinterpret_cast<char16_t*>(result.data()));
    return result;
}

void appendWindows1252(QString& out, QByteArrayView bytes)
{
    const qsizetype at = out.size();
    // The pointer is taken after the resize, since the resize may move the buffer.
    out.resize(at + bytes.size());
    decodeWindows1252(bytes.data(), bytes.size(), reinterpret_cast<char16_t*>(out.data()) + at);
}

}  // namespace storage
