#pragma once
// The steps of a completed design as texts, in the user's units and numbers: what the report
// prints line by line (and what any other calculation would), rendered from what the design's
// code states (step.h).
//
//   "Design moment at the column face" | "Mu = (Qu × a + Nu × (y + cover)) / 100" | "12.9 t.m"
//   | "OK: Nu/Qu = 0.2 lies from 0.2 to 1"

#include "record.h"
#include "step.h"
#include "units.h"

#include <string>
#include <string_view>
#include <vector>

namespace corbel {

struct StepLine {
    std::string what;
    std::string formula;
    std::string value;
    std::string check; // "OK: ..." or "NOT OK: " with the broken check's words; empty when none
    bool broken = false;
};

// The steps the record's code states of its completed design, numbers in `shown` with
// `decimalSeparator`, decimal numbers of the words included.
std::vector<StepLine> stepLines(const DesignRecord& record, const UnitSystem& shown, std::string_view decimalSeparator);

// A stated number as a calculation writes it: in `shown` (from the code's units `code`), rounded
// to its places, its unit after it when it has one and is to be said.
std::string statedText(const StatedNumber& number, const UnitSystem& shown, const UnitSystem& code,
                       std::string_view decimalSeparator, bool withUnit);

// A statement's words with its numbers in them, as statedText writes each.
std::string statementText(const Statement& statement, const UnitSystem& shown, const UnitSystem& code,
                          std::string_view decimalSeparator);

} // namespace corbel
