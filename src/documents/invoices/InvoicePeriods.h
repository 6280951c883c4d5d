#pragma once
// What the invoice summaries and the chart of monthly income read of an
// invoice: the month and year of its stored date, cut at fixed places (so
// only dates stored as "dd/mm/yyyy" fall into a period), and its amounts.
// Amounts are added as they are stored, read as any program may have written
// them (an exponent included: "1e3" is 1000); one that is not a number (an
// empty text included), or that would carry a sum beyond what a double holds,
// stops the adding with a warning. Both are read straight from the record's
// bytes, as the scans of a whole archive need.
#include "storage/Record.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace documents {

// The pieces of a stored date: from its trimmed text followed by ten blanks,
// characters 4 and 5 (the month) and 7 to 10 (the year), each trimmed.
class DatePieces {
public:
    explicit DatePieces(QByteArrayView storedDate);

    // The month piece as text ("03").
    QString month() const;
    // 1 to 12 when the month piece is "01" to "12"; 0 for anything else.
    int monthNumber() const;
    // The year piece equals `year`.
    bool yearIs(QStringView year) const;

private:
    char month_[2]{};
    qsizetype monthLength_ = 0;
    char year_[4]{};
    qsizetype yearLength_ = 0;
};

// The stored amount of `field` as a number (the decimal comma, an exponent
// allowed: core::parseStoredNumber); nothing when it is not one.
std::optional<double> storedAmount(const storage::RecordView& invoice, int field);

// Adds `amount` to `sum`; false, the sum left as it was, when the sum would go
// beyond what a double holds: that amount cannot be added up either.
bool addAmount(double& sum, double amount);

// The warning of an invoice whose amount is not a number: what was added up
// stops there.
QString invalidAmountText(const storage::RecordView& invoice);

}  // namespace documents
