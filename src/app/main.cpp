#include "core/AppActivator.h"
#include "platform/base/DataDirectory.h"
#include "platform/ui/dialogs/DialogService.h"
#include "platform/ui/workbench/SignalShutdown.h"
#include "platform/ui/workbench/Workbench.h"
#include "platform/ui/workbench/WorkbenchAdvisor.h"
#include "platform/ui/workbench/WorkbenchWindowAdvisor.h"
#include "platform/ui/workbench/WorkbenchWindowConfigurer.h"

#include <QApplication>
#include <QScreen>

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

// Offscreen and minimal platforms show nobody a window: a message box there
// would wait for ever.
bool hasUsableDisplay()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal")
        && QGuiApplication::primaryScreen() != nullptr;
}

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
    const platform::SignalShutdown signalShutdown;

    // The database and the registry are ready before the window opens; when
    // they cannot be, the program says why and ends.
    AppActivator activator;
    try {
        AppActivator::StartContext context;
        context.dataDirectory = dataDir;
        activator.start(context);
    } catch (const std::exception &error) {
        const QString message
            = QStringLiteral("Quillmere cannot start.\n\n%1").arg(QString::fromUtf8(error.what()));
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        if (hasUsableDisplay())
            platform::DialogService::instance().openError(
                nullptr, QStringLiteral("Quillmere"), message);
        return 1;
    }

    // Whatever ends the window, the database is shut down.
    int result = 1;
    try {
        platform::Workbench workbench(std::make_unique<StartAdvisor>(), dataDir);
        result = workbench.run();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "Quillmere: %s\n", error.what());
    }
    activator.stop();
    return result;
}
