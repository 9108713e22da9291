#pragma once
// Every record of some CSV bytes, read with the tool's own reader.

#include "schedule/csvreader.h"

#include <string>
#include <string_view>
#include <vector>

namespace corbel::schedule::test {

using Records = std::vector<std::vector<std::string>>;

inline Records readRecords(std::string_view bytes)
{
    StringSource source(bytes);
    CsvReader reader(source);
    Records records;
    std::vector<std::string> cells;
    while (reader.next(cells)) records.push_back(cells);
    return records;
}

} // namespace corbel::schedule::test
