/*
 * Turns the steel areas from section design into whole bars and stirrups, and states those choices
 * as calculation steps. detailing needs As and Ah already in the state; it settles the main bars,
 * the horizontal stirrups and then the vertical ones, marking each result in the kept set as it is
 * written, so a stop leaves the earlier results marked. detailingSteps chooses nothing itself: it
 * reads the state and the check results and appends one step for each choice.
 */
#include "detailing.h"

#include "checks.h"
#include "keeper.h"
#include "limits.h"
#include "stops.h"

#include "realnumber.h"

#include <cmath>

namespace corbel::ecp203 {

namespace {

// 22/7 over 4 gives the circle's area and a further 100 turns mm2 into cm2, hence 22/2800: a 16 mm
// bar has 22 × 256 / 2800 = 2.01 cm2.
Real barAreaOf(Real phi) { return (22.0 * (phi * phi)) / 2800.0; }

} // namespace

std::optional<std::int64_t> barCount(double ratio)
{
    const double whole = std::floor(ratio); // the ratios are never negative
    // The negated test also catches a NaN ratio, and it keeps values too large for the cast away
    // from it.
    if (!(whole <= 2147483647.0)) return std::nullopt;
    const std::int64_t n = static_cast<std::int64_t>(whole) + 1;
    // A ratio of 0.4 counts 0 + 1 = 1 and is raised to 2.
    return n < leastBars ? leastBars : n;
}

double barArea(double phi) { return barAreaOf(phi).value(); }

StageResult detailing(const DesignInputs& in, DesignState& state, KeptSet& written)
{
    Keeper keep(state, written);

    // Main bars.
    const Real phiMain = in.phiMain;
    if (StageResult stop = keep(Kept::phiMain, phiMain)) return stop;
    const Real mainRatio = state.As / barAreaOf(phiMain);
    if (mainRatio.outOfRange()) return outOfRange("As / barArea(phiMain)");
    const std::optional<std::int64_t> nMain = barCount(mainRatio.value());
    if (!nMain) return StopReason::because(stops::tooManyMainBars);
    // Counts are stored and marked by hand, as the keeper takes only quantities held as doubles.
    state.nMain = *nMain;
    written.set(indexOf(Kept::nMain));
    // The main steel line states As to 0.01 cm2: beyond about 1.8E306 cm2 it cannot.
    if (!std::isfinite(state.As * 100)) return outOfRange("As");

    // Horizontal stirrups.
    const Real phiH = in.phiH;
    if (StageResult stop = keep(Kept::phiH, phiH)) return stop;
    const Real stirrupRatio = state.Ah / (in.brH * barAreaOf(phiH));
    if (stirrupRatio.outOfRange()) return outOfRange("Ah / (brH x barArea(phiH))");
    const std::optional<std::int64_t> nH = barCount(stirrupRatio.value());
    if (!nH) return StopReason::because(stops::tooManyHorizontalStirrups);
    state.nH = *nH;
    written.set(indexOf(Kept::nH));

    // Vertical stirrups: the largest of 20, 15, 10, 5 and 0 cm at which one stirrup provides
    // the area required; at 0 the requirement is 0, so the search ends there at the latest.
    const Real phiV = in.phiV;
    if (StageResult stop = keep(Kept::phiV, phiV)) return stop;
    int sV = widestStirrupSpacing;
    for (;;) {
        // With b = 35, Fyv = 2400 and two 8 mm branches, 20 cm needs 4 × 35 × 20 / 2400 = 1.17 cm2
        // against 1.01 provided; 15 cm needs 0.88, so 15 is chosen.
        const Real AvReq = ((stirrupStress * in.b) * sV) / in.Fyv;
        // Kept on every pass, so the value left at the end belongs to the spacing chosen.
        if (StageResult stop = keep(Kept::AvReq, AvReq)) return stop;
        const Real AvProv = in.brV * barAreaOf(phiV);
        if (AvProv.outOfRange()) return outOfRange("brV x barArea(phiV)");
        if (AvProv.value() < AvReq.value())
            sV -= stirrupSpacingStep;
        else
            break;
    }
    state.sV = sV;
    written.set(indexOf(Kept::sV));
    return std::nullopt;
}

void detailingSteps(const DesignInputs& in, const DesignState& s, const CodeChecks& checks, std::vector<Step>& steps)
{
    const auto count = [](std::int64_t n) {
        return StatedNumber{static_cast<double>(n), Dimension::Count, wholePlaces};
    };
    const auto diameter = [](double phi) { return StatedNumber{phi, Dimension::BarDiameter}; };

    // A check of the bars' clear spacing, and what it says when it holds.
    const auto clear = [&checks](Step& step, const CheckKind& kind, std::string_view holds) {
        const CheckResult& r = checks.of(kind);
        step.check = r;
        step.holds = holds;
        step.holdsNumbers = {{r.value, Dimension::Length, 2, true}, {r.limit, Dimension::Length, 2, true}};
    };

    // Each step is filled in before the next is added, because growing the vector may move its
    // elements and leave this reference dangling.
    Step& bars = addStep(steps, "Main bars", "nMain = whole part of As / area(φ%1) + 1, at least 2", count(s.nMain));
    bars.formulaNumbers = {diameter(s.phiMain)};
    bars.counted = "bars";
    clear(bars, check::mainBarSpacing, "in one layer, clear spacing %1 is at least %2");
    Step& ties =
        addStep(steps, "Horizontal stirrups", "nH = whole part of Ah / (brH × area(φ%1)) + 1, at least 2", count(s.nH));
    ties.formulaNumbers = {diameter(s.phiH)};
    ties.counted = "stirrups";
    clear(ties, check::horizontalStirrupSpacing, "over 2/3 d, clear spacing %1 is at least %2");
    Step& spacing = addStep(steps, "Vertical stirrup spacing",
                            "sV = the largest of %2, %3, %4, %5 at which brV × area(φ%1) ≥ 4 × b × sV / Fyv",
                            {static_cast<double>(s.sV), Dimension::Length, wholePlaces});
    // The diameter fills %1, then 20, 15, 10 and 5 fill %2 to %5. The text has just these four
    // places, so changing the widest spacing or its step means changing the text too.
    spacing.formulaNumbers = {diameter(s.phiV)};
    // The spacings tried, the widest first, the last with its unit.
    for (int sV = widestStirrupSpacing; sV > 0; sV -= stirrupSpacingStep)
        spacing.formulaNumbers.push_back(
            {static_cast<double>(sV), Dimension::Length, wholePlaces, sV == stirrupSpacingStep});
    spacing.check = checks.of(check::stirrupSpacing);
    spacing.holds = "a spacing fits, AvReq = %1";
    spacing.holdsNumbers = {{s.AvReq, Dimension::Area, 3, true}};

    Step& branches =
        addStep(steps, "Vertical stirrup branches",
                "clear spacing = (b − 2 cover) / (brV − 1) − φ%1, at least φ and 25 mm", {in.brV, Dimension::Count});
    branches.formulaNumbers = {diameter(s.phiV)};
    branches.counted = "branches";
    // With one branch the formula would divide by brV − 1 = 0, so the step gets words but no
    // check.
    if (in.brV >= 2)
        clear(branches, check::verticalBranchSpacing, "across the width, clear spacing %1 is at least %2");
    else
        branches.holds = "a single branch has none beside it";
}

} // namespace corbel::ecp203
