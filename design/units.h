#pragma once
// Units at the edges. The engine works in one unit system, the one the procedure is written in
// (loads t, lengths cm, stresses kg/cm2, areas cm2, moments t.m, bar diameters mm): every input
// and kept result carries its dimension in its table, and a UnitSystem reads a number given in
// its own units into the procedure's and presents a result of the procedure's in its own, by one
// exact factor a dimension. Nothing inside the design knows of any other unit.
//
// A number read in another unit is the decimal it spells over the unit's exact factor, rounded
// once (decimal.h), so that a corbel typed in kN, mm and N/mm2 designs to the bit as its twin in
// t, cm and kg/cm2; a result is said in another unit by one multiplication.

#include <array>
#include <cstddef>
#include <string_view>

namespace corbel {

enum class Dimension {
    Force,       // Qu, Nu
    Length,      // a, y, t, te, cover, b, sV
    Stress,      // Fcu, Fy, Fyv, Fyh, qu
    Area,        // the steel areas
    Moment,      // Mu
    BarDiameter, // phiMain, phiV, phiH
    Count,       // branches and bars: no unit
    Ratio,       // C1, J: no unit
};

inline constexpr std::size_t dimensionCount = 8;

// A unit a number is given in.
struct Unit {
    std::string_view name;    // as a schedule's units row and the report write it: "t", "kN"
    std::string_view caption; // as the window's captions write it: "ton", "kN"
    // How many of this unit make one of the procedure's, as the exact decimal ("9.80665": 1 t =
    // 9.80665 kN; "1" for the procedure's own units, which pass unchanged) and as the nearest double.
    std::string_view factor;
    double perProcedureUnit;

    bool isProcedures() const { return factor == "1"; }
    // A number given in this unit, in the procedure's: the decimal that its text spells (or the
    // shortest that reads back as the double) over the exact factor, rounded once (decimal.h);
    // infinity when it leaves the range of doubles.
    double toProcedure(double value) const;
    // A number of the procedure's in this unit: one multiplication by the factor.
    double fromProcedure(double value) const { return isProcedures() ? value : value * perProcedureUnit; }
};

class UnitSystem {
public:
    // The procedure's own: t, cm, kg/cm2, cm2, t.m, bar diameters in mm.
    static const UnitSystem& procedure();
    // SI: kN, mm, N/mm2, mm2, kN.m, bar diameters in mm (1 t = 9.80665 kN, 1 cm = 10 mm,
    // 1 kg/cm2 = 0.0980665 N/mm2).
    static const UnitSystem& si();

    std::string_view name() const { return name_; } // "t, cm, kg/cm2"
    constexpr const Unit& unit(Dimension dimension) const { return units_[static_cast<std::size_t>(dimension)]; }
    std::string_view unitName(Dimension dimension) const { return unit(dimension).name; }
    std::string_view caption(Dimension dimension) const { return unit(dimension).caption; }

    double toProcedure(Dimension dimension, double value) const { return unit(dimension).toProcedure(value); }
    double fromProcedure(Dimension dimension, double value) const { return unit(dimension).fromProcedure(value); }
    bool isProcedureUnits() const { return this == &procedure(); }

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
inline constexpr UnitSystem procedureUnits("t, cm, kg/cm2",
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

inline const UnitSystem& UnitSystem::procedure() { return detail::procedureUnits; }
inline const UnitSystem& UnitSystem::si() { return detail::siUnits; }

} // namespace corbel
