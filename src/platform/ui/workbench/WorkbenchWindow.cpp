#include "platform/ui/workbench/WorkbenchWindow.h"

#include "platform/ui/workbench/ActionBarAdvisor.h"
#include "platform/ui/workbench/CommandService.h"
#include "platform/ui/workbench/EditorPart.h"
#include "platform/ui/workbench/MenuRegistry.h"
#include "platform/ui/workbench/PerspectiveRegistry.h"
#include "platform/ui/workbench/SafeRunner.h"
#include "platform/ui/workbench/SourceProviderService.h"
#include "platform/ui/workbench/StatusLine.h"
#include "platform/ui/workbench/Workbench.h"
#include "platform/ui/workbench/WorkbenchPage.h"
#include "platform/ui/workbench/WorkbenchWindowAdvisor.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>

namespace quillmere::platform {

struct WorkbenchWindow::CommandAction
{
    QPointer<QAction> action;
    QString commandId;
};

WorkbenchWindow::WorkbenchWindow(Workbench *workbench)
    : m_workbench(workbench)
    , m_configurer(this)
{
    setObjectName(QStringLiteral("workbenchWindow"));
    setWindowTitle(QApplication::applicationName());
    setDockNestingEnabled(true);
    menuBar()->setObjectName(QStringLiteral("menuBar"));
    m_statusLine = new StatusLine(statusBar());
    m_coolBar = addToolBar(tr("Tool Bar"));
    m_coolBar->setObjectName(QStringLiteral("coolBar"));
    m_perspectiveBar = addToolBar(tr("Perspectives"));
    m_perspectiveBar->setObjectName(QStringLiteral("perspectiveBar"));
    m_page = std::make_unique<WorkbenchPage>(this);
    setCentralWidget(m_page->getEditorArea());

    auto update = [this] { updateCommandEnablement(); };
    connect(m_page.get(), &WorkbenchPage::partActivated, this, update);
    connect(m_page.get(), &WorkbenchPage::partPropertyChanged, this, update);
    connect(m_page.get(), &WorkbenchPage::partClosed, this, update);
    connect(&workbench->getCommandService(), &CommandService::handlersChanged, this, update);
    connect(&workbench->getSourceProviderService(), &SourceProviderService::sourceChanged, this,
        update);
    m_selectionRegistration = m_selectionService.addSelectionListener(
        [this](WorkbenchPart *, const SelectionPtr &) { updateCommandEnablement(); });
    // The part that holds the focus is the active part.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        // Floating docks are windows of their own, so the part decides, not the window.
        if (!now || !m_page)
            return;
        if (WorkbenchPart *part = m_page->partOf(now))
            SafeRunner::run("activate part", [&] { m_page->activate(part); });
    });
}

WorkbenchWindow::~WorkbenchWindow()
{
    // The page's parts may still use the window's services while they are disposed.
    m_page.reset();
    m_actionBarAdvisor.reset();
}

EvaluationContext WorkbenchWindow::evaluationContext() const
{
    EvaluationContext context;
    context.activeWindow = const_cast<WorkbenchWindow *>(this);
    if (m_page) {
        context.activePart = m_page->getActivePart();
        context.activeEditor = m_page->getActiveEditor();
    }
    context.selection = m_selectionService.getSelection();
    context.variables = m_workbench->getSourceProviderService().currentState();
    return context;
}

bool WorkbenchWindow::executeCommand(
    const QString &commandId, const QHash<QString, QString> &parameters)
{
    const bool ran = m_workbench->getCommandService().executeCommand(
        commandId, parameters, evaluationContext());
    updateCommandEnablement();
    return ran;
}

QAction *WorkbenchWindow::createCommandAction(const QString &commandId, const QString &label,
    const QHash<QString, QString> &parameters, QObject *owner)
{
    auto *action = new QAction(label, owner ? owner : this);
    QPointer<WorkbenchWindow> self(this);
    connect(action, &QAction::triggered, this, [self, commandId, parameters] {
        if (self)
            self->executeCommand(commandId, parameters);
    });
    m_commandActions.push_back(CommandAction { action, commandId });
    action->setEnabled(m_workbench->getCommandService().isEnabled(commandId, evaluationContext()));
    return action;
}

void WorkbenchWindow::updateCommandEnablement()
{
    std::erase_if(m_commandActions, [](const CommandAction &entry) { return !entry.action; });
    if (m_commandActions.empty())
        return;
    const EvaluationContext context = evaluationContext();
    const CommandService &commands = m_workbench->getCommandService();
    for (const auto &entry : m_commandActions)
        entry.action->setEnabled(commands.isEnabled(entry.commandId, context));
}

std::unique_ptr<QMenu> WorkbenchWindow::createContributedMenu(
    const QString &location, const QString &title)
{
    auto menu = std::make_unique<QMenu>(title, this);
    fillContributions(menu.get(), location);
    return menu;
}

