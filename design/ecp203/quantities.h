#pragma once
// ECP 203-2007's two tables and the records its procedure works on. The seventeen inputs, in the
// order a run reads and tests them (the window field that holds each, its default, its rule and
// its caption), and the quantities a run keeps, in the order it writes them. Everything that
// lists the inputs or results of this code (the window's fields, the schedule's columns, the
// sheet, the tests) takes them from here, through the DesignCode.
//
// The procedure works on two records with a member a quantity, named by its symbol: DesignInputs
// (the inputs of one run) and DesignState (what it works out). Units: loads t, lengths cm,
// stresses kg/cm2, areas cm2, bar diameters mm, moments t.m.

#include "design/quantities.h"
#include "design/record.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace corbel::ecp203 {

struct DesignInputs {
    double Qu = 0;      // vertical ultimate load, at distance a from the column face
    double Nu = 0;      // horizontal ultimate load, at height y above the top face
    double Fcu = 0;     // concrete strength
    double Fy = 0;      // main steel yield stress
    double Fyv = 0;     // vertical stirrup yield stress
    double Fyh = 0;     // horizontal stirrup yield stress (validated, used by no formula)
    double a = 0;       // shear span
    double y = 0;       // height of Nu above the top face
    double t = 0;       // total depth at the column face
    double te = 0;      // depth at the outer end (read, never validated, used by no formula)
    double cover = 0;   // cover to the main steel
    double b = 0;       // width
    double brV = 0;     // branches of one vertical stirrup
    double brH = 0;     // branches of one horizontal stirrup
    double phiMain = 0; // main bar diameter
    double phiV = 0;    // vertical stirrup bar diameter
    double phiH = 0;    // horizontal stirrup bar diameter
};

struct DesignState {
    // Copies of five inputs, taken before any stage.
    double Qu = 0, Nu = 0, Fy = 0, brV = 0, brH = 0;

    // Section design.
    double Mu = 0;                      // design moment at the column face, t.m
    double qu = 0;                      // nominal shear stress, kg/cm2
    double An = 0;                      // steel for the horizontal load
    double Asf = 0;                     // shear-friction steel, An included
    double C1 = 0;                      // depth coefficient
    double J = 0;                       // lever-arm coefficient
    double Af = 0;                      // flexural steel
    double As1 = 0, As2 = 0, Asmin = 0; // the three candidates for the main steel
    double As = 0;                      // main steel, the largest candidate
    double Ah = 0;                      // horizontal stirrup steel

    // Detailing.
    double phiMain = 0, phiH = 0, phiV = 0;
    std::int64_t nMain = 0; // main bars, at least 2
    std::int64_t nH = 0;    // horizontal stirrups, at least 2
    std::int64_t sV = 0;    // vertical stirrup spacing, cm: 20, 15, 10, 5 or 0
    double AvReq = 0;       // vertical stirrup area required at sV
};

enum class Input { Qu, Nu, Fcu, Fy, Fyv, Fyh, a, y, t, te, cover, b, brV, brH, phiMain, phiV, phiH };
constexpr std::size_t indexOf(Input input) { return static_cast<std::size_t>(input); }

