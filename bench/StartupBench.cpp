// Cost of the start-up: the activator opening a database of 10,000 or 100,000
// entry records with their children and loading every record into the
// registry, against a plain scan of the same tables through SQLite's C API in
// the same run. Reports the ratio of the two and the heap the loaded registry
// takes per entry record (children included).
#include "core/AppActivator.h"
#include "core/DataAccessHandle.h"
#include "core/DatabaseName.h"
#include "core/NewDatabase.h"
#include "core/RecordRegistry.h"
#include "core/SettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <log4cxx/basicconfigurator.h>
#include <log4cxx/logger.h>
#include <malloc.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

using namespace quillmere;

namespace {

constexpr qint64 DAY_MS = 24LL * 3600 * 1000;
constexpr qint64 EPOCH_2020_MS = 1577836800000LL;

void check(int rc, sqlite3 *db, const char *what)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
}

// One prepared insert, reused for every row.
class Insert
{
public:
    Insert(sqlite3 *db, const char *sql)
        : m_db(db)
    {
        check(sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr), db, sql);
    }
    ~Insert() { sqlite3_finalize(m_statement); }
    Insert(const Insert &) = delete;
    Insert &operator=(const Insert &) = delete;

    Insert &integer(int index, sqlite3_int64 value)
    {
        sqlite3_bind_int64(m_statement, index, value);
        return *this;
    }
    Insert &real(int index, double value)
    {
        sqlite3_bind_double(m_statement, index, value);
        return *this;
    }
    Insert &text(int index, const std::string &value)
    {
        sqlite3_bind_text(m_statement, index, value.c_str(), int(value.size()), SQLITE_TRANSIENT);
        return *this;
    }
    void run()
    {
        check(sqlite3_step(m_statement), m_db, "insert");
        sqlite3_reset(m_statement);
    }

private:
    sqlite3 *m_db;
    sqlite3_stmt *m_statement = nullptr;
};

// Entries with one child in each of seven child lists, written straight
// through SQLite into a database that the program created.
void fillEntries(const QString &file, int entries)
{
    sqlite3 *db = nullptr;
    check(sqlite3_open(file.toUtf8().constData(), &db), db, "open");
    check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db, "begin");
    // The one composite record that every entry belongs to, in a built-in group.
    check(sqlite3_exec(db,
              "INSERT INTO composite_record (id, name, group_member_id, group_id) "
              "VALUES (1, 'Composite', 1, 1)",
              nullptr, nullptr, nullptr),
        db, "composite");
    {
        Insert entry(db,
            "INSERT INTO entry_record (id, related_record_id, first_date, second_date, "
            "third_date, fourth_date) VALUES (?, 1, ?, ?, ?, ?)");
        Insert measure(db,
            "INSERT INTO dated_measure_record (first_number, second_number, small_number, date, "
            "value) VALUES (?, 1, 'W', ?, ?)");
        Insert datedLink(db,
            "INSERT INTO entry_dated_link_item (parent_id, position, linked_record_id, date) "
            "VALUES (?, 1, ?, ?)");
        Insert lookupSet(db,
            "INSERT INTO entry_lookup_set_item (parent_id, text, position, first_date, "
            "second_date) VALUES (?, ?, 1, ?, ?)");
        Insert labelledDate(db,
            "INSERT INTO entry_labelled_date_item (parent_id, text, position, date) "
            "VALUES (?, ?, 1, ?)");
        Insert codedSpan(db,
            "INSERT INTO entry_coded_span_item (parent_id, position, linked_record_id, "
            "first_date, second_date, text, code) VALUES (?, 1, ?, ?, ?, ?, 'L')");
        Insert lookupLink(
            db, "INSERT INTO entry_lookup_link_item (parent_id, amount) VALUES (?, ?)");
        Insert measureItem(db,
            "INSERT INTO entry_measure_item (parent_id, date, second_link_id, first_measure, "
            "second_measure, third_measure, text, number, sequence) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1)");
        for (int id = 1; id <= entries; ++id) {
            const qint64 day = EPOCH_2020_MS + (id % 2000) * DAY_MS;
            const std::string note = "Entry note " + std::to_string(id);
            entry.integer(1, id)
                .integer(2, day)
                .integer(3, day + 3600000)
                .integer(4, day + 7200000)
                .integer(5, day + 10800000)
                .run();
            measure.integer(1, id).integer(2, day).real(3, 1000.0 + id % 997).run();
            datedLink.integer(1, id).integer(2, 1 + id % 11).integer(3, day).run();
            lookupSet.integer(1, id).text(2, note).integer(3, day).integer(4, day + DAY_MS).run();
            labelledDate.integer(1, id).text(2, note).integer(3, day).run();
            codedSpan.integer(1, id)
                .integer(2, 1 + id % 11)
                .integer(3, day)
                .integer(4, day + DAY_MS)
                .text(5, note)
                .run();
            lookupLink.integer(1, id).integer(2, id % 50).run();
            measureItem.integer(1, id)
                .integer(2, day)
                .integer(3, 1 + id % 276)
                .real(4, 12.5 + id % 31)
                .real(5, 3.25)
                .real(6, 0.5)
                .text(7, note)
                .integer(8, id % 9)
                .run();
        }
    }
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db, "commit");
    sqlite3_close(db);
}

