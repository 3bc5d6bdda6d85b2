#include "platform/ui/workbench/DockPlacement.h"

#include "platform/ui/workbench/PageLayout.h"

#include <QDockWidget>
#include <QMainWindow>

namespace quillmere::platform {

namespace {

Qt::DockWidgetArea areaOf(int relationship)
{
    switch (relationship) {
    case PageLayout::RIGHT:
        return Qt::RightDockWidgetArea;
    case PageLayout::TOP:
        return Qt::TopDockWidgetArea;
    case PageLayout::BOTTOM:
        return Qt::BottomDockWidgetArea;
    default:
        return Qt::LeftDockWidgetArea;
    }
}

Qt::Orientation orientationOf(int relationship)
{
    return relationship == PageLayout::LEFT || relationship == PageLayout::RIGHT ? Qt::Horizontal
                                                                                 : Qt::Vertical;
}

// The first open dock of a folder, other than the one being placed.
QDockWidget *folderDock(const PageLayout::Folder &folder, const QDockWidget *except,
    const DockPlacement::OpenDock &openDock)
{
    QStringList ids = folder.layout.getViews();
    ids.append(folder.layout.getPlaceholders());
    for (const QString &id : ids) {
        QDockWidget *dock = openDock(id);
        if (dock && dock != except && !dock->isHidden())
            return dock;
    }
    return nullptr;
}

int extent(const QWidget &widget, Qt::Orientation orientation)
{
    return orientation == Qt::Horizontal ? widget.width() : widget.height();
}

} // namespace

void DockPlacement::place(QMainWindow &window, const PageLayout *layout, QDockWidget *dock,
    const QString &viewId, const OpenDock &openDock)
{
    const PageLayout::Folder *folder = layout ? layout->folderOf(viewId) : nullptr;
    if (!folder) {
        window.addDockWidget(Qt::LeftDockWidgetArea, dock);
        return;
    }
    if (QDockWidget *sibling = folderDock(*folder, dock, openDock)) {
        window.tabifyDockWidget(sibling, dock);
        return;
    }

    const Qt::Orientation orientation = orientationOf(folder->relationship);
    const bool newFirst
        = folder->relationship == PageLayout::LEFT || folder->relationship == PageLayout::TOP;
    const PageLayout::Folder *reference = nullptr;
    if (folder->referenceId != layout->getEditorArea()) {
        for (const auto &candidate : layout->getFolders()) {
            if (candidate.id == folder->referenceId)
                reference = &candidate;
        }
    }
    QDockWidget *anchor = reference ? folderDock(*reference, dock, openDock) : nullptr;

    if (!anchor) {
        // Beside the editor area: the folder takes its share of the window.
        window.addDockWidget(areaOf(folder->relationship), dock, orientation);
        // A shown window ignores the size asked for a dock that is still hidden.
        dock->show();
        const float share = newFirst ? folder->ratio : 1.0F - folder->ratio;
        window.resizeDocks(
            { dock }, { static_cast<int>(extent(window, orientation) * share) }, orientation);
        return;
    }

    // Split off the reference folder; its space is shared out by the ratio.
    const int total = extent(*anchor, orientation);
    window.splitDockWidget(anchor, dock, orientation);
    if (newFirst)
        window.splitDockWidget(dock, anchor, orientation);
    QDockWidget *first = newFirst ? dock : anchor;
    QDockWidget *second = newFirst ? anchor : dock;
    const int firstSize = static_cast<int>(total * folder->ratio);
    window.resizeDocks({ first, second }, { firstSize, total - firstSize }, orientation);
}

} // namespace quillmere::platform
