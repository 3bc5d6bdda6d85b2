/*
 * Configures logging with temporary target files, writes through log4cxx and through Qt, and reads
 * the files back. Logging and Qt's message handler are global to the process, so the tests that
 * configure logging put back Qt's default handler at their end. Rotation is tested twice: as part
 * of the configuration at start-up, and directly with a small limit and a fixed number of copies.
 */
#include "platform/base/Logging.h"
#include "platform/base/LogRotation.h"
#include "platform/base/Logger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using quillmere::platform::Logging;
using quillmere::platform::LogRotation;

// The configuration shipped next to the executable writes the file that the
// program names through the environment, and Qt's messages reach it too.
TEST(Logging, ShippedConfigurationWritesTheNamedLogFile)
{
    QTemporaryDir dir;
    const QString logFile = dir.filePath(QStringLiteral("quillmere.log"));
    ASSERT_TRUE(Logging::configure(
        QStringLiteral(QUILLMERE_SOURCE_DIR "/resources/log4cxx.properties"), logFile));

    LOG4CXX_INFO(quillmere::platform::logger("quillmere.LoggingTest"), "through log4cxx");
    qWarning("through Qt");

    // The logger still has the file open here, so a line must have reached the file by the time
    // the logging call returns.
    QFile file(logFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << logFile.toStdString();
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("] quillmere.LoggingTest - through log4cxx")) << text.constData();
    EXPECT_TRUE(text.contains("WARN  [")) << text.constData();
    // Qt's uncategorised messages belong to the category "default", which shows up as the logger
    // name "qt.default".
    EXPECT_TRUE(text.contains("] qt.default - through Qt")) << text.constData();
    // Without this, Qt messages of later tests would still go to the log of this one.
    qInstallMessageHandler(nullptr);
}

TEST(Logging, MissingConfigurationFallsBackToTheConsole)
{
    QTemporaryDir dir;
    // The result is false because the configuration file does not exist, yet logging has to remain
    // usable afterwards.
    EXPECT_FALSE(Logging::configure(
        dir.filePath(QStringLiteral("none.properties")), dir.filePath(QStringLiteral("x.log"))));
    LOG4CXX_ERROR(quillmere::platform::logger("quillmere.LoggingTest"), "still works");
    // The fallback does not create the log file that the caller named.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("x.log"))));
    qInstallMessageHandler(nullptr);
}

namespace {

// Returns an empty array when the file cannot be opened, so a missing file and an empty one look
// alike; tests that need the difference ask QFileInfo::exists.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QString SHIPPED_CONFIGURATION
    = QStringLiteral(QUILLMERE_SOURCE_DIR "/resources/log4cxx.properties");

} // namespace

// A full disk must not turn every logging call into an exception that ends
// the program before it has closed its database.
TEST(Logging, aLogFileThatCannotBeWrittenNeverFailsTheCaller)
{
    // This Linux device can be opened, but writing to it fails as on a full disk. The
    // configuration therefore succeeds and the error appears only when a message is written.
    // Systems without the device skip the test.
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full";
    ASSERT_TRUE(Logging::configure(SHIPPED_CONFIGURATION, QStringLiteral("/dev/full")));
    EXPECT_NO_THROW(
        LOG4CXX_INFO(quillmere::platform::logger("quillmere.LoggingTest"), "on a full disk"));
    // Logs once more, since the first failure may leave the logger in a different state.
    EXPECT_NO_THROW(LOG4CXX_INFO(quillmere::platform::logger("quillmere.LoggingTest"), "again"));
    EXPECT_NO_THROW(qInfo("through Qt on a full disk"));
    qInstallMessageHandler(nullptr);
}

// The log goes to the folder the program names, also when its name is not
// ASCII and the locale cannot spell it.
TEST(Logging, aFolderNameOutsideAsciiIsKeptAsItIs)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QString::fromUtf8("données-日記"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString logFile = folder + QStringLiteral("/quillmere.log");
    ASSERT_TRUE(Logging::configure(SHIPPED_CONFIGURATION, logFile));
    LOG4CXX_INFO(quillmere::platform::logger("quillmere.LoggingTest"), "in the named folder");
    EXPECT_TRUE(contentsOf(logFile).contains("in the named folder"));
    // Exactly one entry is allowed: a wrongly converted name would have produced a second folder
    // or file beside the intended one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
        QStringList { QString::fromUtf8("données-日記") });
    qInstallMessageHandler(nullptr);
}

TEST(Logging, aLargeLogFileIsRotatedAtStartUp)
{
    QTemporaryDir dir;
    const QString logFile = dir.filePath(QStringLiteral("quillmere.log"));
    {
        QFile file(logFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // One byte over the limit, the smallest size that has to be rotated.
        file.write(QByteArray(LogRotation::MAX_BYTES + 1, 'x'));
    }
    // Rotation has to come before the log file is opened for writing, so that the new message
    // starts a fresh file.
    ASSERT_TRUE(Logging::configure(SHIPPED_CONFIGURATION, logFile));
    LOG4CXX_INFO(quillmere::platform::logger("quillmere.LoggingTest"), "after rotation");
    // The old content moves as a whole into the first copy.
    EXPECT_EQ(QFileInfo(logFile + QStringLiteral(".1")).size(), LogRotation::MAX_BYTES + 1);
    const QByteArray fresh = contentsOf(logFile);
    EXPECT_TRUE(fresh.contains("after rotation"));
    EXPECT_FALSE(fresh.contains("xxx"));
    qInstallMessageHandler(nullptr);
}

TEST(LogRotation, keepsTheNewestCopiesAndLeavesASmallFileAlone)
{
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("a.log"));
    // Opening with WriteOnly empties an existing file, and the QFile closes on return, so the
    // rotation that follows sees the complete text.
    const auto write = [&](const QByteArray &text) {
        QFile file(log);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    write("small");
    // Five bytes do not exceed the limit of ten. The result is true although nothing was moved, so
    // it reports the absence of an error, not a rotation.
    EXPECT_TRUE(LogRotation::rotateIfLarger(log, 10, 2));
    EXPECT_EQ(contentsOf(log), "small");
    EXPECT_FALSE(QFileInfo::exists(log + QStringLiteral(".1")));

    // Each text is longer than ten bytes, so every round rotates. With two copies kept, the third
    // round moves the second text to ".2" and drops the first.
    for (const QByteArray text : { "first large file", "second large file", "third large file" }) {
        write(text);
        EXPECT_TRUE(LogRotation::rotateIfLarger(log, 10, 2));
        // The file is moved away and not replaced by an empty one.
        EXPECT_FALSE(QFileInfo::exists(log));
    }
    EXPECT_EQ(contentsOf(log + QStringLiteral(".1")), "third large file");
    EXPECT_EQ(contentsOf(log + QStringLiteral(".2")), "second large file");
    EXPECT_FALSE(QFileInfo::exists(log + QStringLiteral(".3")));
}
