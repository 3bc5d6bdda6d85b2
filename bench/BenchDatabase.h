/*
 * Builds a filled database for a given number of entries and offers a raw SQLite scan to measure
 * against. dataDirectory() is the way in: on the first call for a size it lets the program create
 * the database, then has fillDatabase() add rows over a separate connection; later calls in the
 * same process return the same directory. fillDatabase() works through Insert objects, passing the
 * id that run() returns for a parent into the rows of its children, so parents are written first.
 * databaseFile() finds the file in such a directory, and plainScan() reads it without changing it.
 */
#pragma once

// A database as users grow it, for the benchmarks: composite records with their
// children, detail profiles linking to each other, and entries with all nine
// child lists, notes, the nested children of link records and measures, and a
// picture now and then. Written straight through SQLite into a database that the
// program created, so that it has the program's own schema and built-in rows.
#include "core/DataAccessHandle.h"
#include "core/DatabaseName.h"
#include "core/NewDatabase.h"
#include "core/ResultRowReader.h"
#include "core/SettingsFile.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace quillmere::bench {

// SQLITE_DONE and SQLITE_ROW pass too, because sqlite3_step reports success with them and not with
// SQLITE_OK. sqlite3_errmsg describes the latest call on the connection, so the check has to come
// before another call on db.
inline void check(int rc, sqlite3 *db, const char *what)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
}

