#include "ui/RecordValue.h"

#include "storage/Windows1252.h"

#include <cstring>

namespace ui {

RecordValue::RecordValue(storage::Layout layout, const ValueParts& parts)
{
    parts_.reserve(parts.size());
    for (const ValuePart& part : parts) {
        if (part.isField) {
            const int field = layout.requireIndex(part.text);
            parts_.push_back({field, {}, {}, part.from, part.count});
            maxBytes_ += layout.field(field).capacity;
            continue;
        }
        QByteArray bytes = storage::encodeWindows1252(part.text);
        if (storage::decodeWindows1252(bytes) != part.text)
            encodable_ = false;
        maxBytes_ += bytes.size();
        parts_.push_back({-1, part.text, std::move(bytes)});
    }
}

QByteArrayView RecordValue::Bound::bytes(const storage::RecordView& record) const
{
    const QByteArrayView text = record.bytes(field);
    if (count <= 0)
        return text;
    // MidStr on the trimmed text: one byte is one character. A start of 0 is
    // taken as 1; a start beyond the end gives nothing.
    const qsizetype start = from <= 0 ? 1 : from;
    if (start > text.size())
        return {};
    return text.sliced(start - 1, std::min<qsizetype>(count, text.size() - start + 1));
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

char* RecordValue::writeBytes(const storage::RecordView& record, char* out) const
{
    for (const Bound& part : parts_) {
        const QByteArrayView bytes = part.field < 0 ? QByteArrayView(part.fixedBytes) : part.bytes(record);
        if (bytes.isEmpty())
            continue;
        std::memcpy(out, bytes.data(), static_cast<std::size_t>(bytes.size()));
        out += bytes.size();
    }
    return out;
}

}  // namespace ui
