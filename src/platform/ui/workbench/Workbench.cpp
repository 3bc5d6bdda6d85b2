#include "platform/ui/workbench/Workbench.h"

#include "platform/base/Errors.h"
#include "platform/ui/workbench/SafeRunner.h"
#include "platform/ui/workbench/StandardCommands.h"
#include "platform/ui/workbench/WorkbenchAdvisor.h"
#include "platform/ui/workbench/WorkbenchPage.h"
#include "platform/ui/workbench/WorkbenchWindow.h"
#include "platform/ui/workbench/WorkbenchWindowAdvisor.h"

#include <QApplication>
#include <QDir>
#include <QSettings>

#include <log4cxx/logger.h>

namespace quillmere::platform {

namespace {

log4cxx::LoggerPtr log()
{
    static const auto logger = log4cxx::Logger::getLogger("quillmere.platform.Workbench");
    return logger;
}

Workbench *runningWorkbench = nullptr;

constexpr int LAYOUT_VERSION = 1;

} // namespace

Workbench::Workbench(std::unique_ptr<WorkbenchAdvisor> advisor, QString dataDirectory)
    : m_advisor(std::move(advisor))
    , m_dataDirectory(std::move(dataDirectory))
    , m_configurer(this)
{
    if (!m_advisor)
        throw std::invalid_argument("a workbench needs an advisor");
    StandardCommands::install(*this);
}

Workbench::~Workbench()
{
    if (runningWorkbench == this)
        runningWorkbench = nullptr;
    delete m_window.data();
}

Workbench *Workbench::getInstance()
{
    return runningWorkbench;
}

QString Workbench::layoutFile() const
{
    return QDir(m_dataDirectory).filePath(QStringLiteral("workbench.ini"));
}

void Workbench::start()
{
    if (m_running)
        throw IllegalStateError(QStringLiteral("The workbench is already running"));
    if (runningWorkbench)
        throw IllegalStateError(QStringLiteral("Another workbench is running"));
    runningWorkbench = this;
    m_running = true;
    m_advisor->initialize(&m_configurer);
    m_advisor->preStartup();
    openWindow();
    m_advisor->postStartup();
}

int Workbench::run()
{
    start();
    return QApplication::exec();
}

void Workbench::openWindow()
{
    auto *window = new WorkbenchWindow(this);
    m_window = window;
    window->open(m_advisor->createWorkbenchWindowAdvisor(&window->getConfigurer()));
    if (!m_configurer.getSaveAndRestore() || !restoreLayout())
        window->getActivePage()->setPerspective(m_advisor->getInitialWindowPerspectiveId());
    window->show();
    window->updateCommandEnablement();
    window->getAdvisor()->postWindowOpen();
}

bool Workbench::close()
{
    if (!m_running || m_closing)
        return false;
    m_closing = true;
    bool proceed = false;
    SafeRunner::run("shutdown", [&] { proceed = m_advisor->preShutdown(); });
    if (proceed && m_window)
        proceed = m_window->getActivePage()->closeAllEditors(true);
    if (!proceed) {
        m_closing = false;
        return false;
    }
    if (m_window) {
        if (m_configurer.getSaveAndRestore())
            saveLayout();
        WorkbenchWindow *window = m_window;
        window->closeForShutdown();
        SafeRunner::run("window closed", [window] { window->getAdvisor()->postWindowClose(); });
        window->deleteLater();
        m_window = nullptr;
    }
    SafeRunner::run("shutdown", [this] { m_advisor->postShutdown(); });
    m_running = false;
    m_closing = false;
    if (runningWorkbench == this)
        runningWorkbench = nullptr;
    emit closed();
    QCoreApplication::exit(0);
    return true;
}

void Workbench::saveLayout()
{
    WorkbenchPage *page = m_window->getActivePage();
    QSettings settings(layoutFile(), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("layout"));
    settings.setValue(QStringLiteral("perspective"), page->getPerspectiveId());
    settings.setValue(QStringLiteral("views"), page->openViewIds());
    settings.setValue(QStringLiteral("editorAreaVisible"), page->isEditorAreaVisible());
    settings.setValue(QStringLiteral("state"), m_window->saveState(LAYOUT_VERSION));
    settings.setValue(QStringLiteral("geometry"), m_window->saveGeometry());
    settings.endGroup();
    settings.sync();
    if (settings.status() != QSettings::NoError)
        LOG4CXX_WARN(
            log(), "the window layout could not be saved to " << layoutFile().toStdString());
}

bool Workbench::restoreLayout()
{
    QSettings settings(layoutFile(), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("layout"));
    const QString perspective = settings.value(QStringLiteral("perspective")).toString();
    const QByteArray state = settings.value(QStringLiteral("state")).toByteArray();
    if (perspective.isEmpty() || state.isEmpty())
        return false;
    WorkbenchPage *page = m_window->getActivePage();
    page->openViewsForRestore(perspective, settings.value(QStringLiteral("views")).toStringList());
    page->setEditorAreaVisible(settings.value(QStringLiteral("editorAreaVisible"), true).toBool());
    m_window->restoreGeometry(settings.value(QStringLiteral("geometry")).toByteArray());
    if (!m_window->restoreState(state, LAYOUT_VERSION)) {
        LOG4CXX_WARN(log(), "the saved window layout is not readable; using the perspective's");
        return false;
    }
    return true;
}

} // namespace quillmere::platform
