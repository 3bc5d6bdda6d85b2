#pragma once

#include <QHash>
#include <QString>

class QAction;
class QMenuBar;
class QToolBar;

namespace quillmere::platform {

class ActionBarConfigurer;
class StatusLine;
class WorkbenchWindow;

// Makes a window's actions and fills its bars. The window calls makeActions and
// then the fill operations; the actions registered here belong to the window
// and go with it.
class ActionBarAdvisor
{
public:
    static constexpr int FILL_MENU_BAR = 0x1;
    static constexpr int FILL_COOL_BAR = 0x2;
    static constexpr int FILL_STATUS_LINE = 0x4;

    // Throws std::invalid_argument without a configurer.
    explicit ActionBarAdvisor(ActionBarConfigurer *configurer);
    virtual ~ActionBarAdvisor();

    ActionBarConfigurer *getActionBarConfigurer() const { return m_configurer; }
    void fillActionBars(int flags);
    // A registered action by id, or null.
    QAction *getAction(const QString &id) const { return m_actions.value(id); }

protected:
    virtual void makeActions(WorkbenchWindow *window);
    virtual void fillMenuBar(QMenuBar *menuBar);
    virtual void fillCoolBar(QToolBar *coolBar);
    virtual void fillStatusLine(StatusLine *statusLine);

    // Records the action under its object name and makes its shortcut work
    // anywhere in the window.
    void registerAction(QAction *action);

private:
    ActionBarConfigurer *m_configurer;
    QHash<QString, QAction *> m_actions;
};

} // namespace quillmere::platform
