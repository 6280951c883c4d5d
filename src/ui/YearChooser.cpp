/*
 * Implements the year field's rules and the check that turns the typed year into a yearly archive;
 * the path itself comes from storage::yearlyArchivePath, and a refusal is reported here before the
 * caller sees an empty result.
 */
#include "ui/YearChooser.h"

#include "platform/Services.h"
#include "storage/YearlyArchive.h"
#include "ui/FieldConventions.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace ui {

QString currentYearText() { return platform::clock().today().toString(QStringLiteral("yyyy")); }

void setupYearField(FieldConventions& fields, QLineEdit* yearField, QWidget* next)
{
    setCapacity(yearField, 4, Keys::Digits);
    // Both rules are keyed by the field's object name, so the field must be named before this call
    // (buildYearlyFrame names txtAnno first).
    fields.keys(yearField->objectName(), Keys::Digits);
    if (next) {
        fields.onReturn(yearField->objectName(), [next] { next->setFocus(Qt::TabFocusReason); });
        // Return on the focused open button opens the year, as a click does
        // (dialogs have no default button to take it).
        if (auto* button = qobject_cast<QAbstractButton*>(next))
            fields.onReturn(button->objectName(), [button] { button->click(); });
    }
}

std::optional<ArchivioAnnuale> SceltaAnnoArchivio(QWidget* window, QLineEdit* yearField, QStringView extension)
{
    const QString typed = yearField->text();
    // The text goes to storage exactly as typed, untrimmed; an empty optional means the year was
    // refused.
    const std::optional<QString> path = storage::yearlyArchivePath(typed, extension);
    if (!path) {
        platform::warning(window, kAnnoQuattroCifre);
        yearField->setFocus();
        return std::nullopt;
    }
    // The year handed back is the typed text itself, which callers put into the window title.
    return ArchivioAnnuale{*path, typed};
}

}  // namespace ui
