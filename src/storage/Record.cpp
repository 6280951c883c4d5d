/*
 * Implements field access on record bytes: each accessor looks up the field's offset and capacity
 * in the layout and passes that slice to the short-string helpers, so Record and RecordView read
 * fields the same way.
 */
#include "storage/Record.h"

#include "storage/ShortString.h"

#include <cstring>

namespace storage {

QString RecordView::text(int index) const
{
    const Field& f = layout_.field(index);
    return readShortString(bytes_ + f.offset, f.capacity);
}

QByteArrayView RecordView::bytes(int index) const
{
    const Field& f = layout_.field(index);
    return shortStringBytes(bytes_ + f.offset, f.capacity);
}

std::optional<bool> RecordView::flag(int index) const
{
    const Field& f = layout_.field(index);
    return readFlag(bytes_ + f.offset, f.capacity);
}

// The buffer is sized once from the layout; setBytes and clear never change its size.
Record::Record(Layout layout) : layout_(layout), bytes_(layout.size(), '\0') {}

bool Record::setBytes(const char* bytes, qsizetype size)
{
    // A wrong size leaves the buffer as it was, so its size always stays the layout's.
    if (size != layout_.size())
        return false;
    std::memcpy(bytes_.data(), bytes, static_cast<std::size_t>(size));
    return true;
}

void Record::clear() { bytes_.fill('\0'); }

void Record::setText(int index, QStringView value)
{
    const Field& f = layout_.field(index);
    writeShortString(bytes_.data() + f.offset, f.capacity, value);
}

void Record::setFlag(int index, bool set)
{
    const Field& f = layout_.field(index);
    writeFlag(bytes_.data() + f.offset, f.capacity, set);
}

}  // namespace storage
