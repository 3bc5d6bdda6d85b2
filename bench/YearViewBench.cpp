// Cost of building the year view over 100,000 entries (see BenchDatabase.h):
// the year tree made from the loaded registry and shown in a tree viewer with
// the view's providers and sorter, against loading the registry itself from
// the same database in the same run. Prints the ratio of the two.
#include "BenchDatabase.h"
#include "RatioReporter.h"

#include "core/RecordRegistry.h"
#include "persistence/RegistryLoad.h"
#include "platform/base/AdapterManager.h"
#include "platform/base/EventAdmin.h"
#include "platform/ui/viewers/BaseWorkbenchContentProvider.h"
#include "platform/ui/viewers/TreeViewer.h"
#include "platform/ui/viewers/WorkbenchLabelProvider.h"
#include "workbench/DateSorter.h"
#include "workbench/DatedTreeSynchronizer.h"
#include "workbench/NodeAdapterFactory.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>
#include <log4cxx/basicconfigurator.h>
#include <log4cxx/logger.h>

#include <cstdio>
#include <memory>

using namespace quillmere;
using namespace quillmere::bench;

namespace {

constexpr int ENTRIES = 100000;

std::unique_ptr<ResultRowReader> openDatabase()
{
    return std::make_unique<ResultRowReader>(
        DatabaseName::location(
            dataDirectory(ENTRIES).path(), QLatin1String(SettingsFile::DEFAULT_DATABASE_NAME)),
        ConnectionProperties {});
}

void registryLoad(benchmark::State &state)
{
    platform::EventAdmin events;
    const auto connection = openDatabase();
    for (auto _ : state) {
        auto registry = std::make_shared<RecordRegistry>(events);
        RegistryLoad::loadAll(*connection, *registry);
        connection->commit();
        benchmark::DoNotOptimize(registry.get());
    }
}

void yearViewLoad(benchmark::State &state)
{
    platform::EventAdmin events;
    auto registry = std::make_shared<RecordRegistry>(events);
    {
        const auto connection = openDatabase();
        RegistryLoad::loadAll(*connection, *registry);
        connection->commit();
    }
    for (auto _ : state) {
        DatedTreeSynchronizer synchronizer(registry, std::nullopt);
        // The host owns the tree, which owns its viewer.
        QWidget host;
        auto *viewer = new platform::TreeViewer(&host, QAbstractItemView::ExtendedSelection);
        viewer->setLabelProvider(std::make_shared<platform::WorkbenchLabelProvider>());
        viewer->setContentProvider(std::make_shared<platform::BaseWorkbenchContentProvider>());
        viewer->setInput(synchronizer.getRoot());
        viewer->setComparator(std::make_shared<DateSorter>());
        // Opening every year reads and sorts all entries, as a user scrolling would.
        viewer->expandToLevel(2);
        benchmark::DoNotOptimize(viewer->getItemCount());
    }
}

BENCHMARK(registryLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(yearViewLoad)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    log4cxx::BasicConfigurator::configure();
    log4cxx::Logger::getRootLogger()->setLevel(log4cxx::Level::getError());
    const auto factory = std::make_shared<NodeAdapterFactory>();
    platform::AdapterManager::global().registerAdapters<ModelNode>(factory);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (const auto ratio = reporter.ratio("yearViewLoad", "registryLoad"))
        std::printf(
            "The year view over %d entries: %.2f times the registry load\n", ENTRIES, *ratio);
    platform::AdapterManager::global().unregisterAdapters(factory);
    return 0;
}
