// One DESIGN press on the window's default texts.

#include "design/designcommand.h"
#include "design/readnumber.h"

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

} // namespace

BENCHMARK_MAIN();
