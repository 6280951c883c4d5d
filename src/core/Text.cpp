#include "core/Text.h"

#include "core/FoldedSort.h"

#include <algorithm>
#include <array>

namespace core {

namespace {
constexpr char16_t foldUpper(char16_t c) { return (c >= u'a' && c <= u'z') ? char16_t(c - 0x20) : c; }
constexpr char16_t foldLower(char16_t c) { return (c >= u'A' && c <= u'Z') ? char16_t(c + 0x20) : c; }
constexpr bool isPlatformBlank(char16_t c) { return c <= 0x20; }
}  // namespace

QString LeftStr(const QString& s, quint16 n) { return s.left(n); }

QString RightStr(const QString& s, quint16 n) { return s.right(n); }

QString MidStr(const QString& s, quint16 start, quint16 count)
{
    const qsizetype from = start == 0 ? 1 : start;
    if (count == 0 || from > s.size())
        return QString();
    return s.mid(from - 1, count);
}

bool IsStrANumber(QStringView s)
{
    for (QChar c : s) {
        if (c.unicode() < u'0' || c.unicode() > u'9')
            return false;
    }
    return true;
}

QString platformTrim(const QString& s)
{
    qsizetype first = 0;
    qsizetype last = s.size();
    while (first < last && isPlatformBlank(s.at(first).unicode()))
        ++first;
    while (last > first && isPlatformBlank(s.at(last - 1).unicode()))
        --last;
    if (first == 0 && last == s.size())
        return s;
    return s.mid(first, last - first);
}

bool isBlank(QStringView s)
{
    for (QChar c : s) {
        if (!isPlatformBlank(c.unicode()))
            return false;
    }
    return true;
}

QString upperAZ(const QString& s)
{
    QString out = s;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const char16_t c = out.at(i).unicode();
        if (c >= u'a' && c <= u'z')
            out[i] = QChar(foldUpper(c));
    }
    return out;
}

QString lowerAZ(const QString& s)
{
    QString out = s;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const char16_t c = out.at(i).unicode();
        if (c >= u'A' && c <= u'Z')
            out[i] = QChar(foldLower(c));
    }
    return out;
}

