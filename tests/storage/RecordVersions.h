#pragma once
// Records that tell whether a read saw one save whole: every text field of a
// version holds its token, "A0000042" (the writer's mark and its count), over
// and over, so a record read half from one save and half from another holds
// two tokens.
#include "storage/Record.h"
#include "storage/layouts/CustomerLayout.h"

#include <QByteArrayView>
#include <QString>

namespace storage_test {

inline constexpr int kTokenBytes = 8;

// The version `count` of a customer record by the writer `mark`.
inline storage::Record version(char mark, qint64 count)
{
    const QString token = QLatin1Char(mark) + QStringLiteral("%1").arg(count, kTokenBytes - 1, 10, QChar(u'0'));
    const QString pattern = token.repeated(storage::kMaxFieldCapacity / kTokenBytes + 1);
    storage::Record r(storage::TSchedaCliente);
    for (int i = 0; i < r.layout().fieldCount(); ++i) {
        if (r.layout().field(i).kind == storage::FieldKind::Text)
            r.setText(i, pattern);
    }
    return r;
}

// Whether the record is one version whole: every text field holds the token
// of the first one.
inline bool whole(const storage::RecordView& record)
{
    const storage::Layout layout = record.layout();
    const char* token = record.data() + layout.field(0).offset + 1;
    for (const storage::Field& field : layout.fields()) {
        if (field.kind != storage::FieldKind::Text)
            continue;
        const char* at = record.data() + field.offset;
        if (static_cast<unsigned char>(at[0]) != field.capacity)
            return false;
        for (int i = 0; i < field.capacity; ++i) {
            if (at[1 + i] != token[i % kTokenBytes])
                return false;
        }
    }
    return true;
}

// The token of a record read (its first field's).
inline QByteArrayView tokenOf(const storage::RecordView& record)
{
    return QByteArrayView(record.data() + record.layout().field(0).offset + 1, kTokenBytes);
}

}  // namespace storage_test
