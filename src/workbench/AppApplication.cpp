#include "workbench/AppApplication.h"

#include "platform/base/Logger.h"
#include "platform/base/PreferenceStore.h"
#include "platform/ui/dialogs/DialogService.h"
#include "platform/ui/workbench/SafeRunner.h"
#include "platform/ui/workbench/Workbench.h"
#include "workbench/AppPreferenceInitializer.h"
#include "workbench/AppWorkbenchAdvisor.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <log4cxx/logmanager.h>

#include <cstdio>
#include <cstdlib>

namespace quillmere {

namespace {

log4cxx::LoggerPtr log()
{
    static const auto instance = platform::logger("quillmere.AppApplication");
    return instance;
}

QString tr(const char *text)
{
    return QCoreApplication::translate("AppApplication", text);
}

// Offscreen and minimal platforms show nobody a window: a message box there
// would wait for ever.
bool hasUsableDisplay()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal")
        && QGuiApplication::primaryScreen() != nullptr;
}

// A failure that ends the run goes to standard error, and to a message box
// when someone can see it.
void reportFatal(const QString &message)
{
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    if (hasUsableDisplay())
        platform::DialogService::instance().openError(
            nullptr, QCoreApplication::applicationName(), message);
}

// The last step of a run that ends the process: nothing is left to free that
// the system would not take back at once.
[[noreturn]] void endProcess(AppActivator &activator, int result)
{
    try {
        if (!activator.getPreferenceStore().sync())
            std::fprintf(stderr, "Quillmere: the preferences could not be saved\n");
    } catch (const std::exception &) {
        // The start failed before the preferences were read: none to save.
    }
    log4cxx::LogManager::shutdown();
    std::fflush(nullptr);
    std::_Exit(result);
}

} // namespace

AppApplication::AppApplication(RunEnd end)
    : m_end(end)
{ }

int AppApplication::run(AppActivator::StartContext context)
{
    context.initializePreferences
        = [] { AppPreferenceInitializer().initializeDefaultPreferences(); };
    AppActivator activator;
    try {
        activator.start(context);
    } catch (const std::exception &error) {
        reportFatal(tr("%1 cannot start.\n\n%2")
                        .arg(QCoreApplication::applicationName(), QString::fromUtf8(error.what())));
        return EXIT_START_FAILED;
    }

    // Whatever ends the window, the database is shut down.
    int result = EXIT_START_FAILED;
    try {
        platform::Workbench workbench(
            std::make_unique<AppWorkbenchAdvisor>(), activator.getDataDirectory());
        workbench.setApplicationPreferenceStore(&activator.getPreferenceStore());
        result = workbench.run();
    } catch (...) {
        const QString reason = platform::SafeRunner::currentExceptionText();
        LOG4CXX_FATAL(log(), "The workbench failed: " << reason.toStdString());
        reportFatal(tr("%1 cannot open its window.\n\n%2")
                        .arg(QCoreApplication::applicationName(), reason));
    }
    activator.stop();
    if (m_end == RunEnd::EndProcess)
        endProcess(activator, result);
    return result;
}

} // namespace quillmere
