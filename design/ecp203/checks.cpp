#include "checks.h"

#include "ecp203.h"

#include "design/numberformat.h"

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
    }
}

} // namespace corbel::ecp203
