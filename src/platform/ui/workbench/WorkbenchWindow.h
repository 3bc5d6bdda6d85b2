#pragma once

#include "platform/ui/workbench/EvaluationContext.h"
#include "platform/ui/workbench/ListenerList.h"
#include "platform/ui/workbench/SelectionService.h"
#include "platform/ui/workbench/StatusLine.h"
#include "platform/ui/workbench/WorkbenchWindowConfigurer.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QToolBar>

#include <memory>
#include <vector>

class QMenu;

namespace quillmere::platform {

class ActionBarAdvisor;
class Workbench;
class WorkbenchPage;
class WorkbenchWindowAdvisor;

// The main window: menu bar and tool bar built from the contribution table, a
// perspective bar, the status line, and the page with its views and editors.
// It evaluates which commands are enabled and runs them in its context. The
// workbench creates and closes it; closing it by hand closes the workbench.
class WorkbenchWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit WorkbenchWindow(Workbench *workbench);
    ~WorkbenchWindow() override;

    Workbench *getWorkbench() const { return m_workbench; }
    WorkbenchPage *getActivePage() const { return m_page.get(); }
    SelectionService &getSelectionService() { return m_selectionService; }
    StatusLine *getStatusLine() const { return m_statusLine; }
    QToolBar *getCoolBar() const { return m_coolBar; }
    QToolBar *getPerspectiveBar() const { return m_perspectiveBar; }
    WorkbenchWindowConfigurer &getConfigurer() { return m_configurer; }
    ActionBarAdvisor *getActionBarAdvisor() const { return m_actionBarAdvisor.get(); }

    // The current state for commands: active part and editor, selection, source variables.
    EvaluationContext evaluationContext() const;
    // Runs a command here; false when it did not run or failed (see CommandService).
    bool executeCommand(const QString &commandId, const QHash<QString, QString> &parameters = {});
    // An action that runs the command and is enabled exactly when the command is.
    QAction *createCommandAction(const QString &commandId, const QString &label,
        const QHash<QString, QString> &parameters = {}, QObject *owner = nullptr);
    // A menu filled from the contribution table at a location (also context menus).
    std::unique_ptr<QMenu> createContributedMenu(
        const QString &location, const QString &title = {});
    void updateCommandEnablement();

    // The workbench's start and close steps; not for other callers.
    void open(std::unique_ptr<WorkbenchWindowAdvisor> advisor);
    void applyConfiguration();
    void closeForShutdown();
    WorkbenchWindowAdvisor *getAdvisor() const { return m_advisor.get(); }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    struct CommandAction;

    void fillContributions(QWidget *target, const QString &location);
    void buildPerspectiveBar();

    Workbench *m_workbench;
    WorkbenchWindowConfigurer m_configurer;
    SelectionService m_selectionService;
    QPointer<StatusLine> m_statusLine;
    QPointer<QToolBar> m_coolBar;
    QPointer<QToolBar> m_perspectiveBar;
    std::unique_ptr<WorkbenchPage> m_page;
    std::unique_ptr<WorkbenchWindowAdvisor> m_advisor;
    std::unique_ptr<ActionBarAdvisor> m_actionBarAdvisor;
    std::vector<CommandAction> m_commandActions;
    ListenerRegistration m_selectionRegistration;
    bool m_closingForShutdown = false;
};

} // namespace quillmere::platform
