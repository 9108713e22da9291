#include "searchspace.h"

#include "checks.h"
#include "detailing.h"
#include "quantities.h"

#include <algorithm>

namespace corbel::ecp203 {

namespace {

// The candidates, in mm, and the branches.
constexpr double mainDiameters[] = {10, 12, 16, 18, 20, 22, 25, 28, 32};
constexpr double horizontalDiameters[] = {8, 10, 12, 16};
constexpr double horizontalBranches[] = {2, 4};
constexpr double verticalDiameters[] = {8, 10, 12};
constexpr double verticalBranches[] = {2, 4};

// Depths from the typed t up and down in steps of 5 cm, from half the typed t to twice it; te is
// raised to t / 2 where the typed te is less.
void atDepth(InputValues& in, double t)
{
    in[indexOf(Input::te)] = std::max(in[indexOf(Input::te)], t / 2);
    in[indexOf(Input::t)] = t;
}

double kept(const DesignRecord& r, Kept k) { return keptOf(r, k); }

// How the passing candidates of a kind are ranked, the first the best:
//   main bars            the least area provided (nMain x area of phiMain), then fewer bars;
//   horizontal stirrups  the least area provided (nH x brH x area of phiH), then fewer stirrups;
//   vertical stirrups    the least area a length (brV x area of phiV / sV), then the wider spacing.
double mainArea(const DesignRecord& r) { return kept(r, Kept::nMain) * barArea(kept(r, Kept::phiMain)); }
double horizontalArea(const DesignRecord& r)
{
    return kept(r, Kept::nH) * inputOf(r, Input::brH) * barArea(kept(r, Kept::phiH));
}
double verticalRate(const DesignRecord& r)
{
    return inputOf(r, Input::brV) * barArea(kept(r, Kept::phiV)) / kept(r, Kept::sV);
}
double mainBars(const DesignRecord& r) { return kept(r, Kept::nMain); }
double horizontalStirrups(const DesignRecord& r) { return kept(r, Kept::nH); }
double narrowerSpacing(const DesignRecord& r) { return -kept(r, Kept::sV); }
double mainSteelRequired(const DesignRecord& r) { return kept(r, Kept::As); }

StatedNumber whole(double n) { return {n, Dimension::Count, wholePlaces}; }
StatedNumber diameter(double phi) { return {phi, Dimension::BarDiameter}; }

Statement mainTold(const DesignRecord& r)
{
    return {"%1 φ%2", {whole(kept(r, Kept::nMain)), diameter(kept(r, Kept::phiMain))}};
}
Statement horizontalTold(const DesignRecord& r)
{
    return {"%1 φ%2, %3 branches",
            {whole(kept(r, Kept::nH)), diameter(kept(r, Kept::phiH)), {inputOf(r, Input::brH), Dimension::Count}}};
}
Statement verticalTold(const DesignRecord& r)
{
    return {"φ%1, %2 branches @ %3",
            {diameter(kept(r, Kept::phiV)),
             {inputOf(r, Input::brV), Dimension::Count},
             {kept(r, Kept::sV), Dimension::Length, 2, true}}};
}

Statement passing(const DesignRecord& c)
{
    const StatedNumber mm{kept(c, Kept::phiMain), Dimension::BarDiameter, 2, true};
    return {"Passing at this depth, with the least steel: %1 bars of φ%2 (%3 for As = %4); %5 horizontal stirrups of "
            "φ%6, %7 branches; vertical stirrups of φ%8, %9 branches at %10",
            {whole(kept(c, Kept::nMain)),
             mm,
             {mainArea(c), Dimension::Area, 2, true},
             {kept(c, Kept::As), Dimension::Area, 2, true},
             whole(kept(c, Kept::nH)),
             {kept(c, Kept::phiH), Dimension::BarDiameter, 2, true},
             {inputOf(c, Input::brH), Dimension::Count},
             {kept(c, Kept::phiV), Dimension::BarDiameter, 2, true},
             {inputOf(c, Input::brV), Dimension::Count},
             {kept(c, Kept::sV), Dimension::Length, 2, true}}};
}

const CheckKind* const mainChecks[] = {&check::mainBarSpacing};
const CheckKind* const horizontalChecks[] = {&check::horizontalStirrupSpacing};
const CheckKind* const verticalChecks[] = {&check::stirrupSpacing, &check::verticalBranchSpacing};
const CheckKind* const depthChecks[] = {&check::shortCorbel, &check::loadRatio, &check::outerDepth};

const BarKind kinds[] = {
    {indexOf(Input::phiMain),
     std::nullopt,
     Table<double>(mainDiameters),
     {},
     Table<const CheckKind*>(mainChecks),
     &mainArea,
     &mainBars,
     "main bars",
     &mainTold},
    {indexOf(Input::phiH), indexOf(Input::brH), Table<double>(horizontalDiameters), Table<double>(horizontalBranches),
     Table<const CheckKind*>(horizontalChecks), &horizontalArea, &horizontalStirrups, "horizontal stirrups",
     &horizontalTold},
    {indexOf(Input::phiV), indexOf(Input::brV), Table<double>(verticalDiameters), Table<double>(verticalBranches),
     Table<const CheckKind*>(verticalChecks), &verticalRate, &narrowerSpacing, "vertical stirrups", &verticalTold},
};

const SuggestColumn columns[] = {
    {"suggest_t", true, indexOf(Input::t)},
    {"suggest_te", true, indexOf(Input::te)},
    {"suggest_phiMain", true, indexOf(Input::phiMain)},
    {"suggest_nMain", false, indexOf(Kept::nMain)},
    {"suggest_phiH", true, indexOf(Input::phiH)},
    {"suggest_brH", true, indexOf(Input::brH)},
    {"suggest_nH", false, indexOf(Kept::nH)},
    {"suggest_phiV", true, indexOf(Input::phiV)},
    {"suggest_brV", true, indexOf(Input::brV)},
    {"suggest_sV", false, indexOf(Kept::sV)},
};

} // namespace

const SearchSpace searchSpace{
    indexOf(Input::t),
    indexOf(Input::te),
    &atDepth,
    5,
    0.5,
    2,
    Table<BarKind>(kinds),
    Table<const CheckKind*>(depthChecks),
    Table<SuggestColumn>(columns),
    "As provided / required (%1)",
    &mainArea,
    &mainSteelRequired,
    "The bars and depths that pass for the loads, a, y, b, cover and strengths as typed, the least steel of each kind "
    "at each depth. Choose one to design it:",
    &passing,
    ", with te = %1",
};

} // namespace corbel::ecp203
