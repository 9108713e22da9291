/*
 * Turns the steel areas As and Ah into whole bars and stirrups, then finds the vertical stirrup
 * spacing. Each result goes into the state and is marked as written before the next step begins,
 * so a stop leaves the earlier ones in place. Ratios are tested for range before they are counted
 * or compared.
 */
#include "detailing.h"

#include "keeper.h"
#include "numberformat.h"
#include "realnumber.h"

#include <cmath>

namespace corbel {

namespace {

// 22/7 x phi^2 / 4 gives mm2, and a further 100 gives cm2, hence 2800: phi = 16 gives 22 x 256 /
// 2800 = 2.01 cm2.
Real barAreaOf(Real phi) { return (22.0 * (phi * phi)) / 2800.0; }

} // namespace

std::optional<std::int64_t> barCount(double ratio)
{
    const double whole = std::floor(ratio); // the ratios are never negative
    // Written as a negated <= so that a NaN is refused too, before the cast to an integer, which
    // would be undefined for it.
    if (!(whole <= 2147483647.0)) return std::nullopt;
    const std::int64_t n = static_cast<std::int64_t>(whole) + 1;
    // A ratio of 0.3 counts 1 and is raised to 2; later spacing divides by the count less one, so
    // 1 must not get through.
    return n < 2 ? 2 : n;
}

double barArea(double phi) { return barAreaOf(phi).value(); }

StageResult detailing(const DesignInputs& in, DesignState& state, KeptSet& written,
                      std::string_view decimalSeparator, ResultLines& lines)
{
    Keeper keep(state, written);

    // Main bars.
    const Real phiMain = in.phiMain;
    if (StageResult stop = keep(Kept::phiMain, phiMain)) return stop;
    const Real mainRatio = state.As / barAreaOf(phiMain);
    if (mainRatio.outOfRange()) return StopReason::outOfRange("As / barArea(phiMain)");
    const std::optional<std::int64_t> nMain = barCount(mainRatio.value());
    if (!nMain) return StopReason::because(StopReason::Cause::TooManyMainBars);
    state.nMain = *nMain;
    markWritten(written, Kept::nMain);
    bool scaled = true;
    const double roundedAs = roundHalfEven(state.As, 2, &scaled);
    if (!scaled) return StopReason::outOfRange("As");
    writeMainSteelLine(lines.mainSteel, roundedAs, state.nMain, decimalSeparator);

    // Horizontal stirrups.
    const Real phiH = in.phiH;
    if (StageResult stop = keep(Kept::phiH, phiH)) return stop;
    const Real stirrupRatio = state.Ah / (state.brH * barAreaOf(phiH));
    if (stirrupRatio.outOfRange()) return StopReason::outOfRange("Ah / (brH x barArea(phiH))");
    const std::optional<std::int64_t> nH = barCount(stirrupRatio.value());
    if (!nH) return StopReason::because(StopReason::Cause::TooManyHorizontalStirrups);
    state.nH = *nH;
    markWritten(written, Kept::nH);
    writeHorizontalStirrupLine(lines.horizontalStirrups, state.nH);

    // Vertical stirrups: the largest of 20, 15, 10, 5 and 0 cm at which one stirrup provides
    // the area required; at 0 the requirement is 0, so the search ends there at the latest.
    const Real phiV = in.phiV;
    if (StageResult stop = keep(Kept::phiV, phiV)) return stop;
    int sV = 20;
    for (;;) {
        // With b = 40, Fyv = 2400 and two branches of 8 mm (1.006 cm2), 20 cm requires 1.33 and
        // fails, while 15 cm requires 1.00 and is taken. AvReq is kept on every pass, so the last
        // one kept belongs to the spacing chosen.
        const Real AvReq = ((4.0 * in.b) * sV) / in.Fyv;
        if (StageResult stop = keep(Kept::AvReq, AvReq)) return stop;
        const Real AvProv = state.brV * barAreaOf(phiV);
        if (AvProv.outOfRange()) return StopReason::outOfRange("brV x barArea(phiV)");
        if (AvProv.value() < AvReq.value())
            sV -= 5;
        else
            break;
    }
    state.sV = sV;
    markWritten(written, Kept::sV);
    writeVerticalStirrupLine(lines.verticalStirrups, state.sV);
    return std::nullopt;
}

} // namespace corbel
