#pragma once

#include "platform/ui/workbench/ActionBarConfigurer.h"

#include <QSize>
#include <QString>

namespace quillmere::platform {

class WorkbenchWindow;

// What a window advisor may set before its window opens: the initial size,
// which bars are shown, the title.
class WorkbenchWindowConfigurer
{
public:
    explicit WorkbenchWindowConfigurer(WorkbenchWindow *window)
        : m_window(window)
        , m_actionBarConfigurer(window)
    { }

    WorkbenchWindow *getWindow() const { return m_window; }
    ActionBarConfigurer *getActionBarConfigurer() { return &m_actionBarConfigurer; }

    void setInitialSize(const QSize &size) { m_initialSize = size; }
    const QSize &getInitialSize() const { return m_initialSize; }
    void setTitle(const QString &title) { m_title = title; }
    const QString &getTitle() const { return m_title; }

    void setShowMenuBar(bool show) { m_showMenuBar = show; }
    bool getShowMenuBar() const { return m_showMenuBar; }
    void setShowCoolBar(bool show) { m_showCoolBar = show; }
    bool getShowCoolBar() const { return m_showCoolBar; }
    void setShowPerspectiveBar(bool show) { m_showPerspectiveBar = show; }
    bool getShowPerspectiveBar() const { return m_showPerspectiveBar; }
    // Views are never minimised to a bar here; the flag is kept for advisors that set it.
    void setShowFastViewBars(bool show) { m_showFastViewBars = show; }
    bool getShowFastViewBars() const { return m_showFastViewBars; }
    void setShowStatusLine(bool show) { m_showStatusLine = show; }
    bool getShowStatusLine() const { return m_showStatusLine; }
    void setShowProgressIndicator(bool show) { m_showProgressIndicator = show; }
    bool getShowProgressIndicator() const { return m_showProgressIndicator; }

private:
    WorkbenchWindow *m_window;
    ActionBarConfigurer m_actionBarConfigurer;
    QSize m_initialSize { 1024, 768 };
    QString m_title;
    bool m_showMenuBar = true;
    bool m_showCoolBar = true;
    bool m_showPerspectiveBar = false;
    bool m_showFastViewBars = false;
    bool m_showStatusLine = true;
    bool m_showProgressIndicator = false;
};

} // namespace quillmere::platform
