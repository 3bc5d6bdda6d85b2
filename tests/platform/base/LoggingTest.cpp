#include "platform/base/Logging.h"
#include "platform/base/Logger.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using quillmere::platform::Logging;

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

    QFile file(logFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << logFile.toStdString();
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("] quillmere.LoggingTest - through log4cxx")) << text.constData();
    EXPECT_TRUE(text.contains("WARN  [")) << text.constData();
    EXPECT_TRUE(text.contains("] qt.default - through Qt")) << text.constData();
    qInstallMessageHandler(nullptr);
}

TEST(Logging, MissingConfigurationFallsBackToTheConsole)
{
    QTemporaryDir dir;
    EXPECT_FALSE(Logging::configure(
        dir.filePath(QStringLiteral("none.properties")), dir.filePath(QStringLiteral("x.log"))));
    LOG4CXX_ERROR(quillmere::platform::logger("quillmere.LoggingTest"), "still works");
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("x.log"))));
    qInstallMessageHandler(nullptr);
}
