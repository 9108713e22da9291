/*
 * Describes to the search which designs it may try under this code and how to judge and word them.
 * The search varies the depth, the two bar diameters and the tie legs, while the numbers of bars
 * and ties are read back from each designed record. The functions here are handed over as pointers
 * in the tables at the end, so they work only on the inputs or the record they are given and keep
 * no state.
 */
#include "searchspace.h"

#include "checks.h"
#include "limits.h"
#include "procedure.h"
#include "quantities.h"

#include <algorithm>

namespace corbel::aci318 {

namespace {

constexpr double barDiameters[] = {10, 12, 16, 20, 22, 25, 28, 32, 36};
constexpr double tieDiameters[] = {10, 12, 16};
constexpr double tieLegs[] = {2, 4};

// h_edge raised to 0.5 d where the typed one is less.
void atDepth(InputValues& in, double h)
{
    // The effective depth is taken from the new h, not from the one still in the inputs. With a
    // share of 0.5, h = 500 and cover = 50 give d = 450, so a typed h_edge of 200 becomes 225 and
    // one of 300 stays.
    const double d = h - in[indexOf(Input::cover)];
    in[indexOf(Input::hEdge)] = std::max(in[indexOf(Input::hEdge)], edgeDepthShare * d);
    in[indexOf(Input::h)] = h;
}

// Primary bars ranked by the area provided, then fewer; ties by the area provided, then fewer.
double barsArea(const DesignRecord& r) { return keptOf(r, Kept::nMain) * barArea(inputOf(r, Input::db)); }
double tiesArea(const DesignRecord& r)
{
    // A closed tie counts once for each leg: 4 ties of φ10 with 2 legs give 8 bar areas, about 628
    // mm2.
    return keptOf(r, Kept::nTies) * inputOf(r, Input::legs) * barArea(inputOf(r, Input::dt));
}
double bars(const DesignRecord& r) { return keptOf(r, Kept::nMain); }
double ties(const DesignRecord& r) { return keptOf(r, Kept::nTies); }
double required(const DesignRecord& r) { return keptOf(r, Kept::Asc); }

StatedNumber whole(double n) { return {n, Dimension::Count, wholePlaces}; }
StatedNumber diameter(double phi) { return {phi, Dimension::BarDiameter}; }

Statement barsTold(const DesignRecord& r) { return {"%1 φ%2", {whole(bars(r)), diameter(inputOf(r, Input::db))}}; }
Statement tiesTold(const DesignRecord& r)
{
    return {
        "%1 φ%2, %3 legs",
        {whole(ties(r)), diameter(inputOf(r, Input::dt)), {inputOf(r, Input::legs), Dimension::Count, wholePlaces}}};
}

Statement passing(const DesignRecord& c)
{
    // The seven numbers stand in the order of %1 to %7; rewording the sentence means moving the
    // entries with it.
    return {"Passing at this depth, with the least steel: %1 primary bars of φ%2 (%3 for Asc = %4); %5 closed ties "
            "of φ%6, %7 legs",
            {whole(bars(c)),
             {inputOf(c, Input::db), Dimension::BarDiameter, 2, true},
             {barsArea(c), Dimension::Area, 2, true},
             {required(c), Dimension::Area, 2, true},
             whole(ties(c)),
             {inputOf(c, Input::dt), Dimension::BarDiameter, 2, true},
             {inputOf(c, Input::legs), Dimension::Count, wholePlaces}}};
}

const CheckKind* const barChecks[] = {&check::barSpacing};
const CheckKind* const tieChecks[] = {&check::tieSpacing};
// These go to the search space as a whole, whereas the spacing checks above belong to one kind of
// bar each.
const CheckKind* const depthChecks[] = {&check::shortCorbel, &check::horizontalAtMostVertical, &check::leastHorizontal,
                                        &check::edgeDepth};

// Primary bars have no legs, hence the nullopt and the empty table in the places where the ties
// name their input and its choices.
const BarKind kinds[] = {
    {indexOf(Input::db),
     std::nullopt,
     Table<double>(barDiameters),
     {},
     Table<const CheckKind*>(barChecks),
     &barsArea,
     &bars,
     "primary bars",
     &barsTold},
    {indexOf(Input::dt), indexOf(Input::legs), Table<double>(tieDiameters), Table<double>(tieLegs),
     Table<const CheckKind*>(tieChecks), &tiesArea, &ties, "closed ties", &tiesTold},
};

// The flag tells which list the index points into: true for an input, false for a kept result. A
// wrong flag would read another quantity without any compile error, since both are plain indices.
const SuggestColumn columns[] = {
    {"suggest_h", true, indexOf(Input::h)},         {"suggest_h_edge", true, indexOf(Input::hEdge)},
    {"suggest_db", true, indexOf(Input::db)},       {"suggest_nMain", false, indexOf(Kept::nMain)},
    {"suggest_dt", true, indexOf(Input::dt)},       {"suggest_legs", true, indexOf(Input::legs)},
    {"suggest_nTies", false, indexOf(Kept::nTies)},
};

} // namespace

// The initialisers are positional and must follow the member order of SearchSpace. The extern
// declaration in the header gives this const object external linkage; without it the object would
// be visible in this file alone.
const SearchSpace searchSpace{
    indexOf(Input::h),
    indexOf(Input::hEdge),
    &atDepth,
    50,
    0.5,
    2,
    Table<BarKind>(kinds),
    Table<const CheckKind*>(depthChecks),
    Table<SuggestColumn>(columns),
    "Asc provided / required (%1)",
    &barsArea,
    &required,
    "The bars and depths that pass for the loads, a, bw, cover and strengths as typed, the least steel of each kind "
    "at each depth. Choose one to design it:",
    &passing,
    ", with h_edge = %1",
};

} // namespace corbel::aci318
