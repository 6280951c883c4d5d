#pragma once
// A dialog's table of caller keys (`ChiaveChiamante`): each key and what it
// stands for (a settings section, a target window), tried in the table's order
// and compared exactly, case-sensitively.
#include <QString>
#include <QStringView>

#include <span>

namespace app {

struct CallerKey {
    QStringView key;
    QStringView value;
};

// What `key` stands for; empty for a key the table does not know.
inline QString valueForKey(std::span<const CallerKey> table, const QString& key)
{
    for (const CallerKey& entry : table)
        if (entry.key == key)
            return entry.value.toString();
    return {};
}

}  // namespace app
