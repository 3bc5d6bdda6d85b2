#include "core/AppActivator.h"
#include "platform/base/DataDirectory.h"
#include "platform/ui/dialogs/DialogService.h"
#include "platform/ui/workbench/Workbench.h"
#include "platform/ui/workbench/WorkbenchAdvisor.h"
#include "platform/ui/workbench/WorkbenchWindowAdvisor.h"
#include "platform/ui/workbench/WorkbenchWindowConfigurer.h"

#include <QApplication>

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
    } catch (const std::exception &error) {
        std::fprintf(stderr, "Quillmere: %s\n", error.what());
        return 2;
    }

    // The database and the registry are ready before the window opens; when
    // they cannot be, the program says why and ends.
    AppActivator activator;
    try {
        AppActivator::StartContext context;
        context.dataDirectory = dataDir;
        activator.start(context);
    } catch (const std::exception &error) {
        platform::DialogService::instance().openError(nullptr, QStringLiteral("Quillmere"),
            QStringLiteral("Quillmere cannot start.\n\n%1").arg(QString::fromUtf8(error.what())));
        return 1;
    }

    int result = 0;
    {
        platform::Workbench workbench(std::make_unique<StartAdvisor>(), dataDir);
        result = workbench.run();
    }
    activator.stop();
    return result;
}
