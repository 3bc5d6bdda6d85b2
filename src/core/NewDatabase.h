#pragma once

namespace quillmere {

class DataAccessHandle;

// Fills a database that DataAccessHandle has just created: the schema, the
// version row and the built-in rows, in one transaction, committed at the end.
// When any step fails the connection is closed and the database's files (and
// its folder, when nothing else is in it) are removed, so that no half-made
// database is left for the next start; the error then passes on.
class NewDatabase
{
public:
    static void create(DataAccessHandle &handle);
};

} // namespace quillmere
