/*
 * Judges a finished or stopped design against this code's limits and words whatever does not hold.
 * codeChecks() reads the record's inputs and kept quantities and adds results holding a value, a
 * limit and a dimension in the code's own units. Conversion to the units shown, rounding and the
 * decimal separator wait until a words function is called with such a result. The CheckKind
 * constants join the two halves by pointing to the words function of each check. A completed
 * design must have passed through all the steps of the procedure first, since their kept
 * quantities are read here without being computed again.
 */
#include "checks.h"

#include "formulas.h"
#include "limits.h"
#include "quantities.h"

#include "design/checkwords.h"
#include "design/numberformat.h"

#include <algorithm>
#include <cmath>

namespace corbel::en1992 {

namespace {

// A limit for the words, to two decimals.
double limitShown(double limit) { return roundHalfEven(limit, 2); }

// A value for the words, to two decimals, or to as many as tell it from its limit as shown.
void appendShown(std::string& out, double value, double limit, std::string_view separator)
{
    // The value is compared with the limit as the reader sees it. With a limit of 11.333 shown as
    // 11.33, a value of 11.334 would also round to 11.33 and seem to equal it, so it is given more
    // decimals.
    appendApart(out, value, limit, limitShown(limit), separator);
}

// A number of a check, in the units shown, with its unit when it has one: the value as told from
// the limit, or the limit.
void appendNumber(std::string& out, const CheckResult& r, double value, std::string_view separator,
                  const UnitSystem& shown, const UnitSystem& code, bool asShown)
{
    // Both numbers are converted before any rounding, so the two decimals belong to the units
    // shown and not to those of the code.
    const double v = shown.present(r.dimension, value, code), limit = shown.present(r.dimension, r.limit, code);
    if (asShown)
        appendShown(out, v, limit, separator);
    else
        appendGeneral(out, limitShown(v), separator);
    const std::string_view unit = shown.unitName(r.dimension);
    // A pure ratio such as tan θ has an empty unit name, and then no trailing space is left
    // either.
    if (!unit.empty()) (out += ' ') += unit;
}

// "symbol = value is above|below limit = limit"; the limit's name left out when empty.
void appendHeldTo(std::string& out, std::string_view symbol, const CheckResult& r, bool above,
                  std::string_view limitName, std::string_view separator, const UnitSystem& shown,
                  const UnitSystem& code)
{
    out += symbol;
    out += " = ";
    appendNumber(out, r, r.value, separator, shown, code, true);
    // The direction comes from the caller because a result does not store which way it was
    // compared. A check with a lower limit must pass false here, in agreement with its comparison
    // in codeChecks().
    out += above ? " is above " : " is below ";
    if (!limitName.empty()) (out += limitName) += " = ";
    appendNumber(out, r, r.limit, separator, shown, code, false);
}

// A decimal of the words ("0.2") with the separator shown.
void appendDecimal(std::string& out, std::string_view whole, std::string_view fraction, std::string_view separator)
{
    ((out += whole) += separator) += fraction;
}

void leastHorizontalWords(std::string& out, const CheckResult& r, std::string_view separator, const UnitSystem& shown,
                          const UnitSystem& code)
{
    appendHeldTo(out, "HEd/FEd", r, false, {}, separator, shown, code);
    out += ": HEd is to be taken as at least ";
    appendDecimal(out, "0", "2", separator);
    out += " FEd (ENV 1992-1-1 2.5.3.7.2(4))";
}

void outsideJ3Words(std::string& out, const CheckResult& r, std::string_view separator, const UnitSystem& shown,
                    const UnitSystem& code)
{
    if (r.value < r.limit)
        appendHeldTo(out, "tan θ", r, false, {}, separator, shown, code);
    else
        out += "ac is not below z0";
    out += ": outside the scope of J.3, which takes tan θ from 1 to 2";
    out += separator;
    out += "5 and ac below z0 (J.3(1)); deepen the corbel or bring FEd nearer the column";
}

// The limit field carries z0,nat here, the value before the cap, and not a bound that z0 broke.
void z0ReducedWords(std::string& out, const CheckResult& r, std::string_view separator, const UnitSystem& shown,
                    const UnitSystem& code)
{
    out += "z0 = ";
    appendNumber(out, r, r.value, separator, shown, code, true);
    out += " is reduced from z0,nat = ";
    appendNumber(out, r, r.limit, separator, shown, code, false);
    out += ": tan θ is held to 2";
    out += separator;
    out += "5 (J.3(1))";
}

void nodeOneDepthWords(std::string& out, const CheckResult& r, std::string_view separator, const UnitSystem& shown,
                       const UnitSystem& code)
{
    appendHeldTo(out, "y1/2", r, true, "d − z0", separator, shown, code);
    out += ": Fc at node 1 does not fit below the reduced lever arm z0 (6.5.4(4)(a)); widen the corbel";
}

// Has the parameters of the other words functions so that a CheckKind can point to it, but uses
// only the text: codeChecks() adds this note with no value or limit.
void nodeTwoUncheckedWords(std::string& out, const CheckResult&, std::string_view, const UnitSystem&, const UnitSystem&)
{
    out += "node 2 is not checked: no bearing length a1 is given (6.5.4(4)(b))";
}

void nodeTwoBearingWords(std::string& out, const CheckResult& r, std::string_view separator, const UnitSystem& shown,
                         const UnitSystem& code)
{
    appendHeldTo(out, "FEd / (a1 bw)", r, true, "σRd,2", separator, shown, code);
    out += ": the bearing stresses node 2 beyond its limit (6.5.4(4)(b)); use a larger bearing";
}

void nodeTwoStrutWords(std::string& out, const CheckResult& r, std::string_view separator, const UnitSystem& shown,
                       const UnitSystem& code)
{
    appendHeldTo(out, "Fstr / (bw w2)", r, true, "σRd,2", separator, shown, code);
    out += ": the strut's face at node 2 is stressed beyond its limit (6.5.4(4)(b)); use a longer or wider bearing";
}

void mostSteelWords(std::string& out, const CheckResult& r, std::string_view separator, const UnitSystem& shown,
                    const UnitSystem& code)
{
    // The limit's name holds a decimal itself, so it is built here with the separator shown, as
    // "0.04 b hc" or "0,04 b hc".
    std::string limit;
    appendDecimal(limit, "0", "04", separator);
    limit += " b hc";
    appendHeldTo(out, "As,req", r, true, limit, separator, shown, code);
    out += " (9.2.1.1(3)); deepen or widen the corbel";
}

// "3 φ25 in one layer: clear spacing 20 mm is below 25 mm (8.2(2)): "
void appendClear(std::string& out, const CheckResult& r, std::string_view where, std::string_view separator,
                 const UnitSystem& shown, const UnitSystem& code)
{
    // The callback lends the shared spacing words this code's units and rounding. It captures by
    // reference, so it is good only during this call.
    appendClearSpacing(out, r, where, " (8.2(2)): ", separator, [&](std::string& o, double v, bool asShown) {
        appendNumber(o, r, v, separator, shown, code, asShown);
    });
}

void barSpacingWords(std::string& out, const CheckResult& r, std::string_view separator, const UnitSystem& shown,
                     const UnitSystem& code)
{
    appendClear(out, r, " of the main tie in one layer", separator, shown, code);
    out += "use larger bars, two layers or a wider corbel";
}

void linkSpacingWords(std::string& out, const CheckResult& r, std::string_view separator, const UnitSystem& shown,
                      const UnitSystem& code)
{
    appendClear(out, r, " horizontal links over 2/3 d", separator, shown, code);
    out += "use larger links with more legs, or a deeper corbel";
}

void noLinksWords(std::string& out, const CheckResult& r, std::string_view separator, const UnitSystem& shown,
                  const UnitSystem& code)
{
    out += "J.3 asks for no links: ac is above ";
    appendDecimal(out, "0", "5", separator);
    out += " hc and FEd = ";
    // FEd is the value and VRd,c the limit, so an FEd just under VRd,c still reads as a different
    // number.
    appendNumber(out, r, r.value, separator, shown, code, true);
    out += " is at most VRd,c = ";
    appendNumber(out, r, r.limit, separator, shown, code, false);
    out += " (J.3(3)); nominal links are usual";
}

} // namespace

namespace check {
// The flag is true for the three notes, z0Reduced, nodeTwoUnchecked and noLinks, and false for the
// eight checks. Setting it wrongly would make a sound design count as broken, or the reverse.
const CheckKind leastHorizontal{"ec2-hed-at-least", false, &leastHorizontalWords, "HEd is below 0.2 FEd"};
const CheckKind outsideJ3{"ec2-outside-j3", false, &outsideJ3Words, "outside the scope of J.3"};
const CheckKind z0Reduced{"ec2-z0-reduced", true, &z0ReducedWords, "z0 is reduced"};
const CheckKind nodeOneDepth{"ec2-node1-depth", false, &nodeOneDepthWords, "Fc does not fit at node 1"};
const CheckKind nodeTwoUnchecked{"ec2-node2-unchecked", true, &nodeTwoUncheckedWords, "node 2 is not checked"};
const CheckKind nodeTwoBearing{"ec2-node2-bearing", false, &nodeTwoBearingWords, "the bearing stress is above σRd,2"};
const CheckKind nodeTwoStrut{"ec2-node2-strut", false, &nodeTwoStrutWords, "the strut's stress is above σRd,2"};
const CheckKind mostSteel{"ec2-most-steel", false, &mostSteelWords, "As,req is above 0.04 b hc"};
const CheckKind barSpacing{"ec2-bar-spacing", false, &barSpacingWords, "no bars of the main tie fit in one layer"};
const CheckKind noLinks{"ec2-no-links", true, &noLinksWords, "no links are asked"};
const CheckKind linkSpacing{"ec2-link-spacing", false, &linkSpacingWords, "no horizontal links fit over 2/3 d"};
} // namespace check

// Adds one result for each kind in the order of everyCheck, whether or not the design completed,
// so a new check needs a place in that table and a result on both paths.
void codeChecks(const DesignRecord& r, bool completed, CodeChecks& c)
{
    c.clear();
    const auto in = [&r](Input i) { return inputOf(r, i); };
    const auto k = [&r](Kept q) { return keptOf(r, q); };
    const double loads = in(Input::HEd) / in(Input::FEd);
    // Needs only the inputs, so it is judged even when the design stopped. HEd = 30 and FEd = 200
    // give 0.15, which is below 0.2 and does not hold.
    c.add({&check::leastHorizontal, loads >= leastHorizontalShare, loads, leastHorizontalShare});
    const bool bearing = bearingGiven(r.inputs);
    if (!completed) {
        // A stopped design may lack any kept quantity, so none is read here. Whether a bearing was
        // given depends on the inputs alone, and that note is still told truthfully.
        for (const CheckKind* kind : everyCheck)
            if (kind == &check::nodeTwoUnchecked)
                c.add({kind, bearing});
            else if (kind != &check::leastHorizontal)
                c.add({kind});
        return;
    }

    const double d = effectiveDepth(r.inputs), z0 = k(Kept::z0), tanTheta = k(Kept::tanTheta);
    c.add({&check::outsideJ3, tanTheta >= leastTanTheta && in(Input::ac) < z0, tanTheta, leastTanTheta});
    const bool reduced = z0Reduced(r);
    c.add({&check::z0Reduced, !reduced, z0, k(Kept::z0Natural), Dimension::Length});
    // Where z0 is z0,nat, y1/2 is d - z0 by its making, to a rounding.
    const double halfY1 = k(Kept::y1) / 2, below = d - z0;
    // Without a reduction the two sides are equal, and rounding alone could fail the check, so the
    // comparison is skipped. For d = 500 and M / (2 b σ1) = 40000, z0,nat is 400 and both sides
    // are 100. A z0 reduced to 350 gives 114 against 150 and holds; one reduced to 90 gives 444
    // against 410 and does not.
    c.add({&check::nodeOneDepth, !reduced || halfY1 <= below, halfY1, below, Dimension::Length});

    c.add({&check::nodeTwoUnchecked, bearing});
    const double sigma2 = materialsOf(r.inputs).sigma2;
    // nodeTwo() keeps no stresses when there is no bearing. Zero stands in for them, so both
    // stress checks hold and only the note above speaks of node 2.
    const double bearingStress = bearing ? k(Kept::sigmaBearing) : 0, strutStress = bearing ? k(Kept::sigmaStrut) : 0;
    c.add({&check::nodeTwoBearing, bearingStress <= sigma2, bearingStress, sigma2, Dimension::Stress});
    c.add({&check::nodeTwoStrut, strutStress <= sigma2, strutStress, sigma2, Dimension::Stress});

    const double most = (mostSteelShare * in(Input::b)) * in(Input::hc);
    c.add({&check::mostSteel, k(Kept::AsReq) <= most, k(Kept::AsReq), most, Dimension::Area});

    // The bars of the main tie side by side, their centres at the cover from each face.
    const double phi = in(Input::phi), nMain = k(Kept::nMain);
    // n bars have n - 1 gaps between them, and the procedure keeps at least two bars, so the
    // divisor is not zero. With b = 400, cover 50 and 4 bars of 25 mm, 300 / 3 - 25 leaves 75 mm.
    // Too many bars make the result negative, which fails as it should.
    const double clear = (in(Input::b)-2 * in(Input::cover)) / (nMain - 1) - phi;
    // The aggregate governs once dg + 5 exceeds the bar: for 25 mm bars, dg = 16 asks for 25 mm
    // and dg = 32 for 37 mm.
    const double least = std::max({clearBarShare * phi, in(Input::dg) + clearAggregateMargin, leastClearSpacing});
    c.add({&check::barSpacing, clear >= least, clear, least, Dimension::Length, nMain, phi});

    const Links links = linksOf(r);
    // Does not hold, and so is told, only where links() chose none. Both forces are in kN, as the
    // record keeps them.
    c.add({&check::noLinks, links != Links::None, in(Input::FEd), k(Kept::VRdc), Dimension::Force});
    if (links != Links::Horizontal) {
        // Vertical links, or none, leave nothing to space over 2/3 d; the result is still added so
        // that the list stays complete.
        c.add({&check::linkSpacing});
        return;
    }
    // The horizontal links spread evenly over 2/3 d below the main tie.
    const double phiH = in(Input::phiH), nLinks = k(Kept::nLinks);
    // Divided by the number of links and not by one less, because the first gap starts at the main
    // tie; a single link therefore divides by 1. For d = 450 and 4 links of 8 mm, 300 / 4 - 8
    // leaves 67 mm against the 20 mm needed.
    const double linkClear = ((2 * d) / 3) / nLinks - phiH, linkLeast = std::max(phiH, leastClearSpacing);
    c.add({&check::linkSpacing, linkClear >= linkLeast, linkClear, linkLeast, Dimension::Length, nLinks, phiH});
}

} // namespace corbel::en1992
