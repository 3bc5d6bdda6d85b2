#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>

namespace quillmere::bench {

// A console reporter that keeps each run's time, so that a benchmark program can
// print how a measured case compares with its baseline of the same run.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    // The time of `measured` divided by that of `baseline`; none when either did
    // not run or the baseline took no time.
    std::optional<double> ratio(const std::string &measured, const std::string &baseline) const
    {
        const auto found = m_times.find(measured);
        const auto base = m_times.find(baseline);
        if (found == m_times.end() || base == m_times.end() || base->second <= 0)
            return std::nullopt;
        return found->second / base->second;
    }

    // Prints how each named benchmark's run at 100,000 entries compares with its
    // run at 1,000 (arguments /100000 and /1000).
    void printScaling(std::initializer_list<const char *> names) const
    {
        for (const char *name : names) {
            if (const auto scaling
                = ratio(std::string(name) + "/100000", std::string(name) + "/1000"))
                std::printf(
                    "%s at 100,000 entries: %.2f times the same at 1,000\n", name, *scaling);
        }
    }

private:
    std::map<std::string, double> m_times;
};

} // namespace quillmere::bench
