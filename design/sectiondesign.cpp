#include "sectiondesign.h"

#include "keeper.h"

namespace corbel {

StageResult sectionDesign(const DesignInputs& in, DesignState& state, KeptSet& written)
{
    Keeper keep(state, written);
    const Real Qu = state.Qu, Nu = state.Nu, Fy = state.Fy;
    const Real Fcu = in.Fcu, a = in.a, y = in.y, t = in.t, cover = in.cover, b = in.b;
    const Real d = t - cover; // effective depth

    // Design moment at the column face, t.m.
    const Real yArm = y + cover; // lever arm of Nu about the main steel
    const Real Mu = (Qu * a) / 100.0 + (Nu * yArm) / 100.0;
    if (StageResult stop = keep(Kept::Mu, Mu)) return stop;

    // Nominal shear stress, kg/cm2, and the shear-friction check (both limits strict).
    if (d.value() == 0) return StopReason::because(StopReason::Cause::ZeroEffectiveDepth);
    const Real qu = (Qu * 1000.0) / (d * b);
    if (StageResult stop = keep(Kept::qu, qu)) return stop;
    if (qu.value() > 50) return StopReason::because(StopReason::Cause::ShearStressAbove50);
    if (qu.value() > 0.15 * in.Fcu) return StopReason::because(StopReason::Cause::ShearStressAbove015Fcu);

    // Steel for the horizontal load, then shear-friction steel with An included.
    const Real An = ((Nu * 1000.0) * 1.15) / Fy;
    if (StageResult stop = keep(Kept::An, An)) return stop;
    const Real Asf = An + ((Qu * 1000.0) * 1.15) / (1.2 * Fy);
    if (StageResult stop = keep(Kept::Asf, Asf)) return stop;

    // Depth coefficient and the depth check; a negative C1 (cover beyond t) stops here too.
    if (state.Qu == 0 && state.Nu == 0) return StopReason::because(StopReason::Cause::NoLoad);
    const Real C1 = d / sqrt((Mu * 100000.0) / (Fcu * b));
    if (StageResult stop = keep(Kept::C1, C1)) return stop;
    if (C1.value() < 2.2) return StopReason::because(StopReason::Cause::DepthCoefficientBelow22);

    // Neutral-axis ratio, at least 0.125, and the lever-arm coefficient. C1 >= 2.2 keeps the
    // root's argument at 0.465 or more.
    Real xi = (2.5 - sqrt(6.25 - 28.0 / (C1 * C1))) / 2.0;
    if (xi.value() < 0.125) xi = 0.125;
    const Real J = (1.0 - (0.4 * xi)) / 1.15;
    if (StageResult stop = keep(Kept::J, J)) return stop;

    // Flexural steel and the three candidates for the main steel.
    const Real Af = (Mu * 100000.0) / ((Fy * d) * J);
    if (StageResult stop = keep(Kept::Af, Af)) return stop;
    const Real As1 = An + Af;
    if (StageResult stop = keep(Kept::As1, As1)) return stop;
    const Real As2 = An + (2.0 * Asf) / 3.0;
    if (StageResult stop = keep(Kept::As2, As2)) return stop;
    const Real Asmin = (((0.03 * Fcu) * d) * b) / Fy;
    if (StageResult stop = keep(Kept::Asmin, Asmin)) return stop;

    // The largest candidate; ties go to As2, then to Asmin, with the same value either way.
    const Real larger = As1.value() > As2.value() ? As1 : As2;
    const Real As = larger.value() > Asmin.value() ? larger : Asmin;
    if (StageResult stop = keep(Kept::As, As)) return stop;

    // Horizontal stirrup steel.
    const Real Ah = 0.5 * (As - An);
    if (StageResult stop = keep(Kept::Ah, Ah)) return stop;
    return std::nullopt;
}

} // namespace corbel
