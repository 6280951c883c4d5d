#include "storage/ScanReader.h"

#include "storage/PosixIo.h"

#include <algorithm>

namespace storage {

ScanReader::ScanReader(int fd, qint64 recordSize, qint64 first, qint64 total, qint64 perBlock, bool ahead)
    : fd_(fd), recordSize_(recordSize), first_(first), total_(total)
{
    ahead = ahead && total * recordSize >= kAheadFrom;
    perBlock_ = std::max<qint64>(1, ahead ? kAheadBlockBytes / recordSize : perBlock);
    blocks_ = (total + perBlock_ - 1) / perBlock_;
    const int slots = ahead ? kAheadBlocks : 1;
    for (int s = 0; s < slots; ++s) {
        auto slot = std::make_unique<Slot>();
        // Present before the first read: its pages are not faulted in by the read.
        slot->buffer.prepare(static_cast<std::size_t>(std::min(perBlock_, std::max<qint64>(total, 1)) * recordSize));
        slot->free = s;
        slots_.push_back(std::move(slot));
    }
    if (ahead)
        for (int r = 0; r < kReaders; ++r)
            readers_.emplace_back([this, r] { readAhead(r); });
}

ScanReader::~ScanReader()
{
    for (const auto& slot : slots_) {
        slot->free.store(kStopped, std::memory_order_release);
        slot->free.notify_all();
    }
    for (std::thread& reader : readers_)
        reader.join();
}

qint64 ScanReader::recordsOf(qint64 block) const { return std::min(perBlock_, total_ - block * perBlock_); }

void ScanReader::readAhead(int reader)
{
    const auto slots = static_cast<qint64>(slots_.size());
    for (qint64 block = reader; block < blocks_; block += kReaders) {
        Slot& slot = *slots_[static_cast<std::size_t>(block % slots)];
        // Waits until the block the slot held before has been used.
        for (qint64 free = slot.free.load(std::memory_order_acquire); free != block;
             free = slot.free.load(std::memory_order_acquire)) {
            if (free == kStopped)
                return;
            slot.free.wait(free, std::memory_order_acquire);
        }
        slot.error = 0;
        if (!posix::readFully(fd_, slot.buffer.data(), recordsOf(block) * recordSize_,
                              (first_ + block * perBlock_) * recordSize_, slot.error) &&
            slot.error == 0)
            slot.error = -1;
        slot.ready.store(block, std::memory_order_release);
        slot.ready.notify_one();
    }
}

ScanReader::Block ScanReader::next()
{
    if (!status_ || next_ >= blocks_)
        return {};
    const qint64 block = next_++;
    const auto slots = static_cast<qint64>(slots_.size());
    Slot& slot = *slots_[static_cast<std::size_t>(block % slots)];
    if (readers_.empty()) {
        if (!posix::readFully(fd_, slot.buffer.data(), recordsOf(block) * recordSize_,
                              (first_ + block * perBlock_) * recordSize_, slot.error)) {
            status_ = FileStatus(FileError::ReadFailed, slot.error);
            return {};
        }
        return {slot.buffer.data(), recordsOf(block)};
    }
    // The block before is used up: its slot takes the block kAheadBlocks on.
    if (block > 0) {
        Slot& before = *slots_[static_cast<std::size_t>((block - 1) % slots)];
        before.free.store(block - 1 + slots, std::memory_order_release);
        before.free.notify_all();
    }
    for (qint64 ready = slot.ready.load(std::memory_order_acquire); ready != block;
         ready = slot.ready.load(std::memory_order_acquire))
        slot.ready.wait(ready, std::memory_order_acquire);
    if (slot.error != 0) {
        status_ = FileStatus(FileError::ReadFailed, slot.error > 0 ? slot.error : 0);
        return {};
    }
    return {slot.buffer.data(), recordsOf(block)};
}

}  // namespace storage
