#pragma once
// The bytes of the output being made, in one piece that grows as needed: a writer asks for room
// for the most a record can take, writes into it, and says where it ended. Once the buffer has
// grown to what the records need, making them allocates nothing.

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace corbel::schedule {

class OutBuffer {
public:
    // At least `n` writable bytes at the end of the output.
    char* room(std::size_t n)
    {
        if (n > capacity_ - size_) grow(n);
        return data_.get() + size_;
    }
    // The bytes up to `end`, written into room() just asked for, now belong to the output.
    void wrote(const char* end) { size_ = static_cast<std::size_t>(end - data_.get()); }

    void append(std::string_view bytes)
    {
        if (bytes.empty()) return;
        char* at = room(bytes.size());
        std::memcpy(at, bytes.data(), bytes.size());
        size_ += bytes.size();
    }

    std::string_view view() const { return {data_.get(), size_}; }
    // The bytes handed to `sink`, the buffer emptied first: never handed over twice, even when the
    // sink fails.
    template <class Sink>
    void handTo(Sink& sink)
    {
        if (size_ == 0) return;
        const std::string_view pending = view();
        size_ = 0;
        sink.write(pending);
    }
    std::size_t size() const { return size_; }
    void clear() { size_ = 0; }
    // Emptied, and its memory given back if it has grown past `most` (for one long record).
    void trim(std::size_t most)
    {
        size_ = 0;
        if (capacity_ > most) {
            data_.reset();
            capacity_ = 0;
        }
    }

private:
    void grow(std::size_t n)
    {
        std::size_t capacity = capacity_ ? capacity_ * 2 : 1 << 16;
        while (capacity - size_ < n) capacity *= 2;
        std::unique_ptr<char[]> more(new char[capacity]);
        if (size_ > 0) std::memcpy(more.get(), data_.get(), size_);
        data_ = std::move(more);
        capacity_ = capacity;
    }

    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0, capacity_ = 0;
};

} // namespace corbel::schedule
