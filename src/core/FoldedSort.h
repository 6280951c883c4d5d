#pragma once
// The folded sort (lessFolded: the letters a-z counted as their capitals, then
// character codes compared, a text that begins another first, equal texts in
// their first order) of many texts held as bytes of an 8-bit code page, read
// sixteen characters at a time.
//
// Each text gives its characters as keys: sixteen characters packed into two
// numbers, each character as its rank in the folded order (FoldedRanks), the
// first in the highest byte and 0 past the end, so that comparing two keys
// compares the sixteen characters. The texts are sorted by their first key;
// texts whose keys are equal and go on are sorted again by their next key,
// group by group (depth first, so a group's texts are still at hand in the
// cache).
#include "core/LargeMemory.h"
#include "core/Workers.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <vector>

namespace core {

// The rank of each byte's character in the folded order, from 1; 0 stands for
// the end of a text. codes[b] is the character code of byte b.
using FoldedRanks = std::array<quint8, 256>;
FoldedRanks foldedRanks(const char16_t* codes);

// Sixteen characters of a text: the first eight in high, the next in low.
struct FoldedKey {
    quint64 high = 0;
    quint64 low = 0;
    bool operator==(const FoldedKey& other) const { return high == other.high && low == other.low; }
    bool operator<(const FoldedKey& other) const { return high != other.high ? high < other.high : low < other.low; }
    // The text goes on past these characters (or ends right after them).
    bool full() const { return (low & 0xFF) != 0; }
};

// Up to sixteen bytes of a text as a key (0 for the characters past its end).
inline FoldedKey foldedKey(const FoldedRanks& ranks, const char* bytes, qsizetype length)
{
    FoldedKey key;
    const qsizetype n = std::min<qsizetype>(length, 16);
    for (qsizetype k = 0; k < n && k < 8; ++k)
        key.high |= quint64(ranks[static_cast<unsigned char>(bytes[k])]) << (56 - 8 * k);
    for (qsizetype k = 8; k < n; ++k)
        key.low |= quint64(ranks[static_cast<unsigned char>(bytes[k])]) << (120 - 8 * k);
    return key;
}

// A text in the sort: its current key and what the caller knows it by, which
// also orders equal texts (give increasing values in the first order).
struct FoldedItem {
    FoldedKey key;
    quint64 text;
};

// Sorts `items` by their keys alone, equal keys in any order, in time that
// grows with the number of distinct keys (lists repeat their first
// characters a lot: a padded name, the same town): a quicksort that puts the
// items equal to the pivot aside at once.
inline void sortByKeys(FoldedItem* items, std::size_t count)
{
    while (count > 24) {
        const FoldedKey a = items[0].key;
        const FoldedKey b = items[count / 2].key;
        const FoldedKey c = items[count - 1].key;
        const FoldedKey pivot = a < b ? (b < c ? b : (a < c ? c : a)) : (a < c ? a : (b < c ? c : b));
        // [0, less) below the pivot, [less, i) equal, [more, count) above.
        std::size_t less = 0;
        std::size_t i = 0;
        std::size_t more = count;
        while (i < more) {
            if (items[i].key < pivot)
                std::swap(items[less++], items[i++]);
            else if (pivot < items[i].key)
                std::swap(items[i], items[--more]);
            else
                ++i;
        }
        // The smaller side first, the larger one in this loop.
        if (less < count - more) {
            sortByKeys(items, less);
            items += more;
            count -= more;
        } else {
            sortByKeys(items + more, count - more);
            count = less;
        }
    }
    for (std::size_t i = 1; i < count; ++i) {
        const FoldedItem item = items[i];
        std::size_t j = i;
        for (; j > 0 && item.key < items[j - 1].key; --j)
            items[j] = items[j - 1];
        items[j] = item;
    }
}

// Sorts `items`, their keys holding each text's first sixteen characters.
// key(text, level) gives characters 16·level .. 16·level + 15 of a text;
// prefetch(text) may ask for the memory key(text, ...) reads (a group's texts
// lie anywhere: asking ahead lets the reads overlap).
template <class Key, class Prefetch>
void sortFolded(FoldedItem* items, std::size_t count, Key&& key, Prefetch&& prefetch)
{
    const auto before = [](const FoldedItem& a, const FoldedItem& b) {
        if (a.key.high != b.key.high)
            return a.key.high < b.key.high;
        if (a.key.low != b.key.low)
            return a.key.low < b.key.low;
        return a.text < b.text;
    };
    // A run of items whose keys were equal at the level before; `ordered`:
    // they are in their first order.
    struct Run {
        std::size_t begin;
        std::size_t end;
        int level;
        bool ordered;
    };
    std::vector<Run> runs;
    constexpr std::size_t kAhead = 128;
    // The first level by the keys alone; each group of equal keys is then put
    // in order by the keys that follow or, where the texts end, by their
    // first order.
    sortByKeys(items, count);
    const auto pushGroups = [&](FoldedItem* first, FoldedItem* last, int level, bool ordered) {
        for (FoldedItem* it = first; it != last;) {
            FoldedItem* e = it + 1;
            while (e != last && e->key == it->key)
                ++e;
            if (e - it > 1) {
                if (it->key.full())
                    runs.push_back({static_cast<std::size_t>(it - items), static_cast<std::size_t>(e - items),
                                    level + 1, ordered});
                else if (!ordered)
                    std::sort(it, e, [](const FoldedItem& x, const FoldedItem& y) { return x.text < y.text; });
            }
            it = e;
        }
    };
    pushGroups(items, items + count, 0, false);
    while (!runs.empty()) {
        const Run run = runs.back();
        runs.pop_back();
        FoldedItem* const first = items + run.begin;
        FoldedItem* const last = items + run.end;
        bool ordered = false;
        {
            for (FoldedItem* it = first; it != last && it != first + kAhead; ++it)
                prefetch(it->text);
            for (FoldedItem* it = first; it != last; ++it) {
                if (last - it > qsizetype(kAhead))
                    prefetch(it[kAhead].text);
                it->key = key(it->text, run.level);
            }
            // Keys all equal leave the run as it came: in its first order, or
            // in none yet.
            ordered =
                run.ordered && std::all_of(first, last, [&](const FoldedItem& it) { return it.key == first->key; });
        }
        if (!ordered)
            std::sort(first, last, before);
        // Equal keys that do not end their texts: the texts go on, and are
        // sorted again by their next key.
        pushGroups(first, last, run.level, true);
    }
}

// The same order, the work shared among threads when there are many items:
// the items are parted by their first keys into ranges of keys (the bounds
// taken from a sample), and the ranges are sorted at once (shareWork). Items
// with equal first keys fall in the same range, so the ranges one after the
// other are the whole order. key and prefetch are called from every thread.
template <class Key, class Prefetch>
void sortFoldedShared(FoldedItem* items, std::size_t count, Key&& key, Prefetch&& prefetch)
{
    constexpr std::size_t kSharedFrom = 50000;
    constexpr std::size_t kSamplesPerPart = 64;
    const std::size_t parts = workShares();
    if (count < kSharedFrom || parts < 2) {
        sortFolded(items, count, key, prefetch);
        return;
    }
    // The bounds: every part takes the keys up to its bound, the last the rest.
    std::vector<FoldedKey> sample;
    const std::size_t samples = parts * kSamplesPerPart;
    for (std::size_t k = 0; k < samples; ++k)
        sample.push_back(items[(k * 2 + 1) * count / (samples * 2)].key);
    std::sort(sample.begin(), sample.end());
    std::vector<FoldedKey> bounds;
    for (std::size_t p = 1; p < parts; ++p) {
        const FoldedKey& bound = sample[p * samples / parts];
        if (bounds.empty() || bounds.back() < bound)
            bounds.push_back(bound);
    }
    const auto partOf = [&](const FoldedKey& k) {
        return static_cast<std::size_t>(std::lower_bound(bounds.begin(), bounds.end(), k) - bounds.begin());
    };
    // The items moved part by part into a copy, then sorted there and back.
    std::vector<std::size_t> begins(bounds.size() + 3, 0);
    for (std::size_t i = 0; i < count; ++i)
        ++begins[partOf(items[i].key) + 2];
    for (std::size_t p = 2; p < begins.size(); ++p)
        begins[p] += begins[p - 1];
    LargeVector<FoldedItem> parted;
    parted.resizeForOverwrite(count);
    for (std::size_t i = 0; i < count; ++i)
        parted[begins[partOf(items[i].key) + 1]++] = items[i];
    // begins[p] is now where part p begins, begins[p + 1] where it ends.
    const auto sortPart = [&](std::size_t p) {
        FoldedItem* const first = parted.data() + begins[p];
        const std::size_t n = begins[p + 1] - begins[p];
        sortFolded(first, n, key, prefetch);
        std::copy(first, first + n, items + begins[p]);
    };
    shareWork(bounds.size() + 1, sortPart);
}

}  // namespace core
