/*
 * Compares a corbel's inputs and results with the code's limits and words each comparison for the
 * user. codeChecks needs a state whose bar counts and stirrup spacing are already chosen;
 * inputChecks needs the inputs alone. Both empty the list they are given and fill it in a fixed
 * order, the strength grades last. A result holds its value and limit in the code's units and
 * points to its CheckKind, whose function later converts them to the units shown and writes the
 * sentence. Those functions rely on the limit being the bound that was broken.
 */
#include "checks.h"

#include "limits.h"

#include "design/checkwords.h"
#include "design/decimal.h"
#include "design/numberformat.h"

#include <algorithm>
#include <cmath>

namespace corbel::ecp203 {

namespace {

// A value for the words, to two decimals, or to as many as tell it from its limit.
void appendShown(std::string& out, double value, double limit, std::string_view separator)
{
    appendApart(out, value, limit, limit, separator);
}

// A check's value and limit in the units shown.
struct Shown {
    double value, limit;
};
Shown shownOf(const CheckResult& r, const UnitSystem& shown, const UnitSystem& code)
{
    // Value and limit are both converted by the result's own dimension, so they stay comparable in
    // the words.
    return {shown.present(r.dimension, r.value, code), shown.present(r.dimension, r.limit, code)};
}

// A length of a check's words in `shown`, with its unit but in t and cm, whose words have always
// given lengths bare.
void appendUnit(std::string& out, const CheckResult& r, const UnitSystem& shown)
{
    if (shown.isTCm()) return;
    const std::string_view unit = shown.unitName(r.dimension);
    if (unit.empty()) return;
    out += ' ';
    out += unit;
}

// A length of the detailing's words, with its unit in any units.
void appendLength(std::string& out, double value, double limit, std::string_view separator, const UnitSystem& shown,
                  bool asShown)
{
    if (asShown)
        appendShown(out, value, limit, separator);
    else
        appendGeneral(out, value, separator);
    out += ' ';
    out += shown.unitName(Dimension::Length);
}

// "12 φ16 in one layer: clear spacing 0.22 cm is below 2.5 cm: "
void appendClear(std::string& out, const CheckResult& r, std::string_view where, std::string_view separator,
                 const UnitSystem& shown, const UnitSystem& code)
{
    const Shown s = shownOf(r, shown, code);
    // The number handed to the callback is ignored, as it is in the code's units; `asShown` alone
    // decides whether the converted value or the converted limit is written.
    appendClearSpacing(out, r, where, ": ", separator, [&](std::string& o, double, bool asShown) {
        appendLength(o, asShown ? s.value : s.limit, s.limit, separator, shown, asShown);
    });
}

// A number to four significant digits at most: 254.9, 24.52, 3671.
void appendFour(std::string& out, double value, std::string_view separator)
{
    // Each division by ten gives up one decimal place: 254.93 is divided twice, leaving one place
    // and 254.9. Places stop at 0, so whole digits are not rounded away, and a number below 10
    // keeps three places.
    int places = 3;
    for (double v = std::fabs(value); v >= 10 && places > 0; v /= 10) --places;
    appendGeneral(out, roundHalfEven(value, places), separator);
}

// "Fcu = 25 kg/cm2 is below any concrete grade: is it in N/mm2 (25 N/mm2 = 254.9 kg/cm2)?", the
// question asked only when the other units' reading of the number lies within the grades.
void appendGrade(std::string& out, std::string_view symbol, bool concrete, const CheckResult& r,
                 std::string_view separator, const UnitSystem& shown, const UnitSystem& code)
{
    const double said = shownOf(r, shown, code).value;
    const std::string_view unit = shown.unitName(Dimension::Stress);
    out += symbol;
    out += " = ";
    appendGeneral(out, said, separator);
    out += ' ';
    out += unit;
    // The limit is the bound that was broken, so comparing with it is enough to tell which side
    // the strength fell on.
    out += r.value < r.limit ? " is below any " : " is above any ";
    out += concrete ? "concrete" : "steel";
    out += " grade";
    const UnitSystem& other = shown.isTCm() ? UnitSystem::si() : UnitSystem::tCm();
    // The number as typed, read in the other units, then said in the code's.
    const double asOther = convertExactly(said, other.unit(Dimension::Stress), code.unit(Dimension::Stress));
    const double lo = concrete ? leastConcrete : leastSteel, hi = concrete ? mostConcrete : mostSteel;
    // `asOther` and the grade bounds are both in the code's units here; it is converted to the
    // units shown only when written. Without this test the question would be asked even where the
    // other units make no better sense of the number.
    if (asOther >= lo && asOther <= hi) {
        out += ": is it in ";
        out += other.unitName(Dimension::Stress);
        out += " (";
        appendGeneral(out, said, separator);
        out += ' ';
        out += other.unitName(Dimension::Stress);
        out += " = ";
        appendFour(out, shown.present(Dimension::Stress, asOther, code), separator);
        out += ' ';
        out += unit;
        out += ")?";
    }
}

void shortCorbelWords(std::string& out, const CheckResult& r, std::string_view separator, const UnitSystem& shown,
                      const UnitSystem& code)
{
    const Shown s = shownOf(r, shown, code);
    out += "a/d = ";
    appendShown(out, s.value, s.limit, separator);
    out += " is above 1: the member is not a short corbel";
}

void loadRatioWords(std::string& out, const CheckResult& r, std::string_view separator, const UnitSystem& shown,
                    const UnitSystem& code)
{
    const Shown s = shownOf(r, shown, code);
    // Qu = 0 makes the ratio infinite, which cannot be printed as a number, so this case is worded
    // apart and returns early.
    if (!std::isfinite(s.value)) {
        out += "Nu/Qu has no value with Qu = 0: Nu may not exceed Qu";
        return;
    }
    out += "Nu/Qu = ";
    appendShown(out, s.value, s.limit, separator);
    // codeChecks stores the lower bound as the limit only when the ratio is below it, so a limit
    // under the upper bound marks that case. Changing which limit is stored there would swap the
    // two sentences.
    if (s.limit < maxLoadRatio) {
        out += " is below ";
        appendGeneral(out, minLoadRatio, separator);
        out += ": Nu is to be taken as at least ";
        appendGeneral(out, minLoadRatio, separator);
        out += " Qu";
    } else {
        out += " is above 1: Nu may not exceed Qu";
    }
}

void outerDepthWords(std::string& out, const CheckResult& r, std::string_view separator, const UnitSystem& shown,
                     const UnitSystem& code)
{
    const Shown s = shownOf(r, shown, code);
    out += "te = ";
    appendShown(out, s.value, s.limit, separator);
    appendUnit(out, r, shown);
    out += " is below t/2 = ";
    appendGeneral(out, s.limit, separator);
    appendUnit(out, r, shown);
    out += ": the outer end is too shallow";
}

// Fails only at a spacing of 0, so the sentence is fixed and needs neither the result nor the
// units.
void stirrupSpacingWords(std::string& out, const CheckResult&, std::string_view, const UnitSystem&, const UnitSystem&)
{
    out += "no vertical stirrup spacing fits: sV = 0, use larger or more vertical stirrups";
}

void mainBarWords(std::string& out, const CheckResult& r, std::string_view separator, const UnitSystem& shown,
                  const UnitSystem& code)
{
    appendClear(out, r, " in one layer", separator, shown, code);
    out += "use larger bars, two layers or a wider corbel";
}

void horizontalStirrupWords(std::string& out, const CheckResult& r, std::string_view separator, const UnitSystem& shown,
                            const UnitSystem& code)
{
    appendClear(out, r, " stirrups over 2/3 d", separator, shown, code);
    out += "use larger stirrups with more branches, or a deeper corbel";
}

void verticalBranchWords(std::string& out, const CheckResult& r, std::string_view separator, const UnitSystem& shown,
                         const UnitSystem& code)
{
    appendClear(out, r, " branches across the width", separator, shown, code);
    out += "use fewer branches or a wider corbel";
}

// The symbol and the kind of material are template arguments because a CheckKind holds a plain
// function pointer, with no room for extra data. Symbol is a reference, so its argument must be a
// variable of static storage, such as the constants below.
template <bool Concrete, const std::string_view& Symbol>
void gradeWords(std::string& out, const CheckResult& r, std::string_view separator, const UnitSystem& shown,
                const UnitSystem& code)
{
    appendGrade(out, Symbol, Concrete, r, separator, shown, code);
}

constexpr std::string_view Fcu = "Fcu", Fy = "Fy", Fyv = "Fyv", Fyh = "Fyh";
constexpr std::string_view outsideGrades = "a strength lies outside every grade";

} // namespace

namespace check {
const CheckKind shortCorbel{"short-corbel", false, &shortCorbelWords, "a/d is above 1"};
const CheckKind loadRatio{"load-ratio", false, &loadRatioWords, "Nu/Qu lies outside 0.2 to 1"};
const CheckKind outerDepth{"outer-depth", false, &outerDepthWords, "te is below t/2"};
const CheckKind stirrupSpacing{"stirrup-spacing", false, &stirrupSpacingWords, "no vertical stirrup spacing fits"};
const CheckKind mainBarSpacing{"main-bar-spacing", false, &mainBarWords, "no main bars fit in one layer"};
const CheckKind horizontalStirrupSpacing{"horizontal-stirrup-spacing", false, &horizontalStirrupWords,
                                         "no horizontal stirrups fit over 2/3 d"};
const CheckKind verticalBranchSpacing{"vertical-branch-spacing", false, &verticalBranchWords,
                                      "no vertical branches fit across the width"};
const CheckKind concreteGrade{"concrete-grade", true, &gradeWords<true, Fcu>, outsideGrades};
const CheckKind mainSteelGrade{"main-steel-grade", true, &gradeWords<false, Fy>, outsideGrades};
const CheckKind verticalStirrupGrade{"vertical-stirrup-grade", true, &gradeWords<false, Fyv>, outsideGrades};
const CheckKind horizontalStirrupGrade{"horizontal-stirrup-grade", true, &gradeWords<false, Fyh>, outsideGrades};
} // namespace check

namespace {

// The strengths no grade has, added to `checks`.
void addGrades(const DesignInputs& in, CodeChecks& checks)
{
    // The limit is the lower bound for a strength below it and the upper bound otherwise, so a
    // strength within the grades also carries the upper one. appendGrade reads the side from this
    // choice.
    const auto grade = [](const CheckKind& kind, double stress, double least, double most) {
        return CheckResult{&kind, stress >= least && stress <= most, stress, stress < least ? least : most,
                           Dimension::Stress};
    };
    checks.add(grade(check::concreteGrade, in.Fcu, leastConcrete, mostConcrete));
    checks.add(grade(check::mainSteelGrade, in.Fy, leastSteel, mostSteel));
    checks.add(grade(check::verticalStirrupGrade, in.Fyv, leastSteel, mostSteel));
    checks.add(grade(check::horizontalStirrupGrade, in.Fyh, leastSteel, mostSteel));
}

} // namespace

void codeChecks(const DesignInputs& in, const DesignState& state, CodeChecks& c)
{
    c.clear();
    // The effective depth: t = 50 and cover = 5 give d = 45, so a = 20 gives a/d = 0.44. The
    // stirrup check below uses the same d.
    const double d = in.t - in.cover;
    const double aOverD = in.a / d;
    c.add({&check::shortCorbel, aOverD <= maxSpanToDepth, aOverD, maxSpanToDepth});

    // A design with Qu = 0 has Nu above 0: no ratio, and the horizontal load exceeds the vertical.
    const double NuOverQu = state.Nu / state.Qu;
    // Decided once and used for both the verdict and the limit, so the two cannot disagree. A
    // ratio of 0.1 fails against the lower bound, 1.3 against the upper one, and 0.5 passes and
    // carries the upper one.
    const bool belowLower = NuOverQu < minLoadRatio;
    c.add({&check::loadRatio, !belowLower && NuOverQu <= maxLoadRatio, NuOverQu,
           belowLower ? minLoadRatio : maxLoadRatio});

    const double halfT = in.t / outerDepthDivisor;
    c.add({&check::outerDepth, in.te >= halfT, in.te, halfT, Dimension::Length});

    // A spacing of 0 is how detailing reports that no larger spacing provides enough area, so 0
    // itself must fail and the comparison is strict.
    c.add({&check::stirrupSpacing, state.sV > 0, static_cast<double>(state.sV), 0, Dimension::Length});

    // Bars side by side over `width` cm, `count` of them of `diameter` mm, at their centres'
    // spacing: clear of each other by at least the diameter and 25 mm.
    const auto clearOf = [](const CheckKind& kind, double count, double diameter, double centres) {
        // Diameters are in mm and spacings in cm, so the diameter is converted first. Twelve 16 mm
        // bars over 20 cm stand 20 / 11 = 1.82 cm apart at centres, which leaves 0.22 cm clear
        // against a least of 2.5 cm, and the check fails.
        const double phi = diameter / mmPerCm;
        const double clear = centres - phi, least = std::max(phi, leastClearSpacing);
        return CheckResult{&kind, clear >= least, clear, least, Dimension::Length, count, diameter};
    };
    // The cover is taken off both sides; main bars and vertical branches share this width.
    const double across = in.b - 2 * in.cover;
    const double nMain = static_cast<double>(state.nMain);
    // n bars have n - 1 gaps between them. barCount gives at least 2, so the divisor is not zero.
    c.add(clearOf(check::mainBarSpacing, nMain, state.phiMain, across / (nMain - 1)));
    const double nH = static_cast<double>(state.nH);
    // Stirrups are spread over two thirds of d and divided by their count, not by the count less
    // one: d = 45 and 3 stirrups give centres 30 / 3 = 10 cm apart.
    c.add(clearOf(check::horizontalStirrupSpacing, nH, state.phiH, (2 * d / 3) / nH));
    // One branch, or less, has nothing beside it.
    c.add(in.brV >= 2 ? clearOf(check::verticalBranchSpacing, in.brV, state.phiV, across / (in.brV - 1))
                      : CheckResult{&check::verticalBranchSpacing, true, 0, 0, Dimension::Length, in.brV, state.phiV});
    addGrades(in, c);
}

void inputChecks(const DesignInputs& in, CodeChecks& c)
{
    c.clear();
    // Stands in for the seven checks that codeChecks works out from a design, giving each its kind
    // and no figures, so that the grades follow at the same places in both lists. A check added
    // before the grades in codeChecks changes this count too.
    for (std::size_t i = 0; i < 7; ++i) c.add({everyCheck[i]});
    addGrades(in, c);
}

} // namespace corbel::ecp203
