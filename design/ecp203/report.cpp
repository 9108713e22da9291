/*
 * Turns a finished design record into calculation steps, sentences on the chosen steel and the
 * dimensions for a drawing. The three public functions do not depend on each other: they rebuild
 * inputs and state from the record with inputsOf and stateOf, and may be called in any order. They
 * read chosen bars from the state and work out only small derived values, such as the effective
 * depth.
 */
#include "report.h"

#include "detailing.h"
#include "quantities.h"
#include "sectiondesign.h"

namespace corbel::ecp203 {

namespace {

StatedNumber whole(double n) { return {n, Dimension::Count, wholePlaces}; }
StatedNumber withUnit(double value, Dimension dimension) { return {value, dimension, 2, true}; }

} // namespace

// Both calls append to one vector, so their order is the order in which the calculation reads.
std::vector<Step> steps(const DesignRecord& record)
{
    const DesignInputs in = inputsOf(record.inputs);
    const DesignState state = stateOf(record);
    std::vector<Step> all;
    sectionSteps(in, state, record.checks, all);
    detailingSteps(in, state, record.checks, all);
    return all;
}

std::vector<Statement> reinforcement(const DesignRecord& record)
{
    const DesignInputs in = inputsOf(record.inputs);
    const DesignState s = stateOf(record);
    const double d = in.t - in.cover;
    const double provided = static_cast<double>(s.nMain) * barArea(s.phiMain);
    std::vector<Statement> lines;
    // The numbers fill %1 to %5 by position, so the sentence and the list must change together.
    lines.push_back({"Main steel: %1 bars of φ%2, %3 for As = %4, at cover %5",
                     {whole(static_cast<double>(s.nMain)), withUnit(s.phiMain, Dimension::BarDiameter),
                      withUnit(provided, Dimension::Area), withUnit(s.As, Dimension::Area),
                      withUnit(in.cover, Dimension::Length)}});
    // With t = 60 and cover = 5, d is 55 and the zone is 2 × 55 / 3 = 36.67; layout() gives the
    // drawing the same depth as tieZone.
    lines.push_back(
        {"Horizontal stirrups: %1 closed stirrups of φ%2, %3 branches, over 2/3 d = %4 below the main steel",
         {whole(static_cast<double>(s.nH)),
          withUnit(s.phiH, Dimension::BarDiameter),
          {s.brH, Dimension::Count},
          withUnit(2 * d / 3, Dimension::Length)}});
    // A spacing of zero or less means none was found, so the other sentence has no %3.
    if (s.sV > 0)
        lines.push_back({"Vertical stirrups: φ%1, %2 branches, at %3",
                         {withUnit(s.phiV, Dimension::BarDiameter),
                          {s.brV, Dimension::Count},
                          withUnit(static_cast<double>(s.sV), Dimension::Length)}});
    else
        lines.push_back({"Vertical stirrups: φ%1, %2 branches: no spacing fits",
                         {withUnit(s.phiV, Dimension::BarDiameter), {s.brV, Dimension::Count}}});
    return lines;
}

CorbelLayout layout(const DesignRecord& record)
{
    const DesignInputs in = inputsOf(record.inputs);
    const DesignState s = stateOf(record);
    CorbelLayout l;
    l.vertical = in.Qu;
    l.horizontal = in.Nu;
    l.a = in.a;
    l.y = in.y;
    l.t = in.t;
    l.te = in.te;
    l.cover = in.cover;
    l.b = in.b;
    l.d = in.t - in.cover;
    l.nMain = s.nMain;
    l.phiMain = s.phiMain;
    l.nTies = s.nH;
    l.phiTies = s.phiH;
    l.tieLegs = in.brH;
    l.tieZone = 2 * l.d / 3;
    // Copied even when it is zero or less, so the drawing must handle a design without a spacing.
    l.stirrupSpacing = s.sV;
    l.phiStirrups = s.phiV;
    l.stirrupBranches = in.brV;
    return l;
}

} // namespace corbel::ecp203
