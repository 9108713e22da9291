#pragma once
// One table of designs and the code checks they break, in the engine's words with a period: the
// engine, the window's "code checks" box, the calculation sheet and corbel-batch's warnings column
// are each held to it, so that all of them tell the same checks in the same words.

#include "design/codechecks.h"
#include "designtexts.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace corbel::test {

struct CheckCase {
    const char* name;
    std::map<std::string, std::string> changes;              // from the window's defaults, by symbol
    std::vector<std::pair<std::string, std::string>> broken; // by check id, in the order of the checks
};

inline const std::vector<CheckCase> checkCases{
    {"DefaultsHoldEveryCheck", {}, {}},
    {"LongSpanAndShallowEnd",
     {{"a", "80"}, {"te", "20"}},
     {{"short-corbel", "a/d = 1.23 is above 1: the member is not a short corbel"},
      {"outer-depth", "te = 20 is below t/2 = 35: the outer end is too shallow"},
      {"main-bar-spacing",
       "8 φ16 in one layer: clear spacing 1.97 cm is below 2.5 cm: use larger bars, two layers or a wider corbel"}}},
    {"SpanEqualToDepthHolds", {{"a", "65"}}, {}},
    {"SpanJustAboveDepthShowsItsDigits",
     {{"a", "65.026"}},
     {{"short-corbel", "a/d = 1.0004 is above 1: the member is not a short corbel"}}},
    {"SmallHorizontalLoad",
     {{"Qu", "31"}, {"Nu", "6"}},
     {{"load-ratio", "Nu/Qu = 0.19 is below 0.2: Nu is to be taken as at least 0.2 Qu"}}},
    {"NoHorizontalLoad",
     {{"Nu", "0"}},
     {{"load-ratio", "Nu/Qu = 0 is below 0.2: Nu is to be taken as at least 0.2 Qu"}}},
    {"HorizontalAboveVertical",
     {{"Qu", "10"}, {"Nu", "12"}},
     {{"load-ratio", "Nu/Qu = 1.2 is above 1: Nu may not exceed Qu"}}},
    {"NoVerticalLoad", {{"Qu", "0"}}, {{"load-ratio", "Nu/Qu has no value with Qu = 0: Nu may not exceed Qu"}}},
    {"HalfDepthAtTheEndHolds", {{"te", "35"}}, {}},
    {"NoStirrupSpacingFits",
     {{"phiV", "4"}},
     {{"stirrup-spacing", "no vertical stirrup spacing fits: sV = 0, use larger or more vertical stirrups"}}},
    {"EveryCheckButTheLoadsBroken",
     {{"a", "70"}, {"te", "30"}, {"phiV", "4"}},
     {{"short-corbel", "a/d = 1.08 is above 1: the member is not a short corbel"},
      {"outer-depth", "te = 30 is below t/2 = 35: the outer end is too shallow"},
      {"stirrup-spacing", "no vertical stirrup spacing fits: sV = 0, use larger or more vertical stirrups"}}},
    // The detailing: bars, stirrups and branches side by side, clear of each other by their
    // diameter and 25 mm at least.
    {"TwentyMainBarsInThirtyCentimetres",
     {{"Qu", "90"},
      {"Nu", "27"},
      {"Fcu", "500"},
      {"Fy", "2400"},
      {"a", "60"},
      {"t", "70"},
      {"te", "45"},
      {"b", "30"},
      {"phiMain", "20"}},
     {{"main-bar-spacing",
       "20 φ20 in one layer: clear spacing -0.95 cm is below 2.5 cm: use larger bars, two layers or a wider corbel"},
      {"horizontal-stirrup-spacing", "16 φ10 stirrups over 2/3 d: clear spacing 1.71 cm is below 2.5 cm: use "
                                     "larger stirrups with more branches, or a deeper corbel"}}},
    {"MainBarsClearByTheLeastHold", {{"b", "15"}, {"phiMain", "25"}}, {}},
    {"MainBarsJustCloser",
     {{"b", "14.99"}, {"phiMain", "25"}},
     {{"main-bar-spacing",
       "2 φ25 in one layer: clear spacing 2.49 cm is below 2.5 cm: use larger bars, two layers or a wider corbel"}}},
    {"HorizontalStirrupsClearByTheLeastHold",
     {{"t", "35"}, {"a", "25"}, {"phiMain", "25"}, {"phiH", "25"}, {"brH", "0.3"}},
     {}},
    {"ManyThinHorizontalStirrups",
     {{"phiH", "4"}, {"brH", "1"}},
     {{"horizontal-stirrup-spacing", "27 φ4 stirrups over 2/3 d: clear spacing 1.2 cm is below 2.5 cm: use "
                                     "larger stirrups with more branches, or a deeper corbel"}}},
    {"BranchesClearByTheLeastHold", {{"b", "30"}, {"brV", "5"}, {"phiV", "25"}}, {}},
    {"TwelveBranches",
     {{"brV", "12"}},
     {{"vertical-branch-spacing", "12 φ8 branches across the width: clear spacing 1.47 cm is below 2.5 cm: use "
                                  "fewer branches or a wider corbel"}}},
    {"OneBranchAndAHalfHasNoneBesideIt", {{"brV", "1.5"}}, {}},
    // Strengths no grade has, told with the likely slip of units where the other units' reading
    // is a grade.
    {"ConcreteBelowAnyGrade", {{"Fcu", "100"}}, {{"concrete-grade", "Fcu = 100 kg/cm2 is below any concrete grade"}}},
    {"MainSteelInNewtons",
     {{"Fy", "360"}},
     {{"main-bar-spacing",
       "43 φ16 in one layer: clear spacing -1 cm is below 2.5 cm: use larger bars, two layers or a wider corbel"},
      {"horizontal-stirrup-spacing", "22 φ10 stirrups over 2/3 d: clear spacing 0.97 cm is below 2.5 cm: use "
                                     "larger stirrups with more branches, or a deeper corbel"},
      {"main-steel-grade", "Fy = 360 kg/cm2 is below any steel grade: is it in N/mm2 (360 N/mm2 = 3671 kg/cm2)?"}}},
    {"HorizontalStirrupSteelAboveAnyGrade",
     {{"Fyh", "36000"}},
     {{"horizontal-stirrup-grade", "Fyh = 36000 kg/cm2 is above any steel grade"}}},
};

// The words alone, in order.
inline std::vector<std::string> brokenWords(const CheckCase& c)
{
    std::vector<std::string> words;
    for (const auto& [check, said] : c.broken) words.push_back(said);
    return words;
}

inline bool breaks(const CheckCase& c, std::string_view check)
{
    for (const auto& broken : c.broken)
        if (broken.first == check) return true;
    return false;
}

} // namespace corbel::test
