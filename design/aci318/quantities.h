/*
 * Fixes the vocabulary that the procedure and the report share: an enum names each input and each
 * kept result, and a table of the same order describes it. A DesignRecord stores both kinds as
 * plain numbers by position, so indexOf turns an enum value into the slot, and inputOf and keptOf
 * read it. Choices such as the joint, the governing shear term and the governing steel candidate
 * are stored as indices into the name lists here. Enum, table and name list must therefore change
 * together.
 */
#pragma once
// ACI 318-19's two tables: the inputs of a corbel (16.5), in the order a run reads and tests them,
// the window field that holds each where one does, and the quantities a run keeps, in the order it
// writes them. In SI: forces kN, lengths mm, stresses MPa, areas mm2, moments kN.m.
//
// The window's fields of the vertical stirrups, their steel, and the height of the horizontal load
// take no part: section 16.5 asks for no vertical stirrups, and Nuc acts at the bearing, its arm
// about the primary bars h - d.

#include "design/quantities.h"
#include "design/record.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace corbel::aci318 {

// The position is the slot in the record's inputs and the row in the inputs table below. A new
// input needs its row at the same place, or later values are read under the wrong name.
enum class Input { Vu, Nuc, fc, fy, a, h, hEdge, cover, bw, db, dt, legs, lambda, joint };
// Casts without a range check, so only the enum's own values may be passed.
constexpr std::size_t indexOf(Input input) { return static_cast<std::size_t>(input); }

// How the corbel meets its support, for mu (Table 22.9.4.2).
enum class Joint { Monolithic, Roughened, Smooth, Steel };
// In the order of Joint, because the stored number indexes this list in the report and the mu list
// in frictionCoefficient: 2 is smooth, with mu 0.6 before lambda.
inline constexpr std::string_view jointNames[] = {"monolithic", "roughened", "smooth", "steel"};

// The array takes its size from the rows, so the compiler won't notice a row that is missing from
// the enum or out of order. The rules protect later arithmetic: fy, bw, db, dt and legs are
// divisors and must be above zero, while Nuc and cover may be zero. The last two rows have 0 as
// their window field, having none.
inline constexpr std::array inputs{
    InputSpec{"Vu",
              1,
              "300",
              Dimension::Force,
              "factored vertical load",
              Rule::AboveZero,
              false,
              "Vu (%1)",
              " factored vertical load Vu (%1) ",
              {}},
    InputSpec{"Nuc",
              2,
              "60",
              Dimension::Force,
              "factored horizontal restraint force",
              Rule::NotNegative,
              false,
              "Nuc (%1)",
              " factored horizontal restraint force Nuc (%1) ",
              {}},
    InputSpec{"fc'",
              3,
              "28",
              Dimension::Stress,
              "specified cylinder strength of the concrete",
              Rule::AboveZero,
              false,
              "fc'",
              " specified cylinder strength fc' ",
              {}},
    InputSpec{"fy",
              4,
              "420",
              Dimension::Stress,
              "yield strength of the primary bars",
              Rule::AboveZero,
              false,
              "fy ",
              " yield strength of the primary bars and ties ",
              {}},
    InputSpec{"a",
              7,
              "300",
              Dimension::Length,
              "shear span, support face to the load",
              Rule::AboveZero,
              false,
              "a (%1)",
              {},
              {}},
    InputSpec{"h",
              9,
              "600",
              Dimension::Length,
              "overall depth at the support face",
              Rule::AboveZero,
              false,
              "h (%1)",
              {},
              {}},
    InputSpec{"h_edge",
              17,
              "350",
              Dimension::Length,
              "depth at the outside edge of the bearing",
              Rule::AboveZero,
              false,
              "he (%1)",
              {},
              {}},
    InputSpec{"cover",
              10,
              "50",
              Dimension::Length,
              "top face to the centroid of the primary bars",
              Rule::NotNegative,
              false,
              "cover (%1)",
              {},
              {}},
    InputSpec{"bw", 11, "350", Dimension::Length, "width", Rule::AboveZero, false, "bw (%1)", {}, {}},
    InputSpec{"db",
              12,
              "20",
              Dimension::BarDiameter,
              "diameter of the primary bars",
              Rule::AboveZero,
              false,
              "main steel dim (%1).",
              " diameter of the primary bars db ",
              {}},
    InputSpec{"dt",
              14,
              "10",
              Dimension::BarDiameter,
              "diameter of the closed ties",
              Rule::AboveZero,
              false,
              "HL. ties dim (%1)",
              " diameter of the closed ties dt ",
              {}},
    InputSpec{"legs",
              16,
              "2",
              Dimension::Count,
              "legs of one closed tie",
              Rule::WholeAtLeastOne,
              false,
              "legs",
              {},
              "legs of one closed tie"},
    InputSpec{"lambda",
              0,
              "1",
              Dimension::Ratio,
              "lightweight factor, 1 for normalweight concrete",
              Rule::AboveZeroAtMostOne,
              false,
              "λ",
              {},
              {}},
    InputSpec{"joint",
              0,
              "monolithic",
              Dimension::Ratio,
              "how the corbel meets its support",
              Rule::OneOfChoices,
              false,
              "joint",
              {},
              {},
              0,
              0,
              "must be monolithic, roughened, smooth or steel",
              Table<std::string_view>(jointNames)},
};

