#include "ui/QuickFind.h"

#include "core/Text.h"

namespace ui {

TrovaSuccessivo::Result TrovaSuccessivo::find(int count, const std::function<QString(int)>& lineAt, int selected,
                                              const QString& text)
{
    if (count <= 0)
        return {Outcome::EmptyList, -1};
    if (selected < 0 || selected >= count)
        selected = 0;
    const QString key = core::lowerAZ(text);
    // A new text starts at line 0 and tests it first; the same text again starts
    // after the selection. Either way the walk ends where it began, tested last.
    const bool sameKey = key == lastKey_;
    lastKey_ = key;
    const int first = sameKey ? selected + 1 : 0;
    for (int step = 0; step < count; ++step) {
        const int i = (first + step) % count;
        if (core::containsFolded(lineAt(i), key))
            return {Outcome::Found, i};
    }
    return {Outcome::NotFound, selected};
}

}  // namespace ui
