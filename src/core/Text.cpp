#include "core/Text.h"

namespace core {

namespace {
constexpr char16_t foldUpper(char16_t c) { return (c >= u'a' && c <= u'z') ? char16_t(c - 0x20) : c; }
constexpr char16_t foldLower(char16_t c) { return (c >= u'A' && c <= u'Z') ? char16_t(c + 0x20) : c; }
constexpr bool isPlatformBlank(char16_t c) { return c <= 0x20; }
}  // namespace

QString LeftStr(const QString& s, quint16 n)
{
    return s.left(n);
}

QString RightStr(const QString& s, quint16 n)
{
    return s.right(n);
}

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

bool lessFolded(QStringView a, QStringView b)
{
    return compareFolded(a, b) < 0;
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
