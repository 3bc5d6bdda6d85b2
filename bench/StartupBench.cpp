// Cost of the start-up: the activator opening a database of 10,000 or 100,000
// entries (see BenchDatabase.h) and loading every record into the registry,
// against a plain scan of the same columns of the same file through SQLite's C
// API. Every repetition is a cold start in a fresh process; the medians are
// reported, with the ratio of the two and the heap the loaded registry takes
// per entry (children, notes, pictures and lookups included).
#include "BenchDatabase.h"
#include "RatioReporter.h"

#include "core/AppActivator.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>
#include <log4cxx/basicconfigurator.h>
#include <log4cxx/logger.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <stdexcept>

using namespace quillmere;
using namespace quillmere::bench;

namespace {

struct Measured
{
    double seconds = 0;
    double heapBytes = 0;
};

// Runs `work` in a child process, so that it finds neither a warm heap nor the
// statics of an earlier run, and returns what the child measured.
Measured inFreshProcess(const std::function<Measured()> &work)
{
    int channel[2];
    if (pipe(channel) != 0)
        throw std::runtime_error("pipe");
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("fork");
    if (child == 0) {
        close(channel[0]);
        Measured measured;
        try {
            measured = work();
        } catch (...) {
            measured.seconds = -1;
        }
        const ssize_t written = write(channel[1], &measured, sizeof measured);
        _exit(written == ssize_t(sizeof measured) ? 0 : 1);
    }
    close(channel[1]);
    Measured measured;
    const ssize_t got = read(channel[0], &measured, sizeof measured);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (got != ssize_t(sizeof measured) || measured.seconds < 0)
        throw std::runtime_error("the measured child failed");
    return measured;
}

double elapsedSeconds(const std::function<void()> &work)
{
    const auto begin = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

void startUp(benchmark::State &state)
{
    const int entries = int(state.range(0));
    const QTemporaryDir &dir = dataDirectory(entries);
    AppActivator::StartContext context;
    context.dataDirectory = dir.path();
    context.installDirectory = dir.path();
    context.screenBounds = QRect(0, 0, 1920, 1080);
    context.configureLogging = false;
    for (auto _ : state) {
        const Measured measured = inFreshProcess([&] {
            AppActivator activator;
            Measured result;
            const size_t heapBefore = mallinfo2().uordblks;
            result.seconds = elapsedSeconds([&] { activator.start(context); });
            result.heapBytes = double(mallinfo2().uordblks) - double(heapBefore);
            activator.stop();
            return result;
        });
        state.SetIterationTime(measured.seconds);
        state.counters["bytes_per_entry"] = measured.heapBytes / entries;
    }
}

void plainScanOf(benchmark::State &state)
{
    const QString file = databaseFile(dataDirectory(int(state.range(0))));
    for (auto _ : state) {
        const Measured measured = inFreshProcess([&] {
            return Measured { elapsedSeconds([&] { plainScan(file); }), 0 };
        });
        state.SetIterationTime(measured.seconds);
    }
}

void cold(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Arg(10000)
        ->Arg(100000)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}
BENCHMARK(startUp)->Apply(cold);
BENCHMARK(plainScanOf)->Apply(cold);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    log4cxx::BasicConfigurator::configure();
    log4cxx::Logger::getRootLogger()->setLevel(log4cxx::Level::getWarn());
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const char *size : { "10000", "100000" }) {
        const std::string suffix
            = std::string("/") + size + "/iterations:1/repeats:5/manual_time_median";
        if (const auto ratio = reporter.ratio("startUp" + suffix, "plainScanOf" + suffix))
            std::printf(
                "start-up of %s entries: %.2f times the plain scan (median)\n", size, *ratio);
    }
    return 0;
}
