// designCommand on seventeen field texts cut from one input.
//
// The input is cut at '|' into the texts of the inputs in their read order (Qu, Nu, Fcu, Fy,
// Fyv, Fyh, a, y, t, te, cover, b, brV, brH, phiMain, phiV, phiH); the last takes the rest of
// the input, and inputs beyond the pieces keep the window's default texts.
//
// A design that completes passed every check and has finite, non-negative quantities, As no
// smaller than any candidate, Ah = 0.5 x (As - An), counts and a spacing that fit their rules,
// and the three lines that the result-line functions write. A run that stops has no lines and a
// message, and holds no value that could not be formed. Either way the outcome does not depend
// on what the state held before the run.

#include "fuzzcheck.h"
#include "design/designcommand.h"
#include "design/detailing.h"
#include "design/numberformat.h"
#include "design/readnumber.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace {

using namespace corbel;

struct Cut {
    FieldTexts fields = FieldTexts::defaults();
    std::string_view text[fieldCount]; // by position in inputFields
};

Cut cut(std::string_view input)
{
    Cut c;
    for (std::size_t i = 0; i < fieldCount; ++i) c.text[i] = inputFields[i].defaultText;
    for (std::size_t i = 0; i < fieldCount; ++i) {
        const std::size_t bar = i + 1 < fieldCount ? input.find('|') : std::string_view::npos;
        c.text[i] = input.substr(0, bar);
        c.fields.set(inputFields[i].textNumber, c.text[i]);
        if (bar == std::string_view::npos) break;
        input.remove_prefix(bar + 1);
    }
    return c;
}

// The value of an input as the run reads it; only asked for inputs that a completed run read.
double input(const Cut& c, std::string_view symbol)
{
    for (std::size_t i = 0; i < fieldCount; ++i)
        if (inputFields[i].symbol == symbol) return readNumber(c.text[i]).value();
    std::abort();
}

struct Quantity {
    Kept kept;
    double DesignState::*member;
};

constexpr Quantity doubles[] = {
    {Kept::Mu, &DesignState::Mu},       {Kept::qu, &DesignState::qu},   {Kept::An, &DesignState::An},
    {Kept::Asf, &DesignState::Asf},     {Kept::C1, &DesignState::C1},   {Kept::J, &DesignState::J},
    {Kept::Af, &DesignState::Af},       {Kept::As1, &DesignState::As1}, {Kept::As2, &DesignState::As2},
    {Kept::Asmin, &DesignState::Asmin}, {Kept::As, &DesignState::As},   {Kept::Ah, &DesignState::Ah},
    {Kept::phiMain, &DesignState::phiMain}, {Kept::phiH, &DesignState::phiH},
    {Kept::phiV, &DesignState::phiV},   {Kept::AvReq, &DesignState::AvReq},
};

bool sameBits(double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0; }

// The count rule: the whole part of the ratio plus one, at least 2.
bool countFits(std::int64_t n, double ratio)
{
    if (n < 2) return false;
    if (n == 2) return ratio < 2;
    return static_cast<double>(n - 1) <= ratio && ratio < static_cast<double>(n);
}

void checkCompleted(const Cut& c, const DesignState& s, const DesignOutcome& o)
{
    FUZZ_CHECK(s.designed);
    FUZZ_CHECK(!o.message);
    FUZZ_CHECK(o.written.all());

    for (double v : {s.Qu, s.Nu, s.Fy, s.brV, s.brH}) FUZZ_CHECK(std::isfinite(v) && v >= 0);
    for (const Quantity& q : doubles) FUZZ_CHECK(std::isfinite(s.*q.member) && s.*q.member >= 0);

    // The checks it passed.
    const double t = input(c, "t"), cover = input(c, "cover"), Fcu = input(c, "Fcu");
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
    FUZZ_CHECK(s.phiMain == input(c, "phiMain") && s.phiH == input(c, "phiH") && s.phiV == input(c, "phiV"));
    FUZZ_CHECK(countFits(s.nMain, s.As / barArea(s.phiMain)));
    FUZZ_CHECK(countFits(s.nH, s.Ah / (s.brH * barArea(s.phiH))));
    FUZZ_CHECK(s.sV == 20 || s.sV == 15 || s.sV == 10 || s.sV == 5 || s.sV == 0);
    const double b = input(c, "b"), Fyv = input(c, "Fyv");
    const auto AvReq = [&](int sV) { return ((4.0 * b) * sV) / Fyv; };
    const double AvProv = s.brV * barArea(s.phiV);
    FUZZ_CHECK(s.AvReq == AvReq(s.sV));
    FUZZ_CHECK(AvProv >= s.AvReq);                        // the spacing suffices
    FUZZ_CHECK(s.sV == 20 || AvProv < AvReq(s.sV + 5)); // and none wider would

    FUZZ_CHECK(o.lines.mainSteel == mainSteelLine(roundHalfEven(s.As, 2), s.nMain, "."));
    FUZZ_CHECK(o.lines.horizontalStirrups == horizontalStirrupLine(s.nH));
    FUZZ_CHECK(o.lines.verticalStirrups == verticalStirrupLine(s.sV));
}

void checkStopped(const DesignState& s, const DesignOutcome& o)
{
    FUZZ_CHECK(!s.designed);
    FUZZ_CHECK(o.lines == ResultLines{});
    FUZZ_CHECK(o.message.has_value() && !o.message->text.empty() && !o.message->title.empty());
    if (o.status == RunStatus::InputError) FUZZ_CHECK(o.written.none());
    for (const Quantity& q : doubles)
        if (wrote(o.written, q.kept)) FUZZ_CHECK(std::isfinite(s.*q.member));
}

// A state as an earlier run on other texts may have left it.
DesignState usedState()
{
    DesignState s;
    designCommand(FieldTexts::defaults(), s, ".");
    s.Mu = s.As = s.Ah = -1e300;
    s.nMain = s.nH = -7;
    s.sV = 99;
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Cut c = cut(std::string_view(reinterpret_cast<const char*>(data), size));

    DesignState fresh;
    const DesignOutcome outcome = designCommand(c.fields, fresh, ".");
    if (outcome.status == RunStatus::Designed)
        checkCompleted(c, fresh, outcome);
    else
        checkStopped(fresh, outcome);

    static const DesignState earlier = usedState();
    DesignState used = earlier;
    const DesignOutcome again = designCommand(c.fields, used, ".");
    FUZZ_CHECK(again.status == outcome.status && again.message == outcome.message && again.lines == outcome.lines);
    FUZZ_CHECK(again.written == outcome.written && used.designed == fresh.designed);
    for (const Quantity& q : doubles)
        if (wrote(outcome.written, q.kept)) FUZZ_CHECK(sameBits(used.*q.member, fresh.*q.member));
    if (outcome.status == RunStatus::Designed)
        FUZZ_CHECK(used.nMain == fresh.nMain && used.nH == fresh.nH && used.sV == fresh.sV);
    return 0;
}
