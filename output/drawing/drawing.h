#pragma once
// A drawing as a CAD program keeps one: every mark at its real size, in millimetres of the thing
// drawn (full size), x to the right and y up, each on its layer. The report paints it on its page
// (output/report/reportdrawing.h) and the DXF writer writes it for the drafters (dxfdrawing.h),
// so that both show the same lines, bars, dimensions and words.
//
// A drawing is made for one scale, 1:scale, at which it is to be printed: its words, the room
// between a dimension and what it measures, the arrowheads and the legend are sized for paper at
// that scale (2.3 mm of text on paper is 46 mm of the drawing at 1:20), as a drafter sizes the
// annotations of a CAD drawing for the sheet it will go on.
//
// Plain C++, no Qt: corbel-batch writes drawings without loading a toolkit.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace corbel::output {

enum class Layer { Concrete, MainSteel, HorizontalStirrups, VerticalStirrups, Dimensions, Text };

inline constexpr std::array<std::string_view, 6> layerNames{"CONCRETE",   "MAIN-STEEL", "H-STIRRUPS",
                                                            "V-STIRRUPS", "DIMENSIONS", "TEXT"};
inline std::string_view layerName(Layer layer) { return layerNames[static_cast<std::size_t>(layer)]; }

// What a mark of the drawing shows, which gives its layer and how each rendering draws it.
enum class Role {
    Outline,           // an edge of the concrete: the corbel, the column's faces, the section
    BreakLine,         // where the column is broken off
    MainSteel,         // a main bar: along the corbel in the elevation, cut in the section
    HorizontalStirrup, // a horizontal stirrup
    VerticalStirrup,   // a vertical stirrup, or one of its branches in the section
    Dimension,         // a dimension line, each end marked
    Extension,         // from what a dimension measures out to its line
    Load,              // the load arrows and the bearing plate under Qu
    Label,             // words about the drawing: the names of its parts, the loads, the legend
    DimensionText,     // a dimension's words
    // In the legend, a short line of each kind of bar beside the words that say what it is.
    MainSteelSample,
    HorizontalStirrupSample,
    VerticalStirrupSample,
};

Layer layerOf(Role role);

// Which part of the drawing a mark belongs to: the tests read the section's bars apart from the
// elevation's.
enum class View { Elevation, Section, Legend };

struct Point {
    double x = 0, y = 0;
};

struct Line {
    Point from, to;
};
struct Polyline {
    std::vector<Point> points; // open: its ends are not joined
};
// An upright rectangle, given by two opposite corners: the first the upper left.
struct Rectangle {
    Point corner, opposite;
    bool filled = false;
};
struct Circle {
    Point centre;
    double radius = 0;
    // Solid, or its outline alone (bars too close to tell apart as solid discs).
    bool filled = true;
};
enum class Across { Left, Centre, Right };
enum class Upright { Top, Middle, Bottom }; // of the line of text: its top, its middle, its foot
// One line of words at `at`, which `across` and `upright` place on the text's box.
struct Text {
    Point at;
    Across across = Across::Left;
    Upright upright = Upright::Bottom;
    double size = 0;   // the typeface's em, in mm of the drawing
    std::string words; // UTF-8
};
// A dimension line from `from` to `to`, its two ends marked; its words are a Text of their own.
struct DimensionLine {
    Point from, to;
};

using Shape = std::variant<Line, Polyline, Rectangle, Circle, Text, DimensionLine>;

struct Mark {
    Role role;
    View view;
    Shape shape;
};

// The sheet's box, in mm of the drawing: its upper left corner and its size.
struct Sheet {
    double left = 0, top = 0, width = 0, height = 0;
};

struct Drawing {
    double scale = 1;        // printed at 1:scale
    Sheet sheet;             // the box of paper the drawing was laid out in, at that scale
    std::vector<Mark> marks; // in the order drawn: a later mark stands over an earlier one

    void add(Role role, View view, Shape shape) { marks.push_back({role, view, std::move(shape)}); }
};

} // namespace corbel::output
