// Cost of showing a weight exactly: the three imperial parts of a Weight,
// against the same parts computed in plain doubles as a baseline. The program
// prints the ratio of the two at the end of the run.
#include "model/Weight.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

void exactParts(benchmark::State &state)
{
    quillmere::Weight weight(false, 0.0);
    double grams = 1.0;
    for (auto _ : state) {
        weight.setGrams(grams);
        benchmark::DoNotOptimize(weight.getLargeUnit());
        benchmark::DoNotOptimize(weight.getSmallUnit());
        benchmark::DoNotOptimize(weight.getDrams());
        grams += 7.25;
    }
}
BENCHMARK(exactParts);

void doubleParts(benchmark::State &state)
{
    double grams = 1.0;
    for (auto _ : state) {
        const auto drams = static_cast<int32_t>(std::trunc(grams / 1.7718452));
        benchmark::DoNotOptimize(drams / 256);
        benchmark::DoNotOptimize(drams % 256 / 16);
        benchmark::DoNotOptimize(drams % 16);
        grams += 7.25;
    }
}
BENCHMARK(doubleParts);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    quillmere::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (const auto ratio = reporter.ratio("exactParts", "doubleParts"))
        std::printf("exact weight parts cost %.1f times the double baseline\n", *ratio);
    return 0;
}
