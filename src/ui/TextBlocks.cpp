/*
 * Keeps many short byte texts back to back in large blocks taken from core::bulkAllocate and given
 * back through the Free deleter. A text is written in place by reserve() and then commit(), or
 * copied in by add(), which does both. Each text is found again by a Ref of block, start and
 * length.
 */
#include "ui/TextBlocks.h"

#include "core/BulkMemory.h"

#include <algorithm>
#include <cstring>

namespace ui {

namespace {
// Blocks of 4 MiB: a hundred megabytes of lines are a few dozen requests.
constexpr qsizetype kBlockBytes = qsizetype(4) << 20;
}  // namespace

void TextBlocks::Free::operator()(char* block) const { core::bulkFree(block, size); }

char* TextBlocks::reserve(qsizetype maxLength)
{
    // A new block is taken when there is none or the text would pass the end of the last one; the
    // rest of that block stays unused. A text longer than 4 MiB gets a block of exactly its own
    // size.
    if (blocks_.empty() || blockUsed_ + maxLength > blockSize_) {
        const qsizetype size = std::max(kBlockBytes, maxLength);
        blocks_.emplace_back(static_cast<char*>(core::bulkAllocate(static_cast<std::size_t>(size))),
                             Free{static_cast<std::size_t>(size)});
        blockSize_ = size;
        blockUsed_ = 0;
    }
    return blocks_.back().get() + blockUsed_;
}

TextBlocks::Ref TextBlocks::commit(qsizetype length)
{
    // The Ref points into the last block at the current fill, so commit() must follow the
    // reserve() that made room, with a length no larger than that reserve's maxLength.
    const Ref ref{static_cast<quint32>(blocks_.size() - 1), static_cast<quint32>(blockUsed_),
                  static_cast<quint32>(length)};
    blockUsed_ += length;
    used_ += length;
    return ref;
}

TextBlocks::Ref TextBlocks::add(QByteArrayView bytes)
{
    char* out = reserve(bytes.size());
    if (!bytes.isEmpty())
        std::memcpy(out, bytes.data(), static_cast<std::size_t>(bytes.size()));
    return commit(bytes.size());
}

void TextBlocks::clear()
{
    // Dropping the unique_ptrs frees every block, so every Ref given out before now points at
    // freed memory.
    blocks_.clear();
    blocks_.shrink_to_fit();
    blockSize_ = 0;
    blockUsed_ = 0;
    used_ = 0;
}

}  // namespace ui
