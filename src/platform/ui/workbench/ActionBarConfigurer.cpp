#include "platform/ui/workbench/ActionBarConfigurer.h"

#include "platform/ui/workbench/WorkbenchWindow.h"

#include <QMenuBar>

namespace quillmere::platform {

QMenuBar *ActionBarConfigurer::getMenuManager() const
{
    return m_window->menuBar();
}

QToolBar *ActionBarConfigurer::getCoolBarManager() const
{
    return m_window->getCoolBar();
}

StatusLine *ActionBarConfigurer::getStatusLineManager() const
{
    return m_window->getStatusLine();
}

} // namespace quillmere::platform
