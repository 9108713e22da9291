/*
 * Lists what goes into each cell of the calculation sheet: a reference, a description, and a
 * number, a text or the reason why there is no number. One function gives the inputs and results,
 * a second the verdicts and words of the code checks, and a third the heading's line on units.
 * None of them writes to a sheet; they return values built from the record or the unit system. The
 * layout object at the end ties them to the template by function pointers.
 */
#include "sheet.h"

#include "checks.h"
#include "quantities.h"

#include "design/numberformat.h"

#include <cmath>
#include <iterator>

namespace corbel::ecp203 {

namespace {

// A ratio of two inputs, which has no value when its divisor is zero.
SheetEntry ratio(const char* reference, const char* what, double dividend, double divisor, const char* divisorIsZero)
{
    // Floating-point division by zero gives an infinity, or NaN for 0 / 0, and isfinite rejects
    // both, so the divisor needs no test of its own. With a = 30, t = 60 and cover = 5 the first
    // ratio is 30 / 55 = 0.545.
    const double q = dividend / divisor;
    if (!std::isfinite(q)) return {reference, what, SheetEntry::Kind::None, 0, {}, divisorIsZero};
    return {reference, what, SheetEntry::Kind::Number, q, {}, {}};
}

// The entries come out in the order of the calls below. Their number must stay equal to
// sheetCellCount, so a cell added or removed here changes that constant too.
std::vector<SheetEntry> cells(const DesignRecord& r, const std::string& stamp)
{
    const auto in = [&r](Input i) { return inputOf(r, i); };
    std::vector<SheetEntry> cells;
    const auto number = [&](const char* reference, const char* what, double value) {
        cells.push_back({reference, what, SheetEntry::Kind::Number, value, {}, {}});
    };
    const auto text = [&](const char* reference, const char* what, const std::string& value) {
        cells.push_back({reference, what, SheetEntry::Kind::Text, 0, value, {}});
    };
    const auto kept = [&r](Kept k) { return keptOf(r, k); };

    number("e6", "Fcu", in(Input::Fcu));
    number("e7", "Fy", in(Input::Fy));
    number("e8", "Fyv", in(Input::Fyv));
    number("e9", "Fyh", in(Input::Fyh));
    number("e10", "Qu", in(Input::Qu));
    number("e11", "Nu", in(Input::Nu));
    number("e12", "t", in(Input::t));
    number("e13", "cover", in(Input::cover));
    number("e14", "a", in(Input::a));
    number("e15", "y", in(Input::y)); // as typed, not the lever arm y + cover
    number("e16", "b", in(Input::b));
    number("e17", "te", in(Input::te));
    // The two ratios and te stand in rows 21 to 23, the rows where checkCells puts the verdicts on
    // them.
    cells.push_back(ratio("c21", "a / (t - cover)", in(Input::a), in(Input::t)-in(Input::cover), "t - cover is 0"));
    cells.push_back(ratio("c22", "Nu / Qu", in(Input::Nu), in(Input::Qu), "Qu is 0"));
    number("c23", "te", in(Input::te));
    number("c25", "qu", kept(Kept::qu));
    number("c34", "An", kept(Kept::An));
    number("c36", "Af", kept(Kept::Af));
    // C1 and J are rounded to four decimals, as many as the calculation's steps state; the other
    // results go in as they were kept. A C1 of 2.236068 becomes 2.2361.
    number("b38", "C1", roundHalfEven(kept(Kept::C1), 4));
    number("e38", "J", roundHalfEven(kept(Kept::J), 4));
    number("l36", "Mu", kept(Kept::Mu));
    number("e39", "Asf", kept(Kept::Asf));
    number("d42", "As1", kept(Kept::As1));
    number("d43", "As2", kept(Kept::As2));
    number("d44", "Asmin", kept(Kept::Asmin));
    number("d46", "As", kept(Kept::As));
    number("j46", "phiMain", kept(Kept::phiMain));
    number("m46", "nMain", kept(Kept::nMain));
    number("d48", "Ah", kept(Kept::Ah));
    number("e49", "phiH", kept(Kept::phiH));
    number("h49", "nH", kept(Kept::nH));
    number("n49", "brH", in(Input::brH));
    number("e53", "phiV", kept(Kept::phiV));
    number("f54", "brV", in(Input::brV));
    number("i54", "sV", kept(Kept::sV));
    text("b18", "the template's note", {});
    text("j56", "the date and time", stamp);
    return cells;
}

// Each code check's verdict in column L, where the sheet's overall verdict counts them; the
// strengths told as a likely slip have none.
struct Verdict {
    // The kind whose result is looked up in the record's checks; the table holds only its address.
    const CheckKind* check;
    const char* reference;
    const char* what;
};
const Verdict verdicts[] = {{&check::shortCorbel, "l21", "the check of a / d"},
                            {&check::loadRatio, "l22", "the check of Nu / Qu"},
                            {&check::outerDepth, "l23", "the check of te"},
                            {&check::mainBarSpacing, "l45", "the check of the main bars' spacing"},
                            {&check::horizontalStirrupSpacing, "l51", "the check of the horizontal stirrups' spacing"},
                            {&check::verticalBranchSpacing, "l53", "the check of the vertical branches' spacing"},
                            {&check::stirrupSpacing, "l55", "the check of the vertical stirrup spacing"}};
// The words of the broken checks, one a row; what the rows cannot hold goes into the last, joined.
const char* const wordRows[] = {"d58", "d59", "d60", "d61"};

// Returns the seven verdicts and then the four rows of words, which together make the 11 of
// sheetCheckCellCount.
std::vector<SheetEntry> checkCells(const DesignRecord& r, std::string_view separator)
{
    std::vector<SheetEntry> cells;
    for (const Verdict& v : verdicts)
        cells.push_back(
            {v.reference, v.what, SheetEntry::Kind::Text, 0, r.checks.of(*v.check).holds ? "OK" : "NOT OK", {}});
    std::vector<std::string> broken;
    // Goes through the record's checks and not the verdict table, so a broken check that has no
    // verdict cell still gets its words. Passing t and cm for both unit systems keeps the words in
    // the sheet's units, whatever the design was typed in.
    for (const CheckResult& c : r.checks)
        if (!c.holds) broken.push_back(checkWords(c, separator, UnitSystem::tCm(), UnitSystem::tCm()));
    const std::size_t rows = std::size(wordRows);
    // With six broken checks the first three keep their own rows, and the fourth to sixth are
    // joined by "; " in the last. The joined text must be built before resize drops the strings it
    // is made from.
    if (broken.size() > rows) {
        std::string rest;
        for (std::size_t i = rows - 1; i < broken.size(); ++i) rest += (rest.empty() ? "" : "; ") + broken[i];
        broken.resize(rows - 1);
        broken.push_back(rest);
    }
    // Every row gets an entry, an empty text where there are fewer broken checks than rows, so the
    // number of entries does not depend on the result.
    for (std::size_t i = 0; i < rows; ++i)
        cells.push_back({wordRows[i],
                         "a broken code check",
                         SheetEntry::Kind::Text,
                         0,
                         i < broken.size() ? broken[i] : std::string(),
                         {}});
    return cells;
}

// The heading's second line for a design typed in `typed`: the sheet's own units, and how the
// inputs were converted into them.
std::string unitsLine(const UnitSystem& typed)
{
    // A design typed in the sheet's own units had nothing converted and gets no line.
    if (typed.isTCm()) return {};
    std::string factors;
    // A dimension whose typed unit is already the base unit is left out, so the line names only
    // the conversions that changed a number.
    for (const Dimension d : {Dimension::Force, Dimension::Length, Dimension::Stress}) {
        const Unit& unit = typed.unit(d);
        if (unit.isBase()) continue;
        if (!factors.empty()) factors += ", ";
        // The factor says how many typed units make one sheet unit, as in "1 t = ... kN". It is
        // held as text and printed digit for digit, with no rounding.
        factors += "1 " + std::string(UnitSystem::tCm().unitName(d)) + " = " + std::string(unit.factor) + " " +
                   std::string(unit.name);
    }
    return "Design to the Egyptian Code ECP 203-2007, ultimate limit state. Units: t, cm, kg/cm², cm², mm, t.m; typed "
           "in " +
           std::string(typed.name()) + " and converted, " + factors + ".";
}

} // namespace

// The extern declaration in sheet.h gives this constant external linkage; without it, a const at
// namespace scope would be visible in this file alone.
const SheetLayout sheet{"short_cantilever", &cells, &checkCells, "c3", "j3", "c4", "j4", "a2", &unitsLine};

} // namespace corbel::ecp203
