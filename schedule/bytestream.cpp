#include "bytestream.h"

#include "stopsignals.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corbel::schedule {

FdSource::FdSource(int fd, std::string name, const std::atomic<bool>* stop)
    : fd_(fd), name_(std::move(name)), stop_(stop)
{
    // A file on a disk never keeps a read waiting long; anything else may.
    struct stat seen {};
    mayWait_ = ::fstat(fd_, &seen) != 0 || !(S_ISREG(seen.st_mode) || S_ISBLK(seen.st_mode));
}

void FdSource::waitForInput() const
{
    const sigset_t stopSignals = stopSignalSet();
    sigset_t before;
    ::pthread_sigmask(SIG_BLOCK, &stopSignals, &before);
    for (;;) {
        if (stop_->load()) {
            ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
            throw std::runtime_error("interrupted");
        }
        pollfd ready{fd_, POLLIN, 0};
        // The signals as they were, only while waiting: one held back until now ends the wait.
        const int r = ::ppoll(&ready, 1, nullptr, &before);
        if (r >= 0 || errno != EINTR) break; // readable, or an error the read will tell
    }
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

std::size_t FdSource::read(char* buffer, std::size_t size)
{
    for (;;) {
        if (stop_) waitForInput();
        const ssize_t n = ::read(fd_, buffer, size);
        if (n >= 0) return static_cast<std::size_t>(n);
        if (errno != EINTR) throw std::runtime_error("cannot read " + name_ + ": " + std::strerror(errno));
        if (stop_ && stop_->load()) throw std::runtime_error("interrupted");
    }
}

void FdSink::write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("cannot write " + name_ + ": " + std::strerror(errno));
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
        written_ += static_cast<std::uint64_t>(n);
    }
    if (writeBehind_ && written_ - handedToDisk_ >= writeBehindEvery) {
        // Only a start of the writing: its errors, if any, are told by the sync at the end.
        if (::sync_file_range(fd_, static_cast<off_t>(handedToDisk_), static_cast<off_t>(written_ - handedToDisk_),
                              SYNC_FILE_RANGE_WRITE) != 0)
            writeBehind_ = false;
        handedToDisk_ = written_;
    }
}

std::size_t StringSource::read(char* buffer, std::size_t size)
{
    const std::size_t n = std::min(size, bytes_.size());
    std::memcpy(buffer, bytes_.data(), n);
    bytes_.remove_prefix(n);
    return n;
}

} // namespace corbel::schedule
