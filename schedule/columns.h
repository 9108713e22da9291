#pragma once
// corbel-batch's columns, derived from the design code's tables: which header names are inputs
// (by the input table's symbols), and the result columns the tool adds after the input's own:
// status, message, warnings, every kept quantity but the bar diameters (which are inputs), and the
// three lines.
//
// A header cell names an input when, once trimmed of spaces and of a trailing unit in brackets
// ("Qu (t)", "Fcu [kg/cm2]"), it is the input's symbol exactly; the unit, when given, must be one
// the reader takes for the input: t, cm and kg/cm2, or any known unit of its dimension
// (design/knownunits.h: "Qu (kN)", "a [mm]", "Fcu (MPa)"), whose numbers are then converted. A
// units row under the header may mark the columns so too. A name that is an input's symbol but
// for case, spaces, underscores, a slip of one letter or a swap of two neighbours ("QU",
// "phi_main", "Fuc", "Qy") is refused with the input it resembles: copied, it would leave that
// input at its default in every row without a word. So is a name with an invisible character in
// it, and one that opens a bracket after an input's name and never closes it.

#include "design/codes.h"
#include "design/designcode.h"
#include "design/knownunits.h"
#include "design/record.h"
#include "design/resultlines.h"
#include "recordsource.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corbel::schedule {

// The kept quantities of `code` written as result columns, in the order of its kept table: all
// but the bar diameters, which are inputs.
std::vector<std::size_t> resultQuantities(const DesignCode& code);

inline constexpr std::string_view statusColumn = "status";
inline constexpr std::string_view messageColumn = "message";
inline constexpr std::string_view warningsColumn = "warnings";
inline constexpr std::array<std::string_view, 3> lineColumns{"main_line", "horizontal_line", "vertical_line"};

// The line that lineColumns[index] holds.
inline std::string_view lineAt(const ResultLines& lines, std::size_t index)
{
    return index == 0   ? lines.mainSteel.view()
           : index == 1 ? lines.horizontalStirrups.view()
                        : lines.verticalStirrups.view();
}

// Every result column of `code`, in the order written (the suggestion's columns not among them).
std::vector<std::string_view> resultColumns(const DesignCode& code);
// A column the tool writes under any code, the suggestion's among them.
bool isResultColumn(std::string_view name);

// Far more than any schedule needs; a header beyond it is taken for a file that is not one.
inline constexpr std::size_t maxColumns = 10000;

// A header cell's name, trimmed of spaces, and apart from it a trailing unit in brackets.
struct ColumnName {
    std::string_view name; // trimmed: the column as the user wrote it, for messages
    std::string_view symbol;
    std::optional<std::string_view> unit; // inside the brackets, trimmed
};
ColumnName splitColumnName(std::string_view header);

// The units a reader takes the inputs in: t, cm, kg/cm2 and mm alone (the window's design files,
// which it reads in those), or any known unit, each column converted from its own (corbel-batch).
enum class ColumnUnits { TCm, Known };

// The unit of `dimension` that `text` (trimmed, any case, "²" or "^2" as 2) spells among those
// `units` takes: "t", "ton", "tonne", "kN", "N"; "cm", "mm", "m"; "kg/cm2", "kgf/cm2", "N/mm²",
// "MPa"; "mm" for a bar diameter; and for a count nothing, "-" or "no.". Null when it spells none.
const KnownUnit* unitSpelled(Dimension dimension, std::string_view text, ColumnUnits units = ColumnUnits::TCm);
// Whether `text` spells the t, cm unit of `dimension`.
bool spellsUnitOf(Dimension dimension, std::string_view text);
// Whether `text` spells a unit at all, one the tool reads or not (kip, psi, in...).
bool spellsAUnit(std::string_view text);
// "in t", "in t, kN or N", "as a count": the units that `units` takes `dimension` in, for messages.
std::string unitWords(Dimension dimension, ColumnUnits units = ColumnUnits::TCm);

// The input of `code` a name resembles without being it (case, blanks, underscores, one slip of
// spelling).
std::optional<std::size_t> nearMissOf(const DesignCode& code, std::string_view symbol);

// What the columns of a header are, for the inputs of `code`.
struct HeaderMap {
    const DesignCode* code = &defaultCode();
    std::vector<std::optional<std::size_t>> inputOf;              // for each column; empty when only copied
    std::array<std::optional<std::size_t>, maxInputs> columnOf{}; // for each input; empty when missing
    std::vector<std::string> names;                               // each column trimmed, for messages
    // The unit each input's column gives its numbers in, by its header's brackets or the units
    // row (takeUnitsRow); null where neither says: t, cm and kg/cm2.
    std::array<const KnownUnit*, maxInputs> unitOf{};
    ColumnUnits units = ColumnUnits::TCm; // the units it takes
};

// Maps a header. Throws CsvError at `line` for a column named twice, an input given twice, one of
// the tool's own columns, a near miss of an input (unless `keep` names it: a column the user means
// to copy, "No" beside "Nu"), a name holding an invisible character, a bracket left open after an
// input's name, a unit that `units` does not take the input in, a name of `keep` that the header
// has not, and a header that names no input at all (every row would be the window's default
// corbel). A column headed by the window's caption of an input ("VL. stirrups dim (mm)", "Fy
// vl.s") gives that input.
HeaderMap mapHeader(const std::vector<std::string>& header, long long line, ColumnUnits units = ColumnUnits::TCm,
                    const std::vector<std::string>& keep = {}, const DesignCode& code = defaultCode());
// The same for the header just read from `in` (at most maxColumns cells kept), which is refused
// when it has more columns than that.
HeaderMap mapHeader(const RecordSource& in, const Record& header, ColumnUnits units = ColumnUnits::TCm,
                    const std::vector<std::string>& keep = {}, const DesignCode& code = defaultCode());

// Whether a record is blank: every cell of it empty or blanks (a line of spaces, a row of empty
// cells ";;", a spreadsheet's empty row), which a schedule holds between its rows and a run skips.
// `count`: the record's cells, kept or not; one not kept is not known to be blank.
bool isBlankRecord(const std::string_view* cells, std::size_t kept, std::size_t count);
bool isBlankRecord(const std::vector<std::string>& cells, std::size_t count);

// The words of a record whose cells are not as many as the header's, with the separator's hint.
std::string cellCountWords(std::size_t cells, std::size_t width, const std::string& hint);

// Whether `cells`, the record right under the header, is a units row: every input cell blank or
// a unit, and at least one a unit. Throws CsvError at `line` when one of them gives a unit that
// the map does not take that input in, or another than its header's brackets give.
bool isUnitsRow(const std::vector<std::string>& cells, const HeaderMap& map, long long line);
// The same, and when it is one, the units it gives taken into the map.
bool takeUnitsRow(const std::vector<std::string>& cells, HeaderMap& map, long long line);

// The system of the map's marked columns when they agree on one (a bar diameter's mm and a count
// are of both, and N, m and MPa of SI); null when no column is marked in one, or they mix the two.
// corbel-batch's results and the window's opened design are in it, else in t, cm and kg/cm2.
const UnitSystem* markedSystem(const HeaderMap& map);

} // namespace corbel::schedule
