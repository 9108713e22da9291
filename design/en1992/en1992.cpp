/*
 * Gathers this code's tables, checks, stops and functions into one constant, which code() hands
 * out by reference. Being constexpr, it is complete before any code runs, whatever the order of
 * static initialization.
 */
#include "en1992.h"

#include "checks.h"
#include "procedure.h"
#include "quantities.h"
#include "report.h"
#include "searchspace.h"
#include "stops.h"

namespace corbel::en1992 {

namespace {

constexpr const StopCause* stopCauses[] = {&stops::depthUnsafe, &stops::tooManyBars, &stops::tooManyLinks};

constexpr WindowText sketch[] = {
    {"Label2", "vertical links"}, {"Label5", "main tie"}, {"Label1", "closed horizontal links"},
    {"Label30", "over 2/3 d"},    {"Label3", "ac"},       {"Label4", "y"},
    {"Label31", "h_edge"},        {"Label8", "d"},        {"Label9", "hc"}};

constexpr DesignCode en1992{
    "en1992-1-1-2004",
    "EN 1992-1-1:2004",
    "Eurocode 2: Design of concrete structures, general rules and rules for buildings, EN 1992-1-1",
    "2004",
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
    {indexOf(Input::HEd), indexOf(Input::FEd), "0.2", 0.2, &check::leastHorizontal,
     "design with HEd = 0.2 FEd (HEd = %1 %2)"},
    {"Corbel Design Based on EN 1992-1-1", "stress units (%1)", Table<WindowText>(sketch)},
    &searchSpace,
    nullptr,
};

} // namespace

const DesignCode& code() { return en1992; }

} // namespace corbel::en1992
