#pragma once
// The bars and the depth that pass, found by designing every choice with the real procedure of the
// design's code: for the typed loads, sizes and strengths, each depth of the range and each bar of
// the code's candidates is designed, and the choices that complete and break no check (the code's
// and the detailing's alike; a finding told as a slip is the inputs', not a choice's) are kept.
//
// The kinds of bar a code has are independent in its procedure (under ECP 203-2007 the main bars
// from As, the horizontal stirrups from Ah, the vertical ones from b and Fyv), so at each depth each
// kind is chosen apart, in the code's order, each candidate designed with the others as typed and
// held to its own checks and the depth's; the choice of the best of each is then designed whole,
// and kept only when it breaks nothing. The code gives its candidates, how each kind is ranked, and
// how a choice is told (SearchSpace).

#include "codechecks.h"
#include "designcode.h"
#include "record.h"
#include "step.h"
#include "stopreason.h"
#include "units.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corbel {

// One kind of bar the search chooses: its diameter (and branches, when it has them) from the
// code's candidates, ranked by `measure` (the least first), a tie by `tieBreak` (the least first).
struct BarKind {
    std::size_t diameter;                  // the input
    std::optional<std::size_t> branches;   // the input; none when the kind has no branches
    Table<double> diameters, branchCounts; // the candidates, in mm and as counts
    Table<const CheckKind*> checks;        // the checks of this kind
    double (*measure)(const DesignRecord& design);
    double (*tieBreak)(const DesignRecord& design);
    // The suggestions dialog's column: its heading and how a choice of the kind is told.
    std::string_view heading;
    Statement (*told)(const DesignRecord& design);
};

// A column of the search's result in corbel-batch: an input or a kept quantity of the choice.
struct SuggestColumn {
    std::string_view name; // "suggest_phiMain"
    bool isInput;
    std::size_t index; // the input's or the kept quantity's place in the code's tables
};

struct SearchSpace {
    std::size_t depth, edgeDepth; // the inputs of the depth at the support and at the outer end
    // The inputs at depth `t`, the edge depth kept within what the code takes for it.
    void (*atDepth)(InputValues& inputs, double t);
    // Depths from the typed one up and down in steps of `depthStep` (in the code's units), from
    // leastDepthShare to mostDepthShare of it.
    double depthStep, leastDepthShare, mostDepthShare;
    Table<BarKind> kinds;
    Table<const CheckKind*> depthChecks; // those of the depth alone, which every choice there breaks alike
    Table<SuggestColumn> columns;
    // The main steel a choice provides and the code requires, for the dialog's last column.
    std::string_view steelHeading; // "As provided / required (%1)", "%1" the area's unit
    double (*steelProvided)(const DesignRecord& design);
    double (*steelRequired)(const DesignRecord& design);
    // The dialog's words over its table.
    std::string_view dialogWords;
    // What the report of a design that breaks a check says of the passing choice at its depth,
    // and after it when the choice has another edge depth ("%1" that depth).
    Statement (*passing)(const DesignRecord& chosen);
    std::string_view edgeDepthChanged; // ", with te = %1"
};

namespace search {

struct Choice {
    DesignRecord design;     // the choice designed whole
    bool typedDepth = false; // the depth as typed
};

// Why no choice passes at a depth: the stop that ends every design there, or the checks that
// every choice breaks, in the checks' order.
struct NoChoice {
    double t = 0;
    std::optional<StopReason> stop;
    std::vector<const CheckKind*> checks;
};

struct Suggestions {
    std::vector<Choice> passing;   // the best choice of each depth that has one, the least depth first
    std::vector<NoChoice> failing; // each depth with none, the least depth first
};

// Every depth of the range, for inputs of `code`.
Suggestions suggest(const DesignCode& code, const InputValues& typed);

// The best choice at the typed depth when one passes, else at the least depth that passes; the
// depths designed on the way are fewer. Empty, with the reason of the depths tried, when none
// passes at any depth.
std::optional<Choice> suggestOne(const DesignCode& code, const InputValues& typed,
                                 std::vector<NoChoice>* failing = nullptr);

// The best choice at the typed depth alone, if one passes there.
std::optional<Choice> suggestAtTypedDepth(const DesignCode& code, const InputValues& typed);

// The depths of the range for a typed depth, the least first.
std::vector<double> depthsFor(const SearchSpace& space, double typedDepth);

// What stops every choice, in words, from the depths that have none: the check every depth's
// choices break ("Nu/Qu lies outside 0.2 to 1 at every depth"), else the stop or first check of
// each run of depths. Numbers with `decimalSeparator`, the depths in `shown` (bare in t, cm, as
// the code checks' lengths are: "t = 30 to 45"; "t = 300 to 450 mm" in SI).
std::string noChoiceWords(const DesignCode& code, const std::vector<NoChoice>& failing,
                          std::string_view decimalSeparator, const UnitSystem& shown);

} // namespace search

} // namespace corbel
