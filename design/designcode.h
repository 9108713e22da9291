#pragma once
// What a design code gives the engine and every output: its name and units, its two tables, its
// checks and stops (each carrying its words), the procedure that works out a corbel, and what its
// calculation states. The engine runs a code only through this; the window, the schedule columns,
// the report, the sheet, the drawing and the package render what the design's code gives. Each
// code lives in a folder of its own (design/ecp203/) and is listed in the registry (codes.h),
// which alone includes it.
//
// A code works in its own units (`units`) on inputs that passed validation; how texts are read
// into them and results presented in the user's units is the engine's, the same for every code.

#include "codechecks.h"
#include "layout.h"
#include "quantities.h"
#include "record.h"
#include "step.h"
#include "stopreason.h"
#include "units.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace corbel {

enum class DecimalMark;
struct SearchSpace;
struct SheetLayout;

// The least horizontal load the code takes, which the least-Nu command designs with: the
// horizontal input set to `ratio` times the vertical one, where `check` finds it below.
struct LeastHorizontalLoad {
    std::size_t horizontal, vertical; // inputs
    std::string_view ratioText;       // the ratio exactly, as a decimal: "0.2"
    double ratio;
    const CheckKind* check; // the check that finds the ratio below it; its limit is `ratio` then
    // The window's action, "%1" the load and "%2" its unit: "design with Nu = 0.2 Qu (Nu = %1 %2)".
    std::string_view action;
};

// A text the window shows for the code: a label of its sketch by its object name, and its words.
struct WindowText {
    std::string_view name; // "Label2"
    std::string_view text; // "VL. stirrups"
};

struct WindowTexts {
    std::string_view title;       // "Corbel Design Based on ECP 203-2007"
    std::string_view stressUnits; // the stresses' heading, "%1" their unit: "stress units (%1)"
    Table<WindowText> sketch;
    // The fields whose input the code has none of, by object name ("Text5"), with the tooltip that
    // says why they are disabled.
    Table<WindowText> unusedFields = {};
};

struct DesignCode {
    std::string_view id;      // stable, as schedules and preferences name it: "ecp203-2007"
    std::string_view name;    // as the window and the outputs show it: "ECP 203-2007"
    std::string_view title;   // "Egyptian Code for Design and Construction of Concrete Structures"
    std::string_view edition; // "2007"
    const UnitSystem* units;  // the units its formulas are written in

    Table<InputSpec> inputs; // in the order a run reads and tests them
    Table<KeptSpec> kept;    // in the order a run writes them
    Table<const CheckKind*> checkKinds;
    Table<const StopCause*> stopCauses; // the code's own, in the order its statuses are summed up

    // Reads every text of `fields` (each in its unit of `units`, the code's where null) into
    // record.inputs in the code's units, with how each was read, and runs each input's rule in
    // the table's order: the first failing test is the stop. Every other part of the record is
    // left for design().
    StageResult (*readAndValidate)(const FieldTexts& fields, DecimalMark mark, const InputUnits* units,
                                   DesignRecord& record);
    // The same tests on numbers: the first input of no finite value, or that breaks its rule.
    StageResult (*validate)(const InputValues& inputs);
    // Works out every kept result of validated inputs, each written into the record at the step
    // that computes it, then the checks; stops where a limit of the code stops the design or a
    // quantity has no value, what was written before the stop staying. Sets `designed` only when
    // it completed.
    void (*design)(DesignRecord& record);
    // The three lines of a completed design, numbers in `shown` with `decimalSeparator`.
    void (*writeLines)(const DesignRecord& record, const UnitSystem& shown, std::string_view decimalSeparator,
                       ResultLines& lines);

    // The steps of a completed design, in the order a calculation states them.
    std::vector<Step> (*steps)(const DesignRecord& record);
    // The bars and stirrups chosen, as sentences of a calculation.
    std::vector<Statement> (*reinforcement)(const DesignRecord& record);
    // What the drawing draws of a completed design.
    CorbelLayout (*layout)(const DesignRecord& record);

    LeastHorizontalLoad leastHorizontal;
    WindowTexts window;
    const SearchSpace* search; // the choices of bars and depth the search designs
    const SheetLayout* sheet;  // the calculation sheet it fills; null when it has none
};

// The place of the input of that symbol in the code's table, exactly as the table spells it.
std::optional<std::size_t> inputNamed(const DesignCode& code, std::string_view symbol);
// The place of the input the window field Text<textNumber> holds.
std::optional<std::size_t> inputInField(const DesignCode& code, int textNumber);
// The place of the kept quantity of that name.
std::optional<std::size_t> keptNamed(const DesignCode& code, std::string_view name);

// Every input of the code holding its default text.
FieldTexts defaultTexts(const DesignCode& code);

} // namespace corbel
