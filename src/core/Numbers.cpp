#include "core/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

#include "core/Format.h"
#include "core/Text.h"

namespace core {

namespace {

QChar decimalSeparator() { return formatSettings().decimalSeparator; }

QString zeroAmount() { return QStringLiteral("0") + decimalSeparator() + QStringLiteral("00"); }

bool isAsciiDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

}  // namespace

double Rounder(double x, int n)
{
    static_assert(std::numeric_limits<long double>::digits >= 64, "Rounder needs the 80-bit long double");
    if (!std::isfinite(x))
        return x;
    // Step 1: the factor, a double, multiplied by 10 N times (exact up to 10^22).
    double f = 1.0;
    for (int i = 0; i < n; ++i) {
        f *= 10.0;
        if (!std::isfinite(f))
            return x;  // more decimals than any double holds: nothing to round
    }
    // Steps 2-4 on the magnitude (mended for negative values), in extended precision.
    const long double scaled = static_cast<long double>(std::fabs(x)) * static_cast<long double>(f) + 0.5L;
    const long double whole = std::trunc(scaled);
    const double magnitude = static_cast<double>(whole / static_cast<long double>(f));
    if (magnitude == 0.0)
        return 0.0;
    return std::signbit(x) ? -magnitude : magnitude;
}

namespace {

unsigned codeOf(QChar c) { return c.unicode(); }
unsigned codeOf(char c) { return static_cast<unsigned char>(c); }

// The value of `digits` ("0" followed by the digits with at most one '.')
// times ten to `exponent` (as written after the "e", an optional sign and
// digits); nothing when it is beyond a double, 0 when it is too small to be
// held.
std::optional<double> scaledValue(std::string digits, const std::string& exponent)
{
    digits += 'e';
    digits += exponent;
    double value = 0.0;
    const char* begin = digits.data();
    const char* end = begin + digits.size();
    const auto [ptr, ec] = std::from_chars(begin, end, value, std::chars_format::scientific);
    if (ec == std::errc::result_out_of_range) {
        // Beyond the range either way: the place of the first significant
        // digit tells too large from too small.
        const std::size_t point = std::min(digits.find('.'), digits.find('e'));
        const std::size_t first = digits.find_first_of("123456789");
        if (first == std::string::npos || first >= digits.find('e'))
            return 0.0;
        long long place =
            first < point ? static_cast<long long>(point - first) - 1 : -static_cast<long long>(first - point);
        // The exponent, saturated far beyond any double.
        long long scale = 0;
        const bool negative = exponent.front() == '-';
        for (const char c : exponent)
            if (c >= '0' && c <= '9')
                scale = std::min<long long>(scale * 10 + (c - '0'), 1000000000LL);
        place += negative ? -scale : scale;
        if (place > 0)
            return std::nullopt;
        return 0.0;
    }
    if (ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// parseNumber over a text of UTF-16 code units or of 8-bit bytes; with
// `exponent`, parseStoredNumber.
template <class View>
std::optional<double> parseNumberText(View text, unsigned sep, bool exponent = false)
{
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const qsizetype n = text.size();
    const auto at = [&](qsizetype k) { return codeOf(text[k]); };
    // A stored amount is mostly digits with one separator and nothing else:
    // up to 15 digits read at once as a whole number (see below).
    if (n > 0 && n <= 16) {
        quint64 whole = 0;
        int digits = 0;
        int decimals = 0;
        bool separator = false;
        qsizetype k = 0;
        for (; k < n; ++k) {
            const unsigned c = at(k);
            if (c - u'0' <= 9u) {
                whole = whole * 10 + (c - u'0');
                ++digits;
                decimals += separator;
            } else if (c == sep && !separator) {
                separator = true;
            } else {
                break;
            }
        }
        if (k == n && digits > 0 && digits <= 15)
            return static_cast<double>(whole) / kPowers[decimals];
    }
    qsizetype i = 0;
    while (i < n && at(i) == u' ')
        ++i;
    bool negative = false;
    if (i < n && (at(i) == u'+' || at(i) == u'-')) {
        negative = at(i) == u'-';
        ++i;
    }
    const qsizetype first = i;
    bool anyDigit = false;
    bool seenSeparator = false;
    bool integerPartNonZero = false;
    // The digits as a whole number and the decimals after the separator, as
    // long as they are few enough for the quick way below.
    quint64 whole = 0;
    int significant = 0;
    int decimals = 0;
    for (; i < n; ++i) {
        const unsigned c = at(i);
        if (c >= u'0' && c <= u'9') {
            anyDigit = true;
            if (!seenSeparator && c != u'0')
                integerPartNonZero = true;
            if (whole != 0 || c != u'0')
                ++significant;
            if (significant <= 15)
                whole = whole * 10 + (c - u'0');
            if (seenSeparator)
                ++decimals;
        } else if (c == sep && !seenSeparator) {
            seenSeparator = true;
        } else {
            break;
        }
    }
    const qsizetype last = i;
    // The exponent: "e" or "E", an optional sign and at least one digit.
    std::string exponentText;
    if (exponent && anyDigit && i < n && (at(i) == u'e' || at(i) == u'E')) {
        qsizetype k = i + 1;
        if (k < n && (at(k) == u'+' || at(k) == u'-'))
            exponentText.push_back(static_cast<char>(at(k++)));
        const qsizetype firstDigit = k;
        while (k < n && at(k) >= u'0' && at(k) <= u'9')
            exponentText.push_back(static_cast<char>(at(k++)));
        if (k == firstDigit)
            return std::nullopt;
        i = k;
    }
    while (i < n && at(i) == u' ')
        ++i;
    if (i != n || !anyDigit)
        return std::nullopt;
    // Up to 15 significant digits and 22 decimals: the whole number and the
    // power of ten are exact doubles, so their quotient is the correctly
    // rounded value, the same the general conversion below gives.
    if (exponentText.empty() && significant <= 15 && decimals <= 22) {
        const double value = static_cast<double>(whole) / kPowers[decimals];
        return negative ? -value : value;
    }
    std::string digits;
    digits.reserve(static_cast<size_t>(last - first) + 2);
    digits.push_back('0');  // so that ",5" reads as "0.5"
    for (qsizetype k = first; k < last; ++k)
        digits.push_back(at(k) == sep ? '.' : static_cast<char>(at(k)));
    if (digits.back() == '.')
        digits.pop_back();  // "5," reads as "5"
    if (!exponentText.empty()) {
        const std::optional<double> value = scaledValue(std::move(digits), exponentText);
        if (!value)
            return std::nullopt;
        return negative ? -*value : *value;
    }

    double value = 0.0;
    const char* begin = digits.data();
    const char* end = begin + digits.size();
    const auto [ptr, ec] = std::from_chars(begin, end, value, std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range) {
        if (integerPartNonZero)
            return std::nullopt;  // too large for a double
        value = 0.0;              // too small to be held: zero
    } else if (ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    if (!std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

}  // namespace

std::optional<double> parseNumber(QStringView text) { return parseNumberText(text, decimalSeparator().unicode()); }

namespace {

// The text without the characters up to U+0020 at either end, as the platform
// trim (and the record reader) takes them off.
template <class View>
View trimmedAtEdges(View text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && codeOf(text[first]) <= 0x20)
        ++first;
    while (last > first && codeOf(text[last - 1]) <= 0x20)
        --last;
    return text.sliced(first, last - first);
}

std::optional<double> parseBytes(QByteArrayView bytes, bool exponent)
{
    // Digits, blanks, signs, "e" and an ASCII separator are the same bytes in
    // Windows-1252; any other byte is no part of a number either way. A
    // separator beyond ASCII is read as Latin-1, which Windows-1252 agrees
    // with from 0xA0 on.
    const unsigned sep = decimalSeparator().unicode();
    if (sep > 0x7F)
        return parseNumberText(QStringView(QString::fromLatin1(bytes.data(), bytes.size())), sep, exponent);
    return parseNumberText(bytes, sep, exponent);
}

}  // namespace

std::optional<double> parseNumberBytes(QByteArrayView bytes) { return parseBytes(bytes, false); }

std::optional<double> parseStoredNumber(QStringView text)
{
    return parseNumberText(trimmedAtEdges(text), decimalSeparator().unicode(), true);
}

std::optional<double> parseStoredNumberBytes(QByteArrayView bytes) { return parseBytes(trimmedAtEdges(bytes), true); }

QString formatGeneral(double x)
{
    if (!std::isfinite(x))
        return QString();
    if (x == 0.0)
        return QStringLiteral("0");

    // 15 significant digits, correctly rounded: "[-]d.dddddddddddddde[+-]x".
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14);
    const char* p = buf;
    const char* const end = res.ptr;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    std::string mantissa;
    for (; p != end && *p != 'e'; ++p) {
        if (*p != '.')
            mantissa.push_back(*p);
    }
    int exponent = 0;
    if (p != end)
        std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent);
    // The 15 digits of the largest doubles round up past the largest double
    // (1.79769313486232e308 would not read back): those keep DBL_MAX's own digits.
    static constexpr char largestDigits[] = "179769313486231";
    if (exponent == 308 && mantissa > largestDigits)
        mantissa = largestDigits;
    while (mantissa.size() > 1 && mantissa.back() == '0')
        mantissa.pop_back();

    QString out;
    if (negative)
        out += u'-';
    const int count = static_cast<int>(mantissa.size());
    if (exponent >= 0) {
        // Integer part: the first exponent + 1 digits, padded with zeros.
        for (int k = 0; k <= exponent; ++k)
            out += QChar(k < count ? mantissa[k] : '0');
        if (count > exponent + 1) {
            out += decimalSeparator();
            for (int k = exponent + 1; k < count; ++k)
                out += QChar(mantissa[k]);
        }
    } else {
        out += u'0';
        out += decimalSeparator();
        for (int k = 0; k < -exponent - 1; ++k)
            out += u'0';
        for (int k = 0; k < count; ++k)
            out += QChar(mantissa[k]);
    }
    return out;
}

QString NormalizzaImporto(const QString& text)
{
    const QChar sep = decimalSeparator();
    QString s = text;
    // 1.
    if (!s.contains(sep))
        s += sep + QStringLiteral("00");
    // 2.
    if (platformTrim(s) == QString(sep))
        s = zeroAmount();
    // 3.
    if (!s.isEmpty() && s.front() == sep)
        s = QStringLiteral("0") + platformTrim(s);
    // 4.
    if (!s.isEmpty() && s.back() == sep)
        s = platformTrim(s) + QStringLiteral("00");
    // 5.
    if (s.size() >= 2 && s.at(s.size() - 2) == sep && isAsciiDigit(s.back()))
        s = platformTrim(s) + QStringLiteral("0");
    return s;
}

namespace {

// What the amount and quantity exits share: a blank text gives `blank`; any
// other text is read as a number, rounded to four decimals, written in the
// general form and handed to `complete`; a text that is no number gives nothing.
template <class Complete>
std::optional<QString> roundedExit(const QString& text, const QString& blank, Complete complete)
{
    if (isBlank(text))
        return blank;
    const std::optional<double> value = parseNumber(text);
    if (!value)
        return std::nullopt;
    const double rounded = Rounder(*value, 4);
    if (!std::isfinite(rounded))
        return std::nullopt;
    return complete(formatGeneral(rounded));
}

}  // namespace

std::optional<QString> amountExit(const QString& text, const QString& emptyResult)
{
    return roundedExit(text, emptyResult, [](const QString& general) { return NormalizzaImporto(general); });
}

std::optional<QString> quantityExit(const QString& text)
{
    return roundedExit(text, text, [](QString s) {
        const QChar sep = decimalSeparator();
        // The general numeric form never begins or ends with the separator;
        // these are the completion steps all the same.
        if (platformTrim(s) == QString(sep))
            s.clear();
        if (!s.isEmpty() && s.front() == sep)
            s = QStringLiteral("0") + platformTrim(s);
        if (!s.isEmpty() && s.back() == sep)
            s = platformTrim(s) + QStringLiteral("00");
        return s;
    });
}

std::optional<QString> wholeNumberExit(const QString& text)
{
    if (isBlank(text))
        return text;
    const QString digits = platformTrim(text);
    if (!IsStrANumber(digits))
        return std::nullopt;
    return digits;
}

}  // namespace core
