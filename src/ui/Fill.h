#pragma once
// Fills: what a picker writes into the window that called it. A fill table says,
// per caller key, which long-lived window receives the chosen record (found by
// its variable name, never by its class) and which value goes into which named
// control, in the order written. Setting the texts triggers nothing in the
// target. A key the table does not know writes nothing.
//
//   const ui::FillTable ImportaDatiCliente(storage::TSchedaCliente, {
//       {"clienti", "frmClienti", ui::FillKey::WholeRecord, {}},
//       {"prenotazioni", "frmPrenotazioni", ui::FillKey::Controls,
//        {{"txtCliente", {ui::fld("Cliente")}}, {"txtCodFisc", {ui::fld("CodFisc")}}}},
//   });
#include "storage/FileStatus.h"
#include "ui/RecordValue.h"

#include <QString>

#include <vector>

class QWidget;

namespace ui {

struct FillWrite {
    QString control;
    ValueParts value;
};

struct FillKey {
    enum Kind {
        // The whole record as the register's editor shows it (every field into
        // its control, the flag rule for check boxes), then lblPosizione := the
        // record's 1-based position.
        WholeRecord,
        // Only the listed controls, in the listed order; a check box among them
        // is ticked by "Sì", cleared by "No" and left by any other value.
        Controls,
    };
    QString key;
    QString window;
    Kind kind = Controls;
    std::vector<FillWrite> writes;
};

class FillTable {
public:
    FillTable(storage::Layout layout, const std::vector<FillKey>& keys);

    storage::Layout layout() const { return layout_; }
    // The key's row, or nullptr (keys are compared exactly, case-sensitive).
    const FillKey* find(const QString& key) const;
    QStringList keys() const;

    // Writes the record into the key's target window. False when the key is
    // unknown or its window is not registered: nothing is written then.
    bool apply(const QString& key, const storage::RecordView& record, qint64 position) const;

private:
    struct Bound {
        FillKey row;
        std::vector<RecordValue> values;
    };
    storage::Layout layout_;
    std::vector<Bound> rows_;
};

// `RichiamaScheda`: reads the record at `position` of the file at `path` afresh
// and applies the fill of `key`. A failure to open or read the file writes
// nothing and comes back as the failing status.
storage::FileStatus RichiamaScheda(const QString& path, const FillTable& fills, const QString& key, qint64 position);

}  // namespace ui
