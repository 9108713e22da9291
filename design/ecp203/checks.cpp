#include "checks.h"

#include "ecp203.h"

#include "design/numberformat.h"

#include <algorithm>
#include <cmath>

namespace corbel::ecp203 {

namespace {

// A value for the words, to two decimals, or to as many as tell it from its limit.
void appendShown(std::string& out, double value, double limit, std::string_view separator)
{
    for (int places = 2; places <= 15; ++places) {
        const double rounded = roundHalfEven(value, places);
        if (rounded != limit || value == limit) return appendGeneral(out, rounded, separator);
    }
    appendGeneral(out, value, separator);
}

// A length of a check's words in `units`, with its unit but in the procedure's own, whose words
// have always given lengths bare.
void appendUnit(std::string& out, const CheckResult& r, const UnitSystem& units)
{
    if (units.isProcedureUnits()) return;
    const std::string_view unit = units.unitName(r.dimension);
    if (unit.empty()) return;
    out += ' ';
    out += unit;
}

// A length of the detailing's words, with its unit in any units.
void appendLength(std::string& out, double value, double limit, std::string_view separator, const UnitSystem& units,
                  bool shown)
{
    if (shown)
        appendShown(out, value, limit, separator);
    else
        appendGeneral(out, value, separator);
    out += ' ';
    out += units.unitName(Dimension::Length);
}

// "12 φ16 in one layer: clear spacing 0.22 cm is below 2.5 cm: "
void appendClear(std::string& out, const CheckResult& r, std::string_view where, std::string_view separator,
                 const UnitSystem& units)
{
    appendGeneral(out, r.count, separator);
    out += " φ";
    appendGeneral(out, r.diameter, separator);
    out += where;
    out += ": clear spacing ";
    appendLength(out, r.value, r.limit, separator, units, true);
    out += " is below ";
    appendLength(out, r.limit, r.limit, separator, units, false);
    out += ": ";
}

// A number to four significant digits at most: 254.9, 24.52, 3671.
void appendFour(std::string& out, double value, std::string_view separator)
{
    int places = 3;
    for (double v = std::fabs(value); v >= 10 && places > 0; v /= 10) --places;
    appendGeneral(out, roundHalfEven(value, places), separator);
}

// "Fcu = 25 kg/cm2 is below any concrete grade: is it in N/mm2 (25 N/mm2 = 254.9 kg/cm2)?", the
// question asked only when the other units' reading of the number lies within the grades.
void appendGrade(std::string& out, std::string_view symbol, std::string_view kind, const CheckResult& said,
                 const CheckResult& r, std::string_view separator, const UnitSystem& units)
{
    const std::string_view unit = units.unitName(Dimension::Stress);
    out += symbol;
    out += " = ";
    appendGeneral(out, said.value, separator);
    out += ' ';
    out += unit;
    out += r.value < r.limit ? " is below any " : " is above any ";
    out += kind;
    out += " grade";
    const UnitSystem& other = units.isProcedureUnits() ? UnitSystem::si() : UnitSystem::procedure();
    // The number as typed, read in the other units, then said in the procedure's.
    const double asOther = other.toProcedure(Dimension::Stress, said.value);
    const bool least = kind == "concrete";
    const double lo = least ? leastConcrete : leastSteel, hi = least ? mostConcrete : mostSteel;
    if (asOther >= lo && asOther <= hi) {
        out += ": is it in ";
        out += other.unitName(Dimension::Stress);
        out += " (";
        appendGeneral(out, said.value, separator);
        out += ' ';
        out += other.unitName(Dimension::Stress);
        out += " = ";
        appendFour(out, units.fromProcedure(Dimension::Stress, asOther), separator);
        out += ' ';
        out += unit;
        out += ")?";
    }
}

} // namespace

CodeChecks codeChecks(const DesignInputs& in, const DesignState& state)
{
    CodeChecks c{};

    const double d = in.t - in.cover;
    const double aOverD = in.a / d;
    c.results[0] = {CodeCheck::ShortCorbel, aOverD <= maxSpanToDepth, aOverD, maxSpanToDepth};

    // A design with Qu = 0 has Nu above 0: no ratio, and the horizontal load exceeds the vertical.
    const double NuOverQu = state.Nu / state.Qu;
    const bool belowLower = NuOverQu < minLoadRatio;
    c.results[1] = {CodeCheck::LoadRatio, !belowLower && NuOverQu <= maxLoadRatio, NuOverQu,
                    belowLower ? minLoadRatio : maxLoadRatio};

    const double halfT = in.t / outerDepthDivisor;
    c.results[2] = {CodeCheck::OuterDepth, in.te >= halfT, in.te, halfT, Dimension::Length};

    c.results[3] = {CodeCheck::StirrupSpacing, state.sV > 0, static_cast<double>(state.sV), 0, Dimension::Length};

    // Bars side by side over `width` cm, `count` of them of `diameter` mm, at their centres'
    // spacing: clear of each other by at least the diameter and 25 mm.
    const auto clearOf = [](CodeCheck check, double count, double diameter, double centres) {
        const double phi = diameter / mmPerCm;
        const double clear = centres - phi, least = std::max(phi, leastClearSpacing);
        return CheckResult{check, clear >= least, clear, least, Dimension::Length, count, diameter};
    };
    const double across = in.b - 2 * in.cover;
    const double nMain = static_cast<double>(state.nMain);
    c.results[4] = clearOf(CodeCheck::MainBarSpacing, nMain, state.phiMain, across / (nMain - 1));
    const double nH = static_cast<double>(state.nH);
    c.results[5] = clearOf(CodeCheck::HorizontalStirrupSpacing, nH, state.phiH, (2 * d / 3) / nH);
    // One branch, or less, has nothing beside it.
    c.results[6] =
        in.brV >= 2 ? clearOf(CodeCheck::VerticalBranchSpacing, in.brV, state.phiV, across / (in.brV - 1))
                    : CheckResult{CodeCheck::VerticalBranchSpacing, true, 0, 0, Dimension::Length, in.brV, state.phiV};

    const CodeChecks strengths = inputChecks(in);
    for (std::size_t i = 7; i < codeCheckCount; ++i) c.results[i] = strengths.results[i];
    return c;
}

CodeChecks inputChecks(const DesignInputs& in)
{
    CodeChecks c{};
    for (std::size_t i = 0; i < codeCheckCount; ++i) c.results[i].check = static_cast<CodeCheck>(i);
    const auto grade = [](CodeCheck check, double stress, double least, double most) {
        return CheckResult{check, stress >= least && stress <= most, stress, stress < least ? least : most,
                           Dimension::Stress};
    };
    c.results[7] = grade(CodeCheck::ConcreteGrade, in.Fcu, leastConcrete, mostConcrete);
    c.results[8] = grade(CodeCheck::MainSteelGrade, in.Fy, leastSteel, mostSteel);
    c.results[9] = grade(CodeCheck::VerticalStirrupGrade, in.Fyv, leastSteel, mostSteel);
    c.results[10] = grade(CodeCheck::HorizontalStirrupGrade, in.Fyh, leastSteel, mostSteel);
    return c;
}

void appendCheckWords(std::string& out, const CheckResult& result, std::string_view separator, const UnitSystem& units)
{
    if (result.holds) return;
    CheckResult r = result;
    r.value = units.fromProcedure(r.dimension, r.value);
    r.limit = units.fromProcedure(r.dimension, r.limit);
    switch (r.check) {
    case CodeCheck::ShortCorbel:
        out += "a/d = ";
        appendShown(out, r.value, r.limit, separator);
        out += " is above 1: the member is not a short corbel";
        return;
    case CodeCheck::LoadRatio:
        if (!std::isfinite(r.value)) {
            out += "Nu/Qu has no value with Qu = 0: Nu may not exceed Qu";
            return;
        }
        out += "Nu/Qu = ";
        appendShown(out, r.value, r.limit, separator);
        if (r.limit < maxLoadRatio) {
            out += " is below ";
            appendGeneral(out, minLoadRatio, separator);
            out += ": Nu is to be taken as at least ";
            appendGeneral(out, minLoadRatio, separator);
            out += " Qu";
        } else {
            out += " is above 1: Nu may not exceed Qu";
        }
        return;
    case CodeCheck::OuterDepth:
        out += "te = ";
        appendShown(out, r.value, r.limit, separator);
        appendUnit(out, r, units);
        out += " is below t/2 = ";
        appendGeneral(out, r.limit, separator);
        appendUnit(out, r, units);
        out += ": the outer end is too shallow";
        return;
    case CodeCheck::StirrupSpacing:
        out += "no vertical stirrup spacing fits: sV = 0, use larger or more vertical stirrups";
        return;
    case CodeCheck::MainBarSpacing:
        appendClear(out, r, " in one layer", separator, units);
        out += "use larger bars, two layers or a wider corbel";
        return;
    case CodeCheck::HorizontalStirrupSpacing:
        appendClear(out, r, " stirrups over 2/3 d", separator, units);
        out += "use larger stirrups with more branches, or a deeper corbel";
        return;
    case CodeCheck::VerticalBranchSpacing:
        appendClear(out, r, " branches across the width", separator, units);
        out += "use fewer branches or a wider corbel";
        return;
    case CodeCheck::ConcreteGrade: appendGrade(out, "Fcu", "concrete", r, result, separator, units); return;
    case CodeCheck::MainSteelGrade: appendGrade(out, "Fy", "steel", r, result, separator, units); return;
    case CodeCheck::VerticalStirrupGrade: appendGrade(out, "Fyv", "steel", r, result, separator, units); return;
    case CodeCheck::HorizontalStirrupGrade: appendGrade(out, "Fyh", "steel", r, result, separator, units); return;
    }
}

} // namespace corbel::ecp203
