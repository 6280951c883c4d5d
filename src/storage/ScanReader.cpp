#include "storage/ScanReader.h"

#include "storage/PosixIo.h"

#include <algorithm>

namespace storage {

ScanReader::ScanReader(int fd, qint64 recordSize, qint64 first, qint64 total, qint64 perBlock)
    : fd_(fd), recordSize_(recordSize), first_(first), total_(total), perBlock_(std::max<qint64>(1, perBlock))
{
    buffer_.prepare(static_cast<std::size_t>(std::min(perBlock_, std::max<qint64>(total, 1)) * recordSize));
}

ScanReader::Block ScanReader::next()
{
    if (!status_ || done_ >= total_)
        return {};
    const qint64 records = std::min(perBlock_, total_ - done_);
    int error = 0;
    if (!posix::readFully(fd_, buffer_.data(), records * recordSize_, (first_ + done_) * recordSize_, error)) {
        status_ = FileStatus(FileError::ReadFailed, error);
        return {};
    }
    done_ += records;
    return {buffer_.data(), records};
}

}  // namespace storage
