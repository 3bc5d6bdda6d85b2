#include "platform/ui/workbench/Workbench.h"

#include "platform/base/Errors.h"
#include "platform/base/Logger.h"
#include "platform/base/PreferenceStore.h"
#include "platform/ui/help/HelpSystem.h"
#include "platform/ui/workbench/SafeRunner.h"
#include "platform/ui/workbench/StandardCommands.h"
#include "platform/ui/workbench/WorkbenchAdvisor.h"
#include "platform/ui/workbench/WorkbenchPage.h"
#include "platform/ui/workbench/WorkbenchWindow.h"
#include "platform/ui/workbench/WorkbenchWindowAdvisor.h"

#include <QApplication>
#include <QDir>

namespace quillmere::platform {

namespace {

log4cxx::LoggerPtr log()
{
    static const auto instance = logger("quillmere.platform.Workbench");
    return instance;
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
    delete m_closedWindow.data();
}

Workbench *Workbench::getInstance()
{
    return runningWorkbench;
}

PreferenceStore &Workbench::getPreferenceStore()
{
    if (!m_preferenceStore) {
        m_preferenceStore = std::make_unique<PreferenceStore>(
            QDir(m_dataDirectory).filePath(QStringLiteral("workbench.ini")));
    }
    return *m_preferenceStore;
}

PreferenceStore &Workbench::getApplicationPreferenceStore()
{
    return m_applicationStore ? *m_applicationStore : getPreferenceStore();
}

HelpSystem &Workbench::getHelpSystem()
{
    if (!m_helpSystem) {
        m_helpSystem
            = std::make_unique<HelpSystem>(QDir(QCoreApplication::applicationDirPath())
                                               .filePath(QStringLiteral("help/quillmere.qch")),
                QDir(m_dataDirectory).filePath(QStringLiteral("help/quillmere.qhc")));
    }
    return *m_helpSystem;
}

void Workbench::setHelpSystem(std::unique_ptr<HelpSystem> helpSystem)
{
    m_helpSystem = std::move(helpSystem);
}

void Workbench::start()
{
    if (m_running)
        throw IllegalStateError(QStringLiteral("The workbench is already running"));
    if (runningWorkbench)
        throw IllegalStateError(QStringLiteral("Another workbench is running"));
    runningWorkbench = this;
    m_running = true;
    try {
        m_advisor->initialize(&m_configurer);
        m_advisor->preStartup();
        openWindow();
        m_advisor->postStartup();
    } catch (...) {
        // A start that failed leaves no half-open window and no running workbench.
        delete m_window.data();
        m_running = false;
        runningWorkbench = nullptr;
        throw;
    }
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
        // Floating views and other windows of the window's own go with it.
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            if (widget->isWindow())
                widget->hide();
        }
        window->hide();
        SafeRunner::run("window closed", [window] { window->getAdvisor()->postWindowClose(); });
        window->deleteLater();
        m_closedWindow = window;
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
    PreferenceStore &store = getPreferenceStore();
    store.setValue(QStringLiteral("layout/perspective"), page->getPerspectiveId());
    store.setValue(QStringLiteral("layout/views"), page->openViewIds());
    store.setValue(QStringLiteral("layout/editorAreaVisible"), page->isEditorAreaVisible());
    store.setValue(QStringLiteral("layout/state"), m_window->saveState(LAYOUT_VERSION));
    store.setValue(QStringLiteral("layout/geometry"), m_window->saveGeometry());
    if (!store.sync())
        LOG4CXX_WARN(
            log(), "the window layout could not be saved to " << store.fileName().toStdString());
}

bool Workbench::restoreLayout()
{
    PreferenceStore &store = getPreferenceStore();
    const QString perspective = store.getString(QStringLiteral("layout/perspective"));
    const QByteArray state = store.value(QStringLiteral("layout/state")).toByteArray();
    if (perspective.isEmpty() || state.isEmpty())
        return false;
    WorkbenchPage *page = m_window->getActivePage();
    page->openViewsForRestore(
        perspective, store.value(QStringLiteral("layout/views")).toStringList());
    const QVariant editorArea = store.value(QStringLiteral("layout/editorAreaVisible"));
    page->setEditorAreaVisible(
        !editorArea.isValid() || store.getBoolean(QStringLiteral("layout/editorAreaVisible")));
    m_window->restoreGeometry(store.value(QStringLiteral("layout/geometry")).toByteArray());
    if (!m_window->restoreState(state, LAYOUT_VERSION)) {
        LOG4CXX_WARN(log(), "the saved window layout is not readable; using the perspective's");
        return false;
    }
    return true;
}

} // namespace quillmere::platform
