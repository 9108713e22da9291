/*
 * Defines the three reasons for which this procedure ends without a design, each a constant
 * joining a status and fixed labels to the functions that word it. The words functions append a
 * fixed sentence and ignore the reason they are given, a parameter kept so that they fit the
 * pointer in StopCause. Only the depth stop also has a function for numbers, which reads the
 * reason's value, limit and remedy.
 */
#include "stops.h"

#include "design/numberformat.h"

namespace corbel::en1992::stops {

namespace {

void depthWords(std::string& out, const StopReason&)
{
    out += "depth is unsafe: node 1 cannot carry the compression within d , please increase the depth or the width "
           "and redesign";
}
void barsWords(std::string& out, const StopReason&)
{
    // 2147483647 is the largest signed 32-bit integer; the figure is typed into the text here and
    // in linksWords, so a changed limit must be changed in both.
    out += "more than 2147483647 bars would be needed in the main tie , please use a larger bar diameter";
}
void linksWords(std::string& out, const StopReason&)
{
    out += "more than 2147483647 links would be needed , please use a larger diameter or more legs";
}

void appendNumber(std::string& out, double value, Dimension dimension, std::string_view separator,
                  const UnitSystem& shown, const UnitSystem& code)
{
    // Converts from the code's units to those shown before rounding, so that the two decimals
    // belong to the number the reader sees.
    out += formatRounded(shown.present(dimension, value, code), 2, separator);
    const std::string_view unit = shown.unitName(dimension);
    // A dimension without a unit name gets no trailing space.
    if (!unit.empty()) (out += ' ') += unit;
}

// "M / (2 b σ1) = 130000 mm2 is above d² / 4 = 122500 mm2; d at least 721.11 mm".
void depthNumbers(std::string& out, const StopReason& r, std::string_view separator, const UnitSystem& shown,
                  const UnitSystem& code)
{
    // In the example d = 700, as 700² / 4 = 122500; the least d makes d² / 4 equal 130000, so d =
    // 2 √130000 = 721.11.
    out += "M / (2 b σ1) = ";
    appendNumber(out, r.value, Dimension::Area, separator, shown, code);
    out += " is above d² / 4 = ";
    appendNumber(out, r.limit, Dimension::Area, separator, shown, code);
    out += "; d at least ";
    appendNumber(out, r.remedy, Dimension::Length, separator, shown, code);
}

} // namespace

const StopCause depthUnsafe{"ec2-node1-beyond-d",
                            RunStatus::Unsafe,
                            "depth-unsafe",
                            "depth unsafe",
                            "error",
                            &depthWords,
                            &depthNumbers,
                            true,
                            "node 1 cannot carry the compression within d"};
// The null pointer stands where depthUnsafe has its numbers function: a count stop has only its
// sentence.
const StopCause tooManyBars{
    "ec2-too-many-bars", RunStatus::Undefined, "undefined", "no design", "error", &barsWords, nullptr, false, {}};
const StopCause tooManyLinks{
    "ec2-too-many-links", RunStatus::Undefined, "undefined", "no design", "error", &linksWords, nullptr, false, {}};

} // namespace corbel::en1992::stops
