#include "platform/ui/workbench/ActionBarAdvisor.h"

#include "platform/ui/workbench/ActionBarConfigurer.h"
#include "platform/ui/workbench/WorkbenchWindow.h"

#include <QAction>

#include <stdexcept>

namespace quillmere::platform {

ActionBarAdvisor::ActionBarAdvisor(ActionBarConfigurer *configurer)
    : m_configurer(configurer)
{
    if (!configurer)
        throw std::invalid_argument("an action-bar advisor needs a configurer");
}

ActionBarAdvisor::~ActionBarAdvisor() = default;

void ActionBarAdvisor::fillActionBars(int flags)
{
    WorkbenchWindow *window = m_configurer->getWindow();
    makeActions(window);
    if (flags & FILL_MENU_BAR)
        fillMenuBar(m_configurer->getMenuManager());
    if (flags & FILL_COOL_BAR)
        fillCoolBar(m_configurer->getCoolBarManager());
    if (flags & FILL_STATUS_LINE)
        fillStatusLine(m_configurer->getStatusLineManager());
}

void ActionBarAdvisor::makeActions(WorkbenchWindow *) { }

void ActionBarAdvisor::fillMenuBar(QMenuBar *) { }

void ActionBarAdvisor::fillCoolBar(QToolBar *) { }

void ActionBarAdvisor::fillStatusLine(StatusLine *) { }

void ActionBarAdvisor::registerAction(QAction *action)
{
    if (!action)
        return;
    m_actions.insert(action->objectName(), action);
    if (WorkbenchWindow *window = m_configurer->getWindow())
        window->addAction(action);
}

} // namespace quillmere::platform
