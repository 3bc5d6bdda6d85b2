// Cost of opening one entry in the entry editor's record context (the entry
// read afresh with everything it owns, its working copy, and the lists its
// pages choose from) and of saving one edit of it as the editor saves (the
// difference written in a unit of work, the registry told, the working copy
// accepted), in a database of 100,000 entries against the same in one of 1,000
// (see BenchDatabase.h). Both should stay near the same; the program prints
// the two ratios at the end of the run.
#include "BenchDatabase.h"
#include "RatioReporter.h"

#include "core/AppActivator.h"
#include "core/RecordRegistry.h"
#include "core/UnitOfWork.h"
#include "editors/ContextConnection.h"
#include "editors/RecordQueryHelper.h"
#include "model/EntryMeasureItem.h"
#include "persistence/ChangeDaoConstants.h"
#include "platform/ui/forms/FormEditor.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <log4cxx/basicconfigurator.h>
#include <log4cxx/logger.h>

#include <memory>
#include <stdexcept>

using namespace quillmere;
using namespace quillmere::bench;

namespace {

// The program started on the generated database of one size; started again
// only when a case of another size runs.
std::unique_ptr<AppActivator> running;
int startedEntries = 0;

AppActivator &startedOn(int entries)
{
    if (!running || startedEntries != entries) {
        if (running)
            running->stop();
        running = std::make_unique<AppActivator>();
        const QTemporaryDir &dir = dataDirectory(entries);
        AppActivator::StartContext context;
        context.dataDirectory = dir.path();
        context.installDirectory = dir.path();
        context.screenBounds = QRect(0, 0, 1920, 1080);
        context.configureLogging = false;
        running->start(context);
        startedEntries = entries;
    }
    return *running;
}

// The editor that a record context serves, without pages: the context reads
// its input and tells it its dirty state.
class EditorHost final : public platform::FormEditor
{
public:
    explicit EditorHost(std::shared_ptr<platform::EditorInput> input) { init(nullptr, input); }

protected:
    void addPages() override { }
};

// The input of the editor of the entry in the middle of the database.
std::shared_ptr<EntryRecordEditorInput> middleEntry(AppActivator &activator, int entries)
{
    const auto &entryMap = activator.getRecordRegistry()->getEntryRecordMap();
    const auto found = entryMap.find(entries / 2);
    if (found == entryMap.end())
        throw std::runtime_error("the generated database lacks its middle entry");
    return std::make_shared<EntryRecordEditorInput>(found->second, QString(), QString());
}

void openEntry(benchmark::State &state)
{
    const int entries = int(state.range(0));
    AppActivator &activator = startedOn(entries);
    EditorHost host(middleEntry(activator, entries));
    for (auto _ : state) {
        RecordQueryHelper context(host);
        benchmark::DoNotOptimize(context.getWorking().get());
    }
}

void saveEntry(benchmark::State &state)
{
    const int entries = int(state.range(0));
    AppActivator &activator = startedOn(entries);
    EditorHost host(middleEntry(activator, entries));
    RecordQueryHelper context(host);
    const ChildCollectionSync &dao = ChangeDaoConstants::get().CHILD_COLLECTION_SYNC;
    int edit = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // One of the entry's own fields and one of a child's, alternately one
        // way and back, so that every save writes.
        EntryRecord &working = *context.getWorking();
        const QDateTime third = working.getThirdDate().value_or(QDateTime::fromMSecsSinceEpoch(0));
        working.setThirdDate(third.addSecs(edit % 2 == 0 ? 60 : -60));
        if (const auto &measures = working.getMeasureItems(); measures && !measures->empty())
            measures->front()->setText(QStringLiteral("measure edit %1").arg(edit % 2));
        ++edit;
        state.ResumeTiming();

        const std::shared_ptr<ResultRowReader> connection
            = ContextConnection::open(*activator.getDataAccessHandle());
        {
            UnitOfWork unit(*connection);
            dao.save(*connection, context.getStored(), context.getWorking());
            unit.commit();
        }
        activator.getRecordRegistry()->updateEntryRecord(context.getWorking());
        context.commit();
    }
    if (context.isDirty())
        state.SkipWithError("the saved entry is still dirty");
}

BENCHMARK(openEntry)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(saveEntry)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // The context's host is a widget; none is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    log4cxx::BasicConfigurator::configure();
    log4cxx::Logger::getRootLogger()->setLevel(log4cxx::Level::getWarn());
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (running) {
        running->stop();
        running.reset();
    }
    reporter.printScaling({ "openEntry", "saveEntry" });
    return 0;
}
