#pragma once

#include <QString>

namespace quillmere {

namespace platform {
class TableViewer;
class TableViewerColumn;
} // namespace platform

// Makes the small controls that several pages build alike.
class ControlFactory
{
public:
    ControlFactory() = delete;

    // A resizable column at the end of the viewer's columns with its header
    // text and width.
    static platform::TableViewerColumn *createTableViewerColumn(
        platform::TableViewer *viewer, const QString &title, int width);
};

} // namespace quillmere
