#pragma once
// corbel-batch --suggest, all of it: the option and its help, and the step it adds to each row's
// design (rowdesigner.h): the choice of bars and depth with the least steel that breaks no check
// (design/search.h), in the results' units, for the columns of the code's search (suggest_t to
// suggest_sV under ECP 203-2007), which the output's columns add (outputcolumns.h).

#include "batch/writing/batchrow.h"
#include "design/designcommand.h"
#include "schedule/columns.h"

#include <array>
#include <string>

namespace CLI {
class App;
}

namespace corbel::batch {

// Declares --suggest in the group of the checks, setting `asked`.
void declareSuggest(CLI::App& app, bool& asked);

// The best choice of bars and depth under `code` for the row's texts, read as `settings` reads
// them and said in its units; empty, with a note of why added to `notes` (after "; " when it holds
// some), when none passes, and empty when the texts are refused.
std::array<ResultValue, maxSuggestColumns> suggestion(const DesignCode& code, const FieldTexts& fields,
                                                      const DesignSettings& settings, std::string& notes);

} // namespace corbel::batch
