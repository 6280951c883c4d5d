#pragma once
// New of the editors that number their records (the contracts and the
// commercial documents): the numbering of the editor's caller key, read from
// the settings file, proposes the number that follows the records of the
// archive the editor has open.
#include "app/Numerazione.h"
#include "ui/RecordBinding.h"

#include <QDate>
#include <QString>

#include <optional>

namespace app {

// A register editor that numbers its records: `Editor` is ui::RegisterEditor or
// an editor made from it.
template <class Editor>
class NumberedEditor : public Editor {
public:
    using Editor::Editor;

protected:
    // The steps of New before the editor writes its number: reads the numbering
    // of `key` into the hidden labels lblInizio and lblSolare, counts the
    // records of the archive, clears the form and gives the number that follows
    // them (with the year of `date` when the numbering asks for it). Nothing when
    // the settings file or the archive cannot be read (told; the form stays as
    // it was), nor when the start is not a whole number (told as the
    // archive-access failure, the form cleared).
    std::optional<QString> clearForNextNumber(const QString& key, const QDate& date)
    {
        const std::optional<Numbering> numbering = readNumbering(this, key);
        if (!numbering)
            return std::nullopt;
        ui::setControlText(this, QStringLiteral("lblInizio"), numbering->start);
        ui::setControlText(this, QStringLiteral("lblSolare"), numbering->year);

        const std::optional<qint64> count = this->recordCount();
        if (!count)
            return std::nullopt;
        this->clearForm();
        std::optional<QString> number = proposedNumber(*numbering, *count, date);
        if (!number)
            this->archiveFailure();
        return number;
    }
};

}  // namespace app
