#include "core/Dates.h"

#include "core/Format.h"

namespace core {

namespace {

// A cursor over the text with the scanning steps of the platform's conversion.
class Scanner {
public:
    Scanner(QStringView text, QChar separator) : m_text(text), m_separator(separator) {}

    void skipBlanks()
    {
        while (m_pos < m_text.size() && m_text[m_pos] == u' ')
            ++m_pos;
    }

    // Blanks, then the separator. False (position after the blanks) when the
    // separator is not there.
    bool separator()
    {
        skipBlanks();
        if (m_pos < m_text.size() && m_text[m_pos] == m_separator) {
            ++m_pos;
            return true;
        }
        return false;
    }

    // Blanks, then digits for as long as the value read so far is below 1000.
    // digitCount counts every digit read, leading zeros too.
    bool number(int& value, qsizetype& digitCount)
    {
        skipBlanks();
        const qsizetype start = m_pos;
        int v = 0;
        while (m_pos < m_text.size() && v < 1000) {
            const char16_t c = m_text[m_pos].unicode();
            if (c < u'0' || c > u'9')
                break;
            v = v * 10 + (c - u'0');
            ++m_pos;
        }
        if (m_pos == start)
            return false;
        value = v;
        digitCount = m_pos - start;
        return true;
    }

    bool atEnd() const { return m_pos >= m_text.size(); }

private:
    QStringView m_text;
    QChar m_separator;
    qsizetype m_pos = 0;
};

bool isLeapYear(qint64 year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

bool isCalendarDate(qint64 year, int month, int day)
{
    static constexpr int monthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1)
        return false;
    const int last = month == 2 && isLeapYear(year) ? 29 : monthDays[month - 1];
    return day <= last;
}

}  // namespace

std::optional<QDate> parseDate(QStringView s, int currentYear)
{
    Scanner scan(s, formatSettings().dateSeparator);
    int day = 0;
    int month = 0;
    qsizetype digits = 0;
    if (!scan.number(day, digits) || !scan.separator() || !scan.number(month, digits))
        return std::nullopt;

    // 64-bit, so that no current year can overflow the window's arithmetic.
    qint64 year = 0;
    if (scan.separator()) {
        int written = 0;
        qsizetype yearDigits = 0;
        if (!scan.number(written, yearDigits))
            return std::nullopt;
        year = written;
        if (yearDigits <= 2) {
            // The hundred years around the current year (two-digit window of 50;
            // div truncates toward zero as the platform's does).
            const qint64 base = qint64(currentYear) - 50;
            year += base / 100 * 100;
            if (year < base)
                year += 100;
        }
    } else {
        year = currentYear;
    }

    scan.separator();  // one more, optional
    scan.skipBlanks();
    if (!scan.atEnd())
        return std::nullopt;
    if (!isCalendarDate(year, month, day))
        return std::nullopt;
    return QDate(int(year), month, day);
}

bool IsDate(QStringView s, int currentYear) { return parseDate(s, currentYear).has_value(); }

QString canonicalDate(QStringView s, int currentYear)
{
    const std::optional<QDate> date = parseDate(s, currentYear);
    return date ? formatDate(*date) : QString();
}

QString formatDate(const QDate& date)
{
    if (!date.isValid() || date.year() < 1 || date.year() > 9999)
        return QString();
    return QStringLiteral("%1/%2/%3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

}  // namespace core
