/*
 * Checks how a Record, a zero-filled buffer sized by its layout, stores fields: each field is a
 * length byte followed by up to capacity characters. Text is trimmed, cut to the capacity and
 * stored one byte per character, and a flag is text read back as true, false or no value. Fields
 * are reached by name or by index; unknown ones throw and leave the bytes as they were. RecordView
 * and readShortString read raw buffers, and the last tests feed them length bytes beyond the
 * capacity to show that reads stay within each field.
 */
#include "storage/Record.h"
#include "storage/ShortString.h"
#include "storage/layouts/CustomerLayout.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <stdexcept>

using namespace storage;

namespace {
// Copies length bytes from offset, so a test can compare a field's raw bytes, length byte
// included.
QByteArray bytesAt(const Record& r, int offset, int length) { return r.bytes().mid(offset, length); }
}  // namespace

TEST(Record, StartsZeroFilled)
{
    const Record r(TSchedaCliente);
    EXPECT_EQ(r.size(), 3302);
    // A fresh record is all zero bytes: every length byte is 0, so text reads empty and a flag has
    // no value.
    EXPECT_EQ(r.bytes(), QByteArray(3302, '\0'));
    EXPECT_EQ(r.text(u"Cliente"), QString());
    EXPECT_FALSE(r.flag(u"Ricontatta").has_value());
}

TEST(Record, ANameIsStoredAsLengthByteAndText)
{
    Record r(TSchedaCliente);
    r.setText(u"Cliente", u"ROSSI MARIO");
    // 0x0B is 11, the length of ROSSI MARIO, followed by its eleven bytes.
    EXPECT_EQ(bytesAt(r, 0, 12), QByteArray("\x0B"
                                            "ROSSI MARIO"));
    r.setText(u"Email", u"mario@example.it");
    // Email's length byte sits at its offset, 675, and holds 0x10 = 16 for the sixteen characters.
    EXPECT_EQ(bytesAt(r, 675, 17), QByteArray("\x10mario@example.it"));
    EXPECT_EQ(r.text(u"Cliente"), QStringLiteral("ROSSI MARIO"));
    EXPECT_EQ(r.text(u"Email"), QStringLiteral("mario@example.it"));
    // Nothing outside the two fields was touched.
    QByteArray expected(3302, '\0');
    expected.replace(0, 12,
                     QByteArray("\x0B"
                                "ROSSI MARIO"));
    expected.replace(675, 17, QByteArray("\x10mario@example.it"));
    // Comparing the whole buffer shows that setText writes only its own field's bytes.
    EXPECT_EQ(r.bytes(), expected);
}

TEST(Record, FlagsAreStoredAsSiAndNo)
{
    Record r(TSchedaCliente);
    r.setFlag(u"Ricontatta", true);
    // A flag is written as text, a length of 2 and two characters, the same bytes that
    // setText(u"Sì") writes further down.
    EXPECT_EQ(bytesAt(r, 1793, 3), QByteArray("\x02\x53\xEC"));
    EXPECT_EQ(r.flag(u"Ricontatta"), std::optional<bool>(true));
    // text() reads a flag field like any other field, so it returns the stored word.
    EXPECT_EQ(r.text(u"Ricontatta"), QStringLiteral("Sì"));
    r.setFlag(u"Ricontatta", false);
    EXPECT_EQ(bytesAt(r, 1793, 3), QByteArray("\x02\x4E\x6F"));
    EXPECT_EQ(r.flag(u"Ricontatta"), std::optional<bool>(false));
    // Writing the word as text sets the flag just as setFlag(true) does.
    r.setText(u"Ricontatta", u"Sì");
    EXPECT_EQ(bytesAt(r, 1793, 3), QByteArray("\x02\x53\xEC"));
}

