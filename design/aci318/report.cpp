/*
 * Turns a completed design record into what the user sees: the worked steps, the reinforcement
 * statements, the sizes for the drawing and the short result lines. It designs nothing anew:
 * governing choices, steel areas and counts come from the record, and only intermediate figures
 * such as d, the separate shear terms and the steel candidates are worked out again with the same
 * coefficients. The steps follow the order of the calculation, and those that answer a code check
 * carry its result. The record must hold a design that ran to its end, since kept values are read
 * without asking whether they were written.
 */
#include "report.h"

#include "checks.h"
#include "limits.h"
#include "procedure.h"
#include "quantities.h"

#include "design/numberformat.h"

#include <cmath>

namespace corbel::aci318 {

namespace {

// For counts, which the procedure has already rounded up to whole numbers.
StatedNumber whole(double n) { return {n, Dimension::Count, wholePlaces}; }
StatedNumber ratio(double x, int places = 3) { return {x, Dimension::Ratio, places}; }
// Takes the value in the code's SI units, with two decimals; the dimension says which unit belongs
// to it.
StatedNumber withUnit(double value, Dimension dimension) { return {value, dimension, 2, true}; }

// A step that answers a code check, and what it says when the check holds.
void answers(Step& step, const CheckResult& result, std::string_view holds, std::vector<StatedNumber> numbers)
{
    // The numbers fill the places %1, %2 of the holds text in order, so their count must fit the
    // wording.
    step.check = result;
    step.holds = holds;
    step.holdsNumbers = std::move(numbers);
}

// Vn,max's terms by clause: what each is, and its formula.
struct TermWords {
    // Pairs a step's title with its formula, so that strengthSteps can write any term from its
    // index alone.
    std::string_view what, formula;
};
// Must keep the order of vnTerms, because one index serves both lists as well as the governing
// term in the record.
constexpr TermWords termWords[] = {
    {"Vn,max, 16.5.2.4(a)", "0.2 fc' bw d"},
    {"Vn,max, 16.5.2.4(b)", "(3.3 + 0.08 fc') bw d"},
    {"Vn,max, 16.5.2.4(c)", "11 bw d"},
    {"Vn,max, 16.5.2.5(a), lightweight", "(0.2 − 0.07 a/d) fc' bw d"},
    {"Vn,max, 16.5.2.5(b), lightweight", "(5.5 − 1.9 a/d) bw d"},
    {"Vn,max, 22.9.4.4(a)", "0.2 fc' bw d"},
    {"Vn,max, 22.9.4.4(b)", "5.5 bw d"},
};

// What the design rests on: φ, μ, and the checks on the geometry, the loads and the materials.
void basisSteps(std::vector<Step>& all, const DesignRecord& r)
{
    const auto in = [&r](Input i) { return inputOf(r, i); };
    const CodeChecks& checks = r.checks;
    const double d = in(Input::h)-in(Input::cover);
    // The reference is used up before the next addStep, here and in the functions below, because a
    // growing vector may move its elements and leave an older reference dangling.
    Step& factor =
        addStep(all, "Strength reduction factor", "φ, one for every mode of a corbel (Table 21.2.1(f))", ratio(phi, 2));
    factor.note = "shear friction, flexure and tension alike";
    Step& friction = addStep(all, "Friction coefficient", "μ = μ0 λ, λ = %1, %2 joint (Table 22.9.4.2)",
                             ratio(frictionCoefficient(r), 3));
    friction.formulaNumbers = {ratio(in(Input::lambda), 2)};
    // Chosen by the same test as lightweight, lambda below 1, and it replaces the formula given
    // above. The joint is named in the note instead.
    friction.formula = in(Input::lambda) < 1 ? "μ = μ0 λ, λ = %1, lightweight concrete (Table 22.9.4.2)"
                                             : "μ = μ0 λ, λ = %1, normalweight concrete (Table 22.9.4.2)";
    friction.note = jointNames[static_cast<std::size_t>(in(Input::joint))];

    // For a 300, h 600 and cover 50, d is 550 and the text tells a/d = 0.545.
    answers(addStep(all, "Effective depth", "d = h − cover", withUnit(d, Dimension::Length)),
            checks.of(check::shortCorbel), "a/d = %1 is at most 1: section 16.5 applies (16.5.1.1)",
            {ratio(in(Input::a) / d)});
    answers(addStep(all, "Depth at the outside edge", "h_edge, held to 0.5 d (16.5.2.2)",
                    withUnit(in(Input::hEdge), Dimension::Length)),
            checks.of(check::edgeDepth), "h_edge is at least 0.5 d = %1",
            {withUnit(edgeDepthShare * d, Dimension::Length)});
    // One ratio serves two steps, as it has a lower and an upper bound: Nuc 60 over Vu 300 gives
    // 0.2. The input rule keeps Vu above zero.
    const double loads = in(Input::Nuc) / in(Input::Vu);
    answers(addStep(all, "Horizontal force", "Nuc / Vu, at least 0.2 (16.5.3.5)", ratio(loads)),
            checks.of(check::leastHorizontal), "Nuc is at least 0.2 Vu", {});
    answers(addStep(all, "Horizontal force at most the vertical", "Nuc / Vu, at most 1 (16.5.1.1)", ratio(loads)),
            checks.of(check::horizontalAtMostVertical), "Nuc is at most Vu", {});
    answers(addStep(all, "Concrete strength", "fc', at least 17 MPa (19.2.1.1)",
                    withUnit(in(Input::fc), Dimension::Stress)),
            checks.of(check::concreteStrength), "fc' is at least 17 MPa", {});
    answers(addStep(all, "Yield strength of the primary bars", "fy, at most 690 MPa (20.2.2.4)",
                    withUnit(in(Input::fy), Dimension::Stress)),
            checks.of(check::steelStrength), "fy is at most 690 MPa", {});
}

// The moment, the shear required, and Vn,max: each term that applies, the governing one noted.
void strengthSteps(std::vector<Step>& all, const DesignRecord& r)
{
    const auto in = [&r](Input i) { return inputOf(r, i); };
    const auto k = [&r](Kept q) { return keptOf(r, q); };
    const double fc = in(Input::fc), bw = in(Input::bw);
    const double d = in(Input::h)-in(Input::cover);
    const double aOverD = in(Input::a) / d;
    addStep(all, "Design moment at the support face", "Mu = Vu × a + Nuc × (h − d) (16.5.3.1)",
            {k(Kept::Mu), Dimension::Moment, 3});
    // In kN, as the record holds Vu: 300 / 0.75 = 400.
    const double VnReq = in(Input::Vu) / phi;
    addStep(all, "Nominal shear strength required", "Vn = Vu / φ", withUnit(VnReq, Dimension::Force));
    // The record keeps the index as a double. Taking it from there, rather than looking for the
    // least term again, keeps the note in line with what the design used.
    const std::size_t governing = static_cast<std::size_t>(k(Kept::VnMaxTerm));
    // In N, hence the division by 1000 when a term is shown. The factors are multiplied in the
    // same order as in shearFriction, so the figures agree with the Vn,max kept there.
    const double terms[] = {vnFcShare * fc * bw * d,
                            (vnBase + vnFcSlope * fc) * bw * d,
                            vnMostStress * bw * d,
                            (lightFcShare - lightFcSlope * aOverD) * fc * bw * d,
                            (lightBase - lightSlope * aOverD) * bw * d,
                            frictionFcShare * fc * bw * d,
                            frictionMostStress * bw * d};
    const bool light = lightweight(r), friction4 = frictionLimitsApply(r);
    for (std::size_t i = 0; i < 7; ++i) {
        // Indices 0 to 2 are normalweight, 3 and 4 lightweight, 5 and 6 the friction limits. A
        // monolithic normalweight corbel shows three terms, a smooth normalweight one five, a
        // lightweight one four.
        const bool applies = i < 3 ? !light : i < 5 ? light : friction4;
        if (!applies) continue;
        Step& term = addStep(all, termWords[i].what, termWords[i].formula,
                             withUnit(terms[i] / newtonsPerKilonewton, Dimension::Force));
        if (i == governing) term.note = "governs";
    }
    Step& vnMax =
        addStep(all, "Shear friction", "Vn,max = the least of the terms", withUnit(k(Kept::VnMax), Dimension::Force));
    vnMax.note = vnTerms[governing];
    // Stated without a check result, because shearFriction stops the run when Vu / φ exceeds
    // Vn,max; a completed design has met it.
    vnMax.holds = "Vu / φ = %1 is at most Vn,max";
    vnMax.holdsNumbers = {withUnit(VnReq, Dimension::Force)};
}

// The areas of steel: shear friction, tension, flexure, the primary steel's candidates, the ties.
void steelSteps(std::vector<Step>& all, const DesignRecord& r)
{
    const auto in = [&r](Input i) { return inputOf(r, i); };
    const auto k = [&r](Kept q) { return keptOf(r, q); };
    const double fc = in(Input::fc), fy = in(Input::fy);
    const double d = in(Input::h)-in(Input::cover);
    Step& avf = addStep(all, "Shear-friction steel", "Avf = Vu / (φ μ fy), fy taken at most 420 = %1 (22.9.4.2)",
                        withUnit(k(Kept::Avf), Dimension::Area));
    // Shows the yield that Avf was worked out with: fy 500 is told as 420, fy 400 as 400.
    avf.formulaNumbers = {withUnit(std::fmin(fy, mostShearFrictionYield), Dimension::Stress)};
    addStep(all, "Steel for the horizontal force", "An = Nuc / (φ fy) (16.5.4.3)",
            withUnit(k(Kept::An), Dimension::Area));
    addStep(all, "Flexural steel",
            "Af = 0.85 fc' bw d / fy × (1 − √(1 − 2 Rn / (0.85 fc'))), Rn = Mu / (φ bw d²) (22.2)",
            withUnit(k(Kept::Af), Dimension::Area));
    addStep(all, "Strain in the primary bars", "εt = 0.003 (d − c) / c, c = Af fy / (0.85 fc' bw β1) (22.2.2)",
            ratio(k(Kept::epsT), 4));
    // Worked out again because the record keeps only the largest and its index. The order is that
    // of primarySteel, so the index picks the right name from ascCandidates.
    const double candidates[] = {k(Kept::Af) + k(Kept::An), (2 * k(Kept::Avf)) / 3 + k(Kept::An),
                                 leastSteelShare * (fc / fy) * in(Input::bw)*d};
    addStep(all, "Primary steel, first candidate", "Af + An (16.5.5.1(a))", withUnit(candidates[0], Dimension::Area));
    addStep(all, "Primary steel, second candidate", "2 Avf / 3 + An (16.5.5.1(b))",
            withUnit(candidates[1], Dimension::Area));
    addStep(all, "Least primary steel", "0.04 (fc' / fy) bw d (16.5.5.1(c))", withUnit(candidates[2], Dimension::Area));
    // The winner's formula becomes the note, so the reader sees which of the three steps above
    // decided Asc.
    addStep(all, "Primary steel", "Asc = the largest of the three", withUnit(k(Kept::Asc), Dimension::Area)).note =
        ascCandidates[static_cast<std::size_t>(k(Kept::AscGoverns))];
    addStep(all, "Closed tie steel", "Ah = 0.5 (Asc − An), over 2/3 d below Asc (16.5.5.2, 16.5.6.6)",
            withUnit(k(Kept::Ah), Dimension::Area));
}

// The bars and ties, each held to its clear spacing.
void barSteps(std::vector<Step>& all, const DesignRecord& r)
{
    const CodeChecks& checks = r.checks;
    // Both numbers come from the check itself, the clear spacing found as %1 and the least allowed
    // as %2, so text and verdict can't differ.
    const auto clear = [&checks](Step& step, const CheckKind& kind, std::string_view holds) {
        const CheckResult& c = checks.of(kind);
        answers(step, c, holds, {withUnit(c.value, Dimension::Length), withUnit(c.limit, Dimension::Length)});
    };
    Step& bars = addStep(all, "Primary bars", "nMain = Asc / (π φ%1² / 4), rounded up, at least 2",
                         whole(keptOf(r, Kept::nMain)));
    // Only the diameter goes into the formula. For db 20, Asc 741.2 over 314.16 is 2.36, shown as
    // 3 bars.
    bars.formulaNumbers = {{inputOf(r, Input::db), Dimension::BarDiameter, 2}};
    bars.counted = "bars";
    clear(bars, check::barSpacing, "in one layer, clear spacing %1 is at least %2 (25.2.1)");
    Step& ties = addStep(all, "Closed ties", "nTies = Ah / (legs × π φ%1² / 4), rounded up, at least 2",
                         whole(keptOf(r, Kept::nTies)));
    ties.formulaNumbers = {{inputOf(r, Input::dt), Dimension::BarDiameter, 2}};
    ties.counted = "ties";
    clear(ties, check::tieSpacing, "over 2/3 d, clear spacing %1 is at least %2 (25.2.1)");
    // Centre to centre as the procedure kept it, one share of 2/3 d for each tie, unlike the clear
    // spacing told in the step before.
    addStep(all, "Tie spacing", "sTies = (2/3 d) / nTies", withUnit(keptOf(r, Kept::sTies), Dimension::Length));
}

} // namespace

// The order of the calls is the order in which the reader meets the steps, and later ones quote
// results explained earlier, such as An and Avf in the candidates for Asc.
std::vector<Step> steps(const DesignRecord& r)
{
    std::vector<Step> all;
    basisSteps(all, r);
    strengthSteps(all, r);
    steelSteps(all, r);
    barSteps(all, r);
    return all;
}

std::vector<Statement> reinforcement(const DesignRecord& r)
{
    const double d = inputOf(r, Input::h) - inputOf(r, Input::cover);
    // The area told is the one provided, not the one required: 3 bars of 20 mm give 942.5 mm2 for
    // an Asc of 741.2.
    const double nMain = keptOf(r, Kept::nMain), nTies = keptOf(r, Kept::nTies);
    return {{"Primary bars: %1 bars of φ%2, %3 for Asc = %4, at cover %5",
             {whole(nMain), withUnit(inputOf(r, Input::db), Dimension::BarDiameter),
              withUnit(nMain * barArea(inputOf(r, Input::db)), Dimension::Area),
              withUnit(keptOf(r, Kept::Asc), Dimension::Area), withUnit(inputOf(r, Input::cover), Dimension::Length)}},
            {"Closed ties: %1 ties of φ%2, %3 legs, at %4 over 2/3 d = %5 below the primary bars",
             {whole(nTies),
              withUnit(inputOf(r, Input::dt), Dimension::BarDiameter),
              {inputOf(r, Input::legs), Dimension::Count, wholePlaces},
              withUnit(keptOf(r, Kept::sTies), Dimension::Length),
              withUnit(2 * d / 3, Dimension::Length)}},
            {"No vertical stirrups: section 16.5 asks for none", {}}};
}

// Fills the drawing's input from the record. The names are this code's symbols, and those for y
// and the stirrups stay empty because neither takes part in this design.
CorbelLayout layout(const DesignRecord& r)
{
    // The drawing's sizes in t, cm and kg/cm2: each converted from the code's.
    const UnitSystem& tCm = UnitSystem::tCm();
    const UnitSystem& si = UnitSystem::si();
    // The stored value is in SI, so si is named as the source unit: 600 mm becomes 60 cm.
    const auto length = [&](double mm) { return tCm.present(Dimension::Length, mm, si); };
    const auto force = [&](double kN) { return tCm.present(Dimension::Force, kN, si); };
    CorbelLayout l;
    l.names.vertical = "Vu";
    l.names.horizontal = "Nuc";
    l.names.y = {};
    l.names.t = "h";
    l.names.te = "h_edge";
    l.names.b = "bw";
    l.names.mainBars = "primary bars";
    l.names.ties = "closed ties";
    l.names.stirrups = {};
    l.vertical = force(inputOf(r, Input::Vu));
    l.horizontal = force(inputOf(r, Input::Nuc));
    l.a = length(inputOf(r, Input::a));
    l.y = 0; // Nuc acts at the top of the bearing
    l.t = length(inputOf(r, Input::h));
    l.te = length(inputOf(r, Input::hEdge));
    l.cover = length(inputOf(r, Input::cover));
    l.b = length(inputOf(r, Input::bw));
    // Taken from sizes already converted, so it needs no conversion of its own: 60 - 5 = 55 cm,
    // which makes the tie zone below 36.7 cm.
    l.d = l.t - l.cover;
    // The cast loses nothing, as countFor returned a whole number no larger than 2147483647.
    l.nMain = static_cast<std::int64_t>(keptOf(r, Kept::nMain));
    // The diameters of bars and ties are passed on in mm as stored, unlike the lengths above.
    l.phiMain = inputOf(r, Input::db);
    l.nTies = static_cast<std::int64_t>(keptOf(r, Kept::nTies));
    l.phiTies = inputOf(r, Input::dt);
    l.tieLegs = inputOf(r, Input::legs);
    l.tieZone = 2 * l.d / 3;
    l.hasStirrups = false;
    return l;
}

// Writes the three short result lines, in the units the user has chosen. Each line is cleared
// before it is appended to, or text from an earlier result would stay in front.
void writeLines(const DesignRecord& r, const UnitSystem& shown, std::string_view separator, ResultLines& lines)
{
    const double Asc = shown.present(Dimension::Area, keptOf(r, Kept::Asc), UnitSystem::si());
    LineText& main = lines.mainSteel;
    main.clear();
    main.append("Asc= ");
    // Rounded here for the text alone, to the places the shown units ask for; the bar count that
    // follows comes from the unrounded Asc.
    appendGeneral(main, roundHalfEven(Asc, shown.mainSteelPlaces()), separator);
    main.append(" ");
    main.append(shown.unitName(Dimension::Area));
    main.append("   use ");
    appendWhole(main, static_cast<std::int64_t>(keptOf(r, Kept::nMain)));
    main.append(" bars");

    lines.horizontalStirrups.clear();
    lines.horizontalStirrups.append("use ");
    appendWhole(lines.horizontalStirrups, static_cast<std::int64_t>(keptOf(r, Kept::nTies)));
    lines.horizontalStirrups.append(" ties");

    // The line is filled even though there is nothing to design, so that it replaces whatever
    // stood there before.
    lines.verticalStirrups.clear();
    lines.verticalStirrups.append("no vertical stirrups (16.5)");
}

} // namespace corbel::aci318
