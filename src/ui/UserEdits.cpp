#include "ui/UserEdits.h"

#include "ui/FieldConventions.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

namespace ui {

UserEdits::UserEdits(QWidget* window, const QStringList& controls) : QObject(window)
{
    for (const QString& name : controls) {
        auto* control = window->findChild<QWidget*>(name);
        Q_ASSERT_X(control, "UserEdits", qPrintable(name));
        if (!control)
            continue;
        if (QLineEdit* edit = editOf(control))
            connect(edit, &QLineEdit::textEdited, this, [this, name] { markEdited(name); });
        if (auto* combo = qobject_cast<QComboBox*>(control))
            connect(combo, &QComboBox::activated, this, [this, name] { markEdited(name); });
    }
}

}  // namespace ui
