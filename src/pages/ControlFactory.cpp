/*
 * Builds a column on the given viewer and sets it up before returning it, so callers get a plain
 * pointer they can adjust further.
 */
#include "pages/ControlFactory.h"

#include "platform/ui/viewers/TableViewer.h"
#include "platform/ui/viewers/TableViewerColumn.h"

namespace quillmere {

platform::TableViewerColumn *ControlFactory::createTableViewerColumn(
    platform::TableViewer *viewer, const QString &title, int width)
{
    auto *column = new platform::TableViewerColumn(viewer);
    column->setText(title);
    column->setWidth(width);
    column->setResizable(true);
    return column;
}

} // namespace quillmere
