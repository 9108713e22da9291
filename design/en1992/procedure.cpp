#include "procedure.h"

#include "checks.h"
#include "formulas.h"
#include "limits.h"
#include "quantities.h"
#include "stops.h"

#include "realnumber.h"
#include "recordkeeper.h"

#include "design/tablereading.h"

#include <cmath>
#include <cstddef>
#include <optional>

namespace corbel::en1992 {

namespace {

// d between 0 and hc, the edge no deeper than the column face, the bearing no wider than the
// corbel: relations between inputs, tested once each input passed its own rule.
StageResult relations(const InputValues& in)
{
    const std::size_t cover = indexOf(Input::cover), edge = indexOf(Input::hEdge);
    const std::size_t width = indexOf(Input::bearingWidth);
    const double hc = in[indexOf(Input::hc)];
    const double d = hc - in[cover];
    if (!(d > 0 && d <= hc))
        return inputBreaksRule(cover, inputs[cover], "must be less than hc, so that d = hc - cover is above 0");
    if (in[edge] > hc) return inputBreaksRule(edge, inputs[edge], "must be at most hc, the depth at the column face");
    if (in[width] > in[indexOf(Input::b)])
        return inputBreaksRule(width, inputs[width], "must be at most b: the bearing is no wider than the corbel");
    return std::nullopt;
}

using Keep = RecordKeeper<Kept, kept>;

// The least whole number, at least `least`, of pieces of `each` that provide `required`, from
// their `quotient`; empty beyond 2147483647. The quotient's ceiling, put right where its rounding
// would leave the pieces short of `required` or one too many.
std::optional<double> countFor(Real required, Real each, Real quotient, int least)
{
    double n = std::ceil(quotient.value());
    if (!(n <= 2147483647.0)) return std::nullopt;
    if (n < least) return least;
    if ((Real(n) * each).value() < required.value()) ++n;
    if (n > least && (Real(n - 1) * each).value() >= required.value()) --n;
    return n;
}

// What the steps hand on to each other, forces in N, moments in N.mm, lengths in mm.
struct Run {
    Materials m{};
    Real F = 0, H = 0, d = 0;
    Real lever = 0, M = 0, z0 = 0, tanTheta = 0, Fc = 0, Ftd = 0, Fstr = 0;
    Real AsReq = 0;
};

// Steps 2 and 4: node 1, at k1 nu' fcd, takes FEd over its width x1; the lever arm of FEd is to
// its centre; z0,nat is the lever arm at which Fc fits within d below the main tie. Stops where
// no z0 does (disc < 0).
StageResult nodeOne(DesignRecord& r, Keep& keep, Run& run)
{
    run.d = effectiveDepth(r.inputs);
    const Node node = nodeOf(r.inputs, run.m);
    run.F = node.F;
    run.H = node.H;
    if (StageResult stop = keep(Kept::x1, node.x1)) return stop;
    run.lever = node.lever;
    if (StageResult stop = keep(Kept::lever, run.lever)) return stop;
    run.M = node.M;
    if (StageResult stop = keep(Kept::M, run.M / newtonMillimetresPerKilonewtonMetre)) return stop;
    if (node.disc.outOfRange()) return outOfRange("d² / 4 − M / (2 b σ1)");
    // The least d that fits: d² / 4 = M / (2 b sigma1).
    if (node.disc.value() < 0)
        return StopReason::broken(stops::depthUnsafe, node.need.value(), node.quarter.value(),
                                  (Real(2) * sqrt(node.need)).value());
    return keep(Kept::z0Natural, run.d / 2 + sqrt(node.disc));
}

// Step 5: the strut's angle, tan theta at most 2.5 (J.3(1)), z0 reduced to 2.5 times the lever
// arm where z0,nat would give more.
StageResult strutAngle(DesignRecord& r, Keep& keep, Run& run)
{
    const Real z0Natural = keptOf(r, Kept::z0Natural);
    const Real tanNatural = z0Natural / run.lever;
    run.z0 = tanNatural.value() > mostTanTheta ? Real(mostTanTheta) * run.lever : z0Natural;
    if (StageResult stop = keep(Kept::z0, run.z0)) return stop;
    run.tanTheta = run.z0 / run.lever;
    if (StageResult stop = keep(Kept::tanTheta, run.tanTheta)) return stop;
    return keep(Kept::theta, (Real(std::atan(run.tanTheta.value())) * degreesPerHalfTurn) / M_PI);
}

// Step 6: Fc at node 1 over the lever arm z0, its depth y1 at sigma1, the main tie's force
// (Fc + HEd, the J.3 form FEd (ac + x1/2)/z0 + HEd (aH + z0)/z0) and the strut's.
StageResult forces(DesignRecord& r, Keep& keep, Run& run)
{
    run.Fc = run.M / run.z0;
    if (StageResult stop = keep(Kept::Fc, run.Fc / newtonsPerKilonewton)) return stop;
    if (StageResult stop = keep(Kept::y1, run.Fc / (Real(inputOf(r, Input::b)) * run.m.sigma1))) return stop;
    run.Ftd = run.Fc + run.H;
    if (StageResult stop = keep(Kept::Ftd, run.Ftd / newtonsPerKilonewton)) return stop;
    // F and Fc have values here: hypot(F, Fc) has one too, and forms no square on the way.
    run.Fstr = std::hypot(run.F.value(), run.Fc.value());
    return keep(Kept::Fstr, run.Fstr / newtonsPerKilonewton);
}

// Step 7, with a bearing: the bearing's pressure and the strut's stress at its face at node 2
// (each held to sigmaRd,2 by the checks).
StageResult nodeTwo(DesignRecord& r, Keep& keep, Run& run)
{
    if (!bearingGiven(r.inputs)) return std::nullopt;
    const double a1 = inputOf(r, Input::bearingLength), bw = bearingWidthOf(r.inputs);
    if (StageResult stop = keep(Kept::sigmaBearing, run.F / (Real(a1) * bw))) return stop;
    const Face face = faceOf(r.inputs, run.d, run.tanTheta);
    return keep(Kept::sigmaStrut, run.Fstr / (Real(bw) * face.w2));
}

// Step 8: the main tie, Ftd at fyd and at least the beam's least steel (9.2.1.1(1)), in as few
// bars as provide it, at least two.
StageResult mainTie(DesignRecord& r, Keep& keep, Run& run)
{
    const double b = inputOf(r, Input::b), fyk = inputOf(r, Input::fyk);
    const Real AsCalc = run.Ftd / run.m.fyd;
    if (StageResult stop = keep(Kept::AsCalc, AsCalc)) return stop;
    const double share = std::fmax((leastSteelFctmShare * run.m.fctm) / fyk, leastSteelShare);
    const Real AsMin = (Real(share) * b) * run.d;
    if (StageResult stop = keep(Kept::AsMin, AsMin)) return stop;
    run.AsReq = greater(AsCalc, AsMin);
    if (StageResult stop = keep(Kept::AsReq, run.AsReq)) return stop;
    const Real Ab = barArea(inputOf(r, Input::phi));
    const Real bars = run.AsReq / Ab;
    if (bars.outOfRange()) return outOfRange("As,req / (π φ² / 4)");
    const std::optional<double> nMain = countFor(run.AsReq, Ab, bars, leastBars);
    if (!nMain) return StopReason::because(stops::tooManyBars);
    return keep(Kept::nMain, *nMain);
}

// Step 9: VRd,c, then the links J.3 asks for: horizontal ones for ac at most 0.5 hc (J.3(2)),
// vertical ones beyond it where FEd is above VRd,c (J.3(3)), else none.
StageResult links(DesignRecord& r, Keep& keep, Run& run)
{
    const auto in = [&r](Input i) { return inputOf(r, i); };
    const Shear shear = shearOf(r.inputs, run.AsReq);
    if (StageResult stop = keep(Kept::VRdc, shear.VRdc / newtonsPerKilonewton)) return stop;
    Links regime = Links::None;
    Real AsLink = 0, each = 1;
    if (in(Input::ac) <= linkRegimeShare * in(Input::hc)) {
        regime = Links::Horizontal;
        AsLink = Real(horizontalLinkShare) * run.AsReq;
        each = Real(in(Input::brH)) * barArea(in(Input::phiH));
    } else if (run.F.value() > shear.VRdc.value()) {
        regime = Links::Vertical;
        AsLink = (Real(verticalLinkShare) * run.F) / run.m.fywd;
        each = Real(in(Input::brV)) * barArea(in(Input::phiV));
    }
    r.kept[indexOf(Kept::links)] = static_cast<double>(regime);
    r.written.set(indexOf(Kept::links));
    if (StageResult stop = keep(Kept::AsLink, AsLink)) return stop;
    if (regime == Links::None) return keep(Kept::nLinks, 0);
    const Real count = AsLink / each;
    if (count.outOfRange()) return outOfRange("As,lnk / (legs × π φ² / 4)");
    const std::optional<double> nLinks = countFor(AsLink, each, count, leastLinks);
    if (!nLinks) return StopReason::because(stops::tooManyLinks);
    return keep(Kept::nLinks, *nLinks);
}

} // namespace

StageResult readAndValidate(const FieldTexts& fields, DecimalMark mark, const InputUnits* units, DesignRecord& record)
{
    if (StageResult stop = readAndValidateTable<inputs>(fields, mark, units, UnitSystem::si(), record)) return stop;
    return relations(record.inputs);
}

StageResult validate(const InputValues& values)
{
    if (StageResult stop = validateTable<inputs>(values)) return stop;
    return relations(values);
}

void design(DesignRecord& record)
{
    Keep keep(record);
    Run run;
    run.m = materialsOf(record.inputs);
    // Of validated inputs the materials always have a value: fck, each fyk and alpha_cc are
    // bounded by their rules.
    keep(Kept::fcd, run.m.fcd);
    keep(Kept::fyd, run.m.fyd);
    keep(Kept::nuPrime, run.m.nuPrime);
    keep(Kept::sigma1, run.m.sigma1);
    record.stop = nodeOne(record, keep, run);
    if (!record.stop) record.stop = strutAngle(record, keep, run);
    if (!record.stop) record.stop = forces(record, keep, run);
    if (!record.stop) record.stop = nodeTwo(record, keep, run);
    if (!record.stop) record.stop = mainTie(record, keep, run);
    if (!record.stop) record.stop = links(record, keep, run);
    codeChecks(record, !record.stop, record.checks);
    record.hasChecks = true;
    record.designed = !record.stop;
}

} // namespace corbel::en1992
