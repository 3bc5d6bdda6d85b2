/*
 * Creates the window's standard actions through the platform's ActionFactory and keeps a pointer
 * to each for getActions.
 */
#include "workbench/AppActionBarAdvisor.h"

#include "platform/ui/workbench/ActionFactory.h"

namespace quillmere {

AppActionBarAdvisor::AppActionBarAdvisor(platform::ActionBarConfigurer *configurer)
    : ActionBarAdvisor(configurer)
{ }

// Gives null pointers until makeActions has run. The order here is written out by hand and must be
// kept in step with makeActions.
std::array<QAction *, 10> AppActionBarAdvisor::getActions() const
{
    return { m_aboutAction, m_quitAction, m_cutAction, m_copyAction, m_pasteAction, m_deleteAction,
        m_saveAction, m_saveAllAction, m_undoAction, m_redoAction };
}

void AppActionBarAdvisor::makeActions(platform::WorkbenchWindow *window)
{
    using Action = platform::ActionFactory::Action;
    // Takes the member by reference, so one call creates the action, stores it in its field and
    // registers it.
    const auto make = [this, window](QAction *&field, Action action) {
        field = platform::ActionFactory::create(action, window);
        registerAction(field);
    };
    make(m_aboutAction, Action::About);
    make(m_quitAction, Action::Quit);
    make(m_cutAction, Action::Cut);
    make(m_copyAction, Action::Copy);
    make(m_pasteAction, Action::Paste);
    make(m_deleteAction, Action::Delete);
    make(m_saveAction, Action::Save);
    make(m_saveAllAction, Action::SaveAll);
    make(m_undoAction, Action::Undo);
    make(m_redoAction, Action::Redo);
}

} // namespace quillmere
