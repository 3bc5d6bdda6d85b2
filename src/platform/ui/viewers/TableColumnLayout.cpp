#include "platform/ui/viewers/TableColumnLayout.h"

#include "platform/ui/viewers/TableViewer.h"
#include "platform/ui/viewers/TableViewerColumn.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableView>

#include <algorithm>

namespace quillmere::platform {

TableColumnLayout::TableColumnLayout(TableViewer *viewer)
    : QObject(viewer->getTable())
    , m_viewer(viewer)
{
    // The weights decide the widths; a stretched last column would undo them.
    viewer->getTable()->horizontalHeader()->setStretchLastSection(false);
    viewer->getTable()->viewport()->installEventFilter(this);
}

void TableColumnLayout::setColumnData(TableViewerColumn *column, const ColumnWeightData &data)
{
    if (!column)
        return;
    m_data[column] = data;
    column->setResizable(data.resizable);
    layout();
}

void TableColumnLayout::layout()
{
    const int available = m_viewer->getTable()->viewport()->width();
    int totalWeight = 0;
    for (const auto &[column, data] : m_data)
        totalWeight += std::max(0, data.weight);
    for (const auto &[column, data] : m_data) {
        const int share = totalWeight > 0 ? available * std::max(0, data.weight) / totalWeight : 0;
        column->setWidth(std::max(data.minimumWidth, share));
    }
}

bool TableColumnLayout::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize)
        layout();
    return QObject::eventFilter(watched, event);
}

} // namespace quillmere::platform
