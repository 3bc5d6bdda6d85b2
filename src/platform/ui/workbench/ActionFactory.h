#pragma once

#include <QString>

class QAction;

namespace quillmere::platform {

class WorkbenchWindow;

// The standard actions of a window. Each runs its standard command, whose
// handler is the active part's when the part activated one and the workbench's
// default otherwise, and each carries the platform's standard key sequence.
class ActionFactory
{
public:
    enum class Action { About, Quit, Cut, Copy, Paste, Delete, Save, SaveAll, Undo, Redo };

    // A new action owned by the window; its object name is its command id.
    static QAction *create(Action action, WorkbenchWindow *window);
    static QString commandId(Action action);
};

} // namespace quillmere::platform
