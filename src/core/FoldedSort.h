#pragma once
// The folded sort (lessFolded: the letters a-z counted as their capitals, then
// character codes compared, a text that begins another first, equal texts in
// their first order) of many texts held as bytes of an 8-bit code page, read
// eight characters at a time.
//
// Each text gives its characters as keys: eight characters packed into one
// number, each as its rank in the folded order (FoldedRanks), the first in the
// highest byte and 0 past the end, so that comparing two keys compares the
// eight characters. The texts are sorted by their first key; texts whose keys
// are equal and go on are sorted again by their next key, group by group
// (depth first, so a group's texts are still at hand in the cache).
#include "core/LargeMemory.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <vector>

namespace core {

// The rank of each byte's character in the folded order, from 1; 0 stands for
// the end of a text. codes[b] is the character code of byte b.
using FoldedRanks = std::array<quint8, 256>;
FoldedRanks foldedRanks(const char16_t* codes);

// Up to eight bytes of a text as a key (0 for the characters past its end).
inline quint64 foldedKey(const FoldedRanks& ranks, const char* bytes, qsizetype length)
{
    quint64 key = 0;
    const qsizetype n = std::min<qsizetype>(length, 8);
    for (qsizetype k = 0; k < n; ++k)
        key |= quint64(ranks[static_cast<unsigned char>(bytes[k])]) << (56 - 8 * k);
    return key;
}

// A text in the sort: its current key and what the caller knows it by, which
// also orders equal texts (give increasing values in the first order).
struct FoldedItem {
    quint64 key;
    quint64 text;
};

// Sorts `items`, their keys holding each text's first eight characters.
// key(text, level) gives characters 8·level .. 8·level + 7 of a text;
// prefetch(text) may ask for the memory key(text, ...) reads (a group's texts
// lie anywhere: asking ahead lets the reads overlap).
template <class Key, class Prefetch>
void sortFolded(FoldedItem* items, std::size_t count, Key&& key, Prefetch&& prefetch)
{
    const auto before = [](const FoldedItem& a, const FoldedItem& b) {
        return a.key != b.key ? a.key < b.key : a.text < b.text;
    };
    struct Run {
        std::size_t begin;
        std::size_t end;
        int level;
    };
    std::vector<Run> runs{{0, count, 0}};
    constexpr std::size_t kAhead = 8;
    while (!runs.empty()) {
        const Run run = runs.back();
        runs.pop_back();
        FoldedItem* const first = items + run.begin;
        FoldedItem* const last = items + run.end;
        bool ordered = false;
        if (run.level > 0) {
            for (FoldedItem* it = first; it != last && it != first + kAhead; ++it)
                prefetch(it->text);
            for (FoldedItem* it = first; it != last; ++it) {
                if (last - it > qsizetype(kAhead))
                    prefetch(it[kAhead].text);
                it->key = key(it->text, run.level);
            }
            // The run came in its first order: keys all equal leave it so.
            ordered = std::all_of(first, last, [&](const FoldedItem& it) { return it.key == first->key; });
        }
        if (!ordered)
            std::sort(first, last, before);
        // Equal keys that do not end their texts: the texts go on, and are
        // sorted again by their next key.
        for (FoldedItem* it = first; it != last;) {
            FoldedItem* e = it + 1;
            while (e != last && e->key == it->key)
                ++e;
            if (e - it > 1 && (it->key & 0xFF) != 0)
                runs.push_back(
                    {static_cast<std::size_t>(it - items), static_cast<std::size_t>(e - items), run.level + 1});
            it = e;
        }
    }
}

}  // namespace core
