#include "sectiondesign.h"

#include "checks.h"
#include "keeper.h"
#include "limits.h"
#include "stops.h"

namespace corbel::ecp203 {

StageResult sectionDesign(const DesignInputs& in, DesignState& state, KeptSet& written)
{
    Keeper keep(state, written);
    const Real Qu = in.Qu, Nu = in.Nu, Fy = in.Fy;
    const Real Fcu = in.Fcu, a = in.a, y = in.y, t = in.t, cover = in.cover, b = in.b;
    const Real d = t - cover; // effective depth

    // Design moment at the column face, t.m.
    const Real yArm = y + cover; // lever arm of Nu about the main steel
    const Real Mu = (Qu * a) / cmPerMetre + (Nu * yArm) / cmPerMetre;
    if (StageResult stop = keep(Kept::Mu, Mu)) return stop;

    // Nominal shear stress, kg/cm2, and the shear-friction check (both limits strict).
    if (d.value() == 0) return StopReason::because(stops::zeroEffectiveDepth);
    const Real qu = (Qu * kgPerTonne) / (d * b);
    if (StageResult stop = keep(Kept::qu, qu)) return stop;
    if (qu.value() > maxShearStress)
        return StopReason::broken(stops::shearStressAboveMaximum, qu.value(), maxShearStress);
    if (qu.value() > maxShearStressPerFcu * in.Fcu)
        return StopReason::broken(stops::shearStressAboveFcuShare, qu.value(), maxShearStressPerFcu * in.Fcu);

    // Steel for the horizontal load, then shear-friction steel with An included.
    const Real An = ((Nu * kgPerTonne) * steelFactor) / Fy;
    if (StageResult stop = keep(Kept::An, An)) return stop;
    const Real Asf = An + ((Qu * kgPerTonne) * steelFactor) / (frictionFactor * Fy);
    if (StageResult stop = keep(Kept::Asf, Asf)) return stop;

    // Depth coefficient and the depth check; a negative C1 (cover beyond t) stops here too.
    if (in.Qu == 0 && in.Nu == 0) return StopReason::because(stops::noLoad);
    const Real C1 = d / sqrt((Mu * kgCmPerTonneMetre) / (Fcu * b));
    if (StageResult stop = keep(Kept::C1, C1)) return stop;
    if (C1.value() < minDepthCoefficient)
        return StopReason::broken(stops::depthCoefficientBelowMinimum, C1.value(), minDepthCoefficient);

    // Neutral-axis ratio, at least 0.125, and the lever-arm coefficient. C1 >= 2.2 keeps the
    // root's argument at 0.465 or more.
    Real xi = (xiTerm - sqrt(xiTermSquared - xiDivisor / (C1 * C1))) / 2.0;
    if (xi.value() < minNeutralAxisRatio) xi = minNeutralAxisRatio;
    const Real J = (1.0 - (leverArmFactor * xi)) / steelFactor;
    if (StageResult stop = keep(Kept::J, J)) return stop;

    // Flexural steel and the three candidates for the main steel.
    const Real Af = (Mu * kgCmPerTonneMetre) / ((Fy * d) * J);
    if (StageResult stop = keep(Kept::Af, Af)) return stop;
    const Real As1 = An + Af;
    if (StageResult stop = keep(Kept::As1, As1)) return stop;
    const Real As2 = An + (2.0 * Asf) / 3.0;
    if (StageResult stop = keep(Kept::As2, As2)) return stop;
    const Real Asmin = (((minSteelPerFcu * Fcu) * d) * b) / Fy;
    if (StageResult stop = keep(Kept::Asmin, Asmin)) return stop;

    // The largest candidate; ties go to As2, then to Asmin, with the same value either way.
    const Real larger = As1.value() > As2.value() ? As1 : As2;
    const Real As = larger.value() > Asmin.value() ? larger : Asmin;
    if (StageResult stop = keep(Kept::As, As)) return stop;

    // Horizontal stirrup steel.
    const Real Ah = horizontalStirrupShare * (As - An);
    if (StageResult stop = keep(Kept::Ah, Ah)) return stop;
    return std::nullopt;
}

namespace {

// Which candidate As is, as the stage picks it: the larger of As1 and As2 (a tie goes to As2),
// then Asmin when that is not smaller.
std::string_view governing(const DesignState& s)
{
    const bool first = s.As1 > s.As2;
    const double larger = first ? s.As1 : s.As2;
    if (!(larger > s.Asmin)) return "Asmin governs";
    return first ? "As1 governs" : "As2 governs";
}

StatedNumber area(double value) { return {value, Dimension::Area}; }

} // namespace

void sectionSteps(const DesignInputs& in, const DesignState& s, const CodeChecks& checks, std::vector<Step>& steps)
{
    const auto check = [&checks](const CheckKind& kind) { return checks.of(kind); };
    // A step that answers a code check, and what it says when the check holds.
    const auto answers = [](Step& step, const CheckResult& result, std::string_view holds, StatedNumber number) {
        step.check = result;
        step.holds = holds;
        step.holdsNumbers = {number};
    };

    const CheckResult shortCorbel = check(check::shortCorbel);
    answers(addStep(steps, "Effective depth", "d = t − cover", {in.t - in.cover, Dimension::Length}), shortCorbel,
            "a/d = %1 is at most 1: a short corbel", {shortCorbel.value});
    answers(addStep(steps, "Depth at the outer end", "te, held to t/2", {in.te, Dimension::Length}),
            check(check::outerDepth), "te is at least t/2 = %1", {in.t / outerDepthDivisor, Dimension::Length});
    const CheckResult loads = check(check::loadRatio);
    answers(addStep(steps, "Design moment at the column face", "Mu = (Qu × a + Nu × (y + cover)) / 100",
                    {s.Mu, Dimension::Moment, 3}),
            loads, "Nu/Qu = %1 lies from 0.2 to 1", {loads.value});

    // The two checks that stop a design, stated as they hold.
    Step& shear = addStep(steps, "Nominal shear stress", "qu = Qu × 1000 / (d × b)", {s.qu, Dimension::Stress});
    shear.holds = "at most %2 and 0.15 Fcu = %1 (shear friction)";
    shear.holdsNumbers = {{maxShearStressPerFcu * in.Fcu, Dimension::Stress}, {maxShearStress, Dimension::Stress}};
    addStep(steps, "Steel for the horizontal load", "An = 1.15 × Nu × 1000 / Fy", area(s.An));
    addStep(steps, "Shear-friction steel", "Asf = An + 1.15 × Qu × 1000 / (1.2 × Fy)", area(s.Asf));
    addStep(steps, "Depth coefficient", "C1 = d / √(Mu × 100000 / (Fcu × b))", {s.C1, Dimension::Ratio, 4}).holds =
        "at least 2.2 (depth)";

    addStep(steps, "Lever-arm coefficient",
            "J = (1 − 0.4 ξ) / 1.15, ξ = (2.5 − √(6.25 − 28 / C1²)) / 2, at least 0.125", {s.J, Dimension::Ratio, 4});
    addStep(steps, "Flexural steel", "Af = Mu × 100000 / (Fy × d × J)", area(s.Af));
    addStep(steps, "Main steel, first candidate", "As1 = An + Af", area(s.As1));
    addStep(steps, "Main steel, second candidate", "As2 = An + 2 Asf / 3", area(s.As2));
    addStep(steps, "Minimum main steel", "Asmin = 0.03 × Fcu × d × b / Fy", area(s.Asmin));
    addStep(steps, "Main steel", "As = the largest of As1, As2 and Asmin", area(s.As)).note = governing(s);
    addStep(steps, "Horizontal stirrup steel", "Ah = 0.5 × (As − An)", area(s.Ah));
}

} // namespace corbel::ecp203
