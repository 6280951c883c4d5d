#pragma once
// Short-string fields: one length byte L followed by N bytes of Windows-1252 text,
// of which only the first L count. Flag fields are short strings of capacity 2
// holding "Sì" (02 53 EC) or "No" (02 4E 6F).
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include "storage/Literals.h"

#include <optional>

namespace storage {

// The stored texts of a set and a clear flag.
inline constexpr QStringView kFlagSet = literalView(u"S\u00EC");
inline constexpr QStringView kFlagClear = literalView(u"No");

// Reads the field at `field` (its length byte) of capacity `capacity`: the L bytes
// after the length byte, L cut to the capacity when the byte is larger, decoded and
// trimmed with the platform trim. Never reads past field + capacity.
QString readShortString(const char* field, int capacity);
// The same text as its stored Windows-1252 bytes (one byte per character),
// trimmed, without decoding: a view into the field. (Inline: a scan of a whole
// archive calls it for every field it shows.)
inline QByteArrayView shortStringBytes(const char* field, int capacity)
{
    if (capacity <= 0)
        return {};
    int length = static_cast<unsigned char>(field[0]) < capacity ? static_cast<unsigned char>(field[0]) : capacity;
    const char* text = field + 1;
    // The platform trim removes characters up to U+0020; in Windows-1252 those are
    // exactly the bytes up to 0x20, so trimming the bytes is the same thing.
    int begin = 0;
    while (begin < length && static_cast<unsigned char>(text[begin]) <= 0x20)
        ++begin;
    while (length > begin && static_cast<unsigned char>(text[length - 1]) <= 0x20)
        --length;
    return QByteArrayView(text + begin, length - begin);
}

// Stores `value` into the field: platform-trimmed, encoded as Windows-1252
// (unknown characters become '?'), cut to `capacity` bytes. The bytes after the
// text are zeroed. Never writes past field + capacity.
void writeShortString(char* field, int capacity, QStringView value);

// true for "Sì", false for "No" (after trimming), nothing for any other content.
std::optional<bool> readFlag(const char* field, int capacity);
void writeFlag(char* field, int capacity, bool set);

}  // namespace storage