void WorkbenchWindow::fillContributions(QWidget *target, const QString &location)
{
    const MenuRegistry &registry = m_workbench->getMenuRegistry();
    auto *menu = qobject_cast<QMenu *>(target);
    auto *menuBar = qobject_cast<QMenuBar *>(target);
    auto *toolBar = qobject_cast<QToolBar *>(target);
    for (const MenuContribution *entry : registry.at(location)) {
        switch (entry->kind) {
        case MenuContribution::Kind::Separator:
            if (menu)
                menu->addSeparator();
            else if (toolBar)
                toolBar->addSeparator();
            break;
        case MenuContribution::Kind::Menu: {
            QMenu *sub = menu ? menu->addMenu(entry->label)
                : menuBar     ? menuBar->addMenu(entry->label)
                              : nullptr;
            if (sub) {
                sub->setObjectName(entry->id);
                fillContributions(sub, QStringLiteral("menu:") + entry->id);
            }
            break;
        }
        case MenuContribution::Kind::Command: {
            // An entry for an action the advisor registered shows that action,
            // so that its key is shown and bound once.
            if (QAction *registered = m_actionBarAdvisor && entry->parameters.isEmpty()
                    ? m_actionBarAdvisor->getAction(entry->id)
                    : nullptr) {
                if (registered->icon().isNull() && !entry->iconName.isEmpty())
                    registered->setIcon(QIcon::fromTheme(entry->iconName));
                target->addAction(registered);
                break;
            }
            QAction *action
                = createCommandAction(entry->id, entry->label, entry->parameters, target);
            action->setShortcut(entry->shortcut);
            action->setToolTip(entry->toolTip.isEmpty() ? entry->label : entry->toolTip);
            if (!entry->iconName.isEmpty())
                action->setIcon(QIcon::fromTheme(entry->iconName, QIcon(entry->iconName)));
            target->addAction(action);
            if (!entry->shortcut.isEmpty() && target != this)
                addAction(action);
            break;
        }
        }
    }
}

void WorkbenchWindow::buildPerspectiveBar()
{
    auto *group = new QActionGroup(m_perspectiveBar);
    for (const auto &perspective : m_workbench->getPerspectiveRegistry().getPerspectives()) {
        QAction *action = m_perspectiveBar->addAction(perspective.label);
        action->setObjectName(perspective.id);
        action->setCheckable(true);
        group->addAction(action);
        const QString id = perspective.id;
        connect(action, &QAction::triggered, this, [this, id] {
            SafeRunner::run("switch perspective", [&] { m_page->setPerspective(id); });
        });
    }
    connect(m_page.get(), &WorkbenchPage::partActivated, m_perspectiveBar, [this, group] {
        for (QAction *action : group->actions())
            action->setChecked(action->objectName() == m_page->getPerspectiveId());
    });
}

void WorkbenchWindow::open(std::unique_ptr<WorkbenchWindowAdvisor> advisor)
{
    m_advisor = std::move(advisor);
    m_advisor->preWindowOpen();
    applyConfiguration();
    m_actionBarAdvisor = m_advisor->createActionBarAdvisor(m_configurer.getActionBarConfigurer());
    m_actionBarAdvisor->fillActionBars(ActionBarAdvisor::FILL_MENU_BAR
        | ActionBarAdvisor::FILL_COOL_BAR | ActionBarAdvisor::FILL_STATUS_LINE);
    fillContributions(menuBar(), QString::fromLatin1(MenuContribution::MENU_BAR));
    fillContributions(m_coolBar, QString::fromLatin1(MenuContribution::TOOL_BAR));
    buildPerspectiveBar();
    // A bar with nothing on it would only show its grip.
    m_coolBar->setVisible(m_configurer.getShowCoolBar() && !m_coolBar->actions().isEmpty());
    m_perspectiveBar->setVisible(
        m_configurer.getShowPerspectiveBar() && !m_perspectiveBar->actions().isEmpty());
    m_advisor->postWindowCreate();
}

void WorkbenchWindow::applyConfiguration()
{
    resize(m_configurer.getInitialSize());
    if (!m_configurer.getTitle().isEmpty())
        setWindowTitle(m_configurer.getTitle());
    menuBar()->setVisible(m_configurer.getShowMenuBar());
    m_coolBar->setVisible(m_configurer.getShowCoolBar());
    m_perspectiveBar->setVisible(m_configurer.getShowPerspectiveBar());
    statusBar()->setVisible(m_configurer.getShowStatusLine());
}

void WorkbenchWindow::closeForShutdown()
{
    m_closingForShutdown = true;
    if (m_page)
        m_page->closeAll();
    close();
}

void WorkbenchWindow::closeEvent(QCloseEvent *event)
{
    if (m_closingForShutdown) {
        event->accept();
        return;
    }
    // Closing the window by hand closes the workbench, which closes the window
    // when nothing stops it; close() then says whether the window closed.
    bool closed = false;
    SafeRunner::run("close window", [&] {
        if (!m_advisor || m_advisor->preWindowShellClose())
            closed = m_workbench->close();
    });
    event->setAccepted(closed);
}

} // namespace quillmere::platform
