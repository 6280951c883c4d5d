#pragma once
// Record layouts: every register record is a run of short-string fields with no
// padding. A layout is a constexpr table of fields (name, capacity, kind, and the
// objectName of the control that shows the field); offsets and the record size are
// computed at compile time, so each register can static_assert the size it must have.
//
//   inline constexpr auto TSchedaEsempio = storage::makeLayout("TSchedaEsempio", {
//       storage::textField("Cliente", 50, "txtCliente"),
//       storage::flagField("Ricontatta", "chkRicontatta"),
//   });
//   static_assert(TSchedaEsempio.size == 54);
//
// Records with repeated rows stored column by column (thirty quantities, then thirty
// codes, ...) are built by a constexpr function with LayoutBuilder::addColumn, which
// names the fields "Quant01" ... "Quant30" and their controls "txtQuant01" ... .
#include <QAnyStringView>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace storage {

// Longest field or control name a layout can hold.
inline constexpr std::size_t kMaxFieldNameLength = 39;
// Capacities a short-string field may have.
inline constexpr int kMinFieldCapacity = 1;
inline constexpr int kMaxFieldCapacity = 250;
// A flag field: a short string of capacity 2 holding "Sì" or "No".
inline constexpr int kFlagCapacity = 2;

// A name kept by value, so that constexpr functions can compose names ("Quant" + "07").
class FieldName {
public:
    constexpr FieldName() = default;
    constexpr FieldName(const char* text) : FieldName(std::string_view(text)) {}
    constexpr FieldName(std::string_view text)
    {
        if (text.size() > kMaxFieldNameLength)
            throw "storage::FieldName: name too long";  // a compile error in a constexpr table
        for (std::size_t i = 0; i < text.size(); ++i)
            chars_[i] = text[i];
        length_ = static_cast<std::uint8_t>(text.size());
    }

    constexpr std::string_view view() const { return {chars_, length_}; }
    constexpr bool empty() const { return length_ == 0; }
    constexpr friend bool operator==(const FieldName& a, const FieldName& b) { return a.view() == b.view(); }

    // `base` followed by `number` as two digits ("Quant", 7 -> "Quant07").
    static constexpr FieldName numbered(std::string_view base, int number)
    {
        if (number < 0 || number > 99)
            throw "storage::FieldName::numbered: number out of range";
        FieldName name(base);
        name.append(static_cast<char>('0' + number / 10));
        name.append(static_cast<char>('0' + number % 10));
        return name;
    }

private:
    constexpr void append(char c)
    {
        if (length_ >= kMaxFieldNameLength)
            throw "storage::FieldName: name too long";
        chars_[length_++] = c;
    }

    char chars_[kMaxFieldNameLength + 1]{};
    std::uint8_t length_ = 0;
};

enum class FieldKind : std::uint8_t { Text, Flag };

// One line of a layout table, before offsets are known.
struct FieldDesign {
    FieldName name;
    int capacity = 0;
    FieldKind kind = FieldKind::Text;
    FieldName control;  // objectName of the control that shows and feeds the field
};

constexpr FieldDesign textField(FieldName name, int capacity, FieldName control)
{
    return FieldDesign{name, capacity, FieldKind::Text, control};
}

constexpr FieldDesign flagField(FieldName name, FieldName control)
{
    return FieldDesign{name, kFlagCapacity, FieldKind::Flag, control};
}

// A field placed in its record: byte `offset` is the length byte, the text follows.
struct Field {
    FieldName name;
    FieldName control;
    int capacity = 0;
    int offset = 0;
    FieldKind kind = FieldKind::Text;

    // Bytes the field occupies, length byte included.
    constexpr int span() const { return 1 + capacity; }
    // First byte after the field.
    constexpr int end() const { return offset + span(); }
};

// The run-time view of a layout that Record and RecordFile work with; cheap to copy.
// Made from a RecordLayout, whose storage must outlive it (layouts are constexpr
// variables with static storage).
class Layout {
public:
    constexpr Layout() = default;
    constexpr Layout(std::string_view name, std::span<const Field> fields, int size)
        : name_(name), fields_(fields), size_(size)
    {}

    constexpr std::string_view name() const { return name_; }
    constexpr int size() const { return size_; }
    constexpr int fieldCount() const { return static_cast<int>(fields_.size()); }
    constexpr std::span<const Field> fields() const { return fields_; }
    constexpr bool isValid() const { return size_ > 0; }

    // Field by position in the table; an index outside the table throws std::out_of_range.
    const Field& field(int index) const;

    // Index of the field, or -1 when the layout has no such field.
    int indexOf(QAnyStringView fieldName) const;
    // Index of the field shown by the control with that objectName, or -1.
    int indexOfControl(QAnyStringView controlName) const;
    // Index of the field; a name the layout does not have is a programming error and
    // throws std::invalid_argument naming the layout and the field.
    int requireIndex(QAnyStringView fieldName) const;

private:
    std::string_view name_;
    std::span<const Field> fields_;
    int size_ = 0;
};

template <std::size_t N>
struct RecordLayout {
    FieldName name;
    std::array<Field, N> fields{};
    int size = 0;

    static constexpr std::size_t fieldCount = N;

    // Index of the field, or -1. Usable at compile time:
    //   constexpr int kEmail = TSchedaCliente.indexOf("Email");
    constexpr int indexOf(std::string_view fieldName) const
    {
        for (std::size_t i = 0; i < N; ++i) {
            if (fields[i].name.view() == fieldName)
                return static_cast<int>(i);
        }
        return -1;
    }

