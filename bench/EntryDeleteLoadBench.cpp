// Cost of deleting one entry and of loading one entry, with everything they
// own, in a database of 100,000 entries against the same in one of 1,000
// (see BenchDatabase.h). With the owner columns indexed, both stay near the
// same; the program prints the two ratios at the end of the run.
#include "BenchDatabase.h"
#include "RatioReporter.h"

#include "core/GeneratedKeyStatement.h"
#include "core/RecordRegistry.h"
#include "persistence/ChangeDaoConstants.h"
#include "platform/base/EventAdmin.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>
#include <log4cxx/basicconfigurator.h>
#include <log4cxx/logger.h>

#include <memory>

using namespace quillmere;
using namespace quillmere::bench;

namespace {

// An open connection on the generated database of `entries` entries.
struct OpenDatabase
{
    explicit OpenDatabase(int entries)
        : connection(std::make_unique<ResultRowReader>(
            DatabaseName::location(
                dataDirectory(entries).path(), QLatin1String(SettingsFile::DEFAULT_DATABASE_NAME)),
            ConnectionProperties {}))
    {
        GeneratedKeyStatement::prepareGeneratedKeyStatement(*connection);
    }

    platform::EventAdmin events;
    RecordRegistry registry { events };
    std::unique_ptr<ResultRowReader> connection;
};

void loadEntry(benchmark::State &state)
{
    const int entries = int(state.range(0));
    OpenDatabase db(entries);
    const ChildCollectionSync &dao = ChangeDaoConstants::get().CHILD_COLLECTION_SYNC;
    for (auto _ : state)
        benchmark::DoNotOptimize(dao.load(*db.connection, entries / 2, db.registry));
}

void deleteEntry(benchmark::State &state)
{
    const int entries = int(state.range(0));
    OpenDatabase db(entries);
    const ChildCollectionSync &dao = ChangeDaoConstants::get().CHILD_COLLECTION_SYNC;
    for (auto _ : state) {
        state.PauseTiming();
        const auto entry = dao.load(*db.connection, entries / 2, db.registry);
        state.ResumeTiming();
        dao.remove(*db.connection, *entry);
        state.PauseTiming();
        db.connection->rollback();
        state.ResumeTiming();
    }
}

BENCHMARK(loadEntry)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(deleteEntry)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    log4cxx::BasicConfigurator::configure();
    // The empty registry makes every reference a missing one; that is not measured.
    log4cxx::Logger::getRootLogger()->setLevel(log4cxx::Level::getError());
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    reporter.printScaling({ "loadEntry", "deleteEntry" });
    return 0;
}
