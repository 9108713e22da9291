#pragma once
// The checks a completed design is held to beside its results, and what a broken one says. Each
// check is a design code's own (a CheckKind of static storage beside the code that works it out,
// design/ecp203/checks.h), which carries its words: a new code adds checks without editing
// anything here. Checks never change the design: the window, the calculation sheet, the report
// and corbel-batch tell the broken ones in the same words.

#include "quantities.h"
#include "units.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace corbel {

struct CheckResult;

// One check of a code.
struct CheckKind {
    std::string_view id; // stable, for tests and tools: "short-corbel"
    // A finding told as a likely slip (a strength no grade has), not a check of the code: it gives
    // no verdict on a calculation sheet, and the search does not hold a choice to it.
    bool warning;
    // What a broken check says, appended to `out`, with numbers in `shown` and `decimalSeparator`
    // (the check's own values are in the code's units, `code`).
    void (*words)(std::string& out, const CheckResult& result, std::string_view decimalSeparator,
                  const UnitSystem& shown, const UnitSystem& code);
    // What the search says when every choice breaks it: "a/d is above 1".
    std::string_view inShort;
};

struct CheckResult {
    const CheckKind* kind = nullptr;
    bool holds = true;
    double value = 0; // what is held to the limit (a / d, a clear spacing, a strength), in the code's units
    double limit = 0; // the limit it is held to
    Dimension dimension = Dimension::Ratio; // of the value and the limit
    // For a check of bars side by side: how many bars, stirrups or branches, and of what diameter (mm).
    double count = 0, diameter = 0;
};

// The checks of one design, in the code's order.
class CodeChecks {
public:
    void clear() { size_ = 0; }
    void add(const CheckResult& result) { results_[size_++] = result; }

    std::size_t size() const { return size_; }
    const CheckResult* begin() const { return results_.data(); }
    const CheckResult* end() const { return results_.data() + size_; }
    const CheckResult& operator[](std::size_t i) const { return results_[i]; }
    // The result of `kind`; one that holds, of no kind, when the design has no such check.
    const CheckResult& of(const CheckKind& kind) const
    {
        for (std::size_t i = 0; i < size_; ++i)
            if (results_[i].kind == &kind) return results_[i];
        return holdsNone();
    }

    bool allHold() const
    {
        for (std::size_t i = 0; i < size_; ++i)
            if (!results_[i].holds) return false;
        return true;
    }
    // Some check of the code (not a warning) broken.
    bool breaksACheck() const
    {
        for (std::size_t i = 0; i < size_; ++i)
            if (!results_[i].holds && !results_[i].kind->warning) return true;
        return false;
    }

private:
    static const CheckResult& holdsNone()
    {
        static const CheckResult none;
        return none;
    }

    std::array<CheckResult, maxChecks> results_;
    std::uint8_t size_ = 0;
};

// What a broken check says, with numbers in `shown` and `decimalSeparator`: "a/d = 1.23 is above
// 1: the member is not a short corbel". Empty for a check that holds. `code`: the units the
// check's values are in.
std::string checkWords(const CheckResult& result, std::string_view decimalSeparator, const UnitSystem& shown,
                       const UnitSystem& code);
// The same words appended to `out`, which allocates only when `out` has no room for them.
inline void appendCheckWords(std::string& out, const CheckResult& result, std::string_view decimalSeparator,
                             const UnitSystem& shown, const UnitSystem& code)
{
    if (!result.holds) result.kind->words(out, result, decimalSeparator, shown, code);
}

} // namespace corbel
