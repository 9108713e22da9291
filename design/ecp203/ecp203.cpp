/*
 * Gathers the tables and functions of this procedure into one constant DesignCode, through which
 * the engine reaches them. The tables are views of arrays defined here and in the included
 * headers, and the work is reached through function pointers, so nothing is computed here.
 */
#include "ecp203.h"

#include "checks.h"
#include "lines.h"
#include "procedure.h"
#include "quantities.h"
#include "report.h"
#include "searchspace.h"
#include "sheet.h"
#include "stops.h"

namespace corbel::ecp203 {

namespace {

// Stops for a value outside the range of doubles are not listed: they name a quantity instead of a
// cause.
constexpr const StopCause* stopCauses[] = {&stops::shearStressAboveMaximum,
                                           &stops::shearStressAboveFcuShare,
                                           &stops::depthCoefficientBelowMinimum,
                                           &stops::zeroEffectiveDepth,
                                           &stops::noLoad,
                                           &stops::tooManyMainBars,
                                           &stops::tooManyHorizontalStirrups};

constexpr WindowText sketch[] = {{"Label2", "VL. stirrups"},
                                 {"Label5", "main RFT."},
                                 {"Label1", "closed stirrups or ties"},
                                 {"Label30", "arranged at 2/3 d"},
                                 {"Label3", "a"},
                                 {"Label4", "y"},
                                 {"Label31", "te"},
                                 {"Label8", "d"},
                                 {"Label9", "t"}};

// Entries match DesignCode's members by position, so their order matters. The load-ratio entry
// gives 0.2 both as text and as a number, and both must agree with minLoadRatio in limits.h, the
// lower bound of that check.
constexpr DesignCode ecp203{
    "ecp203-2007",
    "ECP 203-2007",
    "Egyptian Code for Design and Construction of Concrete Structures, ECP 203",
    "2007",
    &corbel::detail::tCmUnits,
    Table<InputSpec>(inputs.data(), inputs.size()),
    Table<KeptSpec>(kept.data(), kept.size()),
    Table<const CheckKind*>(everyCheck),
    Table<const StopCause*>(stopCauses),
    &readAndValidate,
    &validate,
    &design,
    &writeLines,
    &steps,
    &reinforcement,
    &layout,
    {indexOf(Input::Nu), indexOf(Input::Qu), "0.2", 0.2, &check::loadRatio, "design with Nu = 0.2 Qu (Nu = %1 %2)"},
    {"Corbel Design Based on ECP 203-2007", "stress units (%1)", Table<WindowText>(sketch)},
    &searchSpace,
    &sheet,
};

} // namespace

// Refers to the same static object on every call, so the reference can be held.
const DesignCode& code() { return ecp203; }

} // namespace corbel::ecp203
