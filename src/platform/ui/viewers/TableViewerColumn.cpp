#include "platform/ui/viewers/TableViewerColumn.h"

#include "platform/ui/viewers/TableViewer.h"

#include <QHeaderView>
#include <QTableView>

namespace quillmere::platform {

TableViewerColumn::TableViewerColumn(TableViewer *viewer, Qt::Alignment alignment)
    : ViewerColumn(viewer)
    , m_table(viewer)
    , m_alignment(alignment)
{ }

void TableViewerColumn::setText(const QString &text)
{
    m_text = text;
    const int column = index();
    emit m_table->getModel()->headerDataChanged(Qt::Horizontal, column, column);
}

void TableViewerColumn::setWidth(int width)
{
    m_table->getTable()->setColumnWidth(index(), width);
}

int TableViewerColumn::getWidth() const
{
    return m_table->getTable()->columnWidth(index());
}

void TableViewerColumn::setResizable(bool resizable)
{
    m_table->getTable()->horizontalHeader()->setSectionResizeMode(
        index(), resizable ? QHeaderView::Interactive : QHeaderView::Fixed);
}

void TableViewerColumn::setMoveable(bool moveable)
{
    // Qt moves sections for the whole header, not per column.
    if (moveable)
        m_table->getTable()->horizontalHeader()->setSectionsMovable(true);
}

} // namespace quillmere::platform
