// designCommand on seventeen field texts cut from one input.
//
// The input is cut at '|' into the texts of the inputs in their read order (Qu, Nu, Fcu, Fy,
// Fyv, Fyh, a, y, t, te, cover, b, brV, brH, phiMain, phiV, phiH); the last takes the rest of
// the input, and inputs beyond the pieces keep the window's default texts.
//
// A design that completes passed every check and has finite, non-negative quantities, As no
// smaller than any candidate, Ah = 0.5 x (As - An), counts and a spacing that fit their rules,
// and the three lines that the result-line functions write. A run that stops has no lines and a
// reason, and holds no value that could not be formed. Either way the outcome does not depend
// on what the record held before the run.

#include "design/core.h"
#include "design/designcommand.h"
#include "design/ecp203/detailing.h"
#include "design/ecp203/quantities.h"
#include "design/numberformat.h"
#include "design/readnumber.h"
#include "design/validation.h"
#include "fuzzcheck.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace {

using namespace corbel;
using corbel::ecp203::barArea;
using corbel::ecp203::DesignState;
using corbel::ecp203::Input;

const DesignCode& code = defaultCode();

struct Cut {
    FieldTexts fields = defaultTexts(code);
};

Cut cut(std::string_view input)
{
    Cut c;
    const std::size_t inputCount = code.inputs.size();
    for (std::size_t i = 0; i < inputCount; ++i) {
        const std::size_t bar = i + 1 < inputCount ? input.find('|') : std::string_view::npos;
        c.fields.set(i, input.substr(0, bar));
        if (bar == std::string_view::npos) break;
        input.remove_prefix(bar + 1);
    }
    return c;
}

// The value of an input as the run reads it; only asked for inputs that a completed run read.
double input(const Cut& c, Input which) { return readNumber(c.fields.text(ecp203::indexOf(which))).value(); }

// Every kept quantity held as a double, by its place in the kept table.
template <class Check>
void forEachDouble(Check check)
{
    for (std::size_t k = 0; k < ecp203::kept.size(); ++k)
        if (!ecp203::kept[k].isCount) check(k);
}

bool sameBits(double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0; }

// The count rule: the whole part of the ratio plus one, at least 2.
bool countFits(std::int64_t n, double ratio)
{
    if (n < 2) return false;
    if (n == 2) return ratio < 2;
    return static_cast<double>(n - 1) <= ratio && ratio < static_cast<double>(n);
}

