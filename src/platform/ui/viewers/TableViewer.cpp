#include "platform/ui/viewers/TableViewer.h"

#include "platform/ui/viewers/TableViewerColumn.h"

#include <QHeaderView>
#include <QTableView>

namespace quillmere::platform {

TableViewer::TableViewer(QWidget *parent, QAbstractItemView::SelectionMode mode)
    : StructuredViewer(nullptr)
    , m_table(new QTableView(parent))
{
    setParent(m_table);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(mode);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setWordWrap(false);
    attachItemView(m_table);
}

QWidget *TableViewer::getControl() const
{
    return m_table;
}

QAbstractItemView *TableViewer::itemView() const
{
    return m_table;
}

void TableViewer::add(const ObjectPtr &element)
{
    addElements(getInput(), ElementList { element });
}

void TableViewer::add(const ElementList &elements)
{
    addElements(getInput(), elements);
}

void TableViewer::setHeaderVisible(bool visible)
{
    m_table->horizontalHeader()->setVisible(visible);
}

void TableViewer::setLinesVisible(bool visible)
{
    m_table->setShowGrid(visible);
}

void TableViewer::setSortColumn(TableViewerColumn *column, Qt::SortOrder order)
{
    QHeaderView *header = m_table->horizontalHeader();
    header->setSortIndicatorShown(column != nullptr);
    if (column)
        header->setSortIndicator(column->index(), order);
}

void TableViewer::columnAdded(ViewerColumn *column)
{
    (void)column;
    m_table->horizontalHeader()->setStretchLastSection(true);
}

} // namespace quillmere::platform
