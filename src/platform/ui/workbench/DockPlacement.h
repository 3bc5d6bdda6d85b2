#pragma once

#include <QString>

#include <functional>

class QDockWidget;
class QMainWindow;

namespace quillmere::platform {

class PageLayout;

// Puts a view's dock where a page layout wants it: into its folder as a tab when
// the folder already shows a view, otherwise as the folder itself beside the
// editor area or split off its reference folder, sized by the folder's ratio.
class DockPlacement
{
public:
    // The open dock of a view, or null.
    using OpenDock = std::function<QDockWidget *(const QString &viewId)>;

    static void place(QMainWindow &window, const PageLayout *layout, QDockWidget *dock,
        const QString &viewId, const OpenDock &openDock);
};

} // namespace quillmere::platform
