/*
 * Defines the reasons for which a design stops, each a constant with an identifier, a run status,
 * short labels and pointers to the functions that word it. A stage such as sectionDesign returns a
 * StopReason that refers to one of these constants, with the value and the limit when a limit was
 * broken. The word functions append a fixed sentence to the caller's string, and the number
 * functions append the figures. Causes are told apart by address, so each must remain a single
 * object.
 */
#include "stops.h"

#include "limits.h"

#include "design/numberformat.h"

namespace corbel::ecp203::stops {

namespace {

// Serves both shear causes; only shearNumbers tells which limit was passed. The unnamed parameter
// is there because all word functions share one signature.
void shearWords(std::string& out, const StopReason&) { out += "shear friction is unsafe , increase dimension"; }
void depthWords(std::string& out, const StopReason&) { out += "depth is unsafe , please increase depth and redesign"; }
// Reached when t equals cover, for example both 5. sectionDesign tests this before it divides by d
// × b to get qu.
void zeroDepthWords(std::string& out, const StopReason&)
{
    out += "the effective depth d = t - cover is zero , please change t or cover";
}
// With both loads zero Mu is zero too, and C1 would divide by the square root of zero. One load
// alone does not stop here.
void noLoadWords(std::string& out, const StopReason&)
{
    out += "Qu and Nu are both zero , there is no load to design for";
}
// The figure is the largest 32-bit signed integer, written out in the text, so a change to the
// limit on the count must be repeated here and in stirrupsWords.
void mainBarsWords(std::string& out, const StopReason&)
{
    out += "more than 2147483647 main bars would be needed , please use a larger bar diameter";
}
// More branches are offered as well because each stirrup provides its bar area once per branch, so
// fewer stirrups are then needed.
void stirrupsWords(std::string& out, const StopReason&)
{
    out += "more than 2147483647 horizontal stirrups would be needed , please use a larger diameter or more branches";
}

// A number of a stop, in `shown`, to two decimals.
std::string number(double value, Dimension dimension, std::string_view separator, const UnitSystem& shown,
                   const UnitSystem& code)
{
    // The value is converted from the code's units first and rounded afterwards, so the two
    // decimals are those of the unit shown.
    return formatRounded(shown.present(dimension, value, code), 2, separator);
}

// "qu = 65.93 kg/cm2 is above 50 kg/cm2", "qu = 41.21 kg/cm2 is above 0.15 Fcu = 37.5 kg/cm2".
void shearNumbers(std::string& out, const StopReason& reason, std::string_view separator, const UnitSystem& shown,
                  const UnitSystem& code)
{
    // The unit carries its own leading space, so it can follow a number directly.
    const std::string unit = " " + std::string(shown.unitName(Dimension::Stress));
    out += "qu = " + number(reason.value, Dimension::Stress, separator, shown, code) + unit + " is above ";
    // Compares addresses, not contents: a copy of the cause would lose the "0.15 Fcu" wording.
    if (reason.cause == &shearStressAboveFcuShare) {
        // The code's factor in the words as the user's numbers write it.
        out += "0";
        // With a comma as separator this reads "0,15 Fcu". The digits are fixed text and not taken
        // from maxShearStressPerFcu, so the two must be changed together.
        out += separator;
        out += "15 Fcu = ";
    }
    // The limit comes already multiplied by Fcu: for Fcu = 250 it is 0.15 × 250 = 37.5.
    out += number(reason.limit, Dimension::Stress, separator, shown, code) + unit;
}

// "C1 = 2.06 is below 2.2".
void depthNumbers(std::string& out, const StopReason& reason, std::string_view separator, const UnitSystem& shown,
                  const UnitSystem& code)
{
    // C1 is a ratio, so no unit follows either number.
    out += "C1 = " + number(reason.value, Dimension::Ratio, separator, shown, code) + " is below " +
           number(reason.limit, Dimension::Ratio, separator, shown, code);
}

} // namespace

// sectionDesign tests this limit first, so a qu of 65.93 with Fcu = 250 is reported against 50
// although it is above 37.5 as well.
const StopCause shearStressAboveMaximum{"shear-stress-above-maximum",
                                        RunStatus::Unsafe,
                                        "shear-friction-unsafe",
                                        "shear friction unsafe",
                                        "unsafe",
                                        &shearWords,
                                        &shearNumbers,
                                        true,
                                        "shear friction is unsafe"};
// Shares its words and labels with the cause above and differs in its identifier. With limits of
// 50 and 0.15 Fcu, it can be the cause only where Fcu is below about 333, since above that the
// fixed maximum is the lower one.
const StopCause shearStressAboveFcuShare{"shear-stress-above-fcu-share",
                                         RunStatus::Unsafe,
                                         "shear-friction-unsafe",
                                         "shear friction unsafe",
                                         "unsafe",
                                         &shearWords,
                                         &shearNumbers,
                                         true,
                                         "shear friction is unsafe"};
// Also the stop for a negative C1, which comes from a cover larger than t; the number shown is
// then negative.
const StopCause depthCoefficientBelowMinimum{"depth-coefficient-below-minimum",
                                             RunStatus::Unsafe,
                                             "depth-unsafe",
                                             "depth unsafe",
                                             "error",
                                             &depthWords,
                                             &depthNumbers,
                                             true,
                                             "the depth is unsafe"};
// There is no value to set against a limit, so the pointer to a number function is null; the same
// holds for the causes below. Code that calls it must test for null first.
const StopCause zeroEffectiveDepth{"zero-effective-depth",
                                   RunStatus::Undefined,
                                   "undefined",
                                   "no design",
                                   "error",
                                   &zeroDepthWords,
                                   nullptr,
                                   true,
                                   {}};
const StopCause noLoad{"no-load", RunStatus::Undefined, "undefined", "no design", "error", &noLoadWords, nullptr, true,
                       {}};
// Not a stop of sectionDesign, which ends at the required steel areas and counts no bars.
const StopCause tooManyMainBars{
    "too-many-main-bars", RunStatus::Undefined, "undefined", "no design", "error", &mainBarsWords, nullptr, false, {}};
const StopCause tooManyHorizontalStirrups{"too-many-horizontal-stirrups",
                                          RunStatus::Undefined,
                                          "undefined",
                                          "no design",
                                          "error",
                                          &stirrupsWords,
                                          nullptr,
                                          false,
                                          {}};

} // namespace corbel::ecp203::stops
