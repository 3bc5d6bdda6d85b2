#pragma once

#include "platform/ui/forms/TableWrapData.h"

#include <QGridLayout>

#include <vector>

namespace quillmere::platform {

// Lays children out in a table of numColumns columns, row by row in the order
// they are added, each with its TableWrapData (span, alignment, width grab,
// size limits). This first form is a grid; texts in it wrap through their own
// word wrap.
class TableWrapLayout : public QGridLayout
{
    Q_OBJECT

public:
    explicit TableWrapLayout(QWidget *parent = nullptr, int numColumns = 1);

    void setNumColumns(int numColumns);
    int getNumColumns() const { return m_numColumns; }
    void setMargins(int top, int left, int bottom, int right);
    void setSpacing(int horizontalSpacing, int verticalSpacing);

    // Adds a control in the next free cell with its layout data.
    void addWidget(QWidget *widget, const TableWrapData &data);
    using QGridLayout::addWidget;

protected:
    void addItem(QLayoutItem *item) override;

private:
    void place(QLayoutItem *item, const TableWrapData &data);
    bool occupied(int row, int column) const;

    int m_numColumns;
    int m_nextRow = 0;
    int m_nextColumn = 0;
    std::vector<std::vector<bool>> m_cells;
};

} // namespace quillmere::platform
