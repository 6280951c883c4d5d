#pragma once
// A value taken from a record: the trimmed text of one field, or fields and
// fixed texts joined in order ("Marca", " ", "Modello"). Lines, export grids and
// fills name their values this way, as tables:
//
//   ui::ValueParts makeAndModel{ui::fld("Marca"), " ", ui::fld("Modello")};
//   ui::RecordValue value(storage::TSchedaAutomezzo, makeAndModel);
//   value.text(record);   // "FIAT Panda"
#include "storage/Record.h"

#include <QString>

#include <vector>

namespace ui {

// One piece of a value: a field of the record (by its layout name) or a fixed text.
struct ValuePart {
    ValuePart(const char* fixed) : text(QString::fromUtf8(fixed)) {}
    ValuePart(QString fixed) : text(std::move(fixed)) {}
    static ValuePart field(QString name)
    {
        ValuePart p{std::move(name)};
        p.isField = true;
        return p;
    }

    QString text;  // the field's name, or the fixed text
    bool isField = false;
};

// The field `name` of the record, trimmed.
inline ValuePart fld(const char* name) { return ValuePart::field(QString::fromLatin1(name)); }

using ValueParts = std::vector<ValuePart>;

// A value bound to a layout: field names are looked up once, when it is built.
// A name the layout does not have is a programming error (std::invalid_argument).
class RecordValue {
public:
    RecordValue() = default;
    RecordValue(storage::Layout layout, const ValueParts& parts);

    // The parts joined: each field trimmed, the fixed texts as they stand (the
    // joined text itself is not trimmed: "Milano" + " " + "" gives "Milano ").
    QString text(const storage::RecordView& record) const;

private:
    struct Bound {
        int field = -1;  // -1: fixed text
        QString fixed;
    };
    std::vector<Bound> parts_;
};

}  // namespace ui
