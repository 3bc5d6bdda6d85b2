#pragma once

#include "platform/ui/workbench/ActionBarAdvisor.h"

#include <array>

namespace quillmere {

// Makes the window's ten standard actions, each with its standard key, and
// registers them. The bars themselves are filled from the contribution table
// (AppContributions), whose menu items show these actions.
class AppActionBarAdvisor : public platform::ActionBarAdvisor
{
public:
    explicit AppActionBarAdvisor(platform::ActionBarConfigurer *configurer);

    // The actions in the order they were made: about, quit, cut, copy, paste,
    // delete, save, save all, undo, redo.
    std::array<QAction *, 10> getActions() const;

protected:
    void makeActions(platform::WorkbenchWindow *window) override;

private:
    QAction *m_aboutAction = nullptr;
    QAction *m_quitAction = nullptr;
    QAction *m_cutAction = nullptr;
    QAction *m_copyAction = nullptr;
    QAction *m_pasteAction = nullptr;
    QAction *m_deleteAction = nullptr;
    QAction *m_saveAction = nullptr;
    QAction *m_saveAllAction = nullptr;
    QAction *m_undoAction = nullptr;
    QAction *m_redoAction = nullptr;
};

} // namespace quillmere
