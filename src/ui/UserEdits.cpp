/*
 * Records for each watched control the text the user last left in it. textEdited, which Qt emits
 * only for the user's typing, stores the text. textChanged, emitted for any change, drops the
 * record when the new text differs from it, unless rewritingTypedText() says the field's own rule
 * is rewriting it, in which case the record follows the text. A combo's activated signal records
 * its current text through markEdited.
 */
#include "ui/UserEdits.h"

#include "ui/FieldConventions.h"
#include "ui/Windows.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

namespace ui {

UserEdits::UserEdits(QWidget* window, const QStringList& controls) : QObject(window), window_(window)
{
    for (const QString& name : controls) {
        auto* control = window->findChild<QWidget*>(name);
        Q_ASSERT_X(control, "UserEdits", qPrintable(name));
        // Q_ASSERT_X does nothing in release builds, where a control that is not found is simply
        // skipped.
        if (!control)
            continue;
        if (QLineEdit* edit = editOf(control)) {
            connect(edit, &QLineEdit::textEdited, this, [this, name](const QString& text) { typed_[name] = text; });
            connect(edit, &QLineEdit::textChanged, this, [this, name](const QString& text) { changed(name, text); });
        }
        // The combo puts the chosen item into its edit first, then tells.
        if (auto* combo = qobject_cast<QComboBox*>(control))
            connect(combo, &QComboBox::activated, this, [this, name] { markEdited(name); });
    }
}

void UserEdits::changed(const QString& control, const QString& text)
{
    const auto typed = typed_.find(control);
    if (typed == typed_.end() || *typed == text)
        return;
    // The field's own rules keep the text the user's.
    if (rewritingTypedText())
        *typed = text;
    else
        typed_.erase(typed);
}

void UserEdits::markEdited(const QString& control)
{
    if (window_)
        typed_[control] = controlText(window_, control);
}

bool UserEdits::edited(const QString& control) const
{
    const auto typed = typed_.find(control);
    if (typed == typed_.end() || !window_ || controlText(window_, control) != *typed)
        return false;
    // A matching text still does not count when FieldConventions refuses the control's text.
    return !FieldConventions::refuses(window_->findChild<QWidget*>(control));
}

}  // namespace ui
