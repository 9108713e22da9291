/*
 * Words and statuses for the four ways this code's procedure ends without a design. Each cause
 * carries a plain sentence, and the two unsafe ones also have a function that tells the numbers
 * kept in the StopReason. The status set here is what the run reports, so it separates an unsafe
 * member from a count too large to state.
 */
#include "stops.h"

#include "design/numberformat.h"

namespace corbel::aci318::stops {

namespace {

void shearWords(std::string& out, const StopReason&)
{
    out += "shear friction is unsafe: Vu / phi is above Vn,max , increase the depth or the width";
}
void depthWords(std::string& out, const StopReason&)
{
    out += "depth is unsafe: no stress block carries Mu within d , please increase depth and redesign";
}
// 2147483647 is the largest signed 32-bit integer.
void barsWords(std::string& out, const StopReason&)
{
    out += "more than 2147483647 primary bars would be needed , please use a larger bar diameter";
}
void tiesWords(std::string& out, const StopReason&)
{
    out += "more than 2147483647 closed ties would be needed , please use a larger diameter or more legs";
}

std::string number(double value, Dimension dimension, std::string_view separator, const UnitSystem& shown,
                   const UnitSystem& code)
{
    // The value arrives in the code's units, so it is converted first and rounded afterwards, to
    // two decimals of the unit shown. A dimension with an empty unit name gets no trailing blank.
    std::string text = formatRounded(shown.present(dimension, value, code), 2, separator);
    const std::string_view unit = shown.unitName(dimension);
    if (!unit.empty()) (text += ' ') += unit;
    return text;
}

// "Vu/phi = 1000 kN is above Vn,max = 868.64 kN (16.5.2.4(b)); d at least 410.4 mm".
void shearNumbers(std::string& out, const StopReason& r, std::string_view separator, const UnitSystem& shown,
                  const UnitSystem& code)
{
    // The quantity names the term that governs and needs the std::string copy, because a string
    // and a string_view do not join with +.
    out += "Vu/phi = " + number(r.value, Dimension::Force, separator, shown, code) +
           " is above Vn,max = " + number(r.limit, Dimension::Force, separator, shown, code) + " (" +
           std::string(r.quantity) + "); d at least " + number(r.remedy, Dimension::Length, separator, shown, code);
}

// "2 Rn / (0.85 fc') = 1.25 is above 1".
void depthNumbers(std::string& out, const StopReason& r, std::string_view separator, const UnitSystem&,
                  const UnitSystem&)
{
    // The separator is also put inside the constant, so a comma gives 0,85 beside a result of
    // 1,25. The ratio has no unit, which is why both unit systems go unnamed.
    out += "2 Rn / (0" + std::string(separator) + "85 fc') = " + formatRounded(r.value, 3, separator) + " is above 1";
}

} // namespace

const StopCause shearFrictionUnsafe{"vu-above-vn-max",
                                    RunStatus::Unsafe,
                                    "shear-friction-unsafe",
                                    "shear friction unsafe",
                                    "unsafe",
                                    &shearWords,
                                    &shearNumbers,
                                    true,
                                    "shear friction is unsafe"};
const StopCause depthUnsafe{"no-stress-block", RunStatus::Unsafe, "depth-unsafe", "depth unsafe",       "error",
                            &depthWords,       &depthNumbers,     true,           "the depth is unsafe"};
// No numbers function exists for the two count stops, so the pointer must be tested before it is
// called.
const StopCause tooManyBars{
    "too-many-primary-bars", RunStatus::Undefined, "undefined", "no design", "error", &barsWords, nullptr, false, {}};
const StopCause tooManyTies{
    "too-many-ties", RunStatus::Undefined, "undefined", "no design", "error", &tiesWords, nullptr, false, {}};

} // namespace corbel::aci318::stops