inline constexpr std::array inputs{
    InputSpec{"Qu",
              1,
              "30",
              Dimension::Force,
              "vertical ultimate load",
              Rule::NotNegative,
              false,
              "Qu (%1)",
              " vertival ultimate load Qu (%1) ",
              {}},
    InputSpec{"Nu",
              2,
              "6",
              Dimension::Force,
              "horizontal ultimate load",
              Rule::NotNegative,
              false,
              "Nu (%1)",
              " horizontal ultimate load Nu (%1) ",
              {}},
    InputSpec{
        "Fcu", 3, "250", Dimension::Stress, "concrete strength", Rule::AboveZero, false, "Fcu", " concrete Fcu ", {}},
    InputSpec{"Fy",
              4,
              "3600",
              Dimension::Stress,
              "yield stress of the main steel",
              Rule::AboveZero,
              false,
              "Fy ",
              " yield stress for main steel ",
              {}},
    InputSpec{"Fyv",
              5,
              "2400",
              Dimension::Stress,
              "yield stress of the vertical stirrups",
              Rule::AboveZero,
              false,
              "Fy vl.s",
              " yield stress for vertical stirrups  ",
              {}},
    InputSpec{"Fyh",
              6,
              "3600",
              Dimension::Stress,
              "yield stress of the horizontal stirrups",
              Rule::AboveZero,
              false,
              "Fy hl.s",
              " yield stress for horizontal stirrups  ",
              {}},
    InputSpec{"a",
              7,
              "40",
              Dimension::Length,
              "distance of Qu from the column face",
              Rule::AboveZero,
              false,
              "a (%1)",
              {},
              {}},
    InputSpec{
        "y", 8, "10", Dimension::Length, "height of Nu above the top face", Rule::AboveZero, false, "y (%1)", {}, {}},
    InputSpec{"t", 9, "70", Dimension::Length, "depth at the column face", Rule::AboveZero, false, "t (%1)", {}, {}},
    InputSpec{"te", 17, "40", Dimension::Length, "depth at the outer end", Rule::None, false, "te (%1)", {}, {}},
    InputSpec{
        "cover", 10, "5", Dimension::Length, "cover to the main steel", Rule::NotNegative, false, "cover (%1)", {}, {}},
    InputSpec{"b", 11, "35", Dimension::Length, "width", Rule::AboveZero, false, "b (%1)", {}, {}},
    InputSpec{"brV",
              15,
              "2",
              Dimension::Count,
              "branches of one vertical stirrup",
              Rule::AboveZero,
              false,
              "branches",
              {},
              "branches of the vertical stirrups"},
    InputSpec{"brH",
              16,
              "2",
              Dimension::Count,
              "branches of one horizontal stirrup",
              Rule::AboveZero,
              false,
              "branches",
              {},
              "branches of the horizontal stirrups"},
    InputSpec{"phiMain",
              12,
              "16",
              Dimension::BarDiameter,
              "bar diameter of the main steel",
              Rule::AboveZero,
              true,
              "main steel dim (%1).",
              " bar diameter for main steel ",
              {}},
    InputSpec{"phiV",
              13,
              "8",
              Dimension::BarDiameter,
              "bar diameter of the vertical stirrups",
              Rule::AboveZero,
              true,
              "VL. stirrups dim (%1)",
              " bar diameter for vertical stirrups ",
              {}},
    InputSpec{"phiH",
              14,
              "10",
              Dimension::BarDiameter,
              "bar diameter of the horizontal stirrups",
              Rule::AboveZero,
              true,
              "HL. stirrups dim (%1)",
              " bar diameter for horizontal stirrups ",
              {}},
};

// Where each input stands in the procedure's record, in the table's order.
inline constexpr std::array<double DesignInputs::*, inputs.size()> inputMembers{
    &DesignInputs::Qu,    &DesignInputs::Nu,  &DesignInputs::Fcu, &DesignInputs::Fy,  &DesignInputs::Fyv,
    &DesignInputs::Fyh,   &DesignInputs::a,   &DesignInputs::y,   &DesignInputs::t,   &DesignInputs::te,
    &DesignInputs::cover, &DesignInputs::b,   &DesignInputs::brV, &DesignInputs::brH, &DesignInputs::phiMain,
    &DesignInputs::phiV,  &DesignInputs::phiH};

enum class Kept { Mu, qu, An, Asf, C1, J, Af, As1, As2, Asmin, As, Ah, phiMain, nMain, phiH, nH, phiV, sV, AvReq };
constexpr std::size_t indexOf(Kept kept) { return static_cast<std::size_t>(kept); }