// The terms of Vn,max, by clause, and the candidates of Asc.
inline constexpr std::string_view vnTerms[] = {"16.5.2.4(a)", "16.5.2.4(b)", "16.5.2.4(c)", "16.5.2.5(a)",
                                               "16.5.2.5(b)", "22.9.4.4(a)", "22.9.4.4(b)"};
// The same order as vnTerms and as the terms shearFriction fills: the first three for normalweight
// concrete, the next two for lightweight, the last two for the friction limits.
enum class VnTerm { FcShare, Base, MostStress, LightFcShare, LightBase, FrictionFcShare, FrictionMostStress };
// Indexed by the stored AscGoverns, so the order must be that of the candidates in primarySteel;
// on a tie the earlier one is named.
inline constexpr std::string_view ascCandidates[] = {"Af + An", "2/3 Avf + An", "0.04 (fc'/fy) bw d"};

// The position is a slot, not a time: flexure writes epsT before primarySteel writes Asc. After a
// stop, the results of later stages are not written; dMin is the reverse, written only when the
// shear check stops the run.
enum class Kept { Mu, VnMax, VnMaxTerm, dMin, Avf, An, Af, Asc, AscGoverns, Ah, nMain, nTies, sTies, epsT };
// The overload lets the same call serve both enums, each with its own slots in the record.
constexpr std::size_t indexOf(Kept kept) { return static_cast<std::size_t>(kept); }

inline constexpr std::array kept{
    KeptSpec{"Mu", Dimension::Moment, "", false, false},
    KeptSpec{"VnMax", Dimension::Force, "", false, false},
    KeptSpec{"VnMaxTerm", Dimension::Ratio, "", false, false, Table<std::string_view>(vnTerms)},
    KeptSpec{"dMin", Dimension::Length, "", false, false},
    KeptSpec{"Avf", Dimension::Area, "", false, false},
    KeptSpec{"An", Dimension::Area, "", false, false},
    KeptSpec{"Af", Dimension::Area, "", false, false},
    KeptSpec{"Asc", Dimension::Area, "", false, false},
    KeptSpec{"AscGoverns", Dimension::Ratio, "", false, false, Table<std::string_view>(ascCandidates)},
    KeptSpec{"Ah", Dimension::Area, "", false, false},
    KeptSpec{"nMain", Dimension::Count, "bars", true, false},
    KeptSpec{"nTies", Dimension::Count, "ties", true, false},
    KeptSpec{"sTies", Dimension::Length, "", false, false},
    KeptSpec{"epsT", Dimension::Ratio, "", false, false},
};

// Guards only the capacity of the record's arrays; that the rows agree with the enums is left to
// whoever edits them.
static_assert(inputs.size() <= maxInputs && kept.size() <= maxKept, "the records hold every quantity");

// The value is in the table's SI units whatever units were typed; the joint comes back as its
// index.
inline double inputOf(const DesignRecord& r, Input i) { return r.inputs[indexOf(i)]; }
// Does not look at the record's written bits, so the caller must know that the stage which keeps
// this quantity has run.
inline double keptOf(const DesignRecord& r, Kept k) { return r.kept[indexOf(k)]; }

} // namespace corbel::aci318
