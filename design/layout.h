#pragma once
// What a corbel's drawing draws of a completed design, whatever code made it: the corbel's sizes
// and loads, the main bars, the closed stirrups or ties below them, and the vertical stirrups
// when the code has any, with the names the code gives each. A code lays out its design
// (DesignCode::layout); the drawing (output/drawing/) works out where each part stands from it.
//
// In t, cm and kg/cm2, bar diameters in mm, whatever the code's own units, so that the drawing
// has one set of sizes to lay out.

#include <cstdint>
#include <string_view>

namespace corbel {

struct CorbelLayout {
    // The names the code gives what is drawn: the loads, the sizes, and the kinds of bar.
    struct Names {
        std::string_view vertical = "Qu", horizontal = "Nu";
        // The height of the horizontal load above the top face: none where the load acts there.
        std::string_view a = "a", y = "y", t = "t", te = "te", b = "b", cover = "cover";
        std::string_view mainBars = "main steel";
        std::string_view ties = "horizontal stirrups";
        std::string_view stirrups = "vertical stirrups";
        std::string_view legs = "branches"; // of one tie or stirrup
    } names;

    double vertical = 0, horizontal = 0;                  // the loads, t
    double a = 0, y = 0, t = 0, te = 0, cover = 0, b = 0; // cm
    double d = 0;                                         // effective depth, cm

    std::int64_t nMain = 0;
    double phiMain = 0;
    // Closed stirrups or ties spread over `tieZone` below the main steel.
    std::int64_t nTies = 0;
    double phiTies = 0, tieLegs = 0, tieZone = 0;
    // Vertical stirrups along the corbel at `stirrupSpacing` (0 when none fits), and their
    // branches across the section; none at all when the code asks for none.
    bool hasStirrups = true;
    std::int64_t stirrupSpacing = 0;
    double phiStirrups = 0, stirrupBranches = 0;
};

} // namespace corbel
