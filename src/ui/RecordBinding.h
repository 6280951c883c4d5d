#pragma once
// Binding a record to a window: each field of the layout is shown in, and taken
// from, the window's control with the field's control name.
#include "storage/Record.h"

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace ui {

// Sets every control from its field: edits, combo edits and labels get the
// trimmed text; a check box is ticked by "Sì", unticked by "No" and left as it
// is by anything else.
void showRecord(QWidget* window, const storage::RecordView& record);
// Builds the record from the controls (texts trimmed and cut to capacity; a
// check box gives "Sì" or "No").
void fillRecord(const QWidget* window, storage::Record& record);
// A control whose text a record cannot hold as it is: the characters that
// Windows-1252 has no byte for (they would be stored as "?").
struct UnstorableText {
    QString control;
    QStringList characters;
};
// The first control of the layout, in record order, whose text holds characters
// outside Windows-1252; nothing when every text can be stored.
std::optional<UnstorableText> firstUnstorableText(const QWidget* window, storage::Layout layout);

// Empties every text control of the layout and unticks its check boxes, except
// the controls named in `keep`.
void clearRecordControls(QWidget* window, storage::Layout layout, const QStringList& keep = {});

}  // namespace ui
