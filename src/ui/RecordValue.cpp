#include "ui/RecordValue.h"

#include "core/Text.h"

namespace ui {

RecordValue::RecordValue(storage::Layout layout, const ValueParts& parts)
{
    parts_.reserve(parts.size());
    for (const ValuePart& part : parts) {
        if (part.isField)
            parts_.push_back({layout.requireIndex(part.text), {}, part.from, part.count});
        else
            parts_.push_back({-1, part.text});
    }
}

QString RecordValue::Bound::of(const storage::RecordView& record) const
{
    if (field < 0)
        return fixed;
    if (count <= 0)
        return record.text(field);
    return core::MidStr(record.text(field), static_cast<quint16>(from), static_cast<quint16>(count));
}

QString RecordValue::text(const storage::RecordView& record) const
{
    if (parts_.size() == 1)
        return parts_.front().of(record);
    QString out;
    for (const Bound& part : parts_)
        out += part.of(record);
    return out;
}

}  // namespace ui
