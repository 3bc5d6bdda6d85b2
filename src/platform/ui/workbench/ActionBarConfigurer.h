#pragma once

class QMenuBar;
class QToolBar;

namespace quillmere::platform {

class StatusLine;
class WorkbenchWindow;

// The bars of one window, as the action-bar advisor fills them.
class ActionBarConfigurer
{
public:
    explicit ActionBarConfigurer(WorkbenchWindow *window)
        : m_window(window)
    { }

    WorkbenchWindow *getWindow() const { return m_window; }
    QMenuBar *getMenuManager() const;
    QToolBar *getCoolBarManager() const;
    StatusLine *getStatusLineManager() const;

private:
    WorkbenchWindow *m_window;
};

} // namespace quillmere::platform
