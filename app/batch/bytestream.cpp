/*
 * Moves bytes to and from file descriptors, and out of a string in memory, dealing with partial
 * writes and interrupted calls.
 */
#include "bytestream.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <unistd.h>

namespace corbel::batch {

std::size_t FdSource::read(char* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, size);
        if (n >= 0) return static_cast<std::size_t>(n);
        if (errno != EINTR) throw std::runtime_error("cannot read " + name_ + ": " + std::strerror(errno));
        // An interrupted read is tried again unless the stop flag is set.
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
        // The system may take only part: if 4 of 10 bytes went out, the next turn sends the other
        // 6.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

std::size_t StringSource::read(char* buffer, std::size_t size)
{
    const std::size_t n = std::min(size, bytes_.size());
    std::memcpy(buffer, bytes_.data(), n);
    bytes_.remove_prefix(n);
    return n;
}

} // namespace corbel::batch
