#include "codechecks.h"

#include "numberformat.h"

#include <cmath>

namespace corbel {

namespace {

// A value for the words, to two decimals, or to as many as tell it from its limit.
std::string shown(double value, double limit, std::string_view separator)
{
    for (int places = 2; places <= 15; ++places) {
        const double rounded = roundHalfEven(value, places);
        if (rounded != limit || value == limit) return formatGeneral(rounded, separator);
    }
    return formatGeneral(value, separator);
}

} // namespace

CodeChecks codeChecks(const DesignInputs& in, const DesignState& state)
{
    CodeChecks c{};

    const double d = in.t - in.cover;
    const double aOverD = in.a / d;
    c.results[0] = {CodeCheck::ShortCorbel, aOverD <= 1, aOverD, 1};

    // A design with Qu = 0 has Nu above 0: no ratio, and the horizontal load exceeds the vertical.
    const double NuOverQu = state.Nu / state.Qu;
    const bool belowLower = NuOverQu < 0.2;
    c.results[1] = {CodeCheck::LoadRatio, !belowLower && NuOverQu <= 1, NuOverQu, belowLower ? 0.2 : 1};

    const double halfT = in.t / 2;
    c.results[2] = {CodeCheck::OuterDepth, in.te >= halfT, in.te, halfT};

    c.results[3] = {CodeCheck::StirrupSpacing, state.sV > 0, static_cast<double>(state.sV), 0};
    return c;
}

std::string checkWords(const CheckResult& r, std::string_view separator)
{
    if (r.holds) return {};
    switch (r.check) {
    case CodeCheck::ShortCorbel:
        return "a/d = " + shown(r.value, r.limit, separator) + " is above 1: the member is not a short corbel";
    case CodeCheck::LoadRatio:
        if (!std::isfinite(r.value)) return "Nu/Qu has no value with Qu = 0: Nu may not exceed Qu";
        if (r.limit < 1)
            return "Nu/Qu = " + shown(r.value, r.limit, separator) + " is below " + formatGeneral(0.2, separator) +
                   ": Nu is to be taken as at least " + formatGeneral(0.2, separator) + " Qu";
        return "Nu/Qu = " + shown(r.value, r.limit, separator) + " is above 1: Nu may not exceed Qu";
    case CodeCheck::OuterDepth:
        return "te = " + shown(r.value, r.limit, separator) + " is below t/2 = " + formatGeneral(r.limit, separator) +
               ": the outer end is too shallow";
    case CodeCheck::StirrupSpacing:
        return "no vertical stirrup spacing fits: sV = 0, use larger or more vertical stirrups";
    }
    return {};
}

} // namespace corbel
