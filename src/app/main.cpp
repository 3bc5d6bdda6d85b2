#include "platform/base/DataDirectory.h"
#include "platform/base/Logger.h"
#include "platform/base/Logging.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>

#include <cstdio>
#include <exception>

using namespace quillmere;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Quillmere"));
    QCoreApplication::setApplicationName(QStringLiteral("Quillmere"));

    QString dataDir;
    try {
        dataDir = platform::DataDirectory::fromArguments(QCoreApplication::arguments());
        platform::DataDirectory::ensureExists(dataDir);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "Quillmere: %s\n", error.what());
        return 2;
    }
    platform::Logging::configure(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("log4cxx.properties")),
        QDir(dataDir).filePath(QStringLiteral("quillmere.log")));
    static const auto log = platform::logger("quillmere.main");
    LOG4CXX_INFO(log, "Starting with data directory " << dataDir.toStdString());

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quillmere"));
    window.resize(1380, 950);
    window.show();
    return app.exec();
}
