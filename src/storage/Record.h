#pragma once
// One record of a register as its bytes, read and written field by field through
// its layout. Texts come out decoded from Windows-1252 and trimmed; they go in
// trimmed, encoded and cut to the field's capacity.
//
// Fields are named as in the layout ("Cliente") or given by index (faster in scans:
// `constexpr int kEmail = TSchedaCliente.indexOf("Email");`). A name the layout
// does not know is a programming error: it throws std::invalid_argument. An index
// outside the layout throws std::out_of_range.
#include "storage/RecordLayout.h"

#include <QAnyStringView>
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

namespace storage {

// Read-only access to record bytes owned by someone else (a scan buffer, a Record).
class RecordView {
public:
    RecordView(Layout layout, const char* bytes) : layout_(layout), bytes_(bytes) {}

    Layout layout() const { return layout_; }
    const char* data() const { return bytes_; }

    QString text(int index) const;
    QString text(QAnyStringView fieldName) const { return text(layout_.requireIndex(fieldName)); }
    // The same text as its stored Windows-1252 bytes, one per character (no
    // decoding): a view into the record, valid as long as its bytes are.
    QByteArrayView bytes(int index) const;
    // true for "Sì", false for "No", nothing for any other content (the check box keeps its state).
    std::optional<bool> flag(int index) const;
    std::optional<bool> flag(QAnyStringView fieldName) const { return flag(layout_.requireIndex(fieldName)); }

private:
    Layout layout_;
    const char* bytes_;
};

class Record {
public:
    // A zero-filled record of `layout`.
    explicit Record(Layout layout);

    Layout layout() const { return layout_; }
    int size() const { return layout_.size(); }
    const char* data() const { return bytes_.constData(); }
    char* data() { return bytes_.data(); }
    const QByteArray& bytes() const { return bytes_; }
    RecordView view() const { return RecordView(layout_, bytes_.constData()); }

    // Replaces the whole buffer; false (and nothing changed) unless `bytes` has exactly
    // the record size.
    bool setBytes(const char* bytes, qsizetype size);
    // Zero-fills the buffer.
    void clear();

    QString text(int index) const { return view().text(index); }
    QString text(QAnyStringView fieldName) const { return view().text(fieldName); }
    void setText(int index, QStringView value);
    void setText(QAnyStringView fieldName, QStringView value) { setText(layout_.requireIndex(fieldName), value); }

    std::optional<bool> flag(int index) const { return view().flag(index); }
    std::optional<bool> flag(QAnyStringView fieldName) const { return view().flag(fieldName); }
    // Stores "Sì" or "No".
    void setFlag(int index, bool set);
    void setFlag(QAnyStringView fieldName, bool set) { setFlag(layout_.requireIndex(fieldName), set); }

private:
    Layout layout_;
    QByteArray bytes_;
};

}  // namespace storage
