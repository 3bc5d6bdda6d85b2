#pragma once

#include <QString>

namespace quillmere {

// A database name becomes part of file paths, so only a plain name is accepted:
// ASCII letters, digits, '-' and '_', 1 to 64 characters.
class DatabaseName
{
public:
    static constexpr int MAX_LENGTH = 64;

    static bool isValid(const QString &name);
    // The name in quotes for a message; a longer one than allowed is cut.
    static QString quoted(const QString &name);
    // std::invalid_argument with a message for the user when the name is not valid.
    static void check(const QString &name);

    // "<dataDirectory>/<name>": the folder of the database's files.
    static QString directory(const QString &dataDirectory, const QString &name);
    // "<dataDirectory>/<name>/<name>": the location a connection is opened on.
    static QString location(const QString &dataDirectory, const QString &name);
};

} // namespace quillmere