inline constexpr std::array kept{
    KeptSpec{"Mu", Dimension::Moment, "", false, false},
    KeptSpec{"qu", Dimension::Stress, "", false, false},
    KeptSpec{"An", Dimension::Area, "", false, false},
    KeptSpec{"Asf", Dimension::Area, "", false, false},
    KeptSpec{"C1", Dimension::Ratio, "", false, false},
    KeptSpec{"J", Dimension::Ratio, "", false, false},
    KeptSpec{"Af", Dimension::Area, "", false, false},
    KeptSpec{"As1", Dimension::Area, "", false, false},
    KeptSpec{"As2", Dimension::Area, "", false, false},
    KeptSpec{"Asmin", Dimension::Area, "", false, false},
    KeptSpec{"As", Dimension::Area, "", false, false},
    KeptSpec{"Ah", Dimension::Area, "", false, false},
    KeptSpec{"phiMain", Dimension::BarDiameter, "", false, true},
    KeptSpec{"nMain", Dimension::Count, "bars", true, false},
    KeptSpec{"phiH", Dimension::BarDiameter, "", false, true},
    KeptSpec{"nH", Dimension::Count, "stirrups", true, false},
    KeptSpec{"phiV", Dimension::BarDiameter, "", false, true},
    KeptSpec{"sV", Dimension::Length, "", true, false},
    KeptSpec{"AvReq", Dimension::Area, "", false, false},
};

// Where the state holds each kept quantity, in the table's order: a double, or a count.
struct KeptMember {
    double DesignState::*value;
    std::int64_t DesignState::*count;
};
inline constexpr std::array<KeptMember, kept.size()> keptMembers{{
    {&DesignState::Mu, nullptr},      {&DesignState::qu, nullptr},    {&DesignState::An, nullptr},
    {&DesignState::Asf, nullptr},     {&DesignState::C1, nullptr},    {&DesignState::J, nullptr},
    {&DesignState::Af, nullptr},      {&DesignState::As1, nullptr},   {&DesignState::As2, nullptr},
    {&DesignState::Asmin, nullptr},   {&DesignState::As, nullptr},    {&DesignState::Ah, nullptr},
    {&DesignState::phiMain, nullptr}, {nullptr, &DesignState::nMain}, {&DesignState::phiH, nullptr},
    {nullptr, &DesignState::nH},      {&DesignState::phiV, nullptr},  {nullptr, &DesignState::sV},
    {&DesignState::AvReq, nullptr},
}};

namespace detail {
constexpr bool keptTablesAgree()
{
    for (std::size_t i = 0; i < kept.size(); ++i)
        if (kept[i].isCount != (keptMembers[i].count != nullptr) ||
            (keptMembers[i].value == nullptr) == (keptMembers[i].count == nullptr))
            return false;
    return true;
}
constexpr bool everyFieldOnce()
{
    for (int n = 1; n <= static_cast<int>(inputs.size()); ++n) {
        int holders = 0;
        for (const InputSpec& spec : inputs) holders += spec.textNumber == n;
        if (holders != 1) return false;
    }
    return true;
}
} // namespace detail
static_assert(detail::keptTablesAgree(), "each kept quantity held as a double or a count, as its row says");
static_assert(detail::everyFieldOnce(), "each of Text1 to Text17 holds exactly one input");

static_assert(inputs.size() <= maxInputs && kept.size() <= maxKept, "the records hold every quantity");

// The procedure's records from a run's and into it: the inputs as read, and the results the run
// wrote (the counts as whole numbers), the others left as they were.
DesignInputs inputsOf(const InputValues& values);
void keep(const DesignState& state, const KeptSet& written, KeptValues& values);
// The state of a record that ECP 203-2007 worked out (the inputs' copies among it).
DesignState stateOf(const DesignRecord& record);

// A kept quantity of a record, and an input.
inline double keptOf(const DesignRecord& record, Kept k) { return record.kept[indexOf(k)]; }
inline double inputOf(const DesignRecord& record, Input i) { return record.inputs[indexOf(i)]; }

} // namespace corbel::ecp203
