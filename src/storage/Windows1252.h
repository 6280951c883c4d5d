#pragma once
// Windows-1252, the 8-bit code page of every text stored in a record file.
// Our own table: ICU is not relied upon. Bytes 0x00-0x7F and 0xA0-0xFF are the
// same code points as Latin-1; 0x80-0x9F hold the Windows extras (euro sign,
// curly quotes, dashes, ...). The five bytes Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control with the same number, as
// Windows itself does, so every byte survives a round trip.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace storage {

// The byte that stands for `c`, or '?' when Windows-1252 has no such character.
char toWindows1252(char16_t c);

// The character a Windows-1252 byte stands for.
char16_t fromWindows1252(unsigned char byte);
// The table of those characters, one for each of the 256 byte values.
const char16_t* windows1252Codes();

// The characters of `text` that Windows-1252 has no byte for, each once in the
// order met (a surrogate pair is one character); empty when every one fits.
QStringList outsideWindows1252(QStringView text);

// Encodes `text`; every character outside Windows-1252 (a surrogate pair counts
// as one character) becomes one '?'.
QByteArray encodeWindows1252(QStringView text);

// Encodes into `out` at most `capacity` bytes of `text`; returns how many were written.
int encodeWindows1252(QStringView text, char* out, int capacity);

// Decodes `length` bytes.
QString decodeWindows1252(const char* bytes, qsizetype length);
// Decodes `length` bytes into `out`, which has room for `length` characters.
void decodeWindows1252(const char* bytes, qsizetype length, char16_t* out);
// Appends the decoded bytes to `out`.
void appendWindows1252(QString& out, QByteArrayView bytes);
inline QString decodeWindows1252(const QByteArray& bytes) { return decodeWindows1252(bytes.constData(), bytes.size()); }

}  // namespace storage
