#pragma once

#include "platform/ui/viewers/StructuredViewer.h"

#include <QAbstractItemView>

class QTableView;

namespace quillmere::platform {

class TableViewerColumn;

// A viewer over a table: rows are the content provider's elements, columns are
// TableViewerColumns (a table without columns shows one). The viewer belongs to
// its table and is deleted with it.
class TableViewer : public StructuredViewer
{
    Q_OBJECT

public:
    explicit TableViewer(QWidget *parent,
        QAbstractItemView::SelectionMode mode = QAbstractItemView::SingleSelection);

    QWidget *getControl() const override;
    QTableView *getTable() const { return m_table; }

    void add(const ObjectPtr &element);
    void add(const ElementList &elements);

    void setHeaderVisible(bool visible);
    void setLinesVisible(bool visible);
    // Marks the column the comparator sorts by in the header.
    void setSortColumn(TableViewerColumn *column, Qt::SortOrder order = Qt::AscendingOrder);

protected:
    QAbstractItemView *itemView() const override;
    void columnAdded(ViewerColumn *column) override;

private:
    QTableView *m_table;
};

} // namespace quillmere::platform
