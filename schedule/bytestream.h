#pragma once
// Where corbel-batch reads its bytes from and writes them to: a file descriptor in the tool,
// a string in the tests and the fuzz targets.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace corbel::schedule {

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Up to `size` bytes into `buffer`; 0 at the end. Throws std::runtime_error on a read error.
    virtual std::size_t read(char* buffer, std::size_t size) = 0;
    // Whether a read may wait for input for as long as it likes (a pipe, a terminal), not just
    // for a disk.
    virtual bool mayWait() const { return true; }
};

class ByteSink {
public:
    virtual ~ByteSink() = default;
    // All of `bytes`, or a std::runtime_error saying why not.
    virtual void write(std::string_view bytes) = 0;
};

// Errors name the file as `name` says it. With `stop`, a read gives up ("interrupted") once it is
// set, also when the stop signal came while the thread was busy elsewhere: it waits for input
// with the stop signals let through only inside the wait (ppoll), so that none comes unseen
// between a look at the flag and the wait.
class FdSource : public ByteSource {
public:
    explicit FdSource(int fd, std::string name = "the input", const std::atomic<bool>* stop = nullptr);
    std::size_t read(char* buffer, std::size_t size) override;
    bool mayWait() const override { return mayWait_; }

private:
    void waitForInput() const;

    int fd_;
    std::string name_;
    const std::atomic<bool>* stop_;
    bool mayWait_;
};

// `writeBehind`, for a regular file that will be synced at the end: the kernel is asked to start
// writing each few megabytes to the disk as soon as they are written, so that the disk works while
// the run goes on and the sync at the end has little left to wait for.
class FdSink : public ByteSink {
public:
    explicit FdSink(int fd, std::string name = "the output", bool writeBehind = false)
        : fd_(fd), name_(std::move(name)), writeBehind_(writeBehind)
    {
    }
    void write(std::string_view bytes) override;

private:
    // Small enough that the sync at the end waits for a few milliseconds only.
    static constexpr std::uint64_t writeBehindEvery = 2u << 20;

    int fd_;
    std::string name_;
    bool writeBehind_;
    std::uint64_t written_ = 0, handedToDisk_ = 0;
};

class StringSource : public ByteSource {
public:
    explicit StringSource(std::string_view bytes) : bytes_(bytes) {}
    std::size_t read(char* buffer, std::size_t size) override;
    bool mayWait() const override { return false; }

private:
    std::string_view bytes_;
};

class StringSink : public ByteSink {
public:
    void write(std::string_view bytes) override { text += bytes; }
    std::string text;
};

} // namespace corbel::schedule
