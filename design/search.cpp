#include "search.h"

#include "core.h"
#include "numberformat.h"

#include <algorithm>
#include <cmath>

namespace corbel::search {

namespace {

// The first of `checks` that a completed design breaks.
const CheckKind* firstBroken(const DesignRecord& d, const Table<const CheckKind*>& checks)
{
    for (const CheckKind* c : checks)
        if (!d.checks.of(*c).holds) return c;
    return nullptr;
}

// One kind's candidates, each the inputs at the depth with the kind's diameter (and branches) set.
std::vector<InputValues> candidatesOf(const BarKind& kind, const InputValues& at)
{
    std::vector<InputValues> all;
    for (const double phi : kind.diameters) {
        if (!kind.branches) {
            all.push_back(at);
            all.back()[kind.diameter] = phi;
            continue;
        }
        for (const double branches : kind.branchCounts) {
            all.push_back(at);
            all.back()[kind.diameter] = phi;
            all.back()[*kind.branches] = branches;
        }
    }
    return all;
}

// The best of one kind's candidates, each designed with the other kinds as typed and held to the
// kind's checks; the check of the last that failed when none passes.
std::optional<DesignRecord> bestOfKind(const DesignCode& code, const BarKind& kind, const InputValues& at,
                                       const CheckKind*& failedBy)
{
    std::optional<DesignRecord> best;
    DesignRecord d;
    for (const InputValues& in : candidatesOf(kind, at)) {
        design(code, in, d);
        if (d.stop) continue;
        if (const CheckKind* broken = firstBroken(d, kind.checks)) {
            failedBy = broken;
            continue;
        }
        const auto better = [&kind](const DesignRecord& x, const DesignRecord& y) {
            const double mx = kind.measure(x), my = kind.measure(y);
            return mx < my || (mx == my && kind.tieBreak(x) < kind.tieBreak(y));
        };
        if (!best || better(d, *best)) best = d;
    }
    return best;
}

// What the depth alone decides, from the typed bars: a stop that ends every design there, or the
// checks of the depth that the typed bars break.
bool depthRefused(const DesignCode& code, const InputValues& at, NoChoice& none)
{
    const DesignRecord asTyped = design(code, at);
    if (asTyped.stop && asTyped.stop->cause->stopsTheDepth) {
        none.stop = asTyped.stop;
        return true;
    }
    if (!asTyped.stop)
        for (const CheckKind* c : code.search->depthChecks)
            if (!asTyped.checks.of(*c).holds) none.checks.push_back(c);
    return !none.checks.empty();
}

// The best choice at one depth, or why there is none.
std::optional<Choice> bestAt(const DesignCode& code, const InputValues& typed, double t, NoChoice& none)
{
    const SearchSpace& space = *code.search;
    InputValues at = typed;
    space.atDepth(at, t);
    none = NoChoice{t, std::nullopt, {}};
    if (depthRefused(code, at, none)) return std::nullopt;

    // Each kind in turn, the next only once the one before has a passing choice.
    InputValues chosen = at;
    const CheckKind* failedBy = nullptr;
    for (const BarKind& kind : space.kinds) {
        const std::optional<DesignRecord> best = bestOfKind(code, kind, at, failedBy);
        if (!best) {
            if (failedBy) none.checks.push_back(failedBy);
            return std::nullopt;
        }
        chosen[kind.diameter] = best->inputs[kind.diameter];
        if (kind.branches) chosen[*kind.branches] = best->inputs[*kind.branches];
    }

    // The best of each kind, designed whole: kept only when they break nothing together.
    Choice c;
    design(code, chosen, c.design);
    if (c.design.stop) {
        none.stop = c.design.stop;
        return std::nullopt;
    }
    for (const CheckResult& r : c.design.checks)
        if (!r.holds && !r.kind->warning) none.checks.push_back(r.kind);
    if (!none.checks.empty()) return std::nullopt;
    c.typedDepth = chosen[space.depth] == typed[space.depth];
    return c;
}

bool invalid(const DesignCode& code, const InputValues& typed) { return code.validate(typed).has_value(); }

} // namespace

std::vector<double> depthsFor(const SearchSpace& space, double typed)
{
    std::vector<double> depths;
    if (!(typed > 0) || !std::isfinite(typed)) return depths;
    const double least = space.leastDepthShare * typed, most = space.mostDepthShare * typed;
    for (double t = typed; t - space.depthStep >= least; t -= space.depthStep) depths.push_back(t - space.depthStep);
    std::reverse(depths.begin(), depths.end());
    for (double t = typed; t <= most; t += space.depthStep) depths.push_back(t);
    return depths;
}

Suggestions suggest(const DesignCode& code, const InputValues& typed)
{
    Suggestions s;
    if (invalid(code, typed)) return s;
    for (const double t : depthsFor(*code.search, typed[code.search->depth])) {
        NoChoice none;
        if (std::optional<Choice> best = bestAt(code, typed, t, none))
            s.passing.push_back(std::move(*best));
        else
            s.failing.push_back(none);
    }
    return s;
}

std::optional<Choice> suggestOne(const DesignCode& code, const InputValues& typed, std::vector<NoChoice>* failing)
{
    if (invalid(code, typed)) return std::nullopt;
    const auto tryDepth = [&](double t) {
        NoChoice none;
        std::optional<Choice> best = bestAt(code, typed, t, none);
        if (!best && failing) failing->push_back(none);
        return best;
    };
    const double typedDepth = typed[code.search->depth];
    if (std::optional<Choice> best = tryDepth(typedDepth)) return best;
    for (const double t : depthsFor(*code.search, typedDepth))
        if (t != typedDepth)
            if (std::optional<Choice> best = tryDepth(t)) return best;
    return std::nullopt;
}

std::optional<Choice> suggestAtTypedDepth(const DesignCode& code, const InputValues& typed)
{
    if (invalid(code, typed)) return std::nullopt;
    NoChoice none;
    return bestAt(code, typed, typed[code.search->depth], none);
}

std::string noChoiceWords(const DesignCode& code, const std::vector<NoChoice>& failing, std::string_view separator,
                          const UnitSystem& shown)
{
    const auto inShort = [](const CheckKind* check) { return std::string(check->inShort); };
    // A check that every choice breaks at every depth.
    if (!failing.empty() && !failing.front().checks.empty())
        for (const CheckKind* c : failing.front().checks) {
            bool everywhere = true;
            for (const NoChoice& f : failing)
                everywhere = everywhere && std::find(f.checks.begin(), f.checks.end(), c) != f.checks.end();
            if (everywhere) return inShort(c) + " at every depth";
        }
    // Else each depth's reason; runs of depths with the same words told together.
    const auto reasonOf = [&inShort](const NoChoice& f) -> std::string {
        if (f.stop) return f.stop->cause->inShort.empty() ? stopMessage(*f.stop) : std::string(f.stop->cause->inShort);
        return f.checks.empty() ? std::string("no choice passes") : inShort(f.checks.front());
    };
    const InputSpec& depth = code.inputs[code.search->depth];
    std::string words;
    for (std::size_t i = 0; i < failing.size();) {
        const std::string reason = reasonOf(failing[i]);
        std::size_t j = i;
        while (j + 1 < failing.size() && reasonOf(failing[j + 1]) == reason) ++j;
        if (!words.empty()) words += "; ";
        if (i == 0 && j + 1 == failing.size()) {
            words += reason + " at every depth";
        } else {
            const auto at = [&](double t) {
                return formatGeneral(shown.present(Dimension::Length, t, *code.units), separator);
            };
            words += std::string(depth.symbol) + " = " + at(failing[i].t);
            if (j > i) words += " to " + at(failing[j].t);
            if (!shown.isTCm()) (words += ' ') += shown.unitName(Dimension::Length);
            words += ": " + reason;
        }
        i = j + 1;
    }
    return words;
}

} // namespace corbel::search
