#include "search.h"

#include "core.h"
#include "ecp203/detailing.h"
#include "numberformat.h"

#include <algorithm>
#include <cmath>

namespace corbel::search {

namespace {

// The checks of each kind of bar.
constexpr CodeCheck mainChecks[] = {CodeCheck::MainBarSpacing};
constexpr CodeCheck horizontalChecks[] = {CodeCheck::HorizontalStirrupSpacing};
constexpr CodeCheck verticalChecks[] = {CodeCheck::StirrupSpacing, CodeCheck::VerticalBranchSpacing};
// Those of the depth alone, which every choice at a depth breaks alike.
constexpr CodeCheck depthChecks[] = {CodeCheck::ShortCorbel, CodeCheck::LoadRatio, CodeCheck::OuterDepth};

// A stop that ends every design at a depth, whatever the bars.
bool stopsTheDepth(const StopReason& stop)
{
    using Cause = StopReason::Cause;
    switch (stop.cause) {
    case Cause::ShearStressAboveMaximum:
    case Cause::ShearStressAboveFcuShare:
    case Cause::DepthCoefficientBelowMinimum:
    case Cause::ZeroEffectiveDepth:
    case Cause::NoLoad: return true;
    default: return false;
    }
}

// The first of `checks` that a completed design breaks.
template <std::size_t N>
std::optional<CodeCheck> firstBroken(const DesignResult& d, const CodeCheck (&checks)[N])
{
    for (const CodeCheck c : checks)
        if (!(*d.checks)[c].holds) return c;
    return std::nullopt;
}

// The inputs at depth `t`: te raised to t / 2 where the typed one is less.
DesignInputs atDepth(const DesignInputs& typed, double t)
{
    DesignInputs in = typed;
    in.t = t;
    in.te = std::max(typed.te, t / 2);
    return in;
}

// The best of one kind's candidates by `better`, each designed with the other kinds as typed
// and held to `checks`; the check of the last that failed when none passes.
template <std::size_t N, class Candidates, class Better>
std::optional<DesignResult> bestOfKind(const CodeCheck (&checks)[N], const Candidates& candidates, Better better,
                                       std::optional<CodeCheck>& failedBy)
{
    std::optional<DesignResult> best;
    for (const DesignInputs& in : candidates) {
        DesignResult d = design(in);
        if (d.stop) continue;
        if (const std::optional<CodeCheck> broken = firstBroken(d, checks)) {
            failedBy = broken;
            continue;
        }
        if (!best || better(d, *best)) best = std::move(d);
    }
    return best;
}

double mainArea(const DesignState& s) { return static_cast<double>(s.nMain) * ecp203::barArea(s.phiMain); }
double horizontalArea(const DesignState& s) { return static_cast<double>(s.nH) * s.brH * ecp203::barArea(s.phiH); }
double verticalRate(const DesignState& s) { return s.brV * ecp203::barArea(s.phiV) / static_cast<double>(s.sV); }

// The best choice at one depth, or why there is none.
std::optional<Choice> bestAt(const DesignInputs& typed, double t, NoChoice& none)
{
    const DesignInputs at = atDepth(typed, t);
    none = NoChoice{t, std::nullopt, {}};

    // What the depth alone decides, from the typed bars.
    const DesignResult asTyped = design(at);
    if (asTyped.stop && stopsTheDepth(*asTyped.stop)) {
        none.stop = asTyped.stop;
        return std::nullopt;
    }
    if (!asTyped.stop) {
        for (const CodeCheck c : depthChecks)
            if (!(*asTyped.checks)[c].holds) none.checks.push_back(c);
        if (!none.checks.empty()) return std::nullopt;
    }

    std::vector<DesignInputs> mains, horizontals, verticals;
    for (const double phi : mainDiameters) {
        mains.push_back(at);
        mains.back().phiMain = phi;
    }
    for (const double phi : horizontalDiameters)
        for (const double branches : horizontalBranches) {
            horizontals.push_back(at);
            horizontals.back().phiH = phi;
            horizontals.back().brH = branches;
        }
    for (const double phi : verticalDiameters)
        for (const double branches : verticalBranches) {
            verticals.push_back(at);
            verticals.back().phiV = phi;
            verticals.back().brV = branches;
        }
    std::optional<CodeCheck> failedBy;
    const std::optional<DesignResult> main = bestOfKind(
        mainChecks, mains,
        [](const DesignResult& x, const DesignResult& y) {
            const double ax = mainArea(x.state), ay = mainArea(y.state);
            return ax < ay || (ax == ay && x.state.nMain < y.state.nMain);
        },
        failedBy);
    const std::optional<DesignResult> horizontal =
        main ? bestOfKind(
                   horizontalChecks, horizontals,
                   [](const DesignResult& x, const DesignResult& y) {
                       const double ax = horizontalArea(x.state), ay = horizontalArea(y.state);
                       return ax < ay || (ax == ay && x.state.nH < y.state.nH);
                   },
                   failedBy)
             : std::nullopt;
    const std::optional<DesignResult> vertical =
        horizontal ? bestOfKind(
                         verticalChecks, verticals,
                         [](const DesignResult& x, const DesignResult& y) {
                             const double rx = verticalRate(x.state), ry = verticalRate(y.state);
                             return rx < ry || (rx == ry && x.state.sV > y.state.sV);
                         },
                         failedBy)
                   : std::nullopt;
    if (!vertical) {
        if (failedBy) none.checks.push_back(*failedBy);
        return std::nullopt;
    }

    // The three best, designed whole: kept only when they break nothing together.
    DesignInputs chosen = at;
    chosen.phiMain = main->state.phiMain;
    chosen.phiH = horizontal->state.phiH;
    chosen.brH = horizontal->state.brH;
    chosen.phiV = vertical->state.phiV;
    chosen.brV = vertical->state.brV;
    const DesignResult whole = design(chosen);
    if (whole.stop) {
        none.stop = whole.stop;
        return std::nullopt;
    }
    for (const CheckResult& r : whole.checks->results)
        if (!r.holds && !isWarning(r.check)) none.checks.push_back(r.check);
    if (!none.checks.empty()) return std::nullopt;

    const DesignState& s = whole.state;
    Choice c;
    c.t = chosen.t;
    c.te = chosen.te;
    c.phiMain = chosen.phiMain;
    c.nMain = s.nMain;
    c.phiH = chosen.phiH;
    c.brH = chosen.brH;
    c.nH = s.nH;
    c.phiV = chosen.phiV;
    c.brV = chosen.brV;
    c.sV = s.sV;
    c.AsRequired = s.As;
    c.AsProvided = mainArea(s);
    c.AhProvided = horizontalArea(s);
    c.AvPerLength = verticalRate(s);
    c.typedDepth = chosen.t == typed.t;
    return c;
}

} // namespace

std::vector<double> depthsFor(double typedT)
{
    std::vector<double> depths;
    if (!(typedT > 0) || !std::isfinite(typedT)) return depths;
    const double least = leastDepthShare * typedT, most = mostDepthShare * typedT;
    for (double t = typedT; t - depthStep >= least; t -= depthStep) depths.push_back(t - depthStep);
    std::reverse(depths.begin(), depths.end());
    for (double t = typedT; t <= most; t += depthStep) depths.push_back(t);
    return depths;
}

Suggestions suggest(const DesignInputs& typed)
{
    Suggestions s;
    if (validate(typed)) return s;
    for (const double t : depthsFor(typed.t)) {
        NoChoice none;
        if (std::optional<Choice> best = bestAt(typed, t, none))
            s.passing.push_back(*best);
        else
            s.failing.push_back(none);
    }
    return s;
}

std::optional<Choice> suggestOne(const DesignInputs& typed, std::vector<NoChoice>* failing)
{
    if (validate(typed)) return std::nullopt;
    const auto tryDepth = [&](double t) {
        NoChoice none;
        std::optional<Choice> best = bestAt(typed, t, none);
        if (!best && failing) failing->push_back(none);
        return best;
    };
    if (std::optional<Choice> best = tryDepth(typed.t)) return best;
    for (const double t : depthsFor(typed.t))
        if (t != typed.t)
            if (std::optional<Choice> best = tryDepth(t)) return best;
    return std::nullopt;
}

std::optional<Choice> suggestAtTypedDepth(const DesignInputs& typed)
{
    if (validate(typed)) return std::nullopt;
    NoChoice none;
    return bestAt(typed, typed.t, none);
}

std::string noChoiceWords(const std::vector<NoChoice>& failing, std::string_view separator, const UnitSystem& units)
{
    const auto checkWords = [](CodeCheck check) -> std::string {
        switch (check) {
        case CodeCheck::ShortCorbel: return "a/d is above 1";
        case CodeCheck::LoadRatio: return "Nu/Qu lies outside 0.2 to 1";
        case CodeCheck::OuterDepth: return "te is below t/2";
        case CodeCheck::StirrupSpacing: return "no vertical stirrup spacing fits";
        case CodeCheck::MainBarSpacing: return "no main bars fit in one layer";
        case CodeCheck::HorizontalStirrupSpacing: return "no horizontal stirrups fit over 2/3 d";
        case CodeCheck::VerticalBranchSpacing: return "no vertical branches fit across the width";
        default: return "a strength lies outside every grade";
        }
    };
    // A check that every choice breaks at every depth.
    if (!failing.empty() && !failing.front().checks.empty())
        for (const CodeCheck c : failing.front().checks) {
            bool everywhere = true;
            for (const NoChoice& f : failing)
                everywhere = everywhere && std::find(f.checks.begin(), f.checks.end(), c) != f.checks.end();
            if (everywhere) return checkWords(c) + " at every depth";
        }
    // Else each depth's reason; runs of depths with the same words told together.
    const auto reasonOf = [&checkWords](const NoChoice& f) -> std::string {
        if (f.stop) {
            switch (f.stop->cause) {
            case StopReason::Cause::ShearStressAboveMaximum:
            case StopReason::Cause::ShearStressAboveFcuShare: return std::string("shear friction is unsafe");
            case StopReason::Cause::DepthCoefficientBelowMinimum: return std::string("the depth is unsafe");
            default: return stopMessage(*f.stop);
            }
        }
        return f.checks.empty() ? std::string("no choice passes") : checkWords(f.checks.front());
    };
    std::string words;
    for (std::size_t i = 0; i < failing.size();) {
        const std::string reason = reasonOf(failing[i]);
        std::size_t j = i;
        while (j + 1 < failing.size() && reasonOf(failing[j + 1]) == reason) ++j;
        if (!words.empty()) words += "; ";
        if (i == 0 && j + 1 == failing.size()) {
            words += reason + " at every depth";
        } else {
            const auto depth = [&](double t) {
                return formatGeneral(units.fromProcedure(Dimension::Length, t), separator);
            };
            words += "t = " + depth(failing[i].t);
            if (j > i) words += " to " + depth(failing[j].t);
            if (!units.isProcedureUnits()) (words += ' ') += units.unitName(Dimension::Length);
            words += ": " + reason;
        }
        i = j + 1;
    }
    return words;
}

} // namespace corbel::search
