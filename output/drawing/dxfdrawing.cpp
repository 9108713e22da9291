/*
 * Turns a Drawing into the full text of an ASCII DXF file, built in memory. The sections go out in
 * a fixed order (header, tables, blocks, entities, objects), all into one StringWriter, whose text
 * is the result. The tables define the layers, line types and text style that the entities later
 * refer to by name, so a name must be spelt the same in both places. Each mark is sent by its
 * shape to an overload of Entities, while its role alone decides layer, colour, weight and line
 * type. Coordinates pass through unchanged, in full-size millimetres; the drawing's scale affects
 * only the dimension ticks and the line patterns.
 */
#include "dxfdrawing.h"

#include <dl_dxf.h>
#include <dl_writer_ascii.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace corbel::output {

namespace {

// dxflib's ASCII writer, into a string instead of a file of its own: the caller writes the
// bytes where every result file goes, whole or not at all.
class StringWriter : public DL_WriterA {
public:
    StringWriter() : DL_WriterA("", DL_Codes::AC1015) {}

    // to_chars writes the shortest digits that read back as the same double, with a point as
    // decimal separator whatever the locale. At most 24 characters are needed, so the buffer is
    // large enough.
    void dxfReal(int gc, double value) const override
    {
        char digits[32];
        // Negative zero compares equal to 0 and is replaced by it, so the file holds 0 and not -0.
        const auto end = std::to_chars(digits, digits + sizeof digits, value == 0 ? 0.0 : value).ptr;
        group(gc, std::string_view(digits, static_cast<std::size_t>(end - digits)));
    }
    void dxfInt(int gc, int value) const override { group(gc, std::to_string(value)); }
    void dxfHex(int gc, int value) const override
    {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%0X", static_cast<unsigned>(value));
        group(gc, digits);
    }
    void dxfString(int gc, const char* value) const override { group(gc, value); }
    void dxfString(int gc, const std::string& value) const override { group(gc, value); }

    const std::string& text() const { return text_; }

private:
    // A group code right-aligned in three characters, its value on the next line.
    void group(int gc, std::string_view value) const
    {
        // Code 0 is written as two spaces and 0, code 10 as one space and 10, and code 100 without
        // padding.
        const std::string code = std::to_string(gc);
        text_.append(code.size() < 3 ? 3 - code.size() : 0, ' ');
        text_ += code;
        text_ += '\n';
        text_ += value;
        text_ += '\n';
    }

    // Mutable because the writing functions it overrides are const, yet each of them appends here.
    mutable std::string text_;
};

// Each layer's colour (AutoCAD's index) and line weight (hundredths of a mm), as the report
// draws them: concrete and words black on white, the steel in colours of its own.
struct LayerLook {
    int colour;
    int weight;
};
// Indexed by Layer, so the entries must stay in that enum's order, as must layerNames. Both the
// layer table and the legend samples read their looks here.
constexpr LayerLook looks[] = {{7, 35}, {1, 60}, {5, 25}, {34, 25}, {150, 15}, {7, 18}};

// A mark drawn otherwise than its layer: the column's break lines dashed, the extension lines
// dotted and lighter, each legend sample in the colour of the bars it stands for.
DL_Attributes attributesOf(Role role)
{
    const Layer layer = layerOf(role);
    // Colour 256 and width -1 mean "by layer" in DXF, so a mark follows its layer's look except
    // where the switch below overrides it.
    DL_Attributes a(std::string(layerName(layer)), 256, -1, "BYLAYER", 1.0);
    switch (role) {
    case Role::BreakLine: a.setLinetype("DASHED"); break;
    case Role::Extension:
        a.setLinetype("DOT");
        a.setWidth(13);
        break;
    case Role::Load: a.setWidth(50); break;
    case Role::MainSteelSample:
    case Role::HorizontalStirrupSample:
    case Role::VerticalStirrupSample: {
        // A sample takes its look from the bars' layer explicitly, because its own layer comes
        // from layerOf and need not be theirs.
        const Layer shown = role == Role::MainSteelSample           ? Layer::MainSteel
                            : role == Role::HorizontalStirrupSample ? Layer::HorizontalStirrups
                                                                    : Layer::VerticalStirrups;
        a.setColor(looks[static_cast<std::size_t>(shown)].colour);
        a.setWidth(looks[static_cast<std::size_t>(shown)].weight);
        break;
    }
    default: break;
    }
    return a;
}

// UTF-8 into the drawing's code page: ASCII as it is, any other character as \U+XXXX.
std::string dxfText(const std::string& utf8)
{
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x80) {
            out += static_cast<char>(byte);
            ++i;
            continue;
        }
        // The lead byte gives the sequence's length and the code's top bits. For the bytes CF 86
        // the length is 2, CF leaves 0F, and 0F shifted by six with 06 added gives 3C6, written
        // \U+03C6.
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
        unsigned code = byte & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
        // A sequence cut short by the end of the string stops here instead of reading past it.
        for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k)
            code = code << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        char escaped[16];
        std::snprintf(escaped, sizeof escaped, "\\U+%04X", code);
        out += escaped;
        i += length;
    }
    return out;
}