// A data directory holding a generated database, made once per size.
const QTemporaryDir &dataDirectory(int entries)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> made;
    auto &dir = made[entries];
    if (!dir) {
        dir = std::make_unique<QTemporaryDir>();
        const QString name = QLatin1String(SettingsFile::DEFAULT_DATABASE_NAME);
        QDir().mkpath(DatabaseName::directory(dir->path(), name));
        const QString location = DatabaseName::location(dir->path(), name);
        {
            DataAccessHandle handle(location, {});
            NewDatabase::create(handle);
            handle.openConnection()->closeConnection();
        }
        fillEntries(ResultRowReader::databaseFile(location), entries);
    }
    return *dir;
}

// Reads every column of every row of every table, as cheaply as SQLite allows.
void plainScan(const QString &file)
{
    sqlite3 *db = nullptr;
    check(
        sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr), db, "open");
    std::vector<std::string> tables;
    {
        sqlite3_stmt *names = nullptr;
        check(
            sqlite3_prepare_v2(db,
                "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%'",
                -1, &names, nullptr),
            db, "tables");
        while (sqlite3_step(names) == SQLITE_ROW)
            tables.emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(names, 0)));
        sqlite3_finalize(names);
    }
    for (const std::string &table : tables) {
        sqlite3_stmt *rows = nullptr;
        const std::string sql = "SELECT * FROM \"" + table + "\"";
        check(sqlite3_prepare_v2(db, sql.c_str(), -1, &rows, nullptr), db, sql.c_str());
        const int columns = sqlite3_column_count(rows);
        while (sqlite3_step(rows) == SQLITE_ROW) {
            for (int c = 0; c < columns; ++c) {
                switch (sqlite3_column_type(rows, c)) {
                case SQLITE_INTEGER:
                    benchmark::DoNotOptimize(sqlite3_column_int64(rows, c));
                    break;
                case SQLITE_FLOAT:
                    benchmark::DoNotOptimize(sqlite3_column_double(rows, c));
                    break;
                case SQLITE_TEXT:
                    benchmark::DoNotOptimize(sqlite3_column_text(rows, c));
                    break;
                case SQLITE_BLOB:
                    benchmark::DoNotOptimize(sqlite3_column_blob(rows, c));
                    break;
                default:
                    break;
                }
            }
        }
        sqlite3_finalize(rows);
    }
    sqlite3_close(db);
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
    const QString file = ResultRowReader::databaseFile(
        DatabaseName::location(dir.path(), QLatin1String(SettingsFile::DEFAULT_DATABASE_NAME)));
    AppActivator::StartContext context;
    context.dataDirectory = dir.path();
    context.installDirectory = dir.path();
    context.screenBounds = QRect(0, 0, 1920, 1080);
    context.configureLogging = false;

    double startSeconds = 0;
    double scanSeconds = 0;
    double bytes = 0;
    for (auto _ : state) {
        AppActivator activator;
        const size_t heapBefore = mallinfo2().uordblks;
        const double seconds = elapsedSeconds([&] { activator.start(context); });
        bytes += double(mallinfo2().uordblks) - double(heapBefore);
        state.SetIterationTime(seconds);
        startSeconds += seconds;
        activator.stop();
        scanSeconds += elapsedSeconds([&] { plainScan(file); });
    }
    state.counters["scan_ms"] = 1000 * scanSeconds / double(state.iterations());
    state.counters["ratio_to_scan"] = startSeconds / scanSeconds;
    state.counters["bytes_per_entry"] = bytes / double(state.iterations()) / entries;
}
BENCHMARK(startUp)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    log4cxx::BasicConfigurator::configure();
    log4cxx::Logger::getRootLogger()->setLevel(log4cxx::Level::getWarn());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
