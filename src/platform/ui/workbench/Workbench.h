#pragma once

#include "platform/base/PreferenceStore.h"
#include "platform/ui/workbench/CommandService.h"
#include "platform/ui/workbench/EditorRegistry.h"
#include "platform/ui/workbench/ListenerList.h"
#include "platform/ui/workbench/MenuRegistry.h"
#include "platform/ui/workbench/PerspectiveRegistry.h"
#include "platform/ui/workbench/PreferenceManager.h"
#include "platform/ui/workbench/SourceProviderService.h"
#include "platform/ui/workbench/ViewRegistry.h"
#include "platform/ui/workbench/WorkbenchConfigurer.h"
#include "platform/ui/workbench/WorkbenchWindow.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

namespace quillmere::platform {

class HelpSystem;
class WorkbenchAdvisor;

// The running workbench: its registries of views, editors, perspectives,
// commands and menu contributions, the preference pages, the help system and
// its one window. The advisor drives start and close. The workbench's own
// preference store, which also keeps the window layout between runs when the
// advisor asks for it, is an INI file in the data directory.
class Workbench : public QObject
{
    Q_OBJECT

public:
    Workbench(std::unique_ptr<WorkbenchAdvisor> advisor, QString dataDirectory);
    ~Workbench() override;

    // The running workbench, or null.
    static Workbench *getInstance();

    // Initialises, opens the window and returns; the caller runs the event loop.
    // An advisor's exception closes what was opened and reaches the caller.
    void start();
    // Starts and runs the event loop until the workbench closes.
    int run();
    // Asks the advisor and the dirty editors, then closes the window and every
    // window of its own (floating views included). Returns false when
    // something refused.
    bool close();
    bool isRunning() const { return m_running; }
    bool isClosing() const { return m_closing; }

    WorkbenchWindow *getActiveWorkbenchWindow() const { return m_window; }
    WorkbenchAdvisor *getAdvisor() const { return m_advisor.get(); }
    const QString &getDataDirectory() const { return m_dataDirectory; }
    // The workbench's own preferences, with the saved window layout.
    PreferenceStore &getPreferenceStore();
    // The application's preferences, which the preference dialog's pages and
    // the program read and write; the workbench's own store while none is set.
    // The store is owned by the application and outlives the workbench.
    void setApplicationPreferenceStore(PreferenceStore *store) { m_applicationStore = store; }
    PreferenceStore &getApplicationPreferenceStore();

    ViewRegistry &getViewRegistry() { return m_viewRegistry; }
    EditorRegistry &getEditorRegistry() { return m_editorRegistry; }
    PerspectiveRegistry &getPerspectiveRegistry() { return m_perspectiveRegistry; }
    MenuRegistry &getMenuRegistry() { return m_menuRegistry; }
    CommandService &getCommandService() { return m_commandService; }
    SourceProviderService &getSourceProviderService() { return m_sourceProviderService; }
    PreferenceManager &getPreferenceManager() { return m_preferenceManager; }
    // The documentation; by default the collection next to the program.
    HelpSystem &getHelpSystem();
    void setHelpSystem(std::unique_ptr<HelpSystem> helpSystem);

    // Keeps a workbench-wide handler activation for the workbench's lifetime.
    void keep(ListenerRegistration activation) { m_kept.push_back(std::move(activation)); }

signals:
    void closed();

private:
    void openWindow();
    void saveLayout();
    bool restoreLayout();

    std::unique_ptr<WorkbenchAdvisor> m_advisor;
    QString m_dataDirectory;
    WorkbenchConfigurer m_configurer;
    ViewRegistry m_viewRegistry;
    EditorRegistry m_editorRegistry;
    PerspectiveRegistry m_perspectiveRegistry;
    MenuRegistry m_menuRegistry;
    CommandService m_commandService;
    SourceProviderService m_sourceProviderService;
    PreferenceManager m_preferenceManager;
    std::unique_ptr<PreferenceStore> m_preferenceStore;
    QPointer<PreferenceStore> m_applicationStore;
    std::unique_ptr<HelpSystem> m_helpSystem;
    std::vector<ListenerRegistration> m_kept;
    QPointer<WorkbenchWindow> m_window;
    // A closed window is deleted once its close event is over, or with the workbench.
    QPointer<WorkbenchWindow> m_closedWindow;
    bool m_running = false;
    bool m_closing = false;
};

} // namespace quillmere::platform
