#include "platform/base/DataDirectory.h"
#include "platform/base/Logger.h"
#include "platform/base/Logging.h"
#include "platform/ui/workbench/Workbench.h"
#include "platform/ui/workbench/WorkbenchAdvisor.h"
#include "platform/ui/workbench/WorkbenchWindowAdvisor.h"
#include "platform/ui/workbench/WorkbenchWindowConfigurer.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <exception>

using namespace quillmere;

namespace {

// Opens the bare workbench window until the application's own advisor takes over.
class StartWindowAdvisor : public platform::WorkbenchWindowAdvisor
{
public:
    using WorkbenchWindowAdvisor::WorkbenchWindowAdvisor;
    void preWindowOpen() override
    {
        getWindowConfigurer()->setInitialSize(QSize(1380, 950));
        getWindowConfigurer()->setTitle(QStringLiteral("Quillmere"));
    }
};

class StartAdvisor : public platform::WorkbenchAdvisor
{
public:
    std::unique_ptr<platform::WorkbenchWindowAdvisor> createWorkbenchWindowAdvisor(
        platform::WorkbenchWindowConfigurer *configurer) override
    {
        return std::make_unique<StartWindowAdvisor>(configurer);
    }
    QString getInitialWindowPerspectiveId() const override { return {}; }
};

} // namespace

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

    platform::Workbench workbench(std::make_unique<StartAdvisor>(), dataDir);
    return workbench.run();
}
