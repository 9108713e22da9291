#pragma once
// The bars and the depth that pass, found by designing every choice with the real procedure: for
// the typed loads, a, y, b, cover and strengths, each depth of the range and each bar of the
// candidates below is designed, and the choices that complete and break no check (the code's and
// the detailing's alike; a strength told as a slip is the inputs', not a choice's) are kept.
//
// The three kinds of bar are independent in the procedure (the main bars from As, the horizontal
// stirrups from Ah, the vertical ones from b and Fyv), so at each depth each kind is chosen apart,
// each candidate designed with the others as typed and held to its own checks and the depth's;
// the choice of the three best is then designed whole, and kept only when it breaks nothing.

#include "codechecks.h"
#include "designdata.h"
#include "stopreason.h"
#include "units.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corbel::search {

// The candidates, in mm.
inline constexpr std::array<double, 9> mainDiameters{10, 12, 16, 18, 20, 22, 25, 28, 32};
inline constexpr std::array<double, 4> horizontalDiameters{8, 10, 12, 16};
inline constexpr std::array<double, 2> horizontalBranches{2, 4};
inline constexpr std::array<double, 3> verticalDiameters{8, 10, 12};
inline constexpr std::array<double, 2> verticalBranches{2, 4};
// Depths from the typed t up and down in steps of 5 cm, from half the typed t to twice it; te is
// raised to t / 2 where the typed te is less.
inline constexpr double depthStep = 5;
inline constexpr double leastDepthShare = 0.5, mostDepthShare = 2;

// How the passing candidates of a kind are ranked, the first the best:
//   main bars            the least area provided (nMain x area of phiMain), then fewer bars;
//   horizontal stirrups  the least area provided (nH x brH x area of phiH), then fewer stirrups;
//   vertical stirrups    the least area a length (brV x area of phiV / sV), then the wider spacing.

struct Choice {
    double t = 0, te = 0;
    double phiMain = 0;
    std::int64_t nMain = 0;
    double phiH = 0, brH = 0;
    std::int64_t nH = 0;
    double phiV = 0, brV = 0;
    std::int64_t sV = 0;
    double AsRequired = 0, AsProvided = 0; // cm2
    double AhProvided = 0;                 // cm2
    double AvPerLength = 0;                // cm2 a cm
    bool typedDepth = false;               // t as typed
};

// Why no choice passes at a depth: the stop that ends every design there, or the checks that
// every choice breaks, in the checks' order.
struct NoChoice {
    double t = 0;
    std::optional<StopReason> stop;
    std::vector<CodeCheck> checks;
};

struct Suggestions {
    std::vector<Choice> passing;   // the best choice of each depth that has one, the least depth first
    std::vector<NoChoice> failing; // each depth with none, the least depth first
};

// Every depth of the range.
Suggestions suggest(const DesignInputs& typed);

// The best choice at the typed depth when one passes, else at the least depth that passes; the
// depths designed on the way are fewer. Empty, with the reason of the depths tried, when none
// passes at any depth.
std::optional<Choice> suggestOne(const DesignInputs& typed, std::vector<NoChoice>* failing = nullptr);

// The best choice at the typed depth alone, if one passes there.
std::optional<Choice> suggestAtTypedDepth(const DesignInputs& typed);

// The depths of the range for a typed t, the least first.
std::vector<double> depthsFor(double typedT);

// What stops every choice, in words, from the depths that have none: the check every depth's
// choices break ("Nu/Qu lies outside 0.2 to 1 at every depth"), else the stop or first check of
// each run of depths. Numbers with `decimalSeparator`, the depths in `units` (bare in the
// procedure's cm, as the code checks' lengths are: "t = 30 to 45"; "t = 300 to 450 mm" in SI).
std::string noChoiceWords(const std::vector<NoChoice>& failing, std::string_view decimalSeparator,
                          const UnitSystem& units = UnitSystem::procedure());

} // namespace corbel::search
