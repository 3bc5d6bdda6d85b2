#pragma once

#include "platform/ui/forms/CellGridLayout.h"
#include "platform/ui/forms/TableWrapData.h"

namespace quillmere::platform {

// Lays its controls out in a table of numColumns columns, row by row in the
// order they were added, each as its TableWrapData says (TableWrapData::of,
// setLayoutData); a control without data takes one cell at the top left. The
// defaults are margins and spacings of 5.
class TableWrapLayout : public CellGridLayout
{
    Q_OBJECT

public:
    explicit TableWrapLayout(QWidget *parent = nullptr, int numColumns = 1);

    // Gives the control its data and adds it in the next free cells.
    void addWidget(QWidget *control, const TableWrapData &data);
    using CellGridLayout::addWidget;

    int getNumColumns() const { return m_numColumns; }
    void setNumColumns(int numColumns);
    void setMakeColumnsEqualWidth(bool equal);
    int getLeftMargin() const { return m_margins.left(); }
    void setLeftMargin(int margin);
    int getTopMargin() const { return m_margins.top(); }
    void setTopMargin(int margin);
    int getRightMargin() const { return m_margins.right(); }
    void setRightMargin(int margin);
    int getBottomMargin() const { return m_margins.bottom(); }
    void setBottomMargin(int margin);
    void setMargins(int top, int left, int bottom, int right);
    int getHorizontalSpacing() const { return m_horizontalSpacing; }
    void setHorizontalSpacing(int spacing);
    int getVerticalSpacing() const { return m_verticalSpacing; }
    void setVerticalSpacing(int spacing);

protected:
    Table table() const override;
    Cell cellOf(const QWidget *control) const override;

private:
    int m_numColumns;
    bool m_equalWidth = false;
    QMargins m_margins { 5, 5, 5, 5 };
    int m_horizontalSpacing = 5;
    int m_verticalSpacing = 5;
};

} // namespace quillmere::platform
