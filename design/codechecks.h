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
// (te at least t / 2), and some vertical stirrup spacing fits (sV above 0). Then the detailing's:
// the main bars fit across the width in one layer, the horizontal stirrups within 2/3 d, the
// vertical stirrups' branches across the width, each with a clear spacing of at least the bar's
// diameter and 25 mm. Then what is only told, a strength no grade has, likely typed in the other
// units' stresses.
enum class CodeCheck {
    ShortCorbel,
    LoadRatio,
    OuterDepth,
    StirrupSpacing,
    MainBarSpacing,
    HorizontalStirrupSpacing,
    VerticalBranchSpacing,
    ConcreteGrade,
    MainSteelGrade,
    VerticalStirrupGrade,
    HorizontalStirrupGrade,
};
inline constexpr std::size_t codeCheckCount = 11;

// A strength told as a likely slip, not a check of the code: the calculation sheet gives it no
// verdict of its own.
constexpr bool isWarning(CodeCheck check) { return check >= CodeCheck::ConcreteGrade; }

struct CheckResult {
    CodeCheck check;
    bool holds = true;
    double value = 0; // a / d, Nu / Qu, te, sV, a clear spacing, a strength
    double limit = 0; // the limit it is held to: 1; 0.2 or 1, whichever it breaks; t / 2; 0; the least
                      // clear spacing; the grades' bound it lies beyond
    Dimension dimension = Dimension::Ratio; // of the value and the limit, in the procedure's units
    // For the detailing's checks: how many bars, stirrups or branches, and of what diameter (mm).
    double count = 0, diameter = 0;
};

struct CodeChecks {
    std::array<CheckResult, codeCheckCount> results; // in the order of CodeCheck

    const CheckResult& operator[](CodeCheck check) const { return results[static_cast<std::size_t>(check)]; }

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