int compareFolded(QStringView a, QStringView b)
{
    const qsizetype n = qMin(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t ca = foldUpper(a[i].unicode());
        const char16_t cb = foldUpper(b[i].unicode());
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool lessFolded(QStringView a, QStringView b) { return compareFolded(a, b) < 0; }

namespace {

// One piece of a text in the sort: kPiece characters from `level` * kPiece on,
// folded and packed four to a word, so that comparing the words compares the
// characters in order; `rest` tells how many characters the text still has
// there (kPiece: as many or more), so that a text ending inside the piece comes
// before the texts it begins. The item keeps where its text lies, so that the
// next piece is read without looking the text up again.
constexpr qsizetype kPiece = 16;
struct SortItem {
    quint64 words[kPiece / 4];
    const void* text;
    quint32 index;
    quint32 length : 26;
    quint32 rest : 5;
    quint32 wide : 1;
};
static_assert(sizeof(SortItem) == 48);

void loadPiece(SortItem& item, qsizetype level, const char16_t* codes)
{
    const qsizetype from = level * kPiece;
    const qsizetype rest = std::clamp<qsizetype>(qsizetype(item.length) - from, 0, kPiece);
    const auto* units = static_cast<const char16_t*>(item.text) + from;
    const auto* bytes = static_cast<const unsigned char*>(item.text) + from;
    for (qsizetype w = 0; w < kPiece / 4; ++w) {
        quint64 word = 0;
        for (qsizetype k = 4 * w; k < 4 * w + 4; ++k)
            word = word << 16 | (k < rest ? foldUpper(item.wide ? units[k] : codes[bytes[k]]) : 0);
        item.words[w] = word;
    }
    item.rest = static_cast<quint32>(rest);
}

bool samePiece(const SortItem& a, const SortItem& b)
{
    return a.words[0] == b.words[0] && a.words[1] == b.words[1] && a.words[2] == b.words[2] &&
           a.words[3] == b.words[3] && a.rest == b.rest;
}

bool before(const SortItem& a, const SortItem& b)
{
    for (qsizetype w = 0; w < kPiece / 4; ++w)
        if (a.words[w] != b.words[w])
            return a.words[w] < b.words[w];
    if (a.rest != b.rest)
        return a.rest < b.rest;
    return a.index < b.index;
}

}  // namespace

std::vector<qsizetype> foldedOrder(qsizetype count, const std::function<SortText(qsizetype)>& text,
                                   const char16_t* codes)
{
    LargeVector<SortItem> items;
    items.resizeForOverwrite(static_cast<std::size_t>(std::max<qsizetype>(0, count)));
    for (std::size_t i = 0; i < items.size(); ++i) {
        const SortText t = text(static_cast<qsizetype>(i));
        SortItem& item = items[i];
        item.index = static_cast<quint32>(i);
        item.wide = t.units != nullptr;
        item.text = t.units ? static_cast<const void*>(t.units) : static_cast<const void*>(t.bytes);
        item.length = static_cast<quint32>(t.length);
        loadPiece(item, 0, codes);
    }
    // Sorted by their first pieces; runs of texts whose pieces so far are all
    // equal and go on are sorted again by their next piece.
    struct Run {
        std::size_t begin;
        std::size_t end;
        qsizetype level;
    };
    std::vector<Run> runs{{0, items.size(), 0}};
    constexpr std::size_t kAhead = 16;
    while (!runs.empty()) {
        const Run run = runs.back();
        runs.pop_back();
        if (run.level > 0) {
            // The texts of a run lie anywhere: each is fetched ahead of its
            // turn, so that the reads overlap.
            const qsizetype from = run.level * kPiece;
            for (std::size_t k = run.begin; k < run.end; ++k) {
                if (k + kAhead < run.end) {
                    const SortItem& ahead = items[k + kAhead];
                    __builtin_prefetch(static_cast<const char*>(ahead.text) + (ahead.wide ? 2 * from : from));
                }
                loadPiece(items[k], run.level, codes);
            }
        }
        std::sort(items.begin() + static_cast<std::ptrdiff_t>(run.begin),
                  items.begin() + static_cast<std::ptrdiff_t>(run.end), before);
        for (std::size_t k = run.begin; k < run.end;) {
            std::size_t e = k + 1;
            while (e < run.end && samePiece(items[e], items[k]))
                ++e;
            // Equal pieces that end the texts: the texts are equal, and
            // already in their original order.
            if (e - k > 1 && items[k].rest == kPiece)
                runs.push_back({k, e, run.level + 1});
            k = e;
        }
    }
    std::vector<qsizetype> order(items.size());
    for (std::size_t k = 0; k < items.size(); ++k)
        order[k] = items[k].index;
    return order;
}

FoldedRanks foldedRanks(const char16_t* codes)
{
    std::array<char16_t, 256> folded{};
    for (std::size_t b = 0; b < folded.size(); ++b)
        folded[b] = foldUpper(codes[b]);
    std::array<char16_t, 256> distinct = folded;
    std::sort(distinct.begin(), distinct.end());
    const auto end = std::unique(distinct.begin(), distinct.end());
    FoldedRanks ranks{};
    for (std::size_t b = 0; b < folded.size(); ++b)
        ranks[b] = static_cast<quint8>(1 + (std::lower_bound(distinct.begin(), end, folded[b]) - distinct.begin()));
    return ranks;
}

bool containsFolded(QStringView haystack, QStringView needle)
{
    const qsizetype m = needle.size();
    const qsizetype n = haystack.size();
    if (m == 0 || m > n)
        return false;
    const char16_t first = foldLower(needle[0].unicode());
    for (qsizetype i = 0; i + m <= n; ++i) {
        if (foldLower(haystack[i].unicode()) != first)
            continue;
        qsizetype k = 1;
        while (k < m && foldLower(haystack[i + k].unicode()) == foldLower(needle[k].unicode()))
            ++k;
        if (k == m)
            return true;
    }
    return false;
}

}  // namespace core
