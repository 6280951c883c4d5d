/*
 * Matches records against several field criteria at once. The constructor turns each non-blank
 * criterion text into a needle: the field's offset and capacity plus the text lowered and encoded
 * as Windows-1252 bytes. matches() then checks every needle against the raw record bytes with no
 * per-record conversion to QString. A record matches only when each needle occurs in its field.
 */
#include "ui/MultiCriteria.h"

#include "core/Text.h"
#include "storage/Windows1252.h"

#include <array>
#include <cstring>

namespace ui {

namespace {

constexpr std::array<unsigned char, 256> makeLowerTable()
{
    std::array<unsigned char, 256> table{};
    // Only the bytes 'A'–'Z' are lowered; every other byte, including accented Windows-1252
    // letters, maps to itself.
    for (int i = 0; i < 256; ++i)
        table[static_cast<std::size_t>(i)] = static_cast<unsigned char>(i >= 'A' && i <= 'Z' ? i + ('a' - 'A') : i);
    return table;
}
constexpr std::array<unsigned char, 256> kLower = makeLowerTable();

// The stored text of a field as the record shows it: the length byte cut to the
// capacity, blanks and control bytes (up to 0x20) trimmed at both ends. Every
// Windows-1252 byte stands for exactly one character, so a match on these bytes
// is the match on the text.
void storedText(const char* field, int capacity, const unsigned char*& text, int& length)
{
    // A length byte larger than the field's capacity is cut down. For example, byte 40 in a
    // 30-byte field gives 30. Then, for a field holding "  Rossi " (length 8), trimming leaves
    // "Rossi" with length 5.
    length = std::min<int>(static_cast<unsigned char>(field[0]), capacity);
    text = reinterpret_cast<const unsigned char*>(field + 1);
    while (length > 0 && text[0] <= 0x20) {
        ++text;
        --length;
    }
    while (length > 0 && text[length - 1] <= 0x20)
        --length;
}

bool occursFolded(const unsigned char* text, int length, const QByteArray& needle)
{
    // An empty needle, or one longer than the trimmed text, never matches.
    const int m = static_cast<int>(needle.size());
    if (m == 0 || m > length)
        return false;
    const auto* n = reinterpret_cast<const unsigned char*>(needle.constData());
    const unsigned char first = n[0];
    // Each start position is checked by comparing the lowered first byte, then the rest. For
    // example, "oss" is found in "Rossi" at i = 1.
    for (int i = 0; i + m <= length; ++i) {
        if (kLower[text[i]] != first)
            continue;
        int k = 1;
        while (k < m && kLower[text[i + k]] == n[k])
            ++k;
        if (k == m)
            return true;
    }
    return false;
}

}  // namespace

RicercaMultiCriterio::RicercaMultiCriterio(storage::Layout layout, const std::vector<Criterion>& criteria,
                                           const QStringList& texts)
{
    // Criteria beyond the number of texts are ignored. A blank text adds no needle, so with every
    // text blank, matches() accepts every record.
    for (std::size_t i = 0; i < criteria.size() && i < static_cast<std::size_t>(texts.size()); ++i) {
        const QString& text = texts[static_cast<qsizetype>(i)];
        if (core::isBlank(text))
            continue;
        const storage::Field& field = layout.field(layout.requireIndex(criteria[i].field));
        Needle needle;
        needle.offset = field.offset;
        needle.capacity = field.capacity;
        const QString lowered = core::lowerAZ(text);
        needle.folded = storage::encodeWindows1252(lowered);
        // possible is false when the lowered text does not survive a round trip through
        // Windows-1252, so it contains a character no stored field can hold.
        needle.possible = storage::decodeWindows1252(needle.folded) == lowered;
        needles_.push_back(std::move(needle));
    }
}

bool RicercaMultiCriterio::matches(const storage::RecordView& record) const
{
    // All needles must match, so any impossible needle, or any field lacking its text, rejects the
    // record at once.
    for (const Needle& needle : needles_) {
        if (!needle.possible)
            return false;
        const unsigned char* text = nullptr;
        int length = 0;
        storedText(record.data() + needle.offset, needle.capacity, text, length);
        if (!occursFolded(text, length, needle.folded))
            return false;
    }
    return true;
}

}  // namespace ui
