#pragma once
// Many short texts kept one after the other in large shared blocks, as the
// Windows-1252 bytes the record files hold (one byte a character): a million
// list lines or grid rows cost their bytes and a few words each, not an
// allocation each, and nothing is copied again as the blocks fill up.
#include <QByteArrayView>

#include <memory>
#include <vector>

namespace ui {

class TextBlocks {
public:
    // Where a text lies.
    struct Ref {
        quint32 block = 0;
        quint32 start = 0;
        quint32 length = 0;
    };

    // Adds the bytes; the reference stays valid until clear().
    Ref add(QByteArrayView bytes);
    // Adds a text written in place: room for up to `maxLength` bytes, where the
    // text is written, then commit() with its length.
    char* reserve(qsizetype maxLength);
    Ref commit(qsizetype length);
    QByteArrayView view(Ref ref) const
    {
        return QByteArrayView(blocks_[ref.block].get() + ref.start, static_cast<qsizetype>(ref.length));
    }
    void clear();
    // The bytes held (texts replaced by newer ones included).
    qsizetype size() const { return used_; }

private:
    struct Free {
        std::size_t size = 0;
        void operator()(char* block) const;
    };
    std::vector<std::unique_ptr<char[], Free>> blocks_;
    qsizetype blockSize_ = 0;  // of the last block
    qsizetype blockUsed_ = 0;
    qsizetype used_ = 0;
};

}  // namespace ui