// A CAD text's height is that of its capitals: Liberation Sans's are 0.73 of its em.
constexpr double capitalsOfEm = 0.73;

// The visitor for Shape, with one overload for each alternative. It keeps references to the
// library object and the writer, so both must outlive it.
class Entities {
public:
    Entities(DL_Dxf& dxf, StringWriter& out, double scale) : dxf_(dxf), out_(out), scale_(scale) {}

    void operator()(Role role, const Line& l) const
    {
        dxf_.writeLine(out_, DL_LineData(l.from.x, l.from.y, 0, l.to.x, l.to.y, 0), attributesOf(role));
    }
    void operator()(Role role, const Polyline& p) const { polyline(role, p.points, false); }
    void operator()(Role role, const Rectangle& r) const
    {
        const std::vector<Point> corners{r.corner, {r.opposite.x, r.corner.y}, r.opposite, {r.corner.x, r.opposite.y}};
        // A DXF solid takes its third and fourth corners crosswise, hence the order 0, 1, 3, 2;
        // going round the rectangle would fill a bow tie. The outline is drawn in either case.
        if (r.filled)
            dxf_.writeSolid(out_,
                            DL_SolidData(corners[0].x, corners[0].y, 0, corners[1].x, corners[1].y, 0, corners[3].x,
                                         corners[3].y, 0, corners[2].x, corners[2].y, 0),
                            attributesOf(role));
        polyline(role, corners, true);
    }
    void operator()(Role role, const Circle& c) const
    {
        dxf_.writeCircle(out_, DL_CircleData(c.centre.x, c.centre.y, 0, c.radius), attributesOf(role));
    }
    void operator()(Role role, const Text& t) const
    {
        // DXF's justification codes: 0, 1, 2 for left, centre, right and 1, 2, 3 for bottom,
        // middle, top. Text justified this way is placed by its second point, so the same point is
        // given twice below.
        const int across = t.across == Across::Left ? 0 : t.across == Across::Centre ? 1 : 2;
        const int upright = t.upright == Upright::Bottom ? 1 : t.upright == Upright::Middle ? 2 : 3;
        dxf_.writeText(out_,
                       DL_TextData(t.at.x, t.at.y, 0, t.at.x, t.at.y, 0, t.size * capitalsOfEm, 1.0, 0, across, upright,
                                   dxfText(t.words), "STANDARD", 0.0),
                       attributesOf(role));
    }
    // The dimension line and a tick across each end, at 45 degrees, 1.5 mm long on paper.
    void operator()(Role role, const DimensionLine& d) const
    {
        (*this)(role, Line{d.from, d.to});
        // Half the tick's length, resolved along x and y. At 1:20 it is 15 mm, so 10.6 mm each
        // way, and the whole tick is 30 mm of the drawing, 1.5 mm on paper.
        const double tick = 0.75 * scale_ / std::sqrt(2.0);
        for (const Point& end : {d.from, d.to})
            (*this)(role, Line{{end.x - tick, end.y - tick}, {end.x + tick, end.y + tick}});
    }

private:
    // The vertex count is announced first and must match the vertices that follow. The closed flag
    // joins the last point to the first, so the first is not repeated.
    void polyline(Role role, const std::vector<Point>& points, bool closed) const
    {
        dxf_.writePolyline(out_, DL_PolylineData(static_cast<int>(points.size()), 0, 0, closed ? 1 : 0),
                           attributesOf(role));
        for (const Point& p : points) dxf_.writeVertex(out_, DL_VertexData(p.x, p.y, 0, 0));
        dxf_.writePolylineEnd(out_);
    }

    DL_Dxf& dxf_;
    StringWriter& out_;
    double scale_;
};

