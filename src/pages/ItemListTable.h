#pragma once

#include <QString>

#include <memory>

class QWidget;

namespace quillmere {

namespace platform {
class TableViewer;
class ViewerComparator;
} // namespace platform

// The one-column table of a record page's child list: no header, each row as
// the model labels it, in the comparator's order (by default by position).
// The caller places the table and gives it its input.
class ItemListTable
{
public:
    ItemListTable() = delete;

    static platform::TableViewer *create(QWidget *parent, const QString &objectName,
        std::shared_ptr<platform::ViewerComparator> comparator = nullptr);
};

} // namespace quillmere
