#pragma once
// The units a schedule's column may give its numbers in: the two systems' own and a few more that
// engineers' files use (N, m, MPa), each with its exact factor to the base unit, so that
// any of them is read exactly (units.h), and with the system it belongs to, so that a schedule
// given in SI may have its results in SI.

#include "units.h"

#include <array>

namespace corbel {

namespace units {
inline constexpr Unit newton{"N", "N", "9806.65", 9806.65}; // 1 t = 9806.65 N
inline constexpr Unit metre{"m", "m", "0.01", 0.01};
inline constexpr Unit megapascal{"MPa", "MPa", "0.0980665", 0.0980665}; // 1 MPa = 1 N/mm2
} // namespace units

struct KnownUnit {
    Dimension dimension;
    const Unit* unit;
    // The system whose results a number in this unit asks for; null for a unit of both (mm for a
    // bar diameter, no unit for a count).
    const UnitSystem* system;
};

namespace detail {
constexpr const Unit* tCmUnit(Dimension d) { return &tCmUnits.unit(d); }
constexpr const Unit* siUnit(Dimension d) { return &siUnits.unit(d); }
} // namespace detail

// By dimension, the t, cm unit first.
inline constexpr std::array knownUnits{
    KnownUnit{Dimension::Force, detail::tCmUnit(Dimension::Force), &detail::tCmUnits},
    KnownUnit{Dimension::Force, detail::siUnit(Dimension::Force), &detail::siUnits},
    KnownUnit{Dimension::Force, &units::newton, &detail::siUnits},
    KnownUnit{Dimension::Length, detail::tCmUnit(Dimension::Length), &detail::tCmUnits},
    KnownUnit{Dimension::Length, detail::siUnit(Dimension::Length), &detail::siUnits},
    KnownUnit{Dimension::Length, &units::metre, &detail::siUnits},
    KnownUnit{Dimension::Stress, detail::tCmUnit(Dimension::Stress), &detail::tCmUnits},
    KnownUnit{Dimension::Stress, detail::siUnit(Dimension::Stress), &detail::siUnits},
    KnownUnit{Dimension::Stress, &units::megapascal, &detail::siUnits},
    KnownUnit{Dimension::Area, detail::tCmUnit(Dimension::Area), &detail::tCmUnits},
    KnownUnit{Dimension::Area, detail::siUnit(Dimension::Area), &detail::siUnits},
    KnownUnit{Dimension::Moment, detail::tCmUnit(Dimension::Moment), &detail::tCmUnits},
    KnownUnit{Dimension::Moment, detail::siUnit(Dimension::Moment), &detail::siUnits},
    KnownUnit{Dimension::BarDiameter, detail::tCmUnit(Dimension::BarDiameter), nullptr},
    KnownUnit{Dimension::Count, detail::tCmUnit(Dimension::Count), nullptr},
};

} // namespace corbel
