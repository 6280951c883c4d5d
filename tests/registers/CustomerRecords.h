#pragma once
// Customer records for the tests of the customer windows: every field filled
// with its own text, written straight into "Clienti.wqk".
#include "storage/ProgramFolder.h"
#include "storage/Record.h"
#include "storage/RecordFile.h"
#include "storage/layouts/CustomerLayout.h"

#include <gtest/gtest.h>

#include <QString>

#include <map>

namespace testing_support {

// A customer with every text field holding "<field> <tag>" cut to its capacity
// (the one-letter sex "M", provinces "<2 letters of the tag>"), the call-back
// flag as given, and `changes` on top.
inline storage::Record fullCustomer(const QString& tag, bool callBack = false,
                                    const std::map<QString, QString>& changes = {})
{
    storage::Record r(storage::TSchedaCliente);
    for (const storage::Field& f : storage::TSchedaCliente.view().fields()) {
        const QString name = QString::fromLatin1(f.name.view().data(), qsizetype(f.name.view().size()));
        if (f.kind == storage::FieldKind::Flag)
            continue;
        r.setText(name, (name + u' ' + tag).left(f.capacity));
    }
    r.setText("Sesso", QStringLiteral("M"));
    r.setText("ProvNasc", tag.left(2).toUpper());
    r.setText("ProvRes", tag.right(2).toUpper());
    r.setFlag("Ricontatta", callBack);
    for (const auto& [field, value] : changes)
        r.setText(field, value);
    return r;
}

inline void appendCustomers(const std::vector<storage::Record>& records)
{
    storage::RecordFile file;
    ASSERT_TRUE(file.ApriArchivio(storage::programFile(QStringLiteral("Clienti.wqk")), storage::TSchedaCliente));
    for (const storage::Record& r : records)
        ASSERT_TRUE(file.append(r));
    file.close();
}

}  // namespace testing_support
