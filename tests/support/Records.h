#pragma once
// Records for the tests of a register's windows: every text field filled with
// its own recognisable text, written straight into the register's file.
#include "storage/ProgramFolder.h"
#include "storage/Record.h"
#include "storage/RecordFile.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

namespace testing_support {

inline QString fieldName(const storage::Field& f)
{
    return QString::fromLatin1(f.name.view().data(), qsizetype(f.name.view().size()));
}

inline QString controlName(const storage::Field& f)
{
    return QString::fromLatin1(f.control.view().data(), qsizetype(f.control.view().size()));
}

// A record of `layout` whose text fields hold "<field> <tag>" cut to their
// capacity (flags stay empty), with `changes` on top.
inline storage::Record filledRecord(storage::Layout layout, const QString& tag,
                                    const std::map<QString, QString>& changes = {})
{
    storage::Record r(layout);
    for (const storage::Field& f : layout.fields()) {
        if (f.kind != storage::FieldKind::Flag)
            r.setText(fieldName(f), (fieldName(f) + u' ' + tag).left(f.capacity));
    }
    for (const auto& [field, value] : changes)
        r.setText(field, value);
    return r;
}

// Stores `bytes` into `field` of `r` as they are, blanks included (as another
// program may have written them: setText trims), cut to the field's capacity.
inline void storeUntrimmed(storage::Record& r, QAnyStringView field, QByteArrayView bytes)
{
    const storage::Field& f = r.layout().field(r.layout().requireIndex(field));
    const auto n = static_cast<unsigned char>(std::min<qsizetype>(bytes.size(), f.capacity));
    r.data()[f.offset] = static_cast<char>(n);
    std::memcpy(r.data() + f.offset + 1, bytes.data(), n);
}

// Appends the records to the file `fileName` of the program folder.
inline void appendRecords(const QString& fileName, storage::Layout layout, const std::vector<storage::Record>& records)
{
    storage::RecordFile file;
    ASSERT_TRUE(file.ApriArchivio(storage::programFile(fileName), layout));
    for (const storage::Record& r : records)
        ASSERT_TRUE(file.append(r));
    file.close();
}

}  // namespace testing_support
