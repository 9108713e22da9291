#pragma once
// The seventeen input fields: which window field holds each input, and the text it opens with.

#include <array>
#include <string_view>

namespace corbel {

struct InputField {
    std::string_view symbol;      // the quantity's symbol, as the batch tool's column names it
    int textNumber;               // the window field Text1 to Text17 that holds it
    std::string_view defaultText; // what the field shows when the window opens
};

inline constexpr int fieldCount = 17;

inline constexpr std::array<InputField, fieldCount> inputFields{{
    {"Qu", 1, "30"},
    {"Nu", 2, "6"},
    {"Fcu", 3, "250"},
    {"Fy", 4, "3600"},
    {"Fyv", 5, "2400"},
    {"Fyh", 6, "3600"},
    {"a", 7, "40"},
    {"y", 8, "10"},
    {"t", 9, "70"},
    {"te", 17, "40"},
    {"cover", 10, "5"},
    {"b", 11, "35"},
    {"brV", 15, "2"},
    {"brH", 16, "2"},
    {"phiMain", 12, "16"},
    {"phiV", 13, "8"},
    {"phiH", 14, "10"},
}};

// The texts of Text1 to Text17, as one design run sees them. The views must outlive the run.
class FieldTexts {
public:
    // Every field holding its default text.
    static FieldTexts defaults()
    {
        FieldTexts f;
        for (const InputField& field : inputFields) f.set(field.textNumber, field.defaultText);
        return f;
    }

    std::string_view text(int textNumber) const { return texts_[index(textNumber)]; }
    void set(int textNumber, std::string_view text) { texts_[index(textNumber)] = text; }

private:
    static std::size_t index(int textNumber) { return static_cast<std::size_t>(textNumber - 1); }

    std::array<std::string_view, fieldCount> texts_{};
};

} // namespace corbel
