#include "storage/ScanReader.h"

#include "storage/PosixIo.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

namespace storage {

namespace {

// The block memory a thread keeps between its scans.
struct KeptBlock {
    core::MappedRegion region;
    bool lent = false;
};
// Larger blocks (a record larger than this) take memory of their own.
constexpr std::size_t kMostKeptBytes = std::size_t(1) << 20;
thread_local KeptBlock kept;

}  // namespace

void prepareKeptBlock(std::size_t bytes)
{
    if (kept.lent)
        return;
    bytes = std::min(bytes, kMostKeptBytes);
    kept.region.useSmallPages();
    kept.region.prepare(bytes);
    // Zeros read in by the system, as a block of the register is read.
    const int zeros = ::open("/dev/zero", O_RDONLY | O_CLOEXEC);
    if (zeros < 0)
        return;
    int error = 0;
    posix::readFully(zeros, kept.region.data(), static_cast<qint64>(bytes), 0, error);
    ::close(zeros);
}

ScanReader::ScanReader(int fd, RegisterLock& lock, qint64 recordSize, qint64 first, qint64 total, qint64 perBlock)
    : fd_(fd), lock_(lock), recordSize_(recordSize), first_(first), total_(total),
      perBlock_(std::max<qint64>(1, perBlock)), buffer_(&own_)
{
    const auto bytes = static_cast<std::size_t>(std::min(perBlock_, std::max<qint64>(total, 1)) * recordSize);
    if (!kept.lent && bytes <= kMostKeptBytes) {
        kept.lent = true;
        buffer_ = &kept.region;
    }
    // A block fits in a processor's cache: small pages, made present at once.
    try {
        buffer_->useSmallPages();
        buffer_->prepare(bytes);
    } catch (...) {
        // No scan ends for this one (no destructor runs): the kept block is
        // the thread's again.
        if (buffer_ == &kept.region)
            kept.lent = false;
        throw;
    }
    lock_.beginScan();
}

ScanReader::~ScanReader()
{
    lock_.endScan();
    if (buffer_ == &kept.region)
        kept.lent = false;
}

ScanReader::Block ScanReader::next()
{
    if (!status_ || done_ >= total_)
        return {};
    const qint64 records = std::min(perBlock_, total_ - done_);
    const RegisterLock::Held reading(lock_, RegisterLock::Use::ScanRead);
    if (!reading.status()) {
        status_ = reading.status();
        return {};
    }
    int error = 0;
    if (!posix::readFully(fd_, buffer_->data(), records * recordSize_, (first_ + done_) * recordSize_, error)) {
        status_ = FileStatus(FileError::ReadFailed, error);
        return {};
    }
    done_ += records;
    return {buffer_->data(), records};
}

}  // namespace storage
