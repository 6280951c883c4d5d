#pragma once
// `RichiestaCopie`: the request before a printout drawn straight on the
// printer: a question, the number of copies, then the print dialog. The caller
// prints on the printer chosen there, the answer's number of copies as that
// many complete jobs of one copy each (platform::printCopies).
#include "platform/Services.h"

#include <QString>

#include <optional>

class QWidget;

namespace ui {

// The input box of the number of copies.
inline const QString kCopieTitolo = QStringLiteral("Numero copie da stampare");
inline const QString kCopieEtichetta = QStringLiteral("Copie:");

// Shown when the copies typed are too many to be counted.
inline const QString kCopieNonValide = QStringLiteral("Attenzione: il numero di copie indicato è troppo grande.");

// The copies text as the request reads it: blank, or anything but the digits
// "0" to "9" (a blank around digits included), gives 1; otherwise its value.
// No value when the digits do not fit a 32-bit integer.
std::optional<int> copiesFromText(const QString& text);

// Asks `question` (No cancels), then the number of copies (initial text "1";
// closing the box cancels), then opens the print dialog for the printout
// `title` with that number (cancelling it cancels). Returns the print dialog's choice: the printer and
// the copies it ends with (0 prints nothing), or no value when cancelled. A
// number too large to count is reported and cancels.
std::optional<platform::PrintChoice> RichiestaCopie(QWidget* owner, const QString& question, const QString& title);

}  // namespace ui
