/*
 * Turns the typed copies text into a count and chains the confirmation, the copies box and the
 * print dialog, each of which can cancel the whole request.
 */
#include "ui/CopiesRequest.h"

#include "core/Text.h"
#include "platform/Services.h"

#include <limits>

namespace ui {

std::optional<int> copiesFromText(const QString& text)
{
    // Text that is blank or fails core::IsStrANumber counts as one copy instead of failing, so
    // only such text reaches the conversion.
    if (core::isBlank(text) || !core::IsStrANumber(text))
        return 1;
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    // A string of digits too long even for 64 bits fails the parse, and one like "99999999999"
    // parses but exceeds int; both give no value.
    if (!ok || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<platform::PrintChoice> RichiestaCopie(QWidget* owner, const QString& question, const QString& title)
{
    if (!platform::confirm(owner, question))
        return std::nullopt;
    const std::optional<QString> answer =
        platform::inputPrompt().ask(owner, kCopieTitolo, kCopieEtichetta, QStringLiteral("1"));
    if (!answer)
        return std::nullopt;
    const std::optional<int> copies = copiesFromText(*answer);
    if (!copies) {
        platform::warning(owner, kCopieNonValide);
        return std::nullopt;
    }
    return platform::printDialog().ask(owner, title, *copies);
}

}  // namespace ui
