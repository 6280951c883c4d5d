/*
 * Reads the month and year from a stored date, and gives the pieces used to sum invoice amounts by
 * period. `DatePieces` copies characters 3–4 and 6–9 of the date, trimmed of blanks, into its own
 * buffers when it is built. `month` decodes the month from Windows-1252, `monthNumber` checks it
 * as two digits, and `yearIs` compares the year character by character. `storedAmount` parses one
 * stored field, `addAmount` refuses a sum that is not finite, and `invalidAmountText` builds the
 * warning naming the invoice where the totals stopped.
 */
#include "documents/invoices/InvoicePeriods.h"

#include "core/Numbers.h"
#include "storage/Windows1252.h"

#include <cmath>

namespace documents {

namespace {

// Characters from..from+count of the date followed by blanks, trimmed.
qsizetype piece(QByteArrayView date, qsizetype from, qsizetype count, char* out)
{
    // Positions past the end read as blanks, so a short date yields short or empty pieces instead
    // of reading beyond its bytes.
    const auto at = [&](qsizetype i) { return i < date.size() ? date[i] : ' '; };
    qsizetype first = from;
    qsizetype end = from + count;
    // Bytes up to 0x20, spaces and control characters, are trimmed from both ends; what is left is
    // copied to the start of `out`.
    while (first < end && static_cast<unsigned char>(at(first)) <= 0x20)
        ++first;
    while (end > first && static_cast<unsigned char>(at(end - 1)) <= 0x20)
        --end;
    for (qsizetype i = first; i < end; ++i)
        out[i - first] = at(i);
    return end - first;
}

}  // namespace

DatePieces::DatePieces(QByteArrayView storedDate)
    : monthLength_(piece(storedDate, 3, 2, month_)), yearLength_(piece(storedDate, 6, 4, year_))
{}

QString DatePieces::month() const { return storage::decodeWindows1252(month_, monthLength_); }

int DatePieces::monthNumber() const
{
    // Only two digits with a first digit of 0 or 1 pass: "07" gives 7, "13" and "00" give 0, and
    // "7" (one character after trimming) gives 0. Zero means no valid month.
    if (monthLength_ != 2 || month_[0] < '0' || month_[0] > '1' || month_[1] < '0' || month_[1] > '9')
        return 0;
    const int month = (month_[0] - '0') * 10 + (month_[1] - '0');
    return month >= 1 && month <= 12 ? month : 0;
}

bool DatePieces::yearIs(QStringView year) const
{
    // A length mismatch fails at once; otherwise each byte is mapped through Windows-1252 and
    // compared with the matching character.
    if (year.size() != yearLength_)
        return false;
    for (qsizetype i = 0; i < yearLength_; ++i)
        if (year[i].unicode() != storage::fromWindows1252(static_cast<unsigned char>(year_[i])))
            return false;
    return true;
}

std::optional<double> storedAmount(const storage::RecordView& invoice, int field)
{
    return core::parseStoredNumberBytes(invoice.bytes(field));
}

bool addAmount(double& sum, double amount)
{
    // When the sum is infinite or NaN, `sum` is left unchanged and false is returned.
    const double added = sum + amount;
    if (!std::isfinite(added))
        return false;
    sum = added;
    return true;
}

QString invalidAmountText(const storage::RecordView& invoice)
{
    return QStringLiteral("Attenzione: la fattura n. ") + invoice.text("NumFatt") + QStringLiteral(" del ") +
           invoice.text("Data") +
           QStringLiteral(
               " riporta un importo non valido.\n\r\n\rIl calcolo dei totali si è interrotto a questa fattura.");
}

}  // namespace documents
