#pragma once
// Many short texts kept one after the other in one large buffer, as the
// Windows-1252 bytes the record files hold (one byte a character): a million
// list lines or grid rows cost their bytes and a few words each, not an
// allocation each. A text is found again by its offset; each text is led by
// its length where the caller needs one (writeLength / readLength).
#include "core/LargeMemory.h"

#include <QByteArrayView>
#include <QtGlobal>

#include <cstring>

namespace ui {

class TextStore {
public:
    // Room for a text of up to `maxLength` bytes written in place, then
    // commit() with its length, which gives its offset. The room is valid
    // until the next reserve() (the buffer may move as it grows); offsets stay
    // valid until clear(). The store always has kSlack readable bytes after
    // the last text, so that a text can be read 16 bytes at a time.
    static constexpr qsizetype kSlack = 32;
    char* reserve(qsizetype maxLength)
    {
        region_.prepare(used_ + static_cast<std::size_t>(maxLength + kSlack));
        return region_.data() + used_;
    }
    quint64 commit(qsizetype length)
    {
        const quint64 offset = used_;
        used_ += static_cast<std::size_t>(length);
        return offset;
    }
    quint64 add(QByteArrayView bytes)
    {
        char* out = reserve(bytes.size());
        if (!bytes.isEmpty())
            std::memcpy(out, bytes.data(), static_cast<std::size_t>(bytes.size()));
        return commit(bytes.size());
    }
    void useSmallPages() { region_.useSmallPages(); }
    // Room for `bytes` more bytes of texts, mapped but not yet taken.
    void reserveMore(qsizetype bytes) { region_.reserve(used_ + static_cast<std::size_t>(bytes + kSlack)); }
    const char* at(quint64 offset) const { return region_.data() + offset; }
    // Forgets every text and gives the memory back.
    void clear()
    {
        region_.release();
        used_ = 0;
    }
    // The bytes held (texts replaced by newer ones included).
    qsizetype size() const { return static_cast<qsizetype>(used_); }

private:
    core::MappedRegion region_;
    std::size_t used_ = 0;
};

// A text's length before its bytes: one byte below 0x80, else two bytes (up to
// 0x3FFF, the first 10xxxxxx) or three (up to 0x3FFFFF, the first 11xxxxxx).
inline constexpr qsizetype kLongestStoredText = 0x3FFFFF;

inline qsizetype readLength(const unsigned char*& p)
{
    if (p[0] < 0x80)
        return *p++;
    if (p[0] < 0xC0) {
        const qsizetype n = qsizetype(p[0] & 0x3F) << 8 | p[1];
        p += 2;
        return n;
    }
    const qsizetype n = qsizetype(p[0] & 0x3F) << 16 | qsizetype(p[1]) << 8 | p[2];
    p += 3;
    return n;
}

// Puts the length of the text written at out + 1 .. end before it, moving the
// bytes when the length takes more than one byte; returns the text's end.
inline char* placeLength(char* out, char* end)
{
    const qsizetype n = end - (out + 1);
    auto* length = reinterpret_cast<unsigned char*>(out);
    if (n < 0x80) {
        length[0] = static_cast<unsigned char>(n);
        return end;
    }
    const qsizetype extra = n <= 0x3FFF ? 1 : 2;
    std::memmove(out + 1 + extra, out + 1, static_cast<std::size_t>(n));
    if (extra == 1) {
        length[0] = static_cast<unsigned char>(0x80 | (n >> 8));
        length[1] = static_cast<unsigned char>(n & 0xFF);
    } else {
        length[0] = static_cast<unsigned char>(0xC0 | (n >> 16));
        length[1] = static_cast<unsigned char>((n >> 8) & 0xFF);
        length[2] = static_cast<unsigned char>(n & 0xFF);
    }
    return end + extra;
}

}  // namespace ui
