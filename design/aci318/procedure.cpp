/*
 * Runs a corbel design on one record: the inputs are read and tested, then four stages work out
 * the shear strength, the flexural steel, the primary and tie steel, and the bars. The stages read
 * what earlier ones kept in the record, so their order is fixed; shearFriction also hands the
 * moment to flexure directly, in N.mm. The first stop ends the chain, while the code checks run
 * either way. The stages divide by inputs such as fy and bw, and by d, without testing them first,
 * so the record must have passed validation before design is called.
 */
#include "procedure.h"

#include "checks.h"
#include "limits.h"
#include "quantities.h"
#include "stops.h"

#include "realnumber.h"
#include "recordkeeper.h"

#include "design/tablereading.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace corbel::aci318 {

namespace {

// cover below h, so that d = h - cover is above 0.
StageResult relations(const InputValues& in)
{
    // The table tests inputs one by one; this rule joins two, and the stop is laid on cover. The
    // negated comparison also refuses a NaN.
    const std::size_t cover = indexOf(Input::cover);
    if (!(in[indexOf(Input::h)] - in[cover] > 0))
        return inputBreaksRule(cover, inputs[cover], "must be less than h, so that d = h - cover is above 0");
    return std::nullopt;
}

using Keep = RecordKeeper<Kept, kept>;

// A count of bars for `ratio`: the least whole number at or above it, at least 2; empty beyond
// 2147483647.
std::optional<double> countFor(double ratio)
{
    // 2.36 gives 3; 0.4 rounds up to 1 and is then raised to 2. The negated test returns empty for
    // a NaN as well, and the bound keeps the count within a signed 32-bit integer.
    const double whole = std::ceil(ratio);
    if (!(whole <= 2147483647.0)) return std::nullopt;
    return whole < leastBars ? leastBars : whole;
}

// Both arrays follow the index order of VnTerm, vnTerms and the report's termWords, because the
// governing index is stored in the record and looked up there.
struct Terms {
    double value[7];
    bool applies[7];
};

// Vn,max: the least of the terms that apply, and which.
std::size_t governing(const Terms& t)
{
    // 7 stands for none found yet and would come back if no term applied. shearFriction rules that
    // out: it marks either the first three terms or the two lightweight ones.
    std::size_t least = 7;
    for (std::size_t i = 0; i < 7; ++i)
        if (t.applies[i] && (least == 7 || t.value[i] < t.value[least])) least = i;
    return least;
}

// Settles whether the section can carry the shear before any steel is worked out. dMin is kept
// only when it can't, and then Avf and An are not written.
StageResult shearFriction(DesignRecord& r, Keep& keep, double& VuN, double& MuNmm)
{
    const double Vu = inputOf(r, Input::Vu), Nuc = inputOf(r, Input::Nuc), fc = inputOf(r, Input::fc);
    const double a = inputOf(r, Input::a), h = inputOf(r, Input::h), cover = inputOf(r, Input::cover);
    const double bw = inputOf(r, Input::bw);
    const Real d = Real(h) - cover;
    const Real aOverD = Real(a) / d;

    // Forces in N, the moment at the support face in N.mm (16.5.3.1), said in kN.m.
    const Real V = Real(Vu) * newtonsPerKilonewton, N = Real(Nuc) * newtonsPerKilonewton;
    // The arm of Nuc, h - d, equals cover. Vu 300 kN at a 300 mm with Nuc 60 kN and cover 50 mm
    // gives 300000 x 300 + 60000 x 50 = 93e6 N.mm, or 93 kN.m.
    const Real M = V * a + N * (Real(h) - d);
    if (StageResult stop = keep(Kept::Mu, M / newtonMillimetresPerKilonewtonMetre)) return stop;
    VuN = V.value();
    MuNmm = M.value();

    const Real VnReq = V / phi;
    const bool light = lightweight(r);
    Terms t{};
    // For fc' 28, bw 350 and d 550 the three normalweight terms are 1078, 1066.45 and 2117.5 kN,
    // so the second governs. The first is the smaller of the two only below fc' 27.5.
    const Real fcShare = ((Real(vnFcShare) * fc) * bw) * d;
    t.value[0] = fcShare.value();
    t.value[1] = (((Real(vnBase) + Real(vnFcSlope) * fc) * bw) * d).value();
    t.value[2] = ((Real(vnMostStress) * bw) * d).value();
    // Falls below zero once a/d passes about 2.86 (0.2 / 0.07). The required strength then exceeds
    // it, and the run stops with a least depth.
    t.value[3] = ((((Real(lightFcShare) - Real(lightFcSlope) * aOverD) * fc) * bw) * d).value();
    t.value[4] = (((Real(lightBase) - Real(lightSlope) * aOverD) * bw) * d).value();
    t.value[5] = (((Real(frictionFcShare) * fc) * bw) * d).value();
    t.value[6] = ((Real(frictionMostStress) * bw) * d).value();
    t.applies[0] = t.applies[1] = t.applies[2] = !light;
    t.applies[3] = t.applies[4] = light;
    t.applies[5] = t.applies[6] = frictionLimitsApply(r);
    // Tests the terms that don't apply too, so that governing compares finite numbers.
    for (double v : t.value)
        if (!std::isfinite(v)) return outOfRange("Vn,max");
    const std::size_t term = governing(t);
    const double VnMax = t.value[term];
    if (StageResult stop = keep(Kept::VnMax, Real(VnMax) / newtonsPerKilonewton)) return stop;
    // An index, stored without keep, so its written bit has to be set by hand.
    r.kept[indexOf(Kept::VnMaxTerm)] = static_cast<double>(term);
    r.written.set(indexOf(Kept::VnMaxTerm));
    if (VnReq.value() > VnMax) {
        // The least d: of the least stress term for normalweight concrete; of both lightweight terms,
        // whichever asks more.
        Real dMin = 0;
        if (!light) {
            // Slots 3 and 4 are fillers that hold the term order; applies is false there for
            // normalweight concrete. With fc' 28, bw 350 and a monolithic joint, Vu 1000 kN needs
            // 1333333 / (5.54 x 350) = 688 mm.
            const double stresses[] = {vnFcShare * fc,       vnBase + vnFcSlope * fc, vnMostStress, 0, 0,
                                       frictionFcShare * fc, frictionMostStress};
            double vMax = vnMostStress;
            for (std::size_t i = 0; i < 7; ++i)
                if (t.applies[i] && stresses[i] < vMax) vMax = stresses[i];
            dMin = VnReq / (Real(vMax) * bw);
        } else {
            // Each term is solved for d: Vn = (0.2 - 0.07 a/d) fc' bw d gives d = (Vn + 0.07 fc'
            // bw a) / (0.2 fc' bw). The friction limits can't ask for more, since they lack the
            // a/d reduction.
            const Real first = (VnReq + ((Real(lightFcSlope) * fc) * bw) * a) / ((Real(lightFcShare) * fc) * bw);
            const Real second = (VnReq + (Real(lightSlope) * bw) * a) / (Real(lightBase) * bw);
            dMin = first.value() > second.value() ? first : second;
        }
        if (StageResult stop = keep(Kept::dMin, dMin)) return stop;
        return StopReason::broken(stops::shearFrictionUnsafe, (VnReq / newtonsPerKilonewton).value(),
                                  VnMax / newtonsPerKilonewton, dMin.value());
    }

    // Shear friction steel (22.9.4.2), with fy at most 420 MPa, and the steel for Nuc (16.5.4.3).
    const double fy = inputOf(r, Input::fy);
    // Only Avf takes the capped yield; An uses fy as given. Vu 300 kN with mu 1.4 and fy 420 needs
    // 300000 / (0.75 x 1.4 x 420) = 680 mm2.
    const double fySf = std::fmin(fy, mostShearFrictionYield);
    const Real Avf = V / ((Real(phi) * frictionCoefficient(r)) * fySf);
    if (StageResult stop = keep(Kept::Avf, Avf)) return stop;
    const Real An = N / (Real(phi) * fy);
    return keep(Kept::An, An);
}

// The flexural steel by the rectangular stress block (16.5.4.5, 22.2), and the strain it leaves
// in the steel (told, no check).
StageResult flexure(DesignRecord& r, Keep& keep, double MuNmm)
{
    const double fc = inputOf(r, Input::fc), fy = inputOf(r, Input::fy), bw = inputOf(r, Input::bw);
    const Real d = Real(inputOf(r, Input::h)) - inputOf(r, Input::cover);
    const Real Rn = Real(MuNmm) / (((Real(phi) * bw) * d) * d);
    const Real q = (Real(2) * Rn) / (Real(blockStress) * fc);
    if (q.outOfRange()) return outOfRange("2 Rn / (0.85 fc')");
    // Above 1 the root below would be of a negative number: no stress block within d can balance
    // the moment.
    if (q.value() > 1) return StopReason::broken(stops::depthUnsafe, q.value(), 1);
    // q / (1 + sqrt(1 - q)) is 1 - sqrt(1 - q) without the loss of digits for a small q.
    const Real Af = ((((Real(blockStress) * fc) * bw) * d) / fy) * (q / (Real(1) + sqrt(Real(1) - q)));
    if (StageResult stop = keep(Kept::Af, Af)) return stop;

    // fc' up to 28 gives 0.85, 35 gives 0.80, and 56 or more stays at 0.65.
    double beta1 = beta1Most - (beta1Slope * (fc - beta1From)) / beta1Step;
    beta1 = std::fmin(std::fmax(beta1, beta1Least), beta1Most);
    const Real block = (Af * fy) / ((Real(blockStress) * fc) * bw);
    const Real c = block / beta1;
    return keep(Kept::epsT, (Real(crushingStrain) * (d - c)) / c);
}

// The primary steel, the largest of the three (16.5.5.1), and the ties' (16.5.5.2).
StageResult primarySteel(DesignRecord& r, Keep& keep)
{
    const double fc = inputOf(r, Input::fc), fy = inputOf(r, Input::fy), bw = inputOf(r, Input::bw);
    const Real d = Real(inputOf(r, Input::h)) - inputOf(r, Input::cover);
    const Real An = keptOf(r, Kept::An), Af = keptOf(r, Kept::Af), Avf = keptOf(r, Kept::Avf);
    // The order must match ascCandidates, since the winning index is stored. With fc' 28, fy 420,
    // bw 350 and d 550, Af 550.7, An 190.5 and Avf 680.3 give 741.2, 644.0 and 513.3, so the first
    // governs.
    const Real candidates[] = {Af + An, (Real(2) * Avf) / 3.0 + An,
                               ((Real(leastSteelShare) * (Real(fc) / fy)) * bw) * d};
    std::size_t governs = 0;
    for (std::size_t i = 1; i < 3; ++i)
        if (candidates[i].value() > candidates[governs].value()) governs = i;
    if (StageResult stop = keep(Kept::Asc, candidates[governs])) return stop;
    r.kept[indexOf(Kept::AscGoverns)] = static_cast<double>(governs);
    r.written.set(indexOf(Kept::AscGoverns));
    // Not below zero, because Asc is at least Af + An.
    return keep(Kept::Ah, Real(tieShare) * (candidates[governs] - An));
}

// The bars and ties: as few as provide the steel, at least two of each, the ties spread over 2/3 d.
StageResult detailing(DesignRecord& r, Keep& keep)
{
    const Real Ab = barArea(inputOf(r, Input::db)), At = barArea(inputOf(r, Input::dt));
    const Real bars = Real(keptOf(r, Kept::Asc)) / Ab;
    if (bars.outOfRange()) return outOfRange("Asc / Ab");
    const std::optional<double> nMain = countFor(bars.value());
    if (!nMain) return StopReason::because(stops::tooManyBars);
    if (StageResult stop = keep(Kept::nMain, *nMain)) return stop;
    // A tie counts with all its legs: Ah 275.4 over 2 x 78.54 is 1.75, so 2 ties, which for d 550
    // stand 366.7 / 2 = 183 mm apart.
    const Real ties = Real(keptOf(r, Kept::Ah)) / (Real(inputOf(r, Input::legs)) * At);
    if (ties.outOfRange()) return outOfRange("Ah / (legs x At)");
    const std::optional<double> nTies = countFor(ties.value());
    if (!nTies) return StopReason::because(stops::tooManyTies);
    if (StageResult stop = keep(Kept::nTies, *nTies)) return stop;
    const Real d = Real(inputOf(r, Input::h)) - inputOf(r, Input::cover);
    return keep(Kept::sTies, ((Real(2) * d) / 3.0) / *nTies);
}

} // namespace