void checkCompleted(const Cut& c, const DesignRecord& o)
{
    const DesignState s = ecp203::stateOf(o);
    FUZZ_CHECK(o.designed);
    FUZZ_CHECK(!o.stop);
    FUZZ_CHECK(o.written.count() == ecp203::kept.size());

    for (double v : {s.Qu, s.Nu, s.Fy, s.brV, s.brH}) FUZZ_CHECK(std::isfinite(v) && v >= 0);
    forEachDouble([&](std::size_t k) { FUZZ_CHECK(std::isfinite(o.kept[k]) && o.kept[k] >= 0); });

    // The checks it passed.
    const double t = input(c, Input::t), cover = input(c, Input::cover), Fcu = input(c, Input::Fcu);
    FUZZ_CHECK(t > cover); // with cover >= t no run completes
    FUZZ_CHECK(s.Mu > 0);
    FUZZ_CHECK(s.qu <= 50 && s.qu <= 0.15 * Fcu);
    FUZZ_CHECK(s.C1 >= 2.2);
    FUZZ_CHECK(s.J > 0);

    // The main steel: the largest of the three candidates, and one of them.
    FUZZ_CHECK(s.As >= s.Asmin && s.As >= s.As1 && s.As >= s.As2);
    FUZZ_CHECK(s.As == s.As1 || s.As == s.As2 || s.As == s.Asmin);
    FUZZ_CHECK(s.Ah == 0.5 * (s.As - s.An));

    // Bars and stirrups.
    FUZZ_CHECK(s.phiMain == input(c, Input::phiMain) && s.phiH == input(c, Input::phiH) &&
               s.phiV == input(c, Input::phiV));
    FUZZ_CHECK(countFits(s.nMain, s.As / barArea(s.phiMain)));
    FUZZ_CHECK(countFits(s.nH, s.Ah / (s.brH * barArea(s.phiH))));
    FUZZ_CHECK(s.sV == 20 || s.sV == 15 || s.sV == 10 || s.sV == 5 || s.sV == 0);
    const double b = input(c, Input::b), Fyv = input(c, Input::Fyv);
    const auto AvReq = [&](std::int64_t sV) { return ((4.0 * b) * static_cast<double>(sV)) / Fyv; };
    const double AvProv = s.brV * barArea(s.phiV);
    FUZZ_CHECK(s.AvReq == AvReq(s.sV));
    FUZZ_CHECK(AvProv >= s.AvReq);                      // the spacing suffices
    FUZZ_CHECK(s.sV == 20 || AvProv < AvReq(s.sV + 5)); // and none wider would

    FUZZ_CHECK(o.lines.mainSteel ==
               "As= " + formatGeneral(roundHalfEven(s.As, 2), ".") + " cm2   use " + std::to_string(s.nMain) + " bars");
    FUZZ_CHECK(o.lines.horizontalStirrups == "use " + std::to_string(s.nH) + " stirrups");
    FUZZ_CHECK(o.lines.verticalStirrups == "stirrup @ " + std::to_string(s.sV) + " cm");

    // The numeric core on the numbers the texts read as designs the same corbel, to the bit.
    const DesignRecord numeric =
        design(code, readInputs(code, c.fields, DecimalMark::Period, inputUnitsOf(code, UnitSystem::tCm())));
    FUZZ_CHECK(numeric.status == RunStatus::Designed && numeric.written == o.written);
    for (std::size_t k = 0; k < ecp203::kept.size(); ++k) FUZZ_CHECK(sameBits(numeric.kept[k], o.kept[k]));
}

void checkStopped(const DesignRecord& o)
{
    FUZZ_CHECK(!o.designed);
    FUZZ_CHECK(o.lines == ResultLines{});
    FUZZ_CHECK(o.stop.has_value() && o.stop->status() == o.status && !stopMessage(*o.stop).empty());
    if (o.status == RunStatus::InputError) FUZZ_CHECK(o.written.none());
    forEachDouble([&](std::size_t k) {
        if (o.wrote(k)) FUZZ_CHECK(std::isfinite(o.kept[k]));
    });
}

// A record as an earlier run on other texts may have left it.
DesignRecord usedRecord()
{
    DesignRecord r = designCommand(defaultTexts(code), DesignSettings{});
    r.kept.fill(-1e300);
    r.kept[ecp203::indexOf(ecp203::Kept::nMain)] = r.kept[ecp203::indexOf(ecp203::Kept::nH)] = -7;
    r.kept[ecp203::indexOf(ecp203::Kept::sV)] = 99;
    return r;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Cut c = cut(std::string_view(reinterpret_cast<const char*>(data), size));

    const DesignRecord outcome = designCommand(c.fields, DesignSettings{});
    if (outcome.status == RunStatus::Designed)
        checkCompleted(c, outcome);
    else
        checkStopped(outcome);

    static const DesignRecord earlier = usedRecord();
    DesignRecord again = earlier;
    designCommand(c.fields, DesignSettings{}, again);
    FUZZ_CHECK(again.status == outcome.status && again.stop == outcome.stop && again.lines == outcome.lines);
    FUZZ_CHECK(again.written == outcome.written && again.designed == outcome.designed);
    for (std::size_t k = 0; k < ecp203::kept.size(); ++k)
        if (outcome.wrote(k)) FUZZ_CHECK(sameBits(again.kept[k], outcome.kept[k]));
    return 0;
}
