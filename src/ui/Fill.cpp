#include "ui/Fill.h"

#include "storage/RecordFile.h"
#include "ui/RecordBinding.h"
#include "ui/Windows.h"

namespace ui {

FillTable::FillTable(storage::Layout layout, const std::vector<FillKey>& keys) : layout_(layout)
{
    rows_.reserve(keys.size());
    for (const FillKey& key : keys) {
        Bound bound{key, {}};
        bound.values.reserve(key.writes.size());
        for (const FillWrite& write : key.writes)
            bound.values.emplace_back(layout, write.value);
        rows_.push_back(std::move(bound));
    }
}

const FillKey* FillTable::find(const QString& key) const
{
    for (const Bound& b : rows_)
        if (b.row.key == key)
            return &b.row;
    return nullptr;
}

QStringList FillTable::keys() const
{
    QStringList out;
    for (const Bound& b : rows_)
        out << b.row.key;
    return out;
}

bool FillTable::apply(const QString& key, const storage::RecordView& record, qint64 position) const
{
    for (const Bound& b : rows_) {
        if (b.row.key != key)
            continue;
        QWidget* target = window(b.row.window);
        if (!target)
            return false;
        if (b.row.kind == FillKey::WholeRecord) {
            showRecord(target, record);
            setControlText(target, QStringLiteral("lblPosizione"), QString::number(position));
            return true;
        }
        for (std::size_t i = 0; i < b.values.size(); ++i)
            setControlText(target, b.row.writes[i].control, b.values[i].text(record));
        return true;
    }
    return false;
}

storage::FileStatus RichiamaScheda(const QString& path, const FillTable& fills, const QString& key,
                                   qint64 position)
{
    storage::RecordFile file;
    if (const storage::FileStatus status = file.ApriArchivio(path, fills.layout()); !status)
        return status;
    storage::Record record(fills.layout());
    const storage::FileStatus status = file.read(position, record);
    file.close();
    if (!status)
        return status;
    fills.apply(key, record.view(), position);
    return {};
}

}  // namespace ui
