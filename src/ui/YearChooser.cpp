#include "ui/YearChooser.h"

#include "platform/Services.h"
#include "storage/YearlyArchive.h"
#include "ui/FieldConventions.h"

#include <QLineEdit>

namespace ui {

QString currentYearText() { return platform::clock().today().toString(QStringLiteral("yyyy")); }

void setupYearField(FieldConventions& fields, QLineEdit* yearField, QWidget* next)
{
    setCapacity(yearField, 4, Keys::Digits);
    fields.keys(yearField->objectName(), Keys::Digits);
    if (next) {
        fields.onReturn(yearField->objectName(), [next] { next->setFocus(Qt::TabFocusReason); });
    }
}

std::optional<ArchivioAnnuale> SceltaAnnoArchivio(QWidget* window, QLineEdit* yearField, QStringView extension)
{
    const QString typed = yearField->text();
    const std::optional<QString> path = storage::yearlyArchivePath(typed, extension);
    if (!path) {
        platform::warning(window, kAnnoQuattroCifre);
        yearField->setFocus();
        return std::nullopt;
    }
    return ArchivioAnnuale{*path, typed};
}

}  // namespace ui
