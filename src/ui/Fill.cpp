/*
 * Each fill key's values are bound to the register's layout once, when the table is built, and
 * kept beside a copy of the key's row. apply goes to the first row with the key, looks up the
 * target window by its name and either shows the whole record or writes the listed controls one by
 * one. RichiamaScheda opens the file, reads one record, closes the file and only then applies the
 * fill.
 */
#include "ui/Fill.h"

#include "storage/RecordFile.h"
#include "storage/ShortString.h"
#include "ui/RecordBinding.h"
#include "ui/Windows.h"

#include <QCheckBox>

namespace ui {

FillTable::FillTable(storage::Layout layout, const std::vector<FillKey>& keys) : layout_(layout)
{
    rows_.reserve(keys.size());
    for (const FillKey& key : keys) {
        Bound bound{key, {}};
        bound.values.reserve(key.writes.size());
        // One bound value per write, in the same order, so values[i] always belongs to writes[i].
        for (const FillWrite& write : key.writes)
            bound.values.emplace_back(layout, write.value);
        rows_.push_back(std::move(bound));
    }
}

const FillKey* FillTable::find(const QString& key) const
{
    // The first row with the key wins; a later row with the same key is never reached, here or in
    // apply.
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
        // An unregistered window gives false before any control is touched.
        if (!target)
            return false;
        if (b.row.kind == FillKey::WholeRecord) {
            showRecord(target, record);
            // The position is written exactly as the caller passed it.
            setControlText(target, QStringLiteral("lblPosizione"), QString::number(position));
            return true;
        }
        // Writes go in the listed order, one index serving both vectors.
        for (std::size_t i = 0; i < b.values.size(); ++i) {
            const QString& control = b.row.writes[i].control;
            const QString value = b.values[i].text(record);
            // A check box takes a flag: "Sì" ticks it, "No" clears it, anything else leaves it.
            if (auto* check = target->findChild<QCheckBox*>(control)) {
                if (value == storage::kFlagSet || value == storage::kFlagClear)
                    check->setChecked(value == storage::kFlagSet);
                continue;
            }
            setControlText(target, control, value);
        }
        return true;
    }
    return false;
}

storage::FileStatus RichiamaScheda(const QString& path, const FillTable& fills, const QString& key, qint64 position)
{
    storage::RecordFile file;
    // A failed open returns its status before anything is read.
    if (const storage::FileStatus status = file.ApriArchivio(path, fills.layout()); !status)
        return status;
    storage::Record record(fills.layout());
    const storage::FileStatus status = file.read(position, record);
    // The file is closed before the read status is checked, so a failed read closes it too.
    file.close();
    if (!status)
        return status;
    fills.apply(key, record.view(), position);
    return {};
}

}  // namespace ui
