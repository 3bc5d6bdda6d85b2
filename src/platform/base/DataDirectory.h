#pragma once

#include <QString>
#include <QStringList>

namespace quillmere::platform {

// Where the program keeps its state: databases, preferences, window layout and
// log. The standard per-user application data location, unless the command
// line names another with --data-dir DIR (or --data-dir=DIR).
class DataDirectory
{
public:
    DataDirectory() = delete;

    // The directory chosen by the arguments (the first is the program), made
    // absolute. std::invalid_argument when --data-dir has no value.
    static QString fromArguments(const QStringList &arguments);

    // Creates the directory if needed; platform::Error when that fails.
    static void ensureExists(const QString &path);
};

} // namespace quillmere::platform
