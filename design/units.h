#pragma once
// Units at the edges. Each design code works in one unit system, the one its formulas are written
// in (its DesignCode's `units`): every input and kept result carries its dimension in the code's
// tables, and a UnitSystem reads a number given in its own units into the code's and presents a
// result of the code's in its own, by exact factors. Nothing inside a design knows of any other
// unit.
//
// Every unit states its factor against one base, t, cm and kg/cm2 (a factor table needs one, and
// these are the units the program has always had); a number read in another unit than the code's
// is the decimal it spells times the code's factor over the unit's, rounded once (decimal.h), so
// that a corbel typed in kN, mm and N/mm2 designs to the bit as its twin in t, cm and kg/cm2; a
// result is said in another unit by one multiplication (or one division) a unit.

#include <array>
#include <cstddef>
#include <string_view>

namespace corbel {

enum class Dimension {
    Force,       // loads
    Length,      // sizes, spacings
    Stress,      // strengths and stresses
    Area,        // steel areas
    Moment,      // moments
    BarDiameter, // bar diameters, always mm
    Count,       // branches and bars: no unit
    Ratio,       // coefficients: no unit
};

inline constexpr std::size_t dimensionCount = 8;

// A unit a number is given in.
struct Unit {
    std::string_view name;    // as a schedule's units row and the report write it: "t", "kN"
    std::string_view caption; // as the window's captions write it: "ton", "kN"
    // How many of this unit make one of the base (t, cm, kg/cm2), as the exact decimal
    // ("9.80665": 1 t = 9.80665 kN; "1" for the base units) and as the nearest double.
    std::string_view factor;
    double perBase;

    bool isBase() const { return factor == "1"; }
    // The same unit as `other`: the same factor, so that a number passes between them unchanged.
    bool sameAs(const Unit& other) const { return factor == other.factor; }
    // A number of the base unit in this one: one multiplication by the factor.
    double fromBase(double value) const { return isBase() ? value : value * perBase; }
};

// A unit of the base, whatever its dimension.
inline constexpr Unit baseUnit{"", "", "1", 1};

// A number of unit `from` in unit `to`: unchanged in the same unit, else one multiplication from
// the base, one division into it, both between two others.
inline double convert(double value, const Unit& from, const Unit& to)
{
    if (from.sameAs(to)) return value;
    if (from.isBase()) return value * to.perBase;
    if (to.isBase()) return value / from.perBase;
    return value / from.perBase * to.perBase;
}

class UnitSystem {
public:
    // t, cm, kg/cm2, cm2, t.m, bar diameters in mm: the base of every factor.
    static const UnitSystem& tCm();
    // SI: kN, mm, N/mm2, mm2, kN.m, bar diameters in mm (1 t = 9.80665 kN, 1 cm = 10 mm,
    // 1 kg/cm2 = 0.0980665 N/mm2).
    static const UnitSystem& si();

    std::string_view name() const { return name_; } // "t, cm, kg/cm2"
    constexpr const Unit& unit(Dimension dimension) const { return units_[static_cast<std::size_t>(dimension)]; }
    std::string_view unitName(Dimension dimension) const { return unit(dimension).name; }
    std::string_view caption(Dimension dimension) const { return unit(dimension).caption; }
    // Systems are told apart by name, not by address: a module of the program (the package's)
    // holds systems of its own beside the program's.
    bool isTCm() const { return name_ == tCm().name_; }
    friend bool operator==(const UnitSystem& x, const UnitSystem& y) { return x.name_ == y.name_; }
    friend bool operator!=(const UnitSystem& x, const UnitSystem& y) { return !(x == y); }

    // A number of `dimension` given in `from`'s unit, in this system's.
    double present(Dimension dimension, double value, const UnitSystem& from) const
    {
        return convert(value, from.unit(dimension), unit(dimension));
    }

    // The decimals to which the main steel line states As: 2 for cm2, none for mm2.
    int mainSteelPlaces() const { return mainSteelPlaces_; }

    constexpr UnitSystem(std::string_view name, std::array<Unit, dimensionCount> units, int mainSteelPlaces)
        : name_(name), units_(units), mainSteelPlaces_(mainSteelPlaces)
    {
    }

private:
    std::string_view name_;
    std::array<Unit, dimensionCount> units_;
    int mainSteelPlaces_;
};

namespace detail {
// In the order of Dimension.
inline constexpr UnitSystem tCmUnits("t, cm, kg/cm2",
                                     {{{"t", "ton", "1", 1},
                                       {"cm", "cm", "1", 1},
                                       {"kg/cm2", "kg/cm2", "1", 1},
                                       {"cm2", "cm2", "1", 1},
                                       {"t.m", "t.m", "1", 1},
                                       {"mm", "mm", "1", 1},
                                       {"", "", "1", 1},
                                       {"", "", "1", 1}}},
                                     2);
inline constexpr UnitSystem siUnits("kN, mm, N/mm2",
                                    {{{"kN", "kN", "9.80665", 9.80665},
                                      {"mm", "mm", "10", 10},
                                      {"N/mm2", "N/mm2", "0.0980665", 0.0980665},
                                      {"mm2", "mm2", "100", 100},
                                      {"kN.m", "kN.m", "9.80665", 9.80665},
                                      {"mm", "mm", "1", 1},
                                      {"", "", "1", 1},
                                      {"", "", "1", 1}}},
                                    0);
} // namespace detail

inline const UnitSystem& UnitSystem::tCm() { return detail::tCmUnits; }
inline const UnitSystem& UnitSystem::si() { return detail::siUnits; }

} // namespace corbel
