#pragma once
// `RicercaMultiCriterio`: the rule of the ten-criteria search windows. A record
// is listed when every filled criterion occurs in its field, the letters A to Z
// counting as equal to a to z (no other character is folded). Criteria are
// compared as typed (not trimmed); a criterion that is empty or made only of
// blanks is not filled: it neither counts nor matches. With no criterion filled
// every record is listed.
#include "storage/Record.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace ui {

// A criterion of a search window: its edit box, caption, and the field of the
// record it is matched against; the name of its highlight frame when it is not
// "eff" + the box's name without prefix.
struct Criterion {
    QString control;
    QString caption;
    QString field;
    QString highlight = {};
};

class RicercaMultiCriterio {
public:
    // `texts[i]` is the text typed into `criteria[i]`.
    RicercaMultiCriterio(storage::Layout layout, const std::vector<Criterion>& criteria, const QStringList& texts);

    // The number of filled criteria (kept in the window's lblConta).
    int filled() const { return static_cast<int>(needles_.size()); }
    bool matches(const storage::RecordView& record) const;

private:
    struct Needle {
        int offset = 0;  // the field's length byte in the record
        int capacity = 0;
        QByteArray folded;     // the criterion in Windows-1252, A-Z lowered
        bool possible = true;  // false when a character has no Windows-1252 byte: it never occurs
    };
    std::vector<Needle> needles_;
};

}  // namespace ui