TEST(Record, AFlagHoldingAnythingElseHasNoValue)
{
    Record r(TSchedaCliente);
    r.setText(u"Ricontatta", u"SI");
    // flag() accepts only the exact texts that setFlag writes; a different case gives no value.
    EXPECT_FALSE(r.flag(u"Ricontatta").has_value());
    r.setText(u"Ricontatta", u"no");
    EXPECT_FALSE(r.flag(u"Ricontatta").has_value());
    // A length of 1 makes the field read a single character, which matches neither text.
    r.data()[1793] = 1;  // "S" alone
    EXPECT_FALSE(r.flag(u"Ricontatta").has_value());
    // " S": trimmed, "S" is neither text.
    r.data()[1793] = 2;
    r.data()[1794] = ' ';
    r.data()[1795] = 'S';
    EXPECT_FALSE(r.flag(u"Ricontatta").has_value());
}

TEST(Record, TextIsTrimmedAndCutToTheCapacity)
{
    Record r(TSchedaCliente);
    r.setText(u"Cliente", u"  \t Bianchi Luca \r\n");
    // The leading blanks and tab and the trailing line end are trimmed before writing: 12
    // characters give a length of 0x0C, and the byte after them stays zero.
    EXPECT_EQ(bytesAt(r, 0, 14), QByteArray("\x0C"
                                            "Bianchi Luca\0",
                                            14));
    const QString path300 = QString(300, u'x');
    // 300 characters are cut to the capacity of File01, so the length byte is 250 and the text is
    // 250 x characters.
    r.setText(u"File01", path300);
    EXPECT_EQ(static_cast<unsigned char>(r.data()[1796]), 250);
    EXPECT_EQ(r.text(u"File01"), QString(250, u'x'));
    // The length byte of File02 is at 1796+1+250 = 2047, right after the last byte of File01.
    EXPECT_EQ(r.data()[2047], '\0');  // File02 untouched
    r.setText(u"CapRes", u"123456789");
    // CapRes holds 5, so 123456789 becomes 12345, and byte 300, the length byte of Estremi, stays
    // zero.
    EXPECT_EQ(bytesAt(r, 294, 6), QByteArray("\x05"
                                             "12345"));
    EXPECT_EQ(r.data()[300], '\0');
}

TEST(Record, AShorterTextClearsTheLeftoversOfALongerOne)
{
    Record r(TSchedaCliente);
    r.setText(u"Cliente", u"ABCDEFGHIJ");
    r.setText(u"Cliente", u"XY");
    // The bytes that ABCDEFGHIJ left after the new two are zeroed.
    EXPECT_EQ(bytesAt(r, 0, 12), QByteArray("\x02XY\0\0\0\0\0\0\0\0\0", 12));
}

TEST(Record, AccentedLettersRoundTripAndOthersBecomeQuestionMarks)
{
    Record r(TSchedaCliente);
    r.setText(u"Note", u"àèéìòù perché €");
    // Accented letters and the euro sign take one byte each: 15 characters give a length of 0x0F.
    EXPECT_EQ(r.text(u"Note"), QStringLiteral("àèéìòù perché €"));
    EXPECT_EQ(bytesAt(r, 1542, 2), QByteArray("\x0F\xE0"));
    r.setText(u"Note", u"Zoë 中文");
    EXPECT_EQ(r.text(u"Note"), QStringLiteral("Zoë ??"));
}

TEST(Record, FieldsByIndex)
{
    Record r(TSchedaCliente);
    // indexOf is constexpr, so kEmail is 15 at compile time.
    constexpr int kEmail = TSchedaCliente.indexOf("Email");
    r.setText(kEmail, u"a@b.it");
    EXPECT_EQ(r.text(kEmail), QStringLiteral("a@b.it"));
    EXPECT_EQ(r.text(u"Email"), QStringLiteral("a@b.it"));
    // Index 29 is Ricontatta, the customer record's flag.
    r.setFlag(29, true);
    EXPECT_EQ(r.flag(29), std::optional<bool>(true));
}

