#pragma once
// `TrovaSuccessivo`: the quick find of every list window. Ignoring the case of
// A to Z, a new text selects the first line that contains it; the same text
// again selects the next such line after the selection, wrapping to the top and
// stopping after one turn. Nothing found leaves the selection as it was; an
// empty text never finds anything.
#include <QString>

#include <functional>

namespace ui {

class TrovaSuccessivo {
public:
    enum class Outcome {
        EmptyList,  // nothing to search: the window shows its empty-list notice
        Found,
        NotFound,
    };
    struct Result {
        Outcome outcome;
        int selected;  // the line to select afterwards (-1 with an empty list)
    };

    // Forgets the last text (each time the window is shown).
    void reset() { lastKey_.clear(); }

    // One click on Trova: `count` lines, `lineAt(i)` their texts, `selected`
    // the selected line (-1 for none, which selects line 0 first).
    Result find(int count, const std::function<QString(int)>& lineAt, int selected, const QString& text);

private:
    QString lastKey_;
};

// The notice of a quick find in an empty list.
inline const QString kRicercaNonApplicabile =
    QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");

}  // namespace ui
