#pragma once
// The design record: one corbel's design as every output takes it. It carries the code that made
// it, its inputs as read (numbers in the code's units, and the unit each was given in), how each
// text was read, every kept result the run worked out, the code checks, the stop if it stopped,
// and the window's three lines. The window keeps the record of its standing design; corbel-batch
// makes one a row; the report, the calculation sheet, the drawing and the package render it, and
// none of them reads a text or designs again.
//
// Inputs and kept results are held by their place in the code's tables (designcode.h), in place:
// a record allocates nothing.

#include "codechecks.h"
#include "quantities.h"
#include "resultlines.h"
#include "stopreason.h"
#include "units.h"

#include <array>
#include <bitset>
#include <cstddef>
#include <optional>
#include <string_view>

namespace corbel {

struct DesignCode;

using InputValues = std::array<double, maxInputs>;
// The unit each input's text is given in: a unit system's for its dimension, or a schedule
// column's own.
using InputUnits = std::array<const Unit*, maxInputs>;
using InputSet = std::bitset<maxInputs>;
using KeptValues = std::array<double, maxKept>;
// Which kept quantities one run wrote.
using KeptSet = std::bitset<maxKept>;

// The texts of a code's inputs, as one design run sees them, by their place in its input table.
// The views must outlive the run.
class FieldTexts {
public:
    std::string_view text(std::size_t input) const { return texts_[input]; }
    void set(std::size_t input, std::string_view text) { texts_[input] = text; }

private:
    std::array<std::string_view, maxInputs> texts_{};
};

struct DesignRecord {
    const DesignCode* code = nullptr;
    // True while the record holds a complete, valid design.
    bool designed = false;
    RunStatus status = RunStatus::Designed;
    std::optional<StopReason> stop; // why the run stopped; none when the design completed

    InputValues inputs{}; // as read, in the code's units, in its table's order
    InputUnits units{};   // the unit each was given in; null for the code's own
    // Fields whose text held nothing but blanks (read 0), and fields not read whole (something
    // the user typed was ignored): doubtful readings, whatever became of the run.
    InputSet blank, notReadWhole;

    KeptValues kept{}; // counts as whole numbers
    KeptSet written;   // which of them this run worked out
    // The code checks of a completed design, told beside it; of the inputs alone (a strength no
    // grade has) for a design that stopped once they were valid; none for invalid inputs.
    bool hasChecks = false;
    CodeChecks checks;

    ResultLines lines; // empty unless the design completed

    double input(std::size_t i) const { return inputs[i]; }
    double value(std::size_t k) const { return kept[k]; }
    bool wrote(std::size_t k) const { return written.test(k); }
};

// The unit input `i` of `record` was given in: its own, or the code's.
const Unit& unitOfInput(const DesignRecord& record, std::size_t i);

} // namespace corbel
