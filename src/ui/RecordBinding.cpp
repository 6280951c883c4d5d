/*
 * Copies a record to and from a window field by field, each field matched to the child widget
 * whose objectName is its control name. Flag fields use a QCheckBox of that name when there is
 * one; all other fields, and a Flag without a check box, pass through controlText and
 * setControlText as text.
 */
#include "ui/RecordBinding.h"

#include "storage/Windows1252.h"
#include "ui/Windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QWidget>

namespace ui {

namespace {
// The control name's bytes, read as Latin-1 so they can be matched against objectName.
QString controlName(const storage::Field& field)
{
    const auto view = field.control.view();
    return QString::fromLatin1(view.data(), static_cast<qsizetype>(view.size()));
}
}  // namespace

void showRecord(QWidget* window, const storage::RecordView& record)
{
    const auto fields = record.layout().fields();
    for (int i = 0; i < static_cast<int>(fields.size()); ++i) {
        const QString name = controlName(fields[i]);
        if (fields[i].kind == storage::FieldKind::Flag) {
            if (auto* check = window->findChild<QCheckBox*>(name)) {
                // An empty optional leaves the box as it was, and the continue still skips the
                // text path.
                if (const auto flag = record.flag(i))
                    check->setChecked(*flag);
                continue;
            }
        }
        setControlText(window, name, record.text(i));
    }
}

void fillRecord(const QWidget* window, storage::Record& record)
{
    const auto fields = record.layout().fields();
    for (int i = 0; i < static_cast<int>(fields.size()); ++i) {
        const QString name = controlName(fields[i]);
        if (fields[i].kind == storage::FieldKind::Flag) {
            if (auto* check = window->findChild<QCheckBox*>(name)) {
                record.setFlag(i, check->isChecked());
                continue;
            }
        }
        record.setText(i, controlText(window, name));
    }
}

std::optional<UnstorableText> firstUnstorableText(const QWidget* window, storage::Layout layout)
{
    for (const storage::Field& field : layout.fields()) {
        // Flag fields are never checked, whether or not they have a check box.
        if (field.kind == storage::FieldKind::Flag)
            continue;
        const QString name = controlName(field);
        const QStringList outside = storage::outsideWindows1252(controlText(window, name));
        if (!outside.isEmpty())
            return UnstorableText{name, outside};
    }
    return std::nullopt;
}

void clearRecordControls(QWidget* window, storage::Layout layout, const QStringList& keep)
{
    for (const storage::Field& field : layout.fields()) {
        const QString name = controlName(field);
        if (keep.contains(name))
            continue;
        // Check boxes are tried first, then combos, then plain text controls.
        if (auto* check = window->findChild<QCheckBox*>(name)) {
            check->setChecked(false);
            continue;
        }
        if (auto* combo = window->findChild<QComboBox*>(name)) {
            combo->setCurrentIndex(-1);
            // Besides deselecting its item, an editable combo has its typed text emptied too.
            if (combo->isEditable())
                combo->setEditText(QString());
            continue;
        }
        setControlText(window, name, QString());
    }
}

}  // namespace ui
