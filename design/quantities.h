#pragma once
// The rows of a design code's two tables, which the engine and every output read instead of
// naming a quantity: its inputs (what a run reads and tests, in the order it does) and its kept
// results (what a run writes for the outputs, in the order it does). A code's folder holds its
// tables (design/ecp203/quantities.h); the engine only ever sees them through its DesignCode.

#include "units.h"

#include <cstddef>
#include <string_view>

namespace corbel {

// The most inputs, kept results and checks of any code: the records hold that many in place.
inline constexpr std::size_t maxInputs = 24;
inline constexpr std::size_t maxKept = 40;
inline constexpr std::size_t maxChecks = 16;

// What an input's validation test refuses.
enum class Rule {
    None,
    NotNegative,        // fails below 0
    AboveZero,          // fails at 0 and below
    AboveZeroAtMostOne, // fails at 0 and below, and above 1
    WholeAtLeastOne,    // fails below 1 and for a part of a whole
    Within,             // fails below the input's `least` and above its `most`
    OneOfChoices,       // a name, which fails when it is none of the input's choices
};

// A table of one code: rows of static storage.
template <class Row>
class Table {
public:
    constexpr Table() = default;
    template <std::size_t N>
    constexpr Table(const Row (&rows)[N]) : rows_(rows), size_(N) // NOLINT: a table is its rows
    {
    }
    constexpr Table(const Row* rows, std::size_t size) : rows_(rows), size_(size) {}

    constexpr std::size_t size() const { return size_; }
    constexpr bool empty() const { return size_ == 0; }
    constexpr const Row& operator[](std::size_t i) const { return rows_[i]; }
    constexpr const Row* begin() const { return rows_; }
    constexpr const Row* end() const { return rows_ + size_; }

private:
    const Row* rows_ = nullptr;
    std::size_t size_ = 0;
};

struct InputSpec {
    std::string_view symbol;      // as in the formulas and a schedule's columns
    int textNumber;               // the window field Text1 to Text17 that holds it; 0 for none
    std::string_view defaultText; // what the field shows when the window opens, in the code's units
    Dimension dimension;          // its unit is the unit system's for it (units.h)
    std::string_view role;        // what it is, in a few words
    Rule rule;
    bool readWhenTested; // read during validation, just before its own test
    // The window's caption beside the field ("Qu (%1)", "%1" the unit in the units shown), and the
    // field's tooltip (empty for none).
    std::string_view caption;
    std::string_view tooltip;
    // How a message names the input where its caption would not tell it apart from another
    // ("branches of the vertical stirrups"); empty when the caption does.
    std::string_view messageName;
    // For Rule::Within, the bounds, in the code's units; and the words of the rule when they are
    // not the rule's own ("must be from 12 to 90 MPa", "must be monolithic, roughened, smooth or
    // steel").
    double least = 0, most = 0;
    std::string_view ruleText = {};
    // For an input that is a name (Rule::OneOfChoices): the names, its value the place of one.
    Table<std::string_view> choices = {};
};

struct KeptSpec {
    std::string_view name;
    Dimension dimension;      // its unit is the unit system's for it (units.h)
    std::string_view counted; // what a count counts ("bars"); empty for any other
    bool isCount;             // a whole number
    bool isBarDiameter;       // the input as the detailing read it, not a result of its own
    // For a result that is one of a few names (the candidate that governs): the names, its value
    // the place of one.
    Table<std::string_view> choices = {};
};

// The unit a kept quantity is given in by `units`; for a count, what it counts.
constexpr std::string_view unitOf(const KeptSpec& q, const UnitSystem& units)
{
    return q.dimension == Dimension::Count ? q.counted : units.unitName(q.dimension);
}

} // namespace corbel
