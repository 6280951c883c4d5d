#include "ui/RecordValue.h"

namespace ui {

RecordValue::RecordValue(storage::Layout layout, const ValueParts& parts)
{
    parts_.reserve(parts.size());
    for (const ValuePart& part : parts) {
        if (part.isField)
            parts_.push_back({layout.requireIndex(part.text), {}});
        else
            parts_.push_back({-1, part.text});
    }
}

QString RecordValue::text(const storage::RecordView& record) const
{
    if (parts_.size() == 1)
        return parts_.front().field >= 0 ? record.text(parts_.front().field) : parts_.front().fixed;
    QString out;
    for (const Bound& part : parts_)
        out += part.field >= 0 ? record.text(part.field) : part.fixed;
    return out;
}

}  // namespace ui