    // The field of that name; an unknown name fails to compile in a constant expression.
    constexpr const Field& operator[](std::string_view fieldName) const
    {
        const int index = indexOf(fieldName);
        if (index < 0)
            throw "storage::RecordLayout: unknown field";
        return fields[static_cast<std::size_t>(index)];
    }

    constexpr Layout view() const { return Layout(name.view(), std::span<const Field>(fields), size); }
    constexpr operator Layout() const { return view(); }
};

// Places the fields one after the other and computes the record size. A capacity
// outside 1..250, a flag field whose capacity is not 2, an empty or a repeated field
// name fail to compile when the layout is a constexpr variable.
template <std::size_t N>
constexpr RecordLayout<N> makeLayout(FieldName name, const std::array<FieldDesign, N>& designs)
{
    RecordLayout<N> layout;
    layout.name = name;
    int offset = 0;
    for (std::size_t i = 0; i < N; ++i) {
        const FieldDesign& item = designs[i];
        if (item.name.empty())
            throw "storage::makeLayout: field without a name";
        if (item.capacity < kMinFieldCapacity || item.capacity > kMaxFieldCapacity)
            throw "storage::makeLayout: capacity outside 1..250";
        if (item.kind == FieldKind::Flag && item.capacity != kFlagCapacity)
            throw "storage::makeLayout: a flag field has capacity 2";
        for (std::size_t j = 0; j < i; ++j) {
            if (designs[j].name == item.name)
                throw "storage::makeLayout: repeated field name";
        }
        layout.fields[i] = Field{item.name, item.control, item.capacity, offset, item.kind};
        offset += 1 + item.capacity;
    }
    layout.size = offset;
    return layout;
}

template <std::size_t N>
constexpr RecordLayout<N> makeLayout(FieldName name, const FieldDesign (&designs)[N])
{
    std::array<FieldDesign, N> copy{};
    for (std::size_t i = 0; i < N; ++i)
        copy[i] = designs[i];
    return makeLayout(name, copy);
}

// A layout of `designs` followed by `tail`, a block of fields that several
// records end with alike (kAttachmentFields).
template <std::size_t N, std::size_t M>
constexpr RecordLayout<N + M> makeLayout(FieldName name, const FieldDesign (&designs)[N], const FieldDesign (&tail)[M])
{
    std::array<FieldDesign, N + M> copy{};
    for (std::size_t i = 0; i < N; ++i)
        copy[i] = designs[i];
    for (std::size_t i = 0; i < M; ++i)
        copy[N + i] = tail[i];
    return makeLayout(name, copy);
}

// The fields that end the record of every register with attachments: the
// paths of up to three attached files, then their descriptions, each shown by
// a hidden label of the editor.
inline constexpr FieldDesign kAttachmentFields[] = {
    textField("File01", 250, "lblFile01"), textField("File02", 250, "lblFile02"), textField("File03", 250, "lblFile03"),
    textField("Desc01", 250, "lblDesc01"), textField("Desc02", 250, "lblDesc02"), textField("Desc03", 250, "lblDesc03"),
};

// Collects exactly N field designs in a constexpr function, for layouts with repeated
// rows stored column by column:
//
//   constexpr std::array<FieldDesign, 246> documentFields() {
//       LayoutBuilder<246> b;
//       b.add(textField("NumFatt", 30, "txtNumFatt"));
//       ...
//       b.addColumn("Quant", 6, FieldKind::Text, "txt", 30);  // Quant01..Quant30, txtQuant01..
//       b.addColumn("Es", 2, FieldKind::Flag, "chk", 30);     // Es01..Es30, chkEs01..
//       ...
//       return b.designs();
//   }
//   inline constexpr auto TSchedaDocumento = makeLayout("TSchedaDocumento", documentFields());
template <std::size_t N>
class LayoutBuilder {
public:
    constexpr LayoutBuilder& add(const FieldDesign& item)
    {
        if (count_ >= N)
            throw "storage::LayoutBuilder: more fields than declared";
        designs_[count_++] = item;
        return *this;
    }

    // `rows` fields named base + "01" ... base + NN, each shown by controlPrefix + name.
    constexpr LayoutBuilder& addColumn(std::string_view base, int capacity, FieldKind kind,
                                       std::string_view controlPrefix, int rows)
    {
        for (int row = 1; row <= rows; ++row) {
            const FieldName name = FieldName::numbered(base, row);
            FieldName control;
            {
                char buffer[kMaxFieldNameLength + 1]{};
                std::size_t n = 0;
                for (char c : controlPrefix) {
                    if (n >= kMaxFieldNameLength)
                        throw "storage::LayoutBuilder: control name too long";
                    buffer[n++] = c;
                }
                for (char c : name.view()) {
                    if (n >= kMaxFieldNameLength)
                        throw "storage::LayoutBuilder: control name too long";
                    buffer[n++] = c;
                }
                control = FieldName(std::string_view(buffer, n));
            }
            add(FieldDesign{name, capacity, kind, control});
        }
        return *this;
    }

    constexpr std::size_t count() const { return count_; }

    constexpr std::array<FieldDesign, N> designs() const
    {
        if (count_ != N)
            throw "storage::LayoutBuilder: fewer fields than declared";
        return designs_;
    }

private:
    std::array<FieldDesign, N> designs_{};
    std::size_t count_ = 0;
};

}  // namespace storage
