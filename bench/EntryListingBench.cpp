// Cost of the start-up listing of entries: ChildCollectionSync::listAll over
// 10,000 entries with ten children each, against a plain scan of the same tables
// with the SQLite C API (every row stepped, every column read) as a baseline.
// The program prints the ratio of the two at the end of the run.
#include "core/ConstantTextBuilder.h"
#include "core/GeneratedKeyStatement.h"
#include "core/RecordRegistry.h"
#include "core/ResultRowReader.h"
#include "persistence/ChildCollectionSync.h"
#include "platform/base/EventAdmin.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include "RatioReporter.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

using namespace quillmere;

constexpr int ENTRIES = 10'000;

// Every table the listing reads.
const char *const TABLES[] = { "entry_record", "entry_lookup_set_item", "lookup_item",
    "positioned_link_record", "keyed_text_record", "entry_measure_item", "positioned_image_item_a",
    "image_record", "entry_labelled_date_item", "dated_measure_record", "entry_dated_link_item",
    "entry_coded_span_item", "positioned_image_item_b", "entry_lookup_link_item" };

ConnectionProperties properties()
{
    return { { QLatin1String(ResultRowReader::PROPERTY_USER), QStringLiteral("bench") } };
}

// A database of ENTRIES entries, each with four dated links, three coded spans
// and three values, written in one transaction.
class EntryDatabase
{
public:
    EntryDatabase()
    {
        connection = std::make_unique<ResultRowReader>(location(), properties());
        GeneratedKeyStatement::prepareGeneratedKeyStatement(*connection);
        ConstantTextBuilder().createSchema(*connection);
        // 64-bit, because entry * day reaches 864,000,000,000 at the last entry, far beyond an
        // int.
        const qint64 day = 86'400'000;
        for (int entry = 1; entry <= ENTRIES; ++entry) {
            // The id is given explicitly, so that the loop counter can serve as the owner id of
            // the children below.
            connection->executeUpdate(
                QStringLiteral("INSERT INTO entry_record (id, first_date, second_date) "
                               "VALUES (?, ?, ?)"),
                { entry, entry * day, entry * day + 1 });
            for (int i = 0; i < 4; ++i) {
                connection->executeUpdate(
                    QStringLiteral("INSERT INTO entry_dated_link_item (parent_id, position, "
                                   "date) VALUES (?, ?, ?)"),
                    { entry, i, entry * day + i });
            }
            for (int i = 0; i < 3; ++i) {
                connection->executeUpdate(
                    QStringLiteral("INSERT INTO entry_coded_span_item (parent_id, position, "
                                   "first_date, second_date, text, code) "
                                   "VALUES (?, ?, ?, ?, ?, 'T')"),
                    { entry, i, entry * day, entry * day + i, QStringLiteral("span text") });
                connection->executeUpdate(
                    QStringLiteral("INSERT INTO dated_measure_record (first_number, "
                                   "second_number, small_number, date, value) "
                                   "VALUES (?, ?, 'W', ?, ?)"),
                    { entry, i, entry * day + i, 70.5 + i });
            }
        }
        // scanTables reads over a connection of its own, which sees only committed rows.
        connection->commit();
    }

    QString location() const { return dir.filePath(QStringLiteral("entries")); }

    // Declared before the connection: members are destroyed in reverse order, so the connection
    // goes before the directory that holds its file.
    QTemporaryDir dir;
    std::unique_ptr<ResultRowReader> connection;
};

// Built on the first call and then shared, since the library may call a benchmark function several
// times to settle its iteration count. Both benchmarks call this before their timed loop, so the
// filling is not measured.
EntryDatabase &database()
{
    static EntryDatabase instance;
    return instance;
}

void listAllEntries(benchmark::State &state)
{
    EntryDatabase &db = database();
    platform::EventAdmin events;
    RecordRegistry registry(events);
    const ChildCollectionSync dao {};
    size_t children = 0;
    for (auto _ : state) {
        RecordList<EntryRecord> entries = dao.listAll(*db.connection, registry);
        // Starts from zero in each iteration, so that the counter reports one listing and not
        // their sum: 10,000 * (4 + 3 + 3) = 100,000.
        children = 0;
        for (const auto &entry : *entries) {
            children += entry->getDatedLinkItems()->size() + entry->getCodedSpanItems()->size()
                + entry->getValueItems()->size();
        }
        benchmark::DoNotOptimize(children);
        // Freeing the result is not what the listing costs.
        state.PauseTiming();
        // Left to the end of the loop body, the list would be freed after ResumeTiming and so be
        // counted.
        entries.reset();
        state.ResumeTiming();
    }
    state.counters["children"] = double(children);
}
BENCHMARK(listAllEntries)->Unit(benchmark::kMillisecond);

// Opens the file read-only beside the connection that filled it. Opening and closing stay outside
// the loop, while preparing and finalizing the 14 statements is part of the measured time.
void scanTables(benchmark::State &state)
{
    EntryDatabase &db = database();
    sqlite3 *handle = nullptr;
    sqlite3_open_v2(ResultRowReader::databaseFile(db.location()).toUtf8().constData(), &handle,
        SQLITE_OPEN_READONLY, nullptr);
    for (auto _ : state) {
        // The sum gives the values a use, so that the compiler keeps the reads; text and blobs add
        // their length in bytes, and NULL adds nothing.
        int64_t sum = 0;
        for (const char *table : TABLES) {
            sqlite3_stmt *statement = nullptr;
            const std::string sql = std::string("SELECT * FROM ") + table;
            sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr);
            const int columns = sqlite3_column_count(statement);
            while (sqlite3_step(statement) == SQLITE_ROW) {
                for (int column = 0; column < columns; ++column) {
                    switch (sqlite3_column_type(statement, column)) {
                    case SQLITE_INTEGER:
                        sum += sqlite3_column_int64(statement, column);
                        break;
                    case SQLITE_FLOAT:
                        sum += int64_t(sqlite3_column_double(statement, column));
                        break;
                    case SQLITE_TEXT:
                    case SQLITE_BLOB:
                        sum += sqlite3_column_bytes(statement, column);
                        benchmark::DoNotOptimize(sqlite3_column_blob(statement, column));
                        break;
                    default:
                        break;
                    }
                }
            }
            sqlite3_finalize(statement);
        }
        benchmark::DoNotOptimize(sum);
    }
    sqlite3_close(handle);
}
// The reporter keeps times in each benchmark's own unit, so this unit has to match that of
// listAllEntries for their ratio to mean anything.
BENCHMARK(scanTables)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Has to outlive the run, because the ratio below is worked out from the times it collected.
    quillmere::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The names must match the registered functions. If one is renamed, or a filter on the command
    // line leaves one out, ratio() returns nothing and the line is not printed. With 60 ms against
    // 20 ms it would report 3.0.
    if (const auto ratio = reporter.ratio("listAllEntries", "scanTables"))
        std::printf("listing %d entries costs %.1f times the plain scan of their tables\n", ENTRIES,
            *ratio);
    return 0;
}
