#pragma once
// A short text held in place: the result lines ("As= 8.59 cm2   use 5 bars") are written into it
// without a heap allocation, so that a design run allocates nothing. A text longer than its room
// (a decimal separator of many bytes) is held on the heap instead, whole.
//
// It reads as a std::string_view, converts to a std::string, and compares with either and with a
// C string, so that callers written for a std::string (QString::fromStdString, the tests'
// comparisons) keep working.

#include <cstddef>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>

namespace corbel {

class LineText {
public:
    // The longest line of a design with a separator of up to 8 bytes fits.
    static constexpr std::size_t inlineCapacity = 70;

    LineText() {} // NOLINT: the room in place is left unwritten until a text is put there
    explicit LineText(std::string_view text) { append(text); }

    std::string_view view() const { return spilled() ? std::string_view(spill_) : std::string_view(inline_, size_); }
    operator std::string_view() const { return view(); }         // NOLINT: reads as a view by design
    operator std::string() const { return std::string(view()); } // NOLINT: as the std::string it was
    std::string str() const { return std::string(view()); }

    const char* data() const { return view().data(); }
    std::size_t size() const { return view().size(); }
    bool empty() const { return size() == 0; }

    void clear()
    {
        size_ = 0;
        spill_.clear();
    }

    void append(std::string_view text)
    {
        if (!spilled() && size_ + text.size() <= inlineCapacity) {
            if (!text.empty()) std::memcpy(inline_ + size_, text.data(), text.size());
            size_ = static_cast<unsigned char>(size_ + text.size());
            return;
        }
        if (!spilled()) {
            spill_.assign(inline_, size_);
            size_ = spilledMark;
        }
        spill_ += text;
    }

    // Room for `n` more bytes in place, to be written and then taken with grow(n); null when the
    // text would no longer fit in place (append then).
    char* room(std::size_t n) { return !spilled() && size_ + n <= inlineCapacity ? inline_ + size_ : nullptr; }
    void grow(std::size_t n) { size_ = static_cast<unsigned char>(size_ + n); }

    friend bool operator==(const LineText& x, const LineText& y) { return x.view() == y.view(); }
    friend bool operator==(const LineText& x, std::string_view y) { return x.view() == y; }
    friend bool operator==(std::string_view x, const LineText& y) { return x == y.view(); }
    friend bool operator!=(const LineText& x, const LineText& y) { return !(x == y); }
    friend bool operator!=(const LineText& x, std::string_view y) { return !(x == y); }
    friend bool operator!=(std::string_view x, const LineText& y) { return !(x == y); }
    friend std::ostream& operator<<(std::ostream& out, const LineText& text) { return out << text.view(); }

private:
    static constexpr unsigned char spilledMark = 255;
    static_assert(inlineCapacity < spilledMark, "the size in place is one byte");

    bool spilled() const { return size_ == spilledMark; }

    char inline_[inlineCapacity];
    unsigned char size_ = 0; // in place; spilledMark once the text is in spill_
    std::string spill_;      // empty, and so never allocated, unless the text is too long
};

} // namespace corbel
