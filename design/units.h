#pragma once
// Units at the edges. The engine works in one unit system, the one the procedure is written in
// (loads t, lengths cm, stresses kg/cm2, areas cm2, moments t.m, bar diameters mm): every input
// and kept result carries its dimension in its table, and a UnitSystem reads a number given in
// its own units into the procedure's and presents a result of the procedure's in its own, by one
// exact factor a dimension. Nothing inside the design knows of any other unit.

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

class UnitSystem {
public:
    struct Unit {
        std::string_view name;    // as a schedule's units row and the report write it: "t", "kg/cm2"
        std::string_view caption; // as the window's captions write it: "ton", "kg/cm2"
        // How many of this unit make one of the procedure's (1 t = 9.80665 kN); 1 for the
        // procedure's own units, which then pass unchanged.
        double perProcedureUnit;
    };

    // The procedure's own: t, cm, kg/cm2, cm2, t.m, bar diameters in mm.
    static const UnitSystem& procedure();

    std::string_view name() const { return name_; } // "t, cm, kg/cm2"
    const Unit& unit(Dimension dimension) const { return units_[static_cast<std::size_t>(dimension)]; }
    std::string_view unitName(Dimension dimension) const { return unit(dimension).name; }
    std::string_view caption(Dimension dimension) const { return unit(dimension).caption; }

    // A number given in this system, in the procedure's units: one division, none for a unit of
    // factor 1 (so that the procedure's own system gives every bit back as it came).
    double toProcedure(Dimension dimension, double value) const
    {
        const double factor = unit(dimension).perProcedureUnit;
        return factor == 1 ? value : value / factor;
    }
    // A number of the procedure's, in this system: one multiplication.
    double fromProcedure(Dimension dimension, double value) const
    {
        const double factor = unit(dimension).perProcedureUnit;
        return factor == 1 ? value : value * factor;
    }
    bool isProcedureUnits() const { return this == &procedure(); }

    // The decimals to which the main steel line states As: 2 for cm2.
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
                                           {{{"t", "ton", 1},
                                             {"cm", "cm", 1},
                                             {"kg/cm2", "kg/cm2", 1},
                                             {"cm2", "cm2", 1},
                                             {"t.m", "t.m", 1},
                                             {"mm", "mm", 1},
                                             {"", "", 1},
                                             {"", "", 1}}},
                                           2);
} // namespace detail

inline const UnitSystem& UnitSystem::procedure() { return detail::procedureUnits; }

} // namespace corbel
