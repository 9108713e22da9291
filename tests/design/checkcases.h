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
    std::map<std::string, std::string> changes;            // from the window's defaults, by symbol
    std::vector<std::pair<CodeCheck, std::string>> broken; // in the order of the checks
};

inline const std::vector<CheckCase> checkCases{
    {"DefaultsHoldEveryCheck", {}, {}},
    {"LongSpanAndShallowEnd",
     {{"a", "80"}, {"te", "20"}},
     {{CodeCheck::ShortCorbel, "a/d = 1.23 is above 1: the member is not a short corbel"},
      {CodeCheck::OuterDepth, "te = 20 is below t/2 = 35: the outer end is too shallow"}}},
    {"SpanEqualToDepthHolds", {{"a", "65"}}, {}},
    {"SpanJustAboveDepthShowsItsDigits",
     {{"a", "65.026"}},
     {{CodeCheck::ShortCorbel, "a/d = 1.0004 is above 1: the member is not a short corbel"}}},
    {"SmallHorizontalLoad",
     {{"Qu", "31"}, {"Nu", "6"}},
     {{CodeCheck::LoadRatio, "Nu/Qu = 0.19 is below 0.2: Nu is to be taken as at least 0.2 Qu"}}},
    {"NoHorizontalLoad",
     {{"Nu", "0"}},
     {{CodeCheck::LoadRatio, "Nu/Qu = 0 is below 0.2: Nu is to be taken as at least 0.2 Qu"}}},
    {"HorizontalAboveVertical",
     {{"Qu", "10"}, {"Nu", "12"}},
     {{CodeCheck::LoadRatio, "Nu/Qu = 1.2 is above 1: Nu may not exceed Qu"}}},
    {"NoVerticalLoad", {{"Qu", "0"}}, {{CodeCheck::LoadRatio, "Nu/Qu has no value with Qu = 0: Nu may not exceed Qu"}}},
    {"HalfDepthAtTheEndHolds", {{"te", "35"}}, {}},
    {"NoStirrupSpacingFits",
     {{"phiV", "4"}},
     {{CodeCheck::StirrupSpacing, "no vertical stirrup spacing fits: sV = 0, use larger or more vertical stirrups"}}},
    {"EveryCheckButTheLoadsBroken",
     {{"a", "70"}, {"te", "30"}, {"phiV", "4"}},
     {{CodeCheck::ShortCorbel, "a/d = 1.08 is above 1: the member is not a short corbel"},
      {CodeCheck::OuterDepth, "te = 30 is below t/2 = 35: the outer end is too shallow"},
      {CodeCheck::StirrupSpacing, "no vertical stirrup spacing fits: sV = 0, use larger or more vertical stirrups"}}},
};

// The words alone, in order.
inline std::vector<std::string> brokenWords(const CheckCase& c)
{
    std::vector<std::string> words;
    for (const auto& [check, said] : c.broken) words.push_back(said);
    return words;
}

inline bool breaks(const CheckCase& c, CodeCheck check)
{
    for (const auto& broken : c.broken)
        if (broken.first == check) return true;
    return false;
}

} // namespace corbel::test
