// One DESIGN press on the window's default texts, and the search for the bars and depth that pass.

#include "design/codes.h"
#include "design/designcommand.h"
#include "design/readnumber.h"
#include "design/search.h"
#include "design/units.h"
#include "design/validation.h"

#include <benchmark/benchmark.h>

namespace {

const corbel::DesignCode& code = corbel::defaultCode();

void DesignCommandOnDefaults(benchmark::State& bench)
{
    const corbel::FieldTexts fields = corbel::defaultTexts(code);
    corbel::DesignRecord record;
    for (auto _ : bench) {
        corbel::designCommand(fields, corbel::DesignSettings{}, record);
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(DesignCommandOnDefaults);

void ReadNumber(benchmark::State& bench)
{
    for (auto _ : bench) benchmark::DoNotOptimize(corbel::readNumber("3600"));
}
BENCHMARK(ReadNumber);

corbel::InputValues typedDefaults()
{
    return corbel::readInputs(code, corbel::defaultTexts(code), corbel::DecimalMark::Period,
                              corbel::inputUnitsOf(code, corbel::UnitSystem::tCm()));
}

// The window's dialog designs every depth of the range; a schedule's row asks for one choice.
void SuggestEveryDepth(benchmark::State& bench)
{
    const corbel::InputValues typed = typedDefaults();
    for (auto _ : bench) benchmark::DoNotOptimize(corbel::search::suggest(code, typed));
}
BENCHMARK(SuggestEveryDepth);

void SuggestOne(benchmark::State& bench)
{
    const corbel::InputValues typed = typedDefaults();
    for (auto _ : bench) benchmark::DoNotOptimize(corbel::search::suggestOne(code, typed));
}
BENCHMARK(SuggestOne);

} // namespace

BENCHMARK_MAIN();
