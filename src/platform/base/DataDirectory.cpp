/*
 * Finds the data directory from the command line, or else from the platform's standard location,
 * and creates it on request.
 */
#include "platform/base/DataDirectory.h"

#include "platform/base/Errors.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <stdexcept>

namespace quillmere::platform {

namespace {
const QLatin1String OPTION("--data-dir");
}

QString DataDirectory::fromArguments(const QStringList &arguments)
{
    QString chosen;
    // Starts at 1 to pass over the program name. When the option is repeated, the last one wins.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == OPTION) {
            if (i + 1 >= arguments.size() || arguments.at(i + 1).isEmpty())
                throw std::invalid_argument("--data-dir needs a directory");
            // Steps over the value, so that it is not examined as an option itself.
            chosen = arguments.at(++i);
        } else if (argument.startsWith(OPTION + QLatin1Char('='))) {
            chosen = argument.mid(OPTION.size() + 1);
            if (chosen.isEmpty())
                throw std::invalid_argument("--data-dir needs a directory");
        }
    }
    if (chosen.isEmpty())
        chosen = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // A relative path is resolved against the current working directory.
    return QDir::cleanPath(QFileInfo(chosen).absoluteFilePath());
}

void DataDirectory::ensureExists(const QString &path)
{
    // mkpath also succeeds when the directory already exists.
    if (!QDir().mkpath(path) || !QFileInfo(path).isDir())
        throw Error(QStringLiteral("Cannot create the data directory %1").arg(path));
}

} // namespace quillmere::platform
