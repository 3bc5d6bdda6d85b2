#pragma once

namespace quillmere {

class DataAccessHandle;

// Fills a database that holds no data yet: the schema, the version row and
// the built-in rows, in one transaction, committed at the end. When any step
// fails the transaction is rolled back and the connection closed; what this
// run made for the database (`made`) is removed again, so that no half-made
// database is left for the next start, and nothing else ever is. The error
// then passes on.
class NewDatabase
{
public:
    // What the caller made for the new database in this run.
    struct Made
    {
        // The database file (DataAccessHandle made it on opening).
        bool file = false;
        // The database folder; removed only when nothing else is left in it.
        bool folder = false;
    };

    static void create(DataAccessHandle &handle, Made made);
    // As above when nothing was made in this run: no file is ever removed.
    static void create(DataAccessHandle &handle);
};

} // namespace quillmere