TEST(Record, UnknownFieldsAreProgrammingErrors)
{
    Record r(TSchedaCliente);
    EXPECT_THROW(r.text(u"Nessuno"), std::invalid_argument);
    EXPECT_THROW(r.setText(u"cliente", u"x"), std::invalid_argument);
    EXPECT_THROW(r.flag(u"Ricontata"), std::invalid_argument);
    EXPECT_THROW(r.setFlag(u"", true), std::invalid_argument);
    EXPECT_THROW(r.text(36), std::out_of_range);
    EXPECT_THROW(r.setText(-1, u"x"), std::out_of_range);
    // None of the refused calls wrote a byte.
    EXPECT_EQ(r.bytes(), QByteArray(3302, '\0'));
}

TEST(Record, SetBytesWantsExactlyOneRecord)
{
    Record r(TSchedaCliente);
    const QByteArray ones(3302, '\1');
    // One byte short is refused and the record keeps its zeros; only exactly size() bytes are
    // taken.
    EXPECT_FALSE(r.setBytes(ones.constData(), 3301));
    EXPECT_EQ(r.bytes(), QByteArray(3302, '\0'));
    EXPECT_TRUE(r.setBytes(ones.constData(), 3302));
    EXPECT_EQ(r.bytes(), ones);
    // clear() returns the record to all zeros.
    r.clear();
    EXPECT_EQ(r.bytes(), QByteArray(3302, '\0'));
}

// A record whose every byte is 255: every length byte claims more than its field holds.
// Each field reads as exactly its capacity; the last field ends at the last byte (the
// buffer is exactly one record long on the heap, so a read past it would be caught).
TEST(Record, LengthBytesLargerThanTheCapacityReadAsTheCapacity)
{
    auto buffer = std::make_unique<char[]>(3302);
    std::fill_n(buffer.get(), 3302, '\xFF');
    const RecordView view(TSchedaCliente, buffer.get());
    for (int i = 0; i < view.layout().fieldCount(); ++i) {
        const Field& f = view.layout().field(i);
        // Every byte is 255, so each length byte is clamped to the capacity, and the field reads
        // capacity characters of U+00FF.
        EXPECT_EQ(view.text(i), QString(f.capacity, QChar(0xFF))) << f.name.view();
        // No field, text or flag, reads bytes of 255 as a flag value.
        EXPECT_FALSE(view.flag(i).has_value());
    }
    // Desc03 starts at 3051; with a capacity of 250 the read stops at byte 3301, the last byte of
    // the buffer.
    EXPECT_EQ(readShortString(buffer.get() + 3051, 250).size(), 250);
}

TEST(Record, RandomBytesNeverReadOutsideTheRecord)
{
    // A fixed seed makes the 200 random records the same on every run.
    std::mt19937 random(12345);
    for (int round = 0; round < 200; ++round) {
        auto buffer = std::make_unique<char[]>(3302);
        for (int i = 0; i < 3302; ++i)
            buffer[i] = static_cast<char>(random());
        const RecordView view(TSchedaCliente, buffer.get());
        for (int i = 0; i < view.layout().fieldCount(); ++i) {
            const Field& f = view.layout().field(i);
            // Whatever the length bytes hold, no text comes out longer than its field's capacity;
            // flag() is called only so that it reads every field too.
            EXPECT_LE(view.text(i).size(), f.capacity);
            (void)view.flag(i);
        }
    }
}

TEST(ShortString, ReadingTrimsControlCharactersAndBlanks)
{
    const char field[] = "\x07\x01 ab \t\x1F";
    // The seven bytes after the length byte put control characters, blanks and a tab around ab,
    // and reading trims them all.
    EXPECT_EQ(readShortString(field, 10), QStringLiteral("ab"));
    const char zero[] = "\x00xyz";
    // A length byte of 0 reads as an empty string whatever follows it.
    EXPECT_EQ(readShortString(zero, 3), QString());
}
