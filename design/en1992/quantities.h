/*
 * Fixes at compile time what a corbel's run takes in and what it keeps, as two constant tables
 * with an enumeration for each. A DesignRecord holds plain doubles by position, so an enumerator
 * is cast to an index, and that index finds both the value in the record and the row that
 * describes it. The order of rows and enumerators is therefore one shared rule: a row moved in the
 * table alone gives values another meaning. The assertions near the end test the numbering of the
 * window's fields and the number of rows, not that order.
 */
#pragma once
// EN 1992-1-1:2004's two tables: the inputs of a corbel, in the order a run reads and tests them
// (the window field that holds each, where one does), and the quantities a run keeps, in the
// order it writes them. In SI: forces kN, lengths mm, stresses MPa, areas mm2, moments kN.m,
// the strut's angle in degrees.
//
// The bearing under FEd, the share alpha_cc of fcd and the aggregate size have no window field:
// a schedule gives them. A bearing length of 0 is none given, and node 2 is then not checked; a
// bearing width of 0 is the corbel's width.

#include "design/quantities.h"
#include "design/record.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace corbel::en1992 {

// The enumerators stand in the order of the rows of inputs, since indexOf turns one into the
// position of the other: Input::fck is 2, and inputs[2] is the row named fck. A new input goes
// into both at the same place, and whatever follows it moves up by one.
enum class Input {
    FEd,
    HEd,
    fck,
    fyk,
    fykV,
    fykH,
    ac,
    y,
    hc,
    hEdge,
    cover,
    b,
    phi,
    phiV,
    brV,
    phiH,
    brH,
    bearingLength,
    bearingWidth,
    alphaCc,
    dg
};
// The enumeration is scoped and does not convert to a number by itself, so the cast is kept in
// this one place.
constexpr std::size_t indexOf(Input input) { return static_cast<std::size_t>(input); }

