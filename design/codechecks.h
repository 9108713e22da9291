#pragma once
// The code checks that a completed design is held to beside its results, and what a broken one
// says. A design code works them out (design/ecp203/checks.h); they never change the design:
// the window, the calculation sheet, the report and corbel-batch tell the broken ones in the same
// words.

#include "units.h"

#include <array>
#include <string>
#include <string_view>

namespace corbel {

// ECP 203-2007's: the member is a short corbel (a / d at most 1), the horizontal load lies between
// 0.2 and 1 times the vertical one, the outer end is at least half the depth at the column face
// (te at least t / 2), and some vertical stirrup spacing fits (sV above 0).
enum class CodeCheck { ShortCorbel, LoadRatio, OuterDepth, StirrupSpacing };

struct CheckResult {
    CodeCheck check;
    bool holds = true;
    double value = 0;                       // a / d, Nu / Qu, te or sV
    double limit = 0;                       // the limit it is held to: 1; 0.2 or 1, whichever it breaks; t / 2; 0
    Dimension dimension = Dimension::Ratio; // of the value and the limit, in the procedure's units
};

struct CodeChecks {
    std::array<CheckResult, 4> results; // in the order of CodeCheck

    bool allHold() const
    {
        for (const CheckResult& r : results)
            if (!r.holds) return false;
        return true;
    }
};

// What a broken check says, with numbers in `units` and `decimalSeparator`: "a/d = 1.23 is above
// 1: the member is not a short corbel", "te = 200 mm is below t/2 = 350 mm: ...". In the
// procedure's own units a length is said bare, as it always has been ("te = 20 is below t/2 =
// 35"). Empty for a check that holds.
std::string checkWords(const CheckResult& result, std::string_view decimalSeparator,
                       const UnitSystem& units = UnitSystem::procedure());
// The same words appended to `out`, which allocates only when `out` has no room for them.
void appendCheckWords(std::string& out, const CheckResult& result, std::string_view decimalSeparator,
                      const UnitSystem& units = UnitSystem::procedure());

} // namespace corbel
