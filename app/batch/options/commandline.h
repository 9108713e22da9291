#pragma once
// corbel-batch's command line, parsed by CLI11: what the run is asked to do. An option that a unit
// of its own carries out is declared there (commandlineoption.h) and handed to parseCommandLine.

#include "commandlineoption.h"
#include "design/readnumber.h"
#include "design/units.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace corbel::batch {

struct BatchOptions {
    std::string input = "-";  // "-": standard input
    std::string output;       // empty or "-": standard output
    bool outputGiven = false; // -o was given: with --drawings or --report, results are written only then
    std::optional<char> separator;
    std::optional<DecimalMark> mark;
    bool strict = false;
    bool minimumNu = false; // Nu below 0.2 Qu designed as 0.2 Qu
    bool suggest = false;   // the suggestion's columns (running/suggestion.h)
    bool keepPartial = false;
    bool keepFormulas = false; // texts a spreadsheet takes as formulas written without their mark
    std::optional<std::string> columns;
    std::vector<std::string> keepColumns; // --keep-column: near misses of an input's name copied as they are
    std::optional<int> digits;
    std::optional<unsigned> jobs;      // the threads that design a CSV schedule's rows; empty: one a processor
    const UnitSystem* units = nullptr; // --units: the results' system; null: by the input's columns
};

// Reads the arguments into `options`, and into each of `more` the option it declares. Returns
// the status to end with when the program has nothing more to do: after --help or --version (0,
// the text on `out`) or a usage error (2, the message on `err`); empty when the run is to go
// ahead.
std::optional<int> parseCommandLine(int argc, const char* const* argv, BatchOptions& options, std::ostream& out,
                                    std::ostream& err, const std::vector<CommandLineOption*>& more = {});

} // namespace corbel::batch
