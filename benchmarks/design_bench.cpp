// One DESIGN press on the window's default texts, and the search for the bars and depth that pass.

#include "design/designcommand.h"
#include "design/readnumber.h"
#include "design/search.h"
#include "design/units.h"
#include "design/validation.h"

#include <benchmark/benchmark.h>

namespace {

void DesignCommandOnDefaults(benchmark::State& bench)
{
    const corbel::FieldTexts fields = corbel::FieldTexts::defaults();
    corbel::DesignState state;
    for (auto _ : bench) {
        corbel::DesignOutcome outcome = corbel::designCommand(fields, state, ".");
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(DesignCommandOnDefaults);

void ReadNumber(benchmark::State& bench)
{
    for (auto _ : bench) benchmark::DoNotOptimize(corbel::readNumber("3600"));
}
BENCHMARK(ReadNumber);

// The window's dialog designs every depth of the range; a schedule's row asks for one choice.
void SuggestEveryDepth(benchmark::State& bench)
{
    const corbel::DesignInputs typed = corbel::readInputs(corbel::FieldTexts::defaults(), corbel::DecimalMark::Period,
                                                          corbel::UnitSystem::procedure());
    for (auto _ : bench) benchmark::DoNotOptimize(corbel::search::suggest(typed));
}
BENCHMARK(SuggestEveryDepth);

void SuggestOne(benchmark::State& bench)
{
    const corbel::DesignInputs typed = corbel::readInputs(corbel::FieldTexts::defaults(), corbel::DecimalMark::Period,
                                                          corbel::UnitSystem::procedure());
    for (auto _ : bench) benchmark::DoNotOptimize(corbel::search::suggestOne(typed));
}
BENCHMARK(SuggestOne);

} // namespace

BENCHMARK_MAIN();
