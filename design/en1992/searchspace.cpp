/*
 * Supplies the tables and functions by which a general search varies a corbel's depth, bars and
 * links and ranks the designs that result. Each candidate reaches these functions as a finished
 * DesignRecord, from which they read areas, counts and words; only atDepth writes, and it changes
 * the inputs before a design is run. The functions are reached through pointers held in the kinds
 * table and in searchSpace. A record holds one link count whichever kind was designed, so whatever
 * reads that count for a given kind first asks linksOf.
 */
#include "searchspace.h"

#include "checks.h"
#include "formulas.h"
#include "quantities.h"

#include <algorithm>
#include <vector>

namespace corbel::en1992 {

namespace {

constexpr double barDiameters[] = {12, 16, 20, 25, 32, 40};
// Order matters here and in linkLegs: when a kind of link is not asked for, its choices tie and
// the first stands, 8 mm with 2 legs.
constexpr double linkDiameters[] = {8, 10, 12, 16};
constexpr double linkLegs[] = {2, 4};

// h_edge kept at most hc.
void atDepth(InputValues& in, double hc)
{
    // An edge deeper than the new hc comes down with it: 300 at hc = 250 becomes 250, while 200
    // stays. The edge is never raised again, so trying a greater depth on the same values keeps
    // the lowered one; start from the typed inputs for each depth.
    in[indexOf(Input::hEdge)] = std::min(in[indexOf(Input::hEdge)], hc);
    in[indexOf(Input::hc)] = hc;
}

double barsArea(const DesignRecord& r) { return keptOf(r, Kept::nMain) * barArea(inputOf(r, Input::phi)); }
double bars(const DesignRecord& r) { return keptOf(r, Kept::nMain); }
double required(const DesignRecord& r) { return keptOf(r, Kept::AsReq); }

// Links ranked by the area provided, then fewer. The kind the design asks for none of ranks every
// choice alike, so that its first stands: its diameter and legs do not change the design.
double linksArea(const DesignRecord& r, Links kind, Input phi, Input legs)
{
    if (linksOf(r) != kind) return 0;
    // Every leg counts as one bar area: 3 links of 4 legs provide 12 areas of the link's diameter.
    return keptOf(r, Kept::nLinks) * inputOf(r, legs) * barArea(inputOf(r, phi));
}
double horizontalArea(const DesignRecord& r) { return linksArea(r, Links::Horizontal, Input::phiH, Input::brH); }
double verticalArea(const DesignRecord& r) { return linksArea(r, Links::Vertical, Input::phiV, Input::brV); }
// nLinks is shared by both kinds, so without the test a design with 5 vertical links would also
// report 5 horizontal ones.
double horizontalLinks(const DesignRecord& r) { return linksOf(r) == Links::Horizontal ? keptOf(r, Kept::nLinks) : 0; }
double verticalLinks(const DesignRecord& r) { return linksOf(r) == Links::Vertical ? keptOf(r, Kept::nLinks) : 0; }

StatedNumber whole(double n) { return {n, Dimension::Count, wholePlaces}; }
StatedNumber diameter(double phi) { return {phi, Dimension::BarDiameter}; }

Statement barsTold(const DesignRecord& r) { return {"%1 φ%2", {whole(bars(r)), diameter(inputOf(r, Input::phi))}}; }
Statement linksTold(const DesignRecord& r, Links kind, Input phi, Input legs)
{
    // Without this return, the other kind's count would be printed beside this kind's diameter and
    // legs.
    if (linksOf(r) != kind) return {"none asked", {}};
    return {"%1 φ%2, %3 legs", {whole(keptOf(r, Kept::nLinks)), diameter(inputOf(r, phi)), whole(inputOf(r, legs))}};
}
Statement horizontalTold(const DesignRecord& r) { return linksTold(r, Links::Horizontal, Input::phiH, Input::brH); }
Statement verticalTold(const DesignRecord& r) { return linksTold(r, Links::Vertical, Input::phiV, Input::brV); }

Statement passing(const DesignRecord& c)
{
    // Placeholders are filled by position: these four are %1 to %4 in all three sentences, and the
    // lambda below adds %5 to %7 for the links. A number inserted here shifts every one after it.
    const StatedNumber main[] = {whole(bars(c)),
                                 {inputOf(c, Input::phi), Dimension::BarDiameter, 2, true},
                                 {barsArea(c), Dimension::Area, 2, true},
                                 {required(c), Dimension::Area, 2, true}};
    const auto links = [&](Input phi, Input legs) {
        return std::vector<StatedNumber>{main[0],
                                         main[1],
                                         main[2],
                                         main[3],
                                         whole(keptOf(c, Kept::nLinks)),
                                         {inputOf(c, phi), Dimension::BarDiameter, 2, true},
                                         whole(inputOf(c, legs))};
    };
    switch (linksOf(c)) {
    case Links::Horizontal:
        return {"Passing at this depth, with the least steel: %1 bars of φ%2 in the main tie (%3 for As,req = %4); "
                "%5 horizontal links of φ%6, %7 legs",
                links(Input::phiH, Input::brH)};
    case Links::Vertical:
        return {"Passing at this depth, with the least steel: %1 bars of φ%2 in the main tie (%3 for As,req = %4); "
                "%5 vertical links of φ%6, %7 legs",
                links(Input::phiV, Input::brV)};
    // Leaves the switch for the sentence without links, which takes only the first four numbers.
    case Links::None: break;
    }
    return {"Passing at this depth, with the least steel: %1 bars of φ%2 in the main tie (%3 for As,req = %4); no "
            "links asked",
            {main[0], main[1], main[2], main[3]}};
}

const CheckKind* const barChecks[] = {&check::barSpacing};
const CheckKind* const horizontalChecks[] = {&check::linkSpacing};
const CheckKind* const depthChecks[] = {&check::leastHorizontal, &check::outsideJ3,    &check::nodeOneDepth,
                                        &check::nodeTwoBearing,  &check::nodeTwoStrut, &check::mostSteel};

// The main tie has no legs to choose, hence nullopt and an empty legs table, leaving 6 choices;
// each kind of link has 4 diameters by 2 legs, 8 choices. The vertical links carry an empty table
// of checks, as linkSpacing is listed for the horizontal ones alone.
const BarKind kinds[] = {
    {indexOf(Input::phi),
     std::nullopt,
     Table<double>(barDiameters),
     {},
     Table<const CheckKind*>(barChecks),
     &barsArea,
     &bars,
     "main tie",
     &barsTold},
    {indexOf(Input::phiH), indexOf(Input::brH), Table<double>(linkDiameters), Table<double>(linkLegs),
     Table<const CheckKind*>(horizontalChecks), &horizontalArea, &horizontalLinks, "horizontal links", &horizontalTold},
    {indexOf(Input::phiV),
     indexOf(Input::brV),
     Table<double>(linkDiameters),
     Table<double>(linkLegs),
     {},
     &verticalArea,
     &verticalLinks,
     "vertical links",
     &verticalTold},
};

// The flag says which enum the index comes from: true for Input, false for Kept. Both indexes are
// plain positions, so a wrong flag would compile and point at an unrelated quantity.
const SuggestColumn columns[] = {
    {"suggest_hc", true, indexOf(Input::hc)},       {"suggest_h_edge", true, indexOf(Input::hEdge)},
    {"suggest_phi", true, indexOf(Input::phi)},     {"suggest_nMain", false, indexOf(Kept::nMain)},
    {"suggest_phiH", true, indexOf(Input::phiH)},   {"suggest_brH", true, indexOf(Input::brH)},
    {"suggest_phiV", true, indexOf(Input::phiV)},   {"suggest_brV", true, indexOf(Input::brV)},
    {"suggest_links", false, indexOf(Kept::links)}, {"suggest_nLinks", false, indexOf(Kept::nLinks)},
};

} // namespace

// Filled by position, so the order must follow the members of SearchSpace. barsArea and required
// have the same signature: swapped, they would still compile but turn the provided / required
// ratio upside down.
const SearchSpace searchSpace{
    indexOf(Input::hc),
    indexOf(Input::hEdge),
    &atDepth,
    50,
    0.5,
    2,
    Table<BarKind>(kinds),
    Table<const CheckKind*>(depthChecks),
    Table<SuggestColumn>(columns),
    "As provided / required (%1)",
    &barsArea,
    &required,
    "The bars and depths that pass for the loads, ac, b, cover and strengths as typed, the least steel of each kind "
    "at each depth. Choose one to design it:",
    &passing,
    ", with h_edge = %1",
};

} // namespace corbel::en1992
