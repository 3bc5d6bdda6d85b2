#include "platform/base/Logging.h"

#include "platform/base/Logger.h"

#include <QByteArray>
#include <QFileInfo>
#include <QtGlobal>

#include <log4cxx/basicconfigurator.h>
#include <log4cxx/file.h>
#include <log4cxx/level.h>
#include <log4cxx/propertyconfigurator.h>

namespace quillmere::platform {

namespace {

void forwardQtMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const char *category = context.category ? context.category : "default";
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
    qputenv(LOG_FILE_VARIABLE, logFile.toLocal8Bit());
    bool configured = false;
    if (QFileInfo(configFile).isReadable()) {
        const auto status
            = log4cxx::PropertyConfigurator::configure(log4cxx::File(configFile.toStdString()));
        configured = status == log4cxx::spi::ConfigurationStatus::Configured;
    }
    if (!configured) {
        log4cxx::BasicConfigurator::configure();
        log4cxx::Logger::getRootLogger()->setLevel(log4cxx::Level::getWarn());
        LOG4CXX_WARN(logger("quillmere.platform.Logging"),
            "Logging configuration " << configFile.toStdString()
                                     << " not usable; logging to the console");
    }
    installQtMessageHandler();
    return configured;
}

void Logging::installQtMessageHandler()
{
    qInstallMessageHandler(forwardQtMessage);
}

} // namespace quillmere::platform
