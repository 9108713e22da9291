/*
 * Turns a finished design record into what a user reads: the calculation step by step, the
 * statements of reinforcement, the sizes for the drawing and the short result lines. The record is
 * only read, and it must have been through the design and its checks. Results come from the kept
 * quantities, while intermediate values that are not kept are worked out again from the record by
 * the shared formula functions. The choice of links, read through linksOf, decides the branch in
 * each of the four outputs. Steps and statements stay in SI; the drawing and the result lines
 * convert.
 */
#include "report.h"

#include "checks.h"
#include "formulas.h"
#include "limits.h"
#include "quantities.h"

#include "design/numberformat.h"

#include <cmath>
#include <cstdint>

namespace corbel::en1992 {

namespace {

StatedNumber whole(double n) { return {n, Dimension::Count, wholePlaces}; }
// Three decimals suit most ratios here; a caller passes another number where these show too little
// or too much, such as 5 for the ratio of the main tie and 2 for the strut's angle.
StatedNumber ratio(double x, int places = 3) { return {x, Dimension::Ratio, places}; }
// Fixed at two decimals, which is why linkSteps builds its small shear stresses by hand with
// three.
StatedNumber withUnit(double value, Dimension dimension) { return {value, dimension, 2, true}; }
// Leaves out the unit flag that withUnit sets, since this number stands inside a formula, after
// the φ. The statements of reinforcement use withUnit for the same diameters.
StatedNumber diameter(double phi) { return {phi, Dimension::BarDiameter, 2}; }

// A step that answers a code check, and what it says when the check holds.
void answers(Step& step, const CheckResult& result, std::string_view holds, std::vector<StatedNumber> numbers)
{
    step.check = result;
    step.holds = holds;
    // The list was taken by value, so it can be moved into the step. Its order is that of the
    // placeholders: the first number fills %1, the second %2.
    step.holdsNumbers = std::move(numbers);
}

// Step 1: the materials and the nodes' limits.
void materialSteps(const DesignRecord& r, std::vector<Step>& all)
{
    // fywd, fctm and sigma2 have no place among the kept quantities, so they are worked out again
    // from the inputs.
    const Materials m = materialsOf(r.inputs);
    const auto k = [&r](Kept q) { return keptOf(r, q); };
    // addStep hands back the step it has just added, so its numbers can be set in the same
    // statement. Such a reference must be used before the next addStep, because a growing vector
    // may move its elements. With fck 30 and αcc 1, fcd is 30 / 1.5 = 20 MPa.
    addStep(all, "Design compressive strength", "fcd = αcc fck / γc, αcc = %1, γc = 1.5 (3.1.6(1), Table 2.1N)",
            withUnit(k(Kept::fcd), Dimension::Stress))
        .formulaNumbers = {ratio(inputOf(r, Input::alphaCc), 2)};
    addStep(all, "Design yield strength of the main tie", "fyd = fyk / γs, γs = 1.15 (3.2.7, Table 2.1N)",
            withUnit(k(Kept::fyd), Dimension::Stress));
    addStep(all, "Design yield strength of the vertical links", "fywd = fyk,v / γs",
            withUnit(m.fywd, Dimension::Stress));
    addStep(all, "Strength reduction of cracked concrete", "ν′ = 1 − fck / 250 (6.5.2(2))", ratio(k(Kept::nuPrime)));
    // The limit fctmUpTo picks only the wording here; the value comes from materialsOf. Both must
    // change formula at the same strength, or the step would show one that does not give its
    // number. For fck 30 the first gives 0.30 × 9.65 = 2.90 MPa.
    addStep(all, "Mean tensile strength",
            inputOf(r, Input::fck) <= fctmUpTo ? "fctm = 0.30 fck^(2/3) (Table 3.1)"
                                               : "fctm = 2.12 ln(1 + (fck + 8) / 10) (Table 3.1)",
            withUnit(m.fctm, Dimension::Stress));
    // With fck 30 and αcc 1, ν′ is 0.88, so the limit is 0.88 × 20 = 17.6 MPa; at node 2 the
    // factor 0.85 brings it to 14.96 MPa.
    addStep(all, "Stress limit at node 1", "σRd,1 = k1 ν′ fcd, k1 = 1.0, where struts alone meet (6.5.4(4)(a))",
            withUnit(k(Kept::sigma1), Dimension::Stress));
    Step& node2 = addStep(all, "Stress limit at node 2",
                          "σRd,2 = k2 ν′ fcd, k2 = 0.85, where the main tie is anchored (6.5.4(4)(b))",
                          withUnit(m.sigma2, Dimension::Stress));
    // Without a bearing nodeTwoSteps adds nothing, so this note is where the reader learns that
    // the limit was not used.
    if (!bearingGiven(r.inputs)) node2.note = "node 2 not checked: no bearing given";
}

// Steps 2 to 6: node 1, the lever arm, the strut and the forces.
void modelSteps(const DesignRecord& r, std::vector<Step>& all)
{
    const auto in = [&r](Input i) { return inputOf(r, i); };
    const auto k = [&r](Kept q) { return keptOf(r, q); };
    const CodeChecks& checks = r.checks;
    const double d = effectiveDepth(r.inputs);
    const NodeOne node = nodeOneOf(r.inputs);
    addStep(all, "Effective depth", "d = hc − cover", withUnit(d, Dimension::Length));
    addStep(all, "Height of HEd above the main tie", "aH = y + cover",
            withUnit(heightOfHorizontalLoad(r.inputs), Dimension::Length));
    // The division is sound because the input table requires FEd above zero. The table's default
    // loads give 120 / 600 = 0.2, just the least ratio. The text has no placeholder, hence the
    // empty list.
    answers(addStep(all, "Horizontal force", "HEd / FEd, at least 0.2 (ENV 1992-1-1 2.5.3.7.2(4))",
                    ratio(in(Input::HEd) / in(Input::FEd))),
            checks.of(check::leastHorizontal), "HEd is at least 0.2 FEd", {});

    // With the table's default inputs, 600 kN over 400 mm × 17.6 MPa gives x1 = 85.2 mm, and the
    // lever arm below becomes 300 + 42.6 = 342.6 mm.
    addStep(all, "Width of node 1", "x1 = FEd / (b σRd,1), node 1 at the bottom corner at the column face",
            withUnit(k(Kept::x1), Dimension::Length));
    addStep(all, "Lever arm of FEd", "ac + x1 / 2, the strut to the centre of node 1",
            withUnit(k(Kept::lever), Dimension::Length));
    addStep(all, "Moment about the main tie over node 1", "M = FEd (ac + x1 / 2) + HEd aH",
            withUnit(k(Kept::M), Dimension::Moment));
    // The compression Fc acts at half its depth y1 above the bottom, so y1 = 2 (d − z0). Putting
    // this into Fc z0 = M gives z0² − d z0 + M / (2 b σRd,1) = 0, and this step shows the term
    // under its root. If it were negative, no lever arm would balance the moment within d. For the
    // default inputs it is 105625 − 15196 = 90429 mm2.
    Step& within = addStep(all, "Node 1 within d", "d² / 4 − M / (2 b σRd,1)", withUnit(node.disc, Dimension::Area));
    within.holds = "M / (2 b σRd,1) = %1 is at most d² / 4 = %2";
    within.holdsNumbers = {withUnit(node.need, Dimension::Area), withUnit(node.quarter, Dimension::Area)};
    // The larger of the two roots, which is the one with the shallow compression zone: 325 + 300.7
    // = 625.7 mm for the default inputs.
    addStep(all, "Lever arm of the main tie by node 1", "z0,nat = d / 2 + √(d² / 4 − M / (2 b σRd,1))",
            withUnit(k(Kept::z0Natural), Dimension::Length));

    // The natural slope is not kept, so it is formed again from two kept lengths. For the default
    // inputs it is 625.7 / 342.6 = 1.826, which is at most 2.5, and z0 stays at z0,nat.
    const double tanNatural = k(Kept::z0Natural) / k(Kept::lever);
    const bool reduced = z0Reduced(r);
    Step& z0 = addStep(all, "Lever arm of the main tie",
                       reduced ? "z0 = 2.5 (ac + x1 / 2), tan θ,nat = z0,nat / (ac + x1 / 2) = %1 above 2.5 (J.3(1))"
                               : "z0 = z0,nat, tan θ,nat = z0,nat / (ac + x1 / 2) = %1 at most 2.5 (J.3(1))",
                       withUnit(k(Kept::z0), Dimension::Length));
    z0.formulaNumbers = {ratio(tanNatural)};
    if (reduced) z0.note = "reduced from z0,nat";
    answers(addStep(all, "Inclination of the strut", "tan θ = z0 / (ac + x1 / 2), at least 1, ac below z0 (J.3(1))",
                    ratio(k(Kept::tanTheta))),
            checks.of(check::outsideJ3), "within the scope of J.3: tan θ is at least 1 and ac = %1 is below z0",
            {withUnit(in(Input::ac), Dimension::Length)});
    addStep(all, "Angle of the strut", "θ = atan(tan θ), in degrees", ratio(k(Kept::theta), 2));

    addStep(all, "Compression Fc at node 1", "Fc = M / z0", withUnit(k(Kept::Fc), Dimension::Force));
    Step& y1 = addStep(all, "Depth of Fc at node 1", "y1 = Fc / (b σRd,1)", withUnit(k(Kept::y1), Dimension::Length));
    // The depth needs a check only when z0 was cut down. An unreduced z0 solves the equation of
    // node 1, so y1 / 2 equals d − z0 by construction: 48.6 / 2 = 24.3 = 650 − 625.7 mm for the
    // default inputs. A smaller z0 raises Fc and with it y1, and the equality no longer holds, so
    // the two sides are compared.
    if (reduced) {
        const CheckResult& c = checks.of(check::nodeOneDepth);
        answers(y1, c, "y1 / 2 = %1 is at most d − z0 = %2",
                {withUnit(c.value, Dimension::Length), withUnit(c.limit, Dimension::Length)});
    } else {
        y1.note = "y1 / 2 = d − z0";
    }
    // Both forms are the same sum: M / z0 splits into the share of FEd and HEd aH / z0, and adding
    // HEd turns the latter into HEd (aH + z0) / z0. The default inputs give 342 + 120 = 462 kN.
    addStep(all, "Force in the main tie",
            "Ftd = Fc + HEd = FEd (ac + x1 / 2) / z0 + HEd (aH + z0) / z0 (J.3, Figure J.5)",
            withUnit(k(Kept::Ftd), Dimension::Force));
    addStep(all, "Force in the strut", "Fstr = √(FEd² + Fc²)", withUnit(k(Kept::Fstr), Dimension::Force));
}

// Step 7: node 2 under the bearing, where one is given.
void nodeTwoSteps(const DesignRecord& r, std::vector<Step>& all)
{
    // Must come before any reading of sigmaBearing or sigmaStrut, which a run without a bearing
    // does not write.
    if (!bearingGiven(r.inputs)) return;
    const CodeChecks& checks = r.checks;
    const double sigma2 = materialsOf(r.inputs).sigma2;
    Step& bearing = addStep(all, "Bearing stress at node 2", "FEd / (a1 bw), a1 = %1, bw = %2 (6.5.4(4)(b))",
                            withUnit(keptOf(r, Kept::sigmaBearing), Dimension::Stress));
    // Shows the width from bearingWidthOf and not the raw input, where 0 stands for the corbel's
    // own width.
    bearing.formulaNumbers = {withUnit(inputOf(r, Input::bearingLength), Dimension::Length),
                              withUnit(bearingWidthOf(r.inputs), Dimension::Length)};
    answers(bearing, checks.of(check::nodeTwoBearing), "at most σRd,2 = %1", {withUnit(sigma2, Dimension::Stress)});
    // Takes the whole record because the face depends on the strut's angle as well as on the
    // inputs. With a1 = 200 mm and the other inputs at their defaults, u is 2 × 50 = 100 mm and w2
    // is 175.4 + 48.0 = 223.4 mm.
    const StrutFace face = strutFaceOf(r);
    addStep(all, "Width of the strut at node 2", "w2 = a1 sin θ + u cos θ, u = 2 (hc − d) = %1",
            withUnit(face.w2, Dimension::Length))
        .formulaNumbers = {withUnit(face.u, Dimension::Length)};
    answers(addStep(all, "Stress of the strut at node 2", "Fstr / (bw w2) (6.5.4(4)(b))",
                    withUnit(keptOf(r, Kept::sigmaStrut), Dimension::Stress)),
            checks.of(check::nodeTwoStrut), "at most σRd,2 = %1", {withUnit(sigma2, Dimension::Stress)});
}

// Step 8: the main tie.
void mainTieSteps(const DesignRecord& r, std::vector<Step>& all)
{
    const auto k = [&r](Kept q) { return keptOf(r, q); };
    const CodeChecks& checks = r.checks;
    addStep(all, "Steel of the main tie for Ftd", "As,calc = Ftd / fyd", withUnit(k(Kept::AsCalc), Dimension::Area));
    addStep(all, "Least steel of the main tie", "As,min = max(0.26 fctm / fyk, 0.0013) b d (9.2.1.1(1), the beam rule)",
            withUnit(k(Kept::AsMin), Dimension::Area));
    Step& req = addStep(all, "Steel of the main tie", "As,req = max(As,calc, As,min), at most 0.04 b hc (9.2.1.1(3))",
                        withUnit(k(Kept::AsReq), Dimension::Area));
    // A tie between the two counts as As,calc. For the default inputs 1062 mm2 stands against a
    // least steel of 392 mm2, so the force governs.
    req.note = k(Kept::AsCalc) >= k(Kept::AsMin) ? "As,calc governs" : "As,min governs";
    // The limit shown is the one stored with the check, so the text cannot differ from the number
    // that was tested.
    const CheckResult& most = checks.of(check::mostSteel);
    answers(req, most, "at most 0.04 b hc = %1", {withUnit(most.limit, Dimension::Area)});
    // For the default inputs, 1062 / 314.2 = 3.4 bars of 20 mm, which is rounded up to 4.
    Step& bars = addStep(all, "Bars of the main tie", "nMain = As,req / (π φ%1² / 4), rounded up, at least 2",
                         whole(k(Kept::nMain)));
    bars.formulaNumbers = {diameter(inputOf(r, Input::phi))};
    bars.counted = "bars";
    const CheckResult& clear = checks.of(check::barSpacing);
    answers(bars, clear, "in one layer, clear spacing %1 is at least %2 (8.2(2))",
            {withUnit(clear.value, Dimension::Length), withUnit(clear.limit, Dimension::Length)});
}

// Step 9: VRd,c and the links J.3 asks for.
void linkSteps(const DesignRecord& r, std::vector<Step>& all)
{
    const auto in = [&r](Input i) { return inputOf(r, i); };
    const auto k = [&r](Kept q) { return keptOf(r, q); };
    // Needs the record and not just the inputs, as the ratio ρl uses the steel found for the main
    // tie. The main tie must therefore be settled before the shear.
    const ConcreteShear shear = concreteShearOf(r);
    // Five decimals, as the ratio is small: 1062 / (400 × 650) = 0.00409 would read 0.004 with the
    // usual three.
    addStep(all, "Ratio of the main tie", "ρl = As,req / (b d), at most 0.02 (6.2.2(1))", ratio(shear.rhoL, 5));
    addStep(all, "Size factor", "k = 1 + √(200 / d), at most 2.0 (6.2.2(1))", ratio(shear.k));
    addStep(all, "Least shear stress", "vmin = 0.035 k^1.5 √fck (6.2.2(1))", {shear.vMin, Dimension::Stress, 3, true});
    // HEd pulls outward, so the stress is negative and lowers the resistance. The default inputs
    // give −120000 / (400 × 700) = −0.429 MPa, which takes 0.064 MPa off both terms of v.
    addStep(all, "Axial stress from HEd", "σcp = −HEd / (b hc), tension negative",
            {shear.sigmaCp, Dimension::Stress, 3, true});
    addStep(all, "Shear stress of the concrete",
            "v = max(CRd,c k (100 ρl fck)^(1/3) + 0.15 σcp, vmin + 0.15 σcp), CRd,c = 0.18 / γc (6.2.2(1))",
            {shear.v, Dimension::Stress, 3, true});
    // A large HEd can make v negative; the maximum with 0 then leaves the concrete no resistance
    // in place of a negative one.
    addStep(all, "Shear resistance without links", "VRd,c = max(v, 0) b d (6.2.2(1))",
            withUnit(k(Kept::VRdc), Dimension::Force));

    // Formed once, since the step without links and the step for their steel both quote ac / hc:
    // 300 / 700 = 0.429 for the default inputs.
    const std::vector<StatedNumber> share = {ratio(in(Input::ac) / in(Input::hc))};
    const Links links = linksOf(r);
    if (links == Links::None) {
        Step& none = addStep(all, "Links", "ac / hc = %1 above 0.5 and FEd at most VRd,c: J.3 asks for none (J.3(3))",
                             withUnit(0, Dimension::Area));
        none.formulaNumbers = share;
        none.note = "nominal links are usual";
        // Leaves before the steps that count and space links, which would have no links to divide
        // by.
        return;
    }
    // With Links::None gone, two choices remain, and one flag picks the texts, legs and diameter
    // that belong together.
    const bool horizontal = links == Links::Horizontal;
    addStep(all, horizontal ? "Steel of the horizontal links" : "Steel of the vertical links",
            horizontal ? "ac / hc = %1 at most 0.5: closed horizontal links, As,lnk = 0.25 As,req (J.3(2))"
                       : "ac / hc = %1 above 0.5 and FEd above VRd,c: closed vertical links, As,lnk = 0.5 FEd / "
                         "fywd (J.3(3))",
            withUnit(k(Kept::AsLink), Dimension::Area))
        .formulaNumbers = share;
    // For the default inputs the horizontal links need 0.25 × 1062 = 266 mm2; one link has 2 ×
    // 78.5 = 157 mm2, so 1.7 is rounded up to 2.
    Step& count = addStep(all, horizontal ? "Horizontal links" : "Vertical links",
                          "nLinks = As,lnk / (%1 legs × π φ%2² / 4), rounded up, at least 1", whole(k(Kept::nLinks)));
    count.formulaNumbers = {whole(in(horizontal ? Input::brH : Input::brV)),
                            diameter(in(horizontal ? Input::phiH : Input::phiV))};
    count.counted = "links";
    if (!horizontal) {
        addStep(all, "Spacing of the vertical links", "ac / nLinks",
                withUnit(in(Input::ac) / k(Kept::nLinks), Dimension::Length));
        // The clear spacing below is measured over 2/3 d, which concerns horizontal links, so
        // vertical ones end here without it.
        return;
    }
    const CheckResult& clear = r.checks.of(check::linkSpacing);
    answers(count, clear, "over 2/3 d, clear spacing %1 is at least %2",
            {withUnit(clear.value, Dimension::Length), withUnit(clear.limit, Dimension::Length)});
    // The zone is shared equally by the number of links: 433.3 / 2 = 216.7 mm for the default
    // inputs. This is the spacing by division, not the clear spacing of the step before.
    addStep(all, "Spacing of the horizontal links", "(2/3 d) / nLinks",
            withUnit(((2 * effectiveDepth(r.inputs)) / 3) / k(Kept::nLinks), Dimension::Length));
}

} // namespace

// The groups follow the order of the calculation, so a step quotes only quantities already
// introduced. The number of steps varies with the bearing and the links, and no step has a fixed
// position in the list.
std::vector<Step> steps(const DesignRecord& r)
{
    std::vector<Step> all;
    materialSteps(r, all);
    modelSteps(r, all);
    nodeTwoSteps(r, all);
    mainTieSteps(r, all);
    linkSteps(r, all);
    return all;
}

// States the steel provided beside the steel required: 4 bars of 20 mm give 1257 mm2 for the 1062
// mm2 of the default inputs. There is one statement for the main tie and one for the links, also
// when none are asked for.
std::vector<Statement> reinforcement(const DesignRecord& r)
{
    const auto in = [&r](Input i) { return inputOf(r, i); };
    const auto k = [&r](Kept q) { return keptOf(r, q); };
    const double nMain = k(Kept::nMain), nLinks = k(Kept::nLinks);
    std::vector<Statement> all{
        {"Main tie: %1 bars of φ%2, %3 for As,req = %4, at cover %5",
         {whole(nMain), withUnit(in(Input::phi), Dimension::BarDiameter),
          withUnit(nMain * barArea(in(Input::phi)), Dimension::Area), withUnit(k(Kept::AsReq), Dimension::Area),
          withUnit(in(Input::cover), Dimension::Length)}}};
    switch (linksOf(r)) {
    case Links::Horizontal:
        all.push_back({"Horizontal links: %1 closed links of φ%2, %3 legs, %4 for As,lnk = %5, over 2/3 d = %6 "
                       "below the main tie (J.3(2))",
                       {whole(nLinks), withUnit(in(Input::phiH), Dimension::BarDiameter), whole(in(Input::brH)),
                        withUnit(nLinks * in(Input::brH)*barArea(in(Input::phiH)), Dimension::Area),
                        withUnit(k(Kept::AsLink), Dimension::Area),
                        withUnit((2 * effectiveDepth(r.inputs)) / 3, Dimension::Length)}});
        break;
    case Links::Vertical:
        all.push_back({"Vertical links: %1 closed links of φ%2, %3 legs, %4 for As,lnk = %5, over ac = %6 (J.3(3))",
                       {whole(nLinks), withUnit(in(Input::phiV), Dimension::BarDiameter), whole(in(Input::brV)),
                        withUnit(nLinks * in(Input::brV)*barArea(in(Input::phiV)), Dimension::Area),
                        withUnit(k(Kept::AsLink), Dimension::Area), withUnit(in(Input::ac), Dimension::Length)}});
        break;
    case Links::None: all.push_back({"No links: J.3 asks for none; nominal links are usual", {}}); break;
    }
    return all;
}

// Lengths and forces go through the two converters below; bar diameters, counts and legs are
// copied as the record holds them. The names tell the drawing which symbols this code uses for its
// sizes.
CorbelLayout layout(const DesignRecord& r)
{
    // The drawing's sizes in t, cm and kg/cm2: each converted from the code's.
    const UnitSystem& tCm = UnitSystem::tCm();
    const UnitSystem& si = UnitSystem::si();
    const auto length = [&](double mm) { return tCm.present(Dimension::Length, mm, si); };
    const auto force = [&](double kN) { return tCm.present(Dimension::Force, kN, si); };
    const auto in = [&r](Input i) { return inputOf(r, i); };
    CorbelLayout l;
    l.names.vertical = "FEd";
    l.names.horizontal = "HEd";
    l.names.a = "ac";
    l.names.t = "hc";
    l.names.te = "h_edge";
    l.names.mainBars = "main tie";
    l.names.ties = "horizontal links";
    l.names.stirrups = "vertical links";
    l.vertical = force(in(Input::FEd));
    l.horizontal = force(in(Input::HEd));
    l.a = length(in(Input::ac));
    l.y = length(in(Input::y));
    l.t = length(in(Input::hc));
    l.te = length(in(Input::hEdge));
    l.cover = length(in(Input::cover));
    l.b = length(in(Input::b));
    // Taken from the two converted lengths, so it is in cm like the rest: 70 − 5 = 65 for the
    // default inputs.
    l.d = l.t - l.cover;
    l.nMain = static_cast<std::int64_t>(keptOf(r, Kept::nMain));
    l.phiMain = in(Input::phi);
    const Links links = linksOf(r);
    const auto nLinks = static_cast<std::int64_t>(keptOf(r, Kept::nLinks));
    // The fields for ties are filled only for horizontal links; otherwise they keep the values a
    // new layout starts with.
    if (links == Links::Horizontal) {
        l.nTies = nLinks;
        l.phiTies = in(Input::phiH);
        l.tieLegs = in(Input::brH);
        // Two thirds of d in cm, the zone below the main tie: 2 × 65 / 3 = 43.3 for the default
        // inputs.
        l.tieZone = 2 * l.d / 3;
    }
    l.hasStirrups = links == Links::Vertical;
    if (l.hasStirrups) {
        // nLinks spread over ac. The layout holds the spacing as a whole number of its cm: ac /
        // nLinks rounded down to one.
        l.stirrupSpacing = static_cast<std::int64_t>(std::floor(length(in(Input::ac)) / static_cast<double>(nLinks)));
        l.phiStirrups = in(Input::phiV);
        l.stirrupBranches = in(Input::brV);
    }
    return l;
}

// Writes into lines that the caller owns and may use again, so each is cleared before it is
// filled. The area follows the unit system on show.
void writeLines(const DesignRecord& r, const UnitSystem& shown, std::string_view separator, ResultLines& lines)
{
    const double As = shown.present(Dimension::Area, keptOf(r, Kept::AsReq), UnitSystem::si());
    LineText& main = lines.mainSteel;
    main.clear();
    main.append("As= ");
    // The number of places belongs to the unit system, because the same steel is a far smaller
    // number in cm2 than in mm2.
    appendGeneral(main, roundHalfEven(As, shown.mainSteelPlaces()), separator);
    main.append(" ");
    main.append(shown.unitName(Dimension::Area));
    main.append("   use ");
    appendWhole(main, static_cast<std::int64_t>(keptOf(r, Kept::nMain)));
    main.append(" bars");

    // J.3 asks for one kind of link at most, so at least one of the two lines below says that
    // there are none. Both are written on each call, and no text of an earlier result remains.
    const Links links = linksOf(r);
    const auto nLinks = static_cast<std::int64_t>(keptOf(r, Kept::nLinks));
    lines.horizontalStirrups.clear();
    if (links == Links::Horizontal) {
        lines.horizontalStirrups.append("use ");
        appendWhole(lines.horizontalStirrups, nLinks);
        lines.horizontalStirrups.append(" links");
    } else {
        lines.horizontalStirrups.append("no horizontal links");
    }
    lines.verticalStirrups.clear();
    if (links == Links::Vertical) {
        appendWhole(lines.verticalStirrups, nLinks);
        lines.verticalStirrups.append(" vertical links");
    } else {
        lines.verticalStirrups.append("no vertical links");
    }
}

} // namespace corbel::en1992
