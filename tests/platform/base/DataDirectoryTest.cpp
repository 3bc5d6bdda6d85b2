/*
 * Checks how the data directory is chosen from the command line, with the platform's standard
 * location as fallback, and how it is created on disk. A bad argument and a path that cannot
 * become a directory raise different error types.
 */
#include "platform/base/DataDirectory.h"
#include "platform/base/Errors.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

using quillmere::platform::DataDirectory;

TEST(DataDirectory, ChosenByArgumentsOrStandardLocation)
{
    const QString standard = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Read at run time, since a relative argument is resolved against it: rel/dir becomes the
    // current directory followed by /rel/dir. Paths come back cleaned, so /tmp/q/ loses its last
    // slash.
    const QString cwd = QDir::currentPath();
    struct Row
    {
        QStringList arguments;
        QString expected;
    };
    const Row rows[] = {
        { { QStringLiteral("app") }, QDir::cleanPath(standard) },
        { { QStringLiteral("app"), QStringLiteral("--other") }, QDir::cleanPath(standard) },
        { { QStringLiteral("app"), QStringLiteral("--data-dir"), QStringLiteral("/tmp/q/") },
            QStringLiteral("/tmp/q") },
        { { QStringLiteral("app"), QStringLiteral("--data-dir=/tmp/r") },
            QStringLiteral("/tmp/r") },
        { { QStringLiteral("app"), QStringLiteral("--data-dir"), QStringLiteral("rel/dir") },
            cwd + QStringLiteral("/rel/dir") },
    };
    for (const Row &row : rows)
        EXPECT_EQ(DataDirectory::fromArguments(row.arguments), row.expected)
            << row.arguments.join(u' ').toStdString();

    // An option without a value, or with an empty one, is refused and does not fall back to the
    // standard location.
    for (const QStringList &bad :
        { QStringList { QStringLiteral("app"), QStringLiteral("--data-dir") },
            QStringList { QStringLiteral("app"), QStringLiteral("--data-dir=") } })
        EXPECT_THROW(DataDirectory::fromArguments(bad), std::invalid_argument);
}

TEST(DataDirectory, EnsureExists)
{
    QTemporaryDir dir;
    const QString nested = dir.filePath(QStringLiteral("a/b/c"));
    DataDirectory::ensureExists(nested);
    EXPECT_TRUE(QDir(nested).exists());
    // A second call on an existing directory must pass without an error.
    DataDirectory::ensureExists(nested);

    // A plain file occupies the path, so no directory can be made there.
    QFile file(dir.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_THROW(DataDirectory::ensureExists(file.fileName()), quillmere::platform::Error);
}
