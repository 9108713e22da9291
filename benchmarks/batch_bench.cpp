// corbel-batch's run of a CSV schedule held in memory (no file, no disk): rows a second on 1, 2,
// 4 and 8 threads, and on one thread with --suggest, and the heap allocations it makes, counted by a malloc of this program's own
// that every allocation goes through (operator new included).
//
//   build/benchmarks/batch_bench                  # Google Benchmark: rows/s and bytes/s by threads
//   build/benchmarks/batch_bench --allocations    # allocations a run and a row, 1 and 8 threads
//
// A row's allocations are told apart from a run's own (threads, buffers growing to their size)
// by running 10^5 and 2 x 10^5 rows: the difference, divided by the rows added.

#include "batch/running/batchrun.h"
#include "batch/running/csvrun.h"
#include "realisticschedule.h"
#include "schedule/csvsource.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::atomic<long long> allocations{0};

void counted() { allocations.fetch_add(1, std::memory_order_relaxed); }

} // namespace

// Every allocation of the program, counted, then made by the C library's own allocator.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* p);

void* malloc(std::size_t size)
{
    counted();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size)
{
    counted();
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size)
{
    counted();
    return __libc_realloc(p, size);
}
void* memalign(std::size_t alignment, std::size_t size)
{
    counted();
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size)
{
    counted();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size)
{
    counted();
    *out = __libc_memalign(alignment, size);
    return *out ? 0 : ENOMEM;
}
void free(void* p) { __libc_free(p); }
}

namespace {

using namespace corbel;
using namespace corbel::batch;

using corbel::schedule::ByteSink;
using corbel::schedule::CsvSource;
using corbel::schedule::StringSource;

std::string schedule(long long rows)
{
    bench::Random random(bench::defaultSeed);
    std::string text = bench::realisticHeader;
    for (long long i = 0; i < rows; ++i) text += bench::realisticRow(i + 1, random);
    return text;
}

// Counts what it is given, and keeps nothing.
class CountingSink : public ByteSink {
public:
    void write(std::string_view bytes) override { written += bytes.size(); }
    std::size_t written = 0;
};

struct Run {
    RunResult result;
    std::size_t written = 0;
    long long allocations = 0;
};

Run runOn(const std::string& text, unsigned jobs, bool suggest = false)
{
    const long long before = allocations.load();
    StringSource source(text);
    CountingSink sink;
    CsvSource csv(source, std::nullopt, std::nullopt);
    RunOptions options;
    options.conventions = csv.conventions();
    options.jobs = jobs;
    options.suggest = suggest;
    Run run{runCsvBatch(csv, sink, options, NumberStyle{}), 0, 0};
    run.written = sink.written;
    run.allocations = allocations.load() - before;
    return run;
}

void CsvScheduleInMemory(benchmark::State& state)
{
    static const std::string text = schedule(200000);
    const unsigned jobs = static_cast<unsigned>(state.range(0));
    long long rows = 0;
    std::size_t written = 0;
    for (auto _ : state) {
        const Run run = runOn(text, jobs);
        if (run.result.status != Success) state.SkipWithError(run.result.diagnostic.c_str());
        rows += run.result.counts.rows;
        written += run.written;
    }
    state.SetItemsProcessed(rows);
    state.SetBytesProcessed(static_cast<std::int64_t>(text.size()) * state.iterations());
    state.counters["out_MB/s"] = benchmark::Counter(static_cast<double>(written) / 1e6, benchmark::Counter::kIsRate);
}
BENCHMARK(CsvScheduleInMemory)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(6)
    ->Arg(7)
    ->Arg(8)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// --suggest on one thread: every row also searched for the bars and depth that pass.
void CsvScheduleWithSuggestions(benchmark::State& state)
{
    static const std::string text = schedule(20000);
    long long rows = 0;
    for (auto _ : state) {
        const Run run = runOn(text, 1, true);
        if (run.result.status != Success) state.SkipWithError(run.result.diagnostic.c_str());
        rows += run.result.counts.rows;
    }
    state.SetItemsProcessed(rows);
}
BENCHMARK(CsvScheduleWithSuggestions)->UseRealTime()->Unit(benchmark::kMillisecond);

int allocationTable()
{
    const long long rows = 100000;
    const std::string once = schedule(rows), twice = schedule(2 * rows);
    std::printf("%6s %14s %14s %16s\n", "jobs", "allocs, 10^5", "allocs, 2x10^5", "allocs per row");
    for (unsigned jobs : {1u, 8u}) {
        runOn(once, jobs); // the allocator's own first steps
        const Run a = runOn(once, jobs), b = runOn(twice, jobs);
        std::printf("%6u %14lld %14lld %16.6f\n", jobs, a.allocations, b.allocations,
                    static_cast<double>(b.allocations - a.allocations) / static_cast<double>(rows));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--allocations") == 0) return allocationTable();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