// The array takes its size from the rows. The number after the name is the window field, 0 where
// there is none, and it need not follow the order of reading: h_edge is read after hc though it
// sits in field 17, and brV in field 15 comes before phiH in field 14. Rows with Rule::Within add
// their two bounds and the message that goes with them. The rules also guard later arithmetic: FEd
// is above zero because the report divides HEd by it, and hc because ac is divided by it.
inline constexpr std::array inputs{
    InputSpec{"FEd",
              1,
              "600",
              Dimension::Force,
              "design vertical load",
              Rule::AboveZero,
              false,
              "FEd (%1)",
              " design vertical load FEd (%1) ",
              {}},
    InputSpec{"HEd",
              2,
              "120",
              Dimension::Force,
              "design horizontal load, outward",
              Rule::NotNegative,
              false,
              "HEd (%1)",
              " design horizontal load HEd (%1), outward ",
              {}},
    InputSpec{"fck",
              3,
              "30",
              Dimension::Stress,
              "characteristic cylinder strength of the concrete",
              Rule::Within,
              false,
              "fck",
              " characteristic cylinder strength fck ",
              {},
              12,
              90,
              "must be from 12 to 90 MPa"},
    InputSpec{"fyk",
              4,
              "500",
              Dimension::Stress,
              "characteristic yield strength of the main tie",
              Rule::Within,
              false,
              "fyk ",
              " characteristic yield strength of the main tie ",
              {},
              400,
              600,
              "must be from 400 to 600 MPa"},
    InputSpec{"fyk_v",
              5,
              "500",
              Dimension::Stress,
              "characteristic yield strength of the vertical links",
              Rule::Within,
              false,
              "fyk,v",
              " characteristic yield strength of the vertical links ",
              {},
              400,
              600,
              "must be from 400 to 600 MPa"},
    InputSpec{"fyk_h",
              6,
              "500",
              Dimension::Stress,
              "characteristic yield strength of the horizontal links",
              Rule::Within,
              false,
              "fyk,h",
              " characteristic yield strength of the horizontal links (J.3(2) sizes them by area) ",
              {},
              400,
              600,
              "must be from 400 to 600 MPa"},
    InputSpec{
        "ac", 7, "300", Dimension::Length, "column face to the line of FEd", Rule::AboveZero, false, "ac (%1)", {}, {}},
    InputSpec{"y",
              8,
              "20",
              Dimension::Length,
              "height of HEd above the top face",
              Rule::NotNegative,
              false,
              "y (%1)",
              {},
              {}},
    InputSpec{"hc", 9, "700", Dimension::Length, "depth at the column face", Rule::AboveZero, false, "hc (%1)", {}, {}},
    InputSpec{
        "h_edge", 17, "400", Dimension::Length, "depth at the outer edge", Rule::None, false, "h_edge (%1)", {}, {}},
    InputSpec{"cover",
              10,
              "50",
              Dimension::Length,
              "top face to the centroid of the main tie",
              Rule::NotNegative,
              false,
              "cover (%1)",
              {},
              {}},
    InputSpec{"b", 11, "400", Dimension::Length, "width", Rule::AboveZero, false, "b (%1)", {}, {}},
    InputSpec{"phi",
              12,
              "20",
              Dimension::BarDiameter,
              "diameter of the bars of the main tie",
              Rule::AboveZero,
              false,
              "main tie dim (%1).",
              " diameter of the bars of the main tie ",
              {}},
    InputSpec{"phiV",
              13,
              "10",
              Dimension::BarDiameter,
              "diameter of the vertical links",
              Rule::AboveZero,
              false,
              "VL. links dim (%1)",
              " diameter of the vertical links, where J.3(3) asks for them ",
              {}},
    InputSpec{"brV",
              15,
              "2",
              Dimension::Count,
              "legs of one vertical link",
              Rule::WholeAtLeastOne,
              false,
              "legs",
              {},
              "legs of the vertical links"},
    InputSpec{"phiH",
              14,
              "10",
              Dimension::BarDiameter,
              "diameter of the horizontal links",
              Rule::AboveZero,
              false,
              "HL. links dim (%1)",
              " diameter of the horizontal links, where J.3(2) asks for them ",
              {}},
    InputSpec{"brH",
              16,
              "2",
              Dimension::Count,
              "legs of one horizontal link",
              Rule::WholeAtLeastOne,
              false,
              "legs",
              {},
              "legs of the horizontal links"},
    InputSpec{"bearing_length",
              0,
              "0",
              Dimension::Length,
              "length a1 of the bearing under FEd, 0 for none given",
              Rule::NotNegative,
              false,
              "a1 (%1)",
              {},
              "bearing length a1"},
    InputSpec{"bearing_width",
              0,
              "0",
              Dimension::Length,
              "width of the bearing under FEd, 0 for the corbel's width",
              Rule::NotNegative,
              false,
              "bearing width (%1)",
              {},
              "bearing width"},
    InputSpec{"alpha_cc",
              0,
              "1",
              Dimension::Ratio,
              "share of fck in fcd for long-term effects, 1 recommended",
              Rule::AboveZeroAtMostOne,
              false,
              "αcc",
              {},
              {}},
    InputSpec{"dg",
              0,
              "20",
              Dimension::Length,
              "largest size of the aggregate",
              Rule::None,
              false,
              "dg (%1)",
              {},
              "aggregate size dg"},
};

// Which links J.3 asks for: closed horizontal ones (J.3(2)), closed vertical ones (J.3(3)), or
// none.
enum class Links { Horizontal, Vertical, None };
// In the order of Links, so that a value of Links cast to a number picks its own name:
// Links::Vertical is 1, and linkNames[1] is "vertical". The record keeps the choice as such a
// number.
inline constexpr std::string_view linkNames[] = {"horizontal", "vertical", "none"};

// Runs parallel to the rows of kept in the way Input does to inputs: Kept::fcd is 0 and
// Kept::nLinks, the last, is 24. Inserting a quantity shifts the positions of those after it, so
// the row must go in at the same place.
enum class Kept {
    fcd,
    fyd,
    nuPrime,
    sigma1,
    x1,
    lever,
    M,
    z0Natural,
    z0,
    tanTheta,
    theta,
    Fc,
    y1,
    Ftd,
    Fstr,
    sigmaBearing,
    sigmaStrut,
    AsCalc,
    AsMin,
    AsReq,
    nMain,
    VRdc,
    links,
    AsLink,
    nLinks
};
// Overloads the function for Input; the type of the enumerator picks the right one, so an input
// cannot be looked up as a kept quantity by mistake.
constexpr std::size_t indexOf(Kept kept) { return static_cast<std::size_t>(kept); }