double barArea(double d) { return (M_PI * d * d) / 4; }

double frictionCoefficient(const DesignRecord& r)
{
    // Indexed by the joint's number, which the record holds as a double, so the order must follow
    // Joint.
    static constexpr double mu0[] = {muMonolithic, muRoughened, muSmooth, muSteel};
    return mu0[static_cast<std::size_t>(inputOf(r, Input::joint))] * inputOf(r, Input::lambda);
}

bool lightweight(const DesignRecord& r) { return inputOf(r, Input::lambda) < 1; }

bool frictionLimitsApply(const DesignRecord& r)
{
    const auto joint = static_cast<Joint>(static_cast<int>(inputOf(r, Input::joint)));
    return lightweight(r) || joint == Joint::Smooth || joint == Joint::Steel;
}

StageResult readAndValidate(const FieldTexts& fields, DecimalMark mark, const InputUnits* units, DesignRecord& record)
{
    // The table's own tests come first, so relations compares an h and a cover that have each
    // passed.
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
    double VuN = 0, MuNmm = 0;
    record.stop = shearFriction(record, keep, VuN, MuNmm);
    if (!record.stop) record.stop = flexure(record, keep, MuNmm);
    if (!record.stop) record.stop = primarySteel(record, keep);
    if (!record.stop) record.stop = detailing(record, keep);
    // Runs after a stop too; the flag tells codeChecks whether there are bars and ties to look at.
    codeChecks(record, !record.stop, record.checks);
    record.hasChecks = true;
    record.designed = !record.stop;
}

} // namespace corbel::aci318
