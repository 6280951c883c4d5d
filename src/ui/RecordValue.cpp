/*
 * Binds a value table to a layout once, resolving each field name to its offset and capacity and
 * encoding each fixed text, so text, appendTo and writeBytes read the record without lookups.
 */
#include "ui/RecordValue.h"

#include "storage/Windows1252.h"

namespace ui {

RecordValue::RecordValue(storage::Layout layout, const ValueParts& parts)
{
    parts_.reserve(parts.size());
    for (const ValuePart& part : parts) {
        if (part.isField) {
            const int field = layout.requireIndex(part.text);
            const storage::Field& f = layout.field(field);
            parts_.push_back({field, {}, {}, part.from, part.count, f.offset, f.capacity});
            // The full capacity is counted, since it is the most bytes a field can give.
            maxBytes_ += layout.field(field).capacity;
            continue;
        }
        QByteArray bytes = storage::encodeWindows1252(part.text);
        // If the round trip changes the text, a character had no Windows-1252 byte.
        if (storage::decodeWindows1252(bytes) != part.text)
            encodable_ = false;
        maxBytes_ += bytes.size();
        parts_.push_back({-1, part.text, std::move(bytes)});
    }
}

QString RecordValue::text(const storage::RecordView& record) const
{
    QString out;
    appendTo(record, out);
    return out;
}

void RecordValue::appendTo(const storage::RecordView& record, QString& out) const
{
    for (const Bound& part : parts_) {
        if (part.field < 0)
            out += part.fixed;
        else
            storage::appendWindows1252(out, part.bytes(record));
    }
}

}  // namespace ui
