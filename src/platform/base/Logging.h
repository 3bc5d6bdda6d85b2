#pragma once

#include <QString>

namespace quillmere::platform {

// The program's logging set-up: log4cxx configured from a properties file,
// with the log file placed by the program, and Qt's own messages (qDebug,
// qWarning, ...) forwarded to log4cxx.
class Logging
{
public:
    Logging() = delete;

    // The environment variable through which the configuration names the log file.
    static constexpr const char *LOG_FILE_VARIABLE = "QUILLMERE_LOG_FILE";

    // Sets LOG_FILE_VARIABLE to `logFile`, then reads `configFile`, whose
    // ${QUILLMERE_LOG_FILE} log4cxx takes from the environment. Without a
    // readable configuration, warnings and errors go to the console. Installs
    // the Qt message handler either way. Returns false when the configuration
    // file could not be used.
    static bool configure(const QString &configFile, const QString &logFile);

    // Forwards Qt's messages to the log4cxx logger "qt.<category>".
    static void installQtMessageHandler();
};

} // namespace quillmere::platform
