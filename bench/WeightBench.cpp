// Cost of showing a weight exactly: the three imperial parts of a Weight,
// against the same parts computed in plain doubles as a baseline. The program
// prints the ratio of the two at the end of the run.
#include "model/Weight.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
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

// Keeps the times of the runs next to the console output.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto exact = reporter.times.find("exactParts");
    const auto baseline = reporter.times.find("doubleParts");
    if (exact != reporter.times.end() && baseline != reporter.times.end() && baseline->second > 0)
        std::printf("exact weight parts cost %.1f times the double baseline\n",
            exact->second / baseline->second);
    return 0;
}
