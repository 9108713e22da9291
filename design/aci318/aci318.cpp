/*
 * Gathers everything the engine needs to design by this code into one constant DesignCode: tables
 * of inputs, kept values, checks and stop causes, pointers to the functions that validate, design
 * and report, and the texts for the window. The engine reaches them through the reference from
 * code(), with no class to derive from. The Table entries only point at arrays, so those arrays
 * have to live as long as the constant does.
 */
#include "aci318.h"

#include "checks.h"
#include "procedure.h"
#include "quantities.h"
#include "report.h"
#include "searchspace.h"
#include "stops.h"

namespace corbel::aci318 {

namespace {

constexpr const StopCause* stopCauses[] = {&stops::shearFrictionUnsafe, &stops::depthUnsafe, &stops::tooManyBars,
                                           &stops::tooManyTies};

// Label4 is listed with an empty text, which is a different thing from leaving it out of the
// table.
constexpr WindowText sketch[] = {{"Label2", "no VL. stirrups"},
                                 {"Label5", "primary bars"},
                                 {"Label1", "closed ties"},
                                 {"Label30", "over 2/3 d"},
                                 {"Label3", "a"},
                                 {"Label4", ""},
                                 {"Label31", "he"},
                                 {"Label8", "d"},
                                 {"Label9", "h"}};

constexpr WindowText unusedFields[] = {{"Text5", " ACI 318-19 asks for no vertical stirrups (16.5) "},
                                       {"Text6", " the closed ties take fy, as the primary bars do "},
                                       {"Text8", " Nuc acts at the bearing: its arm is h - d (16.5.3.1) "},
                                       {"Text13", " ACI 318-19 asks for no vertical stirrups (16.5) "},
                                       {"Text15", " ACI 318-19 asks for no vertical stirrups (16.5) "}};

// The initializers are positional: an entry moved or left out shifts those after it, and two
// neighbours of one type would swap unnoticed. In the Nuc entry the share stands twice, as text
// and as number, and again in the sentence below, so a change has to reach them all.
constexpr DesignCode aci318{
    "aci318-19",
    "ACI 318-19",
    "Building Code Requirements for Structural Concrete, ACI 318",
    "2019",
    &corbel::detail::siUnits,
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
    {indexOf(Input::Nuc), indexOf(Input::Vu), "0.2", 0.2, &check::leastHorizontal,
     "design with Nuc = 0.2 Vu (Nuc = %1 %2)"},
    {"Corbel Design Based on ACI 318-19", "stress units (%1)", Table<WindowText>(sketch),
     Table<WindowText>(unusedFields)},
    &searchSpace,
    nullptr,
};

} // namespace

const DesignCode& code() { return aci318; }

} // namespace corbel::aci318
