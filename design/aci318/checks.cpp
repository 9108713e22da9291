/*
 * Judges a design record against the code's limits and puts the outcome of a check into words.
 * codeChecks reads the inputs and kept results, works out a value and its limit for each check,
 * and adds a CheckResult pointing at one of the CheckKind constants. Each kind carries its own
 * words function, so a result can be worded without a switch over the checks. The words functions
 * share the append helpers, which add to the end of the string they are given.
 */
#include "checks.h"

#include "limits.h"
#include "quantities.h"

#include "design/checkwords.h"
#include "design/numberformat.h"

#include <algorithm>
#include <cmath>

namespace corbel::aci318 {

namespace {

// A value for the words, to two decimals, or to as many as tell it from its limit.
void appendShown(std::string& out, double value, double limit, std::string_view separator)
{
    appendApart(out, value, limit, limit, separator);
}

// A number of a check, in the units shown, with its unit when it has one.
void appendNumber(std::string& out, const CheckResult& r, double value, std::string_view separator,
                  const UnitSystem& shown, const UnitSystem& code, bool asShown)
{
    // Value and limit are both converted before either is written, since the decimals needed to
    // tell them apart depend on the units shown, not on those of the code.
    const double v = shown.present(r.dimension, value, code), limit = shown.present(r.dimension, r.limit, code);
    if (asShown)
        appendShown(out, v, limit, separator);
    else
        appendGeneral(out, v, separator);
    // A ratio such as a/d has no unit name, and the test keeps a stray space from following its
    // number.
    const std::string_view unit = shown.unitName(r.dimension);
    if (!unit.empty()) (out += ' ') += unit;
}

// "symbol = value is above|below limit"
void appendHeldTo(std::string& out, std::string_view symbol, const CheckResult& r, bool above,
                  std::string_view separator, const UnitSystem& shown, const UnitSystem& code)
{
    out += symbol;
    out += " = ";
    appendNumber(out, r, r.value, separator, shown, code, true);
    // The direction comes from the caller and is not worked out from the numbers, so it has to
    // match the comparison in codeChecks: true for an upper limit (<=), false for a lower one
    // (>=).
    out += above ? " is above " : " is below ";
    appendNumber(out, r, r.limit, separator, shown, code, false);
}

void shortCorbelWords(std::string& out, const CheckResult& r, std::string_view separator, const UnitSystem& shown,
                      const UnitSystem& code)
{
    appendHeldTo(out, "a/d", r, true, separator, shown, code);
    out += ": section 16.5 does not apply (design by Chapter 23)";
}

void atMostVerticalWords(std::string& out, const CheckResult& r, std::string_view separator, const UnitSystem& shown,
                         const UnitSystem& code)
{
    // With Nuc = 250 and Vu = 200 the sentence starts "Nuc/Vu = 1.25 is above 1".
    appendHeldTo(out, "Nuc/Vu", r, true, separator, shown, code);
    out += ": section 16.5 takes Nuc at most Vu (16.5.1.1)";
}

void leastHorizontalWords(std::string& out, const CheckResult& r, std::string_view separator, const UnitSystem& shown,
                          const UnitSystem& code)
{
    appendHeldTo(out, "Nuc/Vu", r, false, separator, shown, code);
    // The literal is split at its decimal point so that the separator in use goes between 0 and 2,
    // as in the numbers before it.
    out += ": Nuc is to be taken as at least 0";
    out += separator;
    out += "2 Vu unless restraint is prevented (16.5.3.5)";
}

void edgeDepthWords(std::string& out, const CheckResult& r, std::string_view separator, const UnitSystem& shown,
                    const UnitSystem& code)
{
    appendHeldTo(out, "h_edge", r, false, separator, shown, code);
    // Continues straight after the limit, so the reader sees both its length and its rule, as in
    // "is below 225 mm = 0.5 d".
    out += " = 0";
    out += separator;
    out += "5 d: the outside edge of the bearing is too shallow (16.5.2.2)";
}

void concreteWords(std::string& out, const CheckResult& r, std::string_view separator, const UnitSystem& shown,
                   const UnitSystem& code)
{
    // The limit inside appendHeldTo follows the units shown, while the 17 MPa in the clause text
    // stays as written.
    appendHeldTo(out, "fc'", r, false, separator, shown, code);
    out += ": structural concrete is at least 17 MPa (19.2.1.1)";
}

void steelWords(std::string& out, const CheckResult& r, std::string_view separator, const UnitSystem& shown,
                const UnitSystem& code)
{
    appendHeldTo(out, "fy", r, true, separator, shown, code);
    out += ": the code takes fy at most 690 MPa (20.2.2.4)";
}

// "3 φ28 in one layer: clear spacing 20 mm is below 28 mm (25.2.1): "
void appendClear(std::string& out, const CheckResult& r, std::string_view where, std::string_view separator,
                 const UnitSystem& shown, const UnitSystem& code)
{
    // The lambda lends appendNumber to the shared wording, which decides when each number is
    // written and whether it is the rounded kind. The text ends in a colon and a space, so callers
    // add their advice directly.
    appendClearSpacing(out, r, where, " (25.2.1): ", separator, [&](std::string& o, double v, bool asShown) {
        appendNumber(o, r, v, separator, shown, code, asShown);
    });
}

void barSpacingWords(std::string& out, const CheckResult& r, std::string_view separator, const UnitSystem& shown,
                     const UnitSystem& code)
{
    appendClear(out, r, " in one layer", separator, shown, code);
    out += "use larger bars, two layers or a wider corbel";
}

void tieSpacingWords(std::string& out, const CheckResult& r, std::string_view separator, const UnitSystem& shown,
                     const UnitSystem& code)
{
    appendClear(out, r, " ties over 2/3 d", separator, shown, code);
    out += "use larger ties with more legs, or a deeper corbel";
}

} // namespace

namespace check {
// Results and the table in aci318.cpp hold the addresses of these constants, so each kind has to
// remain a single object that outlives them.
const CheckKind shortCorbel{"aci-short-corbel", false, &shortCorbelWords, "a/d is above 1"};
const CheckKind horizontalAtMostVertical{"aci-nuc-at-most-vu", false, &atMostVerticalWords, "Nuc is above Vu"};
const CheckKind leastHorizontal{"aci-nuc-at-least", false, &leastHorizontalWords, "Nuc is below 0.2 Vu"};
const CheckKind edgeDepth{"aci-edge-depth", false, &edgeDepthWords, "h_edge is below 0.5 d"};
const CheckKind concreteStrength{"aci-concrete-strength", false, &concreteWords, "fc' is below 17 MPa"};
const CheckKind steelStrength{"aci-steel-strength", false, &steelWords, "fy is above 690 MPa"};
const CheckKind barSpacing{"aci-bar-spacing", false, &barSpacingWords, "no primary bars fit in one layer"};
const CheckKind tieSpacing{"aci-tie-spacing", false, &tieSpacingWords, "no closed ties fit over 2/3 d"};
} // namespace check

void codeChecks(const DesignRecord& r, bool completed, CodeChecks& c)
{
    // The list is refilled from empty, so a caller can pass the same one for design after design.
    c.clear();
    const auto in = [&r](Input i) { return inputOf(r, i); };
    // With h = 500, cover = 50 and a = 300, d is 450 and a/d is 0.67. Both d and Vu are divisors
    // here and have to be nonzero by now.
    const double d = in(Input::h)-in(Input::cover);
    const double aOverD = in(Input::a) / d;
    c.add({&check::shortCorbel, aOverD <= maxSpanToDepth, aOverD, maxSpanToDepth});
    const double ratio = in(Input::Nuc) / in(Input::Vu);
    c.add({&check::horizontalAtMostVertical, ratio <= 1, ratio, 1});
    // Together with the check before it this holds Nuc/Vu between the least share and 1, both ends
    // passing.
    c.add({&check::leastHorizontal, ratio >= leastHorizontalShare, ratio, leastHorizontalShare});
    // This limit depends on the design itself: for d = 450 and a share of 0.5 it is 225, and a
    // bearing edge 200 deep fails.
    const double halfD = edgeDepthShare * d;
    c.add({&check::edgeDepth, in(Input::hEdge) >= halfD, in(Input::hEdge), halfD, Dimension::Length});
    c.add({&check::concreteStrength, in(Input::fc) >= leastConcrete, in(Input::fc), leastConcrete, Dimension::Stress});
    c.add({&check::steelStrength, in(Input::fy) <= mostSteel, in(Input::fy), mostSteel, Dimension::Stress});
    // Bar and tie counts come from the kept results, which a design that stopped early may not
    // have. The two kinds are still added, without numbers, so either path gives the same eight
    // checks in the same order.
    if (!completed) {
        c.add({&check::barSpacing});
        c.add({&check::tieSpacing});
        return;
    }
    // Bars side by side at their centres' spacing, clear of each other by their diameter and 25 mm.
    const auto clearOf = [](const CheckKind& kind, double count, double diameter, double centres) {
        // Bars of 28 at centres of 48 leave 20 clear where 28 is needed, and fail; bars of 16 at
        // 45 leave 29 against 25, and pass.
        const double clear = centres - diameter, least = std::max(diameter, leastClearSpacing);
        return CheckResult{&kind, clear >= least, clear, least, Dimension::Length, count, diameter};
    };
    const double nMain = keptOf(r, Kept::nMain), nTies = keptOf(r, Kept::nTies);
    // The width between the centres of the outer bars, cover being counted to bar centres as in d.
    // It is shared by nMain - 1 gaps, so the formula needs at least two bars: 200 across with 5
    // bars gives centres at 50.
    const double across = in(Input::bw)-2 * in(Input::cover);
    c.add(clearOf(check::barSpacing, nMain, in(Input::db), across / (nMain - 1)));
    // The spacing of the ties is already a spacing of centres in the record, so nothing is derived
    // for it here.
    c.add(clearOf(check::tieSpacing, nTies, in(Input::dt), keptOf(r, Kept::sTies)));
}

} // namespace corbel::aci318
