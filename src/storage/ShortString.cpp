/*
 * Converts short-string fields to and from text. Reading takes the cut and trimmed bytes from
 * shortStringBytes and decodes them; writing zeroes the field, trims and encodes the text, then
 * stores the count in the length byte.
 */
#include "storage/ShortString.h"

#include "core/Text.h"
#include "storage/Windows1252.h"

#include <algorithm>
#include <cstring>

namespace storage {

QString readShortString(const char* field, int capacity)
{
    const QByteArrayView bytes = shortStringBytes(field, capacity);
    return decodeWindows1252(bytes.data(), bytes.size());
}

void writeShortString(char* field, int capacity, QStringView value)
{
    if (capacity <= 0)
        return;
    // Clears the length byte and all capacity text bytes, so bytes left over from a longer old
    // value never stay behind.
    std::memset(field, 0, static_cast<std::size_t>(capacity) + 1);
    const QString trimmed = core::platformTrim(value.toString());
    const int written = encodeWindows1252(trimmed, field + 1, capacity);
    field[0] = static_cast<char>(written);
}

std::optional<bool> readFlag(const char* field, int capacity)
{
    const QString text = readShortString(field, capacity);
    // The comparison runs on the decoded, trimmed text, so a field holding "No " reads as false.
    if (text == kFlagSet)
        return true;
    if (text == kFlagClear)
        return false;
    return std::nullopt;
}

void writeFlag(char* field, int capacity, bool set) { writeShortString(field, capacity, set ? kFlagSet : kFlagClear); }

}  // namespace storage
