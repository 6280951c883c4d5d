#pragma once
// Customer records for the tests of the customer windows: every field filled
// with its own text, written straight into "Clienti.wqk".
#include "storage/layouts/CustomerLayout.h"
#include "support/Records.h"

#include <QString>

#include <map>
#include <vector>

namespace testing_support {

// A customer with every text field holding "<field> <tag>" cut to its capacity
// (the one-letter sex "M", provinces "<2 letters of the tag>"), the call-back
// flag as given, and `changes` on top.
inline storage::Record fullCustomer(const QString& tag, bool callBack = false, std::map<QString, QString> changes = {})
{
    changes.try_emplace(QStringLiteral("Sesso"), QStringLiteral("M"));
    changes.try_emplace(QStringLiteral("ProvNasc"), tag.left(2).toUpper());
    changes.try_emplace(QStringLiteral("ProvRes"), tag.right(2).toUpper());
    storage::Record r = filledRecord(storage::TSchedaCliente, tag, changes);
    r.setFlag("Ricontatta", callBack);
    return r;
}

inline void appendCustomers(const std::vector<storage::Record>& records)
{
    appendRecords(QStringLiteral("Clienti.wqk"), storage::TSchedaCliente, records);
}

}  // namespace testing_support