// The box the drawing's marks take, for the header's extents; a text by its point alone.
void extents(const Drawing& drawing, Point& low, Point& high)
{
    // The box starts inside out, so the first point taken sets both corners. With no marks it
    // would stay so, which is why an empty drawing is set to zero at the end.
    low = {std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    high = {-low.x, -low.y};
    auto take = [&](const Point& p, double r = 0) {
        low = {std::min(low.x, p.x - r), std::min(low.y, p.y - r)};
        high = {std::max(high.x, p.x + r), std::max(high.y, p.y + r)};
    };
    for (const Mark& m : drawing.marks) {
        if (const auto* l = std::get_if<Line>(&m.shape)) take(l->from), take(l->to);
        if (const auto* p = std::get_if<Polyline>(&m.shape))
            for (const Point& q : p->points) take(q);
        if (const auto* r = std::get_if<Rectangle>(&m.shape)) take(r->corner), take(r->opposite);
        if (const auto* c = std::get_if<Circle>(&m.shape)) take(c->centre, c->radius);
        if (const auto* t = std::get_if<Text>(&m.shape)) take(t->at);
        if (const auto* d = std::get_if<DimensionLine>(&m.shape)) take(d->from), take(d->to);
    }
    if (drawing.marks.empty()) low = high = {0, 0};
}

// writeHeader leaves its section open, so the further variables are added to it before sectionEnd
// closes it.
void header(DL_Dxf& dxf, StringWriter& out, const Drawing& drawing)
{
    dxf.writeHeader(out);
    Point low, high;
    extents(drawing, low, high);
    out.dxfString(9, "$INSUNITS");
    out.dxfInt(70, 4); // millimetres
    out.dxfString(9, "$MEASUREMENT");
    out.dxfInt(70, 1); // metric
    out.dxfString(9, "$LUNITS");
    out.dxfInt(70, 2); // decimal
    out.dxfString(9, "$DWGCODEPAGE");
    out.dxfString(3, "ANSI_1252");
    out.dxfString(9, "$LTSCALE");
    out.dxfReal(40, drawing.scale); // the dashes and dots as on paper at the drawing's scale
    for (const auto& [name, p] : {std::pair{"$EXTMIN", low}, std::pair{"$EXTMAX", high}}) {
        out.dxfString(9, name);
        out.dxfReal(10, p.x);
        out.dxfReal(20, p.y);
        out.dxfReal(30, 0.0);
    }
    out.sectionEnd();
}

void tables(DL_Dxf& dxf, StringWriter& out)
{
    out.sectionTables();
    dxf.writeVPort(out);

    // A positive length is a dash, a negative one a gap and zero a dot. The pattern's total is
    // passed below: 5 + 2.5 = 7.5 and 0 + 1 = 1. With $LTSCALE at 20 a dash is 100 mm of the
    // drawing, 5 mm on paper.
    double dashed[] = {5.0, -2.5}, dotted[] = {0.0, -1.0};
    out.tableLinetypes(5);
    dxf.writeLinetype(out, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    dxf.writeLinetype(out, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    dxf.writeLinetype(out, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
    dxf.writeLinetype(out, DL_LinetypeData("DASHED", "Dashed __ __ __", 0, 2, 7.5, dashed));
    dxf.writeLinetype(out, DL_LinetypeData("DOT", "Dot . . . .", 0, 2, 1.0, dotted));
    out.tableEnd();

    // One more than layerNames for layer 0, written first.
    out.tableLayers(static_cast<int>(layerNames.size()) + 1);
    dxf.writeLayer(out, DL_LayerData("0", 0), DL_Attributes("", 7, 25, "CONTINUOUS", 1.0));
    for (std::size_t i = 0; i < layerNames.size(); ++i)
        dxf.writeLayer(out, DL_LayerData(std::string(layerNames[i]), 0),
                       DL_Attributes("", looks[i].colour, looks[i].weight, "CONTINUOUS", 1.0));
    out.tableEnd();

    out.tableStyle(1);
    // The fixed height of 0 lets each text keep its own height.
    dxf.writeStyle(out, DL_StyleData("STANDARD", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
    out.tableEnd();

    dxf.writeView(out);
    dxf.writeUcs(out);
    out.tableAppid(1);
    dxf.writeAppid(out, "ACAD");
    out.tableEnd();
    dxf.writeDimStyle(out, 2.5, 1.25, 0.625, 0.625, 2.5);
    dxf.writeBlockRecord(out);
    out.tableEnd();
    out.sectionEnd();
}

void blocks(DL_Dxf& dxf, StringWriter& out)
{
    out.sectionBlocks();
    // The model space and paper space blocks are empty: the marks go into the entities section
    // instead.
    for (const char* space : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
        dxf.writeBlock(out, DL_BlockData(space, 0, 0.0, 0.0, 0.0));
        dxf.writeEndBlock(out, space);
    }
    out.sectionEnd();
}

} // namespace

std::string dxfDrawing(const Drawing& drawing)
{
    DL_Dxf dxf;
    StringWriter out;
    header(dxf, out, drawing);
    tables(dxf, out);
    blocks(dxf, out);
    out.sectionEntities();
    const Entities entities(dxf, out, drawing.scale);
    // Marks go out in their stored order, which keeps later ones over earlier ones. A new shape
    // added to the variant will not compile here until Entities has an overload for it.
    for (const Mark& mark : drawing.marks)
        std::visit([&](const auto& shape) { entities(mark.role, shape); }, mark.shape);
    out.sectionEnd();
    dxf.writeObjects(out);
    dxf.writeObjectsEnd(out);
    out.dxfEOF();
    return out.text();
}

} // namespace corbel::output