// One prepared insert, reused for every row; run() returns the new row's id.
class Insert
{
public:
    Insert(sqlite3 *db, const char *sql)
        : m_db(db)
    {
        // The SQL is the message prefix, so a mismatch with the schema names its statement. When
        // this throws, the destructor does not run, but a failed prepare leaves m_statement null.
        check(sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr), db, sql);
    }
    ~Insert() { sqlite3_finalize(m_statement); }
    Insert(const Insert &) = delete;
    Insert &operator=(const Insert &) = delete;

    // Indexes count the question marks from 1, not the columns: in the composite insert below,
    // lookup_item_id is the eighth column but index 2, since literals take no index.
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
        // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the string need not
        // outlive it.
        sqlite3_bind_text(m_statement, index, value.c_str(), int(value.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Insert &blob(int index, const std::string &value)
    {
        sqlite3_bind_blob(m_statement, index, value.data(), int(value.size()), SQLITE_TRANSIENT);
        return *this;
    }
    sqlite3_int64 run()
    {
        check(sqlite3_step(m_statement), m_db, "insert");
        // A stepped statement must be reset before it can be bound again, and a reset alone keeps
        // the old values. Clearing them makes a parameter that the next row leaves out NULL
        // instead of the previous row's value.
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
        // This is the latest insert on the whole connection, so it is read before any other Insert
        // runs.
        return sqlite3_last_insert_rowid(m_db);
    }

private:
    sqlite3 *m_db;
    sqlite3_stmt *m_statement = nullptr;
};

// 64-bit, since day offsets outgrow an int: 1999 * 86,400,000 is about 1.7e11.
constexpr sqlite3_int64 DAY_MS = 24LL * 3600 * 1000;
constexpr sqlite3_int64 EPOCH_2020_MS = 1577836800000LL;
constexpr int COMPOSITES = 50;
constexpr int PROFILES = 20;

// Expects a file that already has the schema. Only the entries grow with the argument; composites
// and profiles stay at 50 and 20. Each entry brings 14 rows, three of them notes in lookup_item,
// so 1,000 entries make 14,000 rows before pictures.
inline void fillDatabase(const QString &file, int entries)
{
    sqlite3 *db = nullptr;
    check(sqlite3_open(file.toUtf8().constData(), &db), db, "open");
    // One transaction for the whole fill; otherwise SQLite would commit after each row.
    check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db, "begin");
    {
        Insert note(db, "INSERT INTO lookup_item (name) VALUES (?)");
        Insert picture(db,
            "INSERT INTO image_record (name, scaled_image_data, image_data, timestamp, "
            "lookup_item_id) VALUES (?, ?, ?, ?, ?)");
        const std::string scaled(2000, 's');
        const std::string full(40000, 'f');
        // Writes the caption note first, because the picture row needs its id, and returns the
        // picture's id. Calls with the same n give separate rows with the same name.
        const auto newPicture = [&](int n) {
            const sqlite3_int64 caption = note.text(1, "picture note " + std::to_string(n)).run();
            return picture.text(1, "picture " + std::to_string(n))
                .blob(2, scaled)
                .blob(3, full)
                .integer(4, EPOCH_2020_MS + n)
                .integer(5, caption)
                .run();
        };

        Insert composite(db,
            "INSERT INTO composite_record (name, second_text, group_member_id, group_id, "
            "first_value, first_flag, second_flag, lookup_item_id, number) "
            "VALUES (?, 'second', 1, 1, 2.5, 1, 0, ?, ?)");
        Insert compositeLink(db,
            "INSERT INTO composite_link_item (parent_id, name, number, flagged_lookup_id, "
            "lookup_item_id) VALUES (?, ?, ?, 1, ?)");
        Insert compositeMeasure(db,
            "INSERT INTO composite_measure_item (parent_id, first_value, second_value, "
            "flagged_lookup_id) VALUES (?, 1.5, 2.5, 1)");
        Insert group(db,
            "INSERT INTO named_group_record (parent_id, name, number, flagged_lookup_id) "
            "VALUES (?, ?, 1, 1)");
        Insert lookupRecord(db,
            "INSERT INTO named_lookup_record (parent_id, name, number, image_id) "
            "VALUES (?, ?, 1, ?)");
        Insert compositePicture(db,
            "INSERT INTO positioned_image_item_c (parent_id, group_id, position, image_id) "
            "VALUES (?, ?, 1, ?)");
        for (int n = 1; n <= COMPOSITES; ++n) {
            const std::string name = "composite " + std::to_string(n);
            // The note runs while composite is half bound, which works because each Insert has its
            // own statement. Nesting an Insert in its own chain would not: the inner run() clears
            // the values bound so far.
            const sqlite3_int64 id
                = composite.text(1, name).integer(2, note.text(1, name).run()).integer(3, n).run();
            for (int i = 0; i < 2; ++i)
                compositeLink.integer(1, id)
                    .text(2, "link")
                    .integer(3, i)
                    .integer(4, note.text(1, "link note").run())
                    .run();
            compositeMeasure.integer(1, id).run();
            const sqlite3_int64 groupId = group.integer(1, id).text(2, "group").run();
            lookupRecord.integer(1, groupId).text(2, "lookup").integer(3, newPicture(n)).run();
            // Parameter 2 stays unbound, so group_id is NULL here; the next row sets it to tie its
            // picture to the group.
            compositePicture.integer(1, id).integer(3, newPicture(n)).run();
            compositePicture.integer(1, id).integer(2, groupId).integer(3, newPicture(n)).run();
        }

        Insert profile(db,
            "INSERT INTO detail_profile_record (name, first_link_id, second_text, first_number, "
            "first_part_id, second_part_id, fourth_flag) VALUES (?, 1, 'text', ?, ?, ?, 1)");
        Insert profileLink(db,
            "INSERT INTO record_link (id, parent_id, linked_record_id, value) "
            "VALUES (?, ?, ?, 1.5)");
        Insert captioned(db,
            "INSERT INTO captioned_image_record (parent_id, position, caption_id, image_id) "
            "VALUES (?, 1, ?, ?)");
        for (int n = 1; n <= PROFILES; ++n) {
            const std::string name = "profile " + std::to_string(n);
            const sqlite3_int64 id = profile.text(1, name)
                                         .integer(2, n)
                                         .integer(3, newPicture(n))
                                         .integer(4, note.text(1, name).run())
                                         .run();
            // Links each profile to the one before it, 19 links for 20 profiles, relying on
            // consecutive ids. All links have id 1, so parent_id is what tells them apart.
            if (n > 1)
                profileLink.integer(1, 1).integer(2, id).integer(3, id - 1).run();
            captioned.integer(1, id)
                .integer(2, note.text(1, "caption").run())
                .integer(3, newPicture(n))
                .run();
        }

        Insert entry(db,
            "INSERT INTO entry_record (related_record_id, first_date, second_date, third_date, "
            "fourth_date) VALUES (?, ?, ?, ?, ?)");
        Insert value(db,
            "INSERT INTO dated_measure_record (first_number, second_number, small_number, date, "
            "value) VALUES (?, ?, 'W', ?, ?)");
        Insert datedLink(db,
            "INSERT INTO entry_dated_link_item (parent_id, position, linked_record_id, date) "
            "VALUES (?, 1, ?, ?)");
        Insert lookupSet(db,
            "INSERT INTO entry_lookup_set_item (parent_id, text, position, first_date, "
            "second_date, first_lookup_id) VALUES (?, ?, 1, ?, ?, ?)");
        Insert labelledDate(db,
            "INSERT INTO entry_labelled_date_item (parent_id, text, position, date, "
            "lookup_item_id) VALUES (?, ?, 1, ?, ?)");
        Insert codedSpan(db,
            "INSERT INTO entry_coded_span_item (parent_id, position, linked_record_id, "
            "first_date, second_date, text, code) VALUES (?, 1, ?, ?, ?, ?, 'L')");
        Insert lookupLink(db,
            "INSERT INTO entry_lookup_link_item (parent_id, lookup_item_id, amount) "
            "VALUES (?, ?, ?)");
        Insert linkRecord(db,
            "INSERT INTO positioned_link_record (first_number, name, position, first_date, "
            "second_number) VALUES (?, 'link', 1, ?, ?)");
        Insert keyedText(
            db, "INSERT INTO keyed_text_record (number, key_text, text) VALUES (?, 'key', ?)");
        Insert measure(db,
            "INSERT INTO entry_measure_item (parent_id, date, first_link_id, second_link_id, "
            "first_measure, second_measure, third_measure, text, number, sequence) "
            "VALUES (?, ?, ?, ?, ?, 3.25, 0.5, ?, ?, 1)");
        Insert measurePicture(db,
            "INSERT INTO positioned_image_item_a (parent_id, position, image_id) VALUES (?, 1, ?)");
        Insert entryPicture(db,
            "INSERT INTO positioned_image_item_b (parent_id, image_id, position) VALUES (?, ?, 1)");
        for (int n = 1; n <= entries; ++n) {
            // Spreads the entries over 2,000 days and then starts over: entry 1999 falls on 22
            // June 2025, entry 2000 on 1 January 2020 again.
            const sqlite3_int64 day = EPOCH_2020_MS + (n % 2000) * DAY_MS;
            const std::string text = "Entry note " + std::to_string(n);
            // Other benchmarks ask for the entry with id entries / 2, so the ids must run from 1
            // to entries, as they do when entry_record starts out empty. The related record cycles
            // through ids 1 to 50: entry 49 refers to 50, entry 50 to 1.
            const sqlite3_int64 id = entry.integer(1, 1 + n % COMPOSITES)
                                         .integer(2, day)
                                         .integer(3, day + 3600000)
                                         .integer(4, day + 7200000)
                                         .integer(5, day + 10800000)
                                         .run();
            // No parent_id is set for these rows: first_number carries the entry's id, and
            // second_number tells the two values apart.
            for (int i = 0; i < 2; ++i)
                value.integer(1, id).integer(2, i).integer(3, day).real(4, 1000.0 + n % 997).run();
            datedLink.integer(1, id).integer(2, 1 + n % 11).integer(3, day).run();
            lookupSet.integer(1, id)
                .text(2, text)
                .integer(3, day)
                .integer(4, day + DAY_MS)
                .integer(5, note.text(1, "set").run())
                .run();
            labelledDate.integer(1, id)
                .text(2, text)
                .integer(3, day)
                .integer(4, note.text(1, "label").run())
                .run();
            codedSpan.integer(1, id)
                .integer(2, 1 + n % 11)
                .integer(3, day)
                .integer(4, day + DAY_MS)
                .text(5, text)
                .run();
            lookupLink.integer(1, id)
                .integer(2, note.text(1, "lookup").run())
                .integer(3, n % 50)
                .run();
            // Written before the keyed text and the measure, which both refer to its id. Here too
            // first_number holds the entry's id.
            const sqlite3_int64 link
                = linkRecord.integer(1, id).integer(2, day).integer(3, n).run();
            keyedText.integer(1, link).text(2, text).run();
            const sqlite3_int64 measured = measure.integer(1, id)
                                               .integer(2, day)
                                               .integer(3, link)
                                               .integer(4, 1 + n % 276)
                                               .real(5, 12.5 + n % 31)
                                               .text(6, text)
                                               .integer(7, n % 9)
                                               .run();
            // Of 100 entries, two get a measure picture and five an entry picture; entry 100 gets
            // both. For 10,000 entries that makes 700 pictures, about 29 MB, beside the fixed 190
            // of composites and profiles.
            if (n % 50 == 0)
                measurePicture.integer(1, measured).integer(2, newPicture(n)).run();
            if (n % 20 == 0)
                entryPicture.integer(1, id).integer(2, newPicture(n)).run();
        }
    }
    // The block has ended, so its statements are finalized; sqlite3_close refuses a connection
    // that still has any.
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db, "commit");
    sqlite3_close(db);
}

