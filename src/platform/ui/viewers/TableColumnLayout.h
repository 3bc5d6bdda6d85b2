#pragma once

#include "platform/ui/viewers/ColumnWeightData.h"

#include <QObject>

#include <map>

namespace quillmere::platform {

class TableViewer;
class TableViewerColumn;

// Spreads a table's width over the columns that have weight data, in
// proportion to their weights and never below their minimum widths, each time
// the table changes size. Belongs to the table.
class TableColumnLayout : public QObject
{
    Q_OBJECT

public:
    explicit TableColumnLayout(TableViewer *viewer);

    void setColumnData(TableViewerColumn *column, const ColumnWeightData &data);
    // Applies the weights to the table's current width.
    void layout();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TableViewer *m_viewer;
    std::map<TableViewerColumn *, ColumnWeightData> m_data;
};

} // namespace quillmere::platform