// Everything is held as a double, including what is not a measure. The two counts, nMain and
// nLinks, carry the word for what they count. The links row carries linkNames, so that its number
// can be given as a word. theta is entered as a Ratio although it is an angle.
inline constexpr std::array kept{
    KeptSpec{"fcd", Dimension::Stress, "", false, false},
    KeptSpec{"fyd", Dimension::Stress, "", false, false},
    KeptSpec{"nuPrime", Dimension::Ratio, "", false, false},
    KeptSpec{"sigma1", Dimension::Stress, "", false, false},
    KeptSpec{"x1", Dimension::Length, "", false, false},
    KeptSpec{"lever", Dimension::Length, "", false, false},
    KeptSpec{"M", Dimension::Moment, "", false, false},
    KeptSpec{"z0Natural", Dimension::Length, "", false, false},
    KeptSpec{"z0", Dimension::Length, "", false, false},
    KeptSpec{"tanTheta", Dimension::Ratio, "", false, false},
    KeptSpec{"theta", Dimension::Ratio, "", false, false}, // degrees
    KeptSpec{"Fc", Dimension::Force, "", false, false},
    KeptSpec{"y1", Dimension::Length, "", false, false},
    KeptSpec{"Ftd", Dimension::Force, "", false, false},
    KeptSpec{"Fstr", Dimension::Force, "", false, false},
    // Written only when a bearing length is given.
    KeptSpec{"sigmaBearing", Dimension::Stress, "", false, false},
    KeptSpec{"sigmaStrut", Dimension::Stress, "", false, false},
    KeptSpec{"AsCalc", Dimension::Area, "", false, false},
    KeptSpec{"AsMin", Dimension::Area, "", false, false},
    KeptSpec{"AsReq", Dimension::Area, "", false, false},
    KeptSpec{"nMain", Dimension::Count, "bars", true, false},
    KeptSpec{"VRdc", Dimension::Force, "", false, false},
    KeptSpec{"links", Dimension::Ratio, "", false, false, Table<std::string_view>(linkNames)},
    KeptSpec{"AsLink", Dimension::Area, "", false, false},
    KeptSpec{"nLinks", Dimension::Count, "links", true, false},
};

// The window's fields, Text1 to Text17.
inline constexpr int windowFields = 17;

namespace detail {
// Counts, for each field number from 1 to windowFields, the inputs that claim it, and fails on a
// number with no holder or with two. The count starts at 1, so the four inputs with field number 0
// are left out: 21 rows less these 4 fill the 17 fields. If h_edge were given 16, that number
// would have two holders and the function would return false.
constexpr bool everyFieldOnce()
{
    for (int n = 1; n <= windowFields; ++n) {
        int holders = 0;
        // The comparison is a bool and adds 1 for a match and 0 otherwise.
        for (const InputSpec& input : inputs) holders += input.textNumber == n;
        if (holders != 1) return false;
    }
    return true;
}
} // namespace detail
// Stops the build, so a wrong field number cannot reach a run. An input that gains a field of its
// own needs the next free number and a higher windowFields together.
static_assert(detail::everyFieldOnce(), "each of Text1 to Text17 holds exactly one input");
// The records' capacity is set outside these tables, so a table that outgrows it must fail here,
// before an index can run past the end of a record.
static_assert(inputs.size() <= maxInputs && kept.size() <= maxKept, "the records hold every quantity");

// The subscript is used as it comes; its range rests on the enumerators matching the rows and on
// the limit asserted above. The value is in the units listed at the top.
inline double inputOf(const DesignRecord& r, Input i) { return r.inputs[indexOf(i)]; }
// Returns a double for counts and for the choice of links too, so a caller that needs a whole
// number casts it. sigmaBearing and sigmaStrut have a meaning only when a bearing length was
// given, which the caller must test first.
inline double keptOf(const DesignRecord& r, Kept k) { return r.kept[indexOf(k)]; }

} // namespace corbel::en1992
