#pragma once
// A value taken from a record: the trimmed text of one field, or fields and
// fixed texts joined in order ("Marca", " ", "Modello"). Lines, export grids and
// fills name their values this way, as tables:
//
//   ui::ValueParts makeAndModel{ui::fld("Marca"), " ", ui::fld("Modello")};
//   ui::RecordValue value(storage::TSchedaAutomezzo, makeAndModel);
//   value.text(record);   // "FIAT Panda"
#include "storage/Record.h"
#include "storage/ShortString.h"

#include <QString>

#include <algorithm>
#include <cstring>
#include <vector>

namespace ui {

// One piece of a value: a field of the record (by its layout name), a part of
// one (`MidStr` of its trimmed text) or a fixed text.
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
    int from = 0;   // with a count: the 1-based first character taken from the field
    int count = 0;  // 0: the whole field
};

// The field `name` of the record, trimmed.
inline ValuePart fld(const char* name) { return ValuePart::field(QString::fromLatin1(name)); }
// `count` characters of the trimmed field from the 1-based position `from`
// (fewer, or none, when the text is shorter): mid("Data", 4, 2) is the month of
// a "dd/mm/yyyy" date.
inline ValuePart mid(const char* name, int from, int count)
{
    ValuePart p = fld(name);
    p.from = from;
    p.count = count;
    return p;
}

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
    // Appends the same text to `out`, decoded straight from the record's bytes.
    void appendTo(const storage::RecordView& record, QString& out) const;
    // Every fixed text is in Windows-1252, so the value can be written as bytes.
    bool encodable() const { return encodable_; }
    // The most bytes writeBytes can write.
    qsizetype maxBytes() const { return maxBytes_; }
    // Writes the same text as Windows-1252 bytes, copied from the record, at
    // `out` (room for maxBytes()); returns the end of what it wrote. Only for an
    // encodable() value. (Inline: a scan of a whole archive writes every value
    // of every line it lists.)
    char* writeBytes(const storage::RecordView& record, char* out) const
    {
        for (const Bound& part : parts_) {
            const QByteArrayView bytes = part.field < 0 ? QByteArrayView(part.fixedBytes) : part.bytes(record);
            if (bytes.isEmpty())
                continue;
            std::memcpy(out, bytes.data(), static_cast<std::size_t>(bytes.size()));
            out += bytes.size();
        }
        return out;
    }

private:
    struct Bound {
        int field = -1;  // -1: fixed text
        QString fixed;
        QByteArray fixedBytes;  // the fixed text in Windows-1252
        int from = 0;
        int count = 0;
        // Where the field lies in the record, and its capacity.
        int offset = 0;
        int capacity = 0;
        // The field's trimmed bytes, or the part of them the part takes.
        QByteArrayView bytes(const storage::RecordView& record) const
        {
            const QByteArrayView text = storage::shortStringBytes(record.data() + offset, capacity);
            if (count <= 0)
                return text;
            // MidStr on the trimmed text: one byte is one character. A start of 0 is
            // taken as 1; a start beyond the end gives nothing.
            const qsizetype start = from <= 0 ? 1 : from;
            if (start > text.size())
                return {};
            return text.sliced(start - 1, std::min<qsizetype>(count, text.size() - start + 1));
        }
    };
    std::vector<Bound> parts_;
    bool encodable_ = true;  // every fixed text is in Windows-1252
    qsizetype maxBytes_ = 0;
};

}  // namespace ui
