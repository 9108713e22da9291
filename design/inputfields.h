#pragma once
// The seventeen inputs of a design, in one table: the quantity's symbol (the batch tool's column
// name), the window field that holds it, the text that field opens with (in the procedure's
// units), its dimension, what it is, and the validation rule it must pass. The table's order is the order in which a run reads and
// tests the inputs; everything else that lists the inputs (the window's fields, the batch's
// columns, the calculation sheet's re-read, the tests) is derived from it.

#include "designdata.h"
#include "units.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace corbel {

enum class Input { Qu, Nu, Fcu, Fy, Fyv, Fyh, a, y, t, te, cover, b, brV, brH, phiMain, phiV, phiH };

// What a validation test refuses. te is read but never tested.
enum class Rule {
    None,
    NotNegative, // fails below 0
    AboveZero,   // fails at 0 and below
};

struct InputField {
    Input input;
    std::string_view symbol;      // as in the formulas and the batch tool's columns
    int textNumber;               // the window field Text1 to Text17 that holds it
    std::string_view defaultText; // what the field shows when the window opens
    Dimension dimension;          // its unit is the unit system's for it (units.h)
    std::string_view role;        // what it is, in a few words
    Rule rule;
    double DesignInputs::*value;
    double DesignState::*kept; // the state's copy, written as it is read; null when none
    bool readWhenTested;       // read during validation, just before its own test
};

inline constexpr std::array inputFields{
    InputField{Input::Qu, "Qu", 1, "30", Dimension::Force, "vertical ultimate load", Rule::NotNegative,
               &DesignInputs::Qu, &DesignState::Qu, false},
    InputField{Input::Nu, "Nu", 2, "6", Dimension::Force, "horizontal ultimate load", Rule::NotNegative,
               &DesignInputs::Nu, &DesignState::Nu, false},
    InputField{Input::Fcu, "Fcu", 3, "250", Dimension::Stress, "concrete strength", Rule::AboveZero, &DesignInputs::Fcu,
               nullptr, false},
    InputField{Input::Fy, "Fy", 4, "3600", Dimension::Stress, "yield stress of the main steel", Rule::AboveZero,
               &DesignInputs::Fy, &DesignState::Fy, false},
    InputField{Input::Fyv, "Fyv", 5, "2400", Dimension::Stress, "yield stress of the vertical stirrups",
               Rule::AboveZero, &DesignInputs::Fyv, nullptr, false},
    InputField{Input::Fyh, "Fyh", 6, "3600", Dimension::Stress, "yield stress of the horizontal stirrups",
               Rule::AboveZero, &DesignInputs::Fyh, nullptr, false},
    InputField{Input::a, "a", 7, "40", Dimension::Length, "distance of Qu from the column face", Rule::AboveZero,
               &DesignInputs::a, nullptr, false},
    InputField{Input::y, "y", 8, "10", Dimension::Length, "height of Nu above the top face", Rule::AboveZero,
               &DesignInputs::y, nullptr, false},
    InputField{Input::t, "t", 9, "70", Dimension::Length, "depth at the column face", Rule::AboveZero, &DesignInputs::t,
               nullptr, false},
    InputField{Input::te, "te", 17, "40", Dimension::Length, "depth at the outer end", Rule::None, &DesignInputs::te,
               nullptr, false},
    InputField{Input::cover, "cover", 10, "5", Dimension::Length, "cover to the main steel", Rule::NotNegative,
               &DesignInputs::cover, nullptr, false},
    InputField{Input::b, "b", 11, "35", Dimension::Length, "width", Rule::AboveZero, &DesignInputs::b, nullptr, false},
    InputField{Input::brV, "brV", 15, "2", Dimension::Count, "branches of one vertical stirrup", Rule::AboveZero,
               &DesignInputs::brV, &DesignState::brV, false},
    InputField{Input::brH, "brH", 16, "2", Dimension::Count, "branches of one horizontal stirrup", Rule::AboveZero,
               &DesignInputs::brH, &DesignState::brH, false},
    InputField{Input::phiMain, "phiMain", 12, "16", Dimension::BarDiameter, "bar diameter of the main steel",
               Rule::AboveZero, &DesignInputs::phiMain, nullptr, true},
    InputField{Input::phiV, "phiV", 13, "8", Dimension::BarDiameter, "bar diameter of the vertical stirrups",
               Rule::AboveZero, &DesignInputs::phiV, nullptr, true},
    InputField{Input::phiH, "phiH", 14, "10", Dimension::BarDiameter, "bar diameter of the horizontal stirrups",
               Rule::AboveZero, &DesignInputs::phiH, nullptr, true},
};

inline constexpr std::size_t inputCount = inputFields.size();

constexpr std::size_t indexOf(Input input) { return static_cast<std::size_t>(input); }
constexpr const InputField& inputField(Input input) { return inputFields[indexOf(input)]; }

namespace detail {
constexpr bool tableIsInEnumOrder()
{
    for (std::size_t i = 0; i < inputCount; ++i)
        if (indexOf(inputFields[i].input) != i) return false;
    return true;
}
constexpr bool everyFieldOnce()
{
    for (std::size_t n = 1; n <= inputCount; ++n) {
        int holders = 0;
        for (const InputField& field : inputFields) holders += field.textNumber == static_cast<int>(n);
        if (holders != 1) return false;
    }
    return true;
}
} // namespace detail
static_assert(detail::tableIsInEnumOrder(), "the rows of inputFields follow the order of Input");
static_assert(detail::everyFieldOnce(), "each of Text1 to Text17 holds exactly one input");

// The input of that symbol, exactly as the table spells it.
constexpr std::optional<Input> inputNamed(std::string_view symbol)
{
    for (const InputField& field : inputFields)
        if (field.symbol == symbol) return field.input;
    return std::nullopt;
}

// The input that the window field Text<textNumber> holds.
constexpr std::optional<Input> inputInField(int textNumber)
{
    for (const InputField& field : inputFields)
        if (field.textNumber == textNumber) return field.input;
    return std::nullopt;
}

// The texts of the seventeen inputs, as one design run sees them. The views must outlive the run.
class FieldTexts {
public:
    // Every field holding its default text.
    static FieldTexts defaults()
    {
        FieldTexts f;
        for (const InputField& field : inputFields) f.set(field.input, field.defaultText);
        return f;
    }

    std::string_view text(Input input) const { return texts_[indexOf(input)]; }
    void set(Input input, std::string_view text) { texts_[indexOf(input)] = text; }

private:
    std::array<std::string_view, inputCount> texts_{};
};

} // namespace corbel