// A data directory holding a generated database, made once per size.
inline const QTemporaryDir &dataDirectory(int entries)
{
    // The directories are removed when these statics are destroyed at normal exit. The forked
    // children in StartupBench leave through _exit, which skips static destructors, so the
    // parent's directories survive them.
    static std::map<int, std::unique_ptr<QTemporaryDir>> made;
    auto &dir = made[entries];
    if (!dir) {
        dir = std::make_unique<QTemporaryDir>();
        const QString name = QLatin1String(SettingsFile::DEFAULT_DATABASE_NAME);
        QDir().mkpath(DatabaseName::directory(dir->path(), name));
        const QString location = DatabaseName::location(dir->path(), name);
        {
            // The block destroys the program's handle before fillDatabase opens the same file.
            DataAccessHandle handle(location, {});
            NewDatabase::create(handle);
            handle.openConnection()->closeConnection();
        }
        fillDatabase(ResultRowReader::databaseFile(location), entries);
    }
    return *dir;
}

// Has to use the same name as dataDirectory does. The location is what the program's classes take;
// ResultRowReader::databaseFile turns it into the path that SQLite opens.
inline QString databaseFile(const QTemporaryDir &dir)
{
    return ResultRowReader::databaseFile(
        DatabaseName::location(dir.path(), QLatin1String(SettingsFile::DEFAULT_DATABASE_NAME)));
}

// Reads every column the start-up reads of every row of every table, as cheaply
// as SQLite allows: everything but the full picture bytes, which the listing
// never reads.
inline void plainScan(const QString &file)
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
        // Copied, because SQLite's pointer lasts only until the next step.
        while (sqlite3_step(names) == SQLITE_ROW)
            tables.emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(names, 0)));
        sqlite3_finalize(names);
    }
    for (const std::string &table : tables) {
        sqlite3_stmt *rows = nullptr;
        // SQLite gathers the selected columns while stepping, so the full picture has to be
        // missing from the SELECT itself, not merely skipped in the loop.
        const std::string sql = table == "image_record"
            ? "SELECT id, name, scaled_image_data, timestamp, lookup_item_id FROM image_record"
            : "SELECT * FROM \"" + table + "\"";
        check(sqlite3_prepare_v2(db, sql.c_str(), -1, &rows, nullptr), db, sql.c_str());
        const int columns = sqlite3_column_count(rows);
        while (sqlite3_step(rows) == SQLITE_ROW) {
            for (int c = 0; c < columns; ++c) {
                // The stored type picks the accessor that needs no conversion; NULL has nothing to
                // fetch and falls to the default.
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

} // namespace quillmere::bench
