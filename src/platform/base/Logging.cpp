/*
 * Brings up logging in a fixed order: the appender class is registered, the properties are loaded,
 * and the log file is rotated and opened if they were accepted, with the console as the fallback.
 * The Qt message handler is installed last, so that forwarded messages meet a log4cxx that is
 * already configured.
 */
#include "platform/base/Logging.h"

#include "platform/base/LogFileAppender.h"
#include "platform/base/LogRotation.h"
#include "platform/base/Logger.h"

#include <QByteArray>
#include <QFile>
#include <QtGlobal>

#include <log4cxx/basicconfigurator.h>
#include <log4cxx/helpers/bytearrayinputstream.h>
#include <log4cxx/helpers/properties.h>
#include <log4cxx/level.h>
#include <log4cxx/propertyconfigurator.h>

#include <vector>

namespace quillmere::platform {

namespace {

void forwardQtMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const char *category = context.category ? context.category : "default";
    // A message of the category "default" goes to the logger "qt.default". The temporary byte
    // array lives until the call has returned, so the pointer into it stays valid.
    const auto log = platform::logger(QByteArray("qt.").append(category).constData());
    const std::string text = message.toStdString();
    switch (type) {
    case QtDebugMsg:
        LOG4CXX_DEBUG(log, text);
        break;
    case QtInfoMsg:
        LOG4CXX_INFO(log, text);
        break;
    case QtWarningMsg:
        LOG4CXX_WARN(log, text);
        break;
    case QtCriticalMsg:
        LOG4CXX_ERROR(log, text);
        break;
    case QtFatalMsg:
        // Qt aborts once the handler returns.
        LOG4CXX_FATAL(log, text);
        break;
    }
}

} // namespace

bool Logging::configure(const QString &configFile, const QString &logFile)
{
    // Registered here, not by a static initialiser, so that the configuration
    // always finds the program's file appender.
    log4cxx::helpers::Class::registerClass(LogFileAppender::getStaticClass());

    // Both paths are opened by Qt, in the file system's encoding: log4cxx
    // would turn the characters of a name outside ASCII by the locale.
    bool configured = false;
    QFile file(configFile);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        // readAll() returns what it got before an error, so the error state is checked to keep
        // half a file from being used as the configuration.
        if (file.error() == QFileDevice::NoError) {
            log4cxx::helpers::Properties properties;
            properties.load(std::make_shared<log4cxx::helpers::ByteArrayInputStream>(
                std::vector<unsigned char>(bytes.begin(), bytes.end())));
            configured = log4cxx::PropertyConfigurator::configure(properties)
                == log4cxx::spi::ConfigurationStatus::Configured;
        }
    }
    if (!configured) {
        log4cxx::BasicConfigurator::configure();
        // The level is set before the warning below, which is the first event to pass it.
        log4cxx::Logger::getRootLogger()->setLevel(log4cxx::Level::getWarn());
        LOG4CXX_WARN(logger("quillmere.platform.Logging"),
            "Logging configuration " << configFile.toStdString()
                                     << " not usable; logging to the console");
    } else {
        openLogFile(logFile);
    }
    installQtMessageHandler();
    return configured;
}

void Logging::openLogFile(const QString &logFile)
{
    QString rotationError;
    // Rotation comes before opening: an appender that already held the file open could go on
    // writing to the renamed copy.
    const bool rotated = LogRotation::rotateIfLarger(
        logFile, LogRotation::MAX_BYTES, LogRotation::KEPT_FILES, &rotationError);
    bool opened = false;
    for (const log4cxx::AppenderPtr &appender :
        log4cxx::Logger::getRootLogger()->getAllAppenders()) {
        // The cast gives null for other kinds of appender, which are skipped. open() stands to the
        // left of "|| opened" so that it runs for each file appender; the other way round, the
        // first success would leave the later ones closed.
        if (const auto fileAppender = log4cxx::cast<LogFileAppender>(appender))
            opened = fileAppender->open(logFile) || opened;
    }
    // Reported only after a file is open, so that the warning can land in the log file that was
    // not rotated.
    if (opened && !rotated)
        LOG4CXX_WARN(logger("quillmere.platform.Logging"),
            "The log file is not rotated: " << rotationError.toStdString());
}

void Logging::installQtMessageHandler()
{
    qInstallMessageHandler(forwardQtMessage);
}

} // namespace quillmere::platform
