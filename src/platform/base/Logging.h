#pragma once

#include <QString>

namespace quillmere::platform {

// The program's logging set-up: log4cxx configured from a properties file,
// the log file placed by the program and rotated at start-up when it has grown
// large, and Qt's own messages (qDebug, qWarning, ...) forwarded to log4cxx.
class Logging
{
public:
    Logging() = delete;

    // Reads `configFile`; every LogFileAppender it attaches to the root logger
    // writes to `logFile`, which is first rotated when it is over
    // LogRotation::MAX_BYTES. Without a readable configuration, warnings and
    // errors go to the console. Installs the Qt message handler either way.
    // Returns false when the configuration file could not be used. A log file
    // that cannot be opened is told on standard error and does not stop the
    // program.
    static bool configure(const QString &configFile, const QString &logFile);

    // Forwards Qt's messages to the log4cxx logger "qt.<category>".
    static void installQtMessageHandler();

private:
    static void openLogFile(const QString &logFile);
};

} // namespace quillmere::platform
