/*
 * Run-time lookups in a layout's field table: by index with a bounds check, and by field or
 * control name through a linear scan that compares the table's Latin-1 names with any Qt string
 * type. Failed lookups by index or by requireIndex throw exceptions whose messages name the
 * layout.
 */
#include "storage/RecordLayout.h"

#include <QLatin1StringView>
#include <QString>

#include <stdexcept>
#include <string>

namespace storage {

namespace {
// Wraps the name's bytes without copying, so the view is valid only while the layout's storage
// lives.
QLatin1StringView latin1(std::string_view text)
{
    return QLatin1StringView(text.data(), static_cast<qsizetype>(text.size()));
}
}  // namespace

const Field& Layout::field(int index) const
{
    if (index < 0 || index >= fieldCount()) {
        throw std::out_of_range("storage::Layout " + std::string(name_) + ": no field at index " +
                                std::to_string(index));
    }
    return fields_[static_cast<std::size_t>(index)];
}

int Layout::indexOf(QAnyStringView fieldName) const
{
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (QAnyStringView::equal(latin1(fields_[i].name.view()), fieldName))
            return static_cast<int>(i);
    }
    return -1;
}

int Layout::indexOfControl(QAnyStringView controlName) const
{
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        // Fields with no control are skipped, so an empty control name never matches them.
        if (!fields_[i].control.empty() && QAnyStringView::equal(latin1(fields_[i].control.view()), controlName))
            return static_cast<int>(i);
    }
    return -1;
}

int Layout::requireIndex(QAnyStringView fieldName) const
{
    const int index = indexOf(fieldName);
    if (index < 0) {
        throw std::invalid_argument("storage::Layout " + std::string(name_) + ": unknown field \"" +
                                    fieldName.toString().toStdString() + "\"");
    }
    return index;
}

}  // namespace storage
