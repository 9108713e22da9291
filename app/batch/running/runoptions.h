#pragma once
// What a run of corbel-batch is asked to do, whichever road it takes (batchrun.h, csvrun.h).

#include "design/codes.h"
#include "design/units.h"
#include "schedule/conventions.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corbel::batch {

struct RunOptions {
    const DesignCode* code = &defaultCode(); // what the rows are designed to
    schedule::Conventions conventions;       // how the cells read, and the words' numbers
    bool strict = false;                     // a row with a warning is an input error
    bool suggest = false;                    // the choice of bars and depth that passes, in columns of its own
    bool minimumNu = false;               // a row with less horizontal load than the code takes designed with the least
    std::optional<std::string> columns;   // --columns: the output's columns, by name
    std::vector<std::string> keepColumns; // --keep-column: near misses of an input's name, copied
    bool markGiven = false;               // --decimal-point or --decimal-comma was given
    // Said after a cell count that differs from the header's: how the cells were separated.
    std::string separatorHint;
    // Told once the header is mapped: which inputs take the window's default.
    std::function<void(std::string_view note)> note;
    // Called every `progressEvery` rows with the rows so far and the fraction of the input read.
    std::function<void(long long rows, std::optional<double> fraction)> progress;
    long long progressEvery = 1024;
    // Set (by a signal handler) to end the run after the row in hand.
    const std::atomic<bool>* stop = nullptr;
    // --units: the results' system; null for that of the input's marked columns when they agree,
    // else the code's.
    const UnitSystem* units = nullptr;
    // A CSV schedule into CSV results: the threads that design its rows, and the most bytes and
    // records of a block that one of them takes at a time.
    unsigned jobs = 1;
    std::size_t blockBytes = 1 << 16;
    std::size_t blockRecords = 1024;
};

} // namespace corbel::batch
