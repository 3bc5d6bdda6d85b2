#include "platform/ui/forms/ColumnLayout.h"

#include <algorithm>

namespace quillmere::platform {

ColumnLayout::ColumnLayout(QWidget *parent)
    : QGridLayout(parent)
{
    setNumColumns(1, 3);
}

void ColumnLayout::setNumColumns(int minNumColumns, int maxNumColumns)
{
    m_minNumColumns = std::max(1, minNumColumns);
    m_maxNumColumns = std::max(m_minNumColumns, maxNumColumns);
    for (int column = 0; column < m_maxNumColumns; ++column)
        setColumnStretch(column, 1);
}

void ColumnLayout::setColumnSpacing(int horizontalSpacing, int verticalSpacing)
{
    setHorizontalSpacing(horizontalSpacing);
    setVerticalSpacing(verticalSpacing);
}

void ColumnLayout::setMargins(int top, int left, int bottom, int right)
{
    setContentsMargins(left, top, right, bottom);
}

void ColumnLayout::addItem(QLayoutItem *item)
{
    const int row = m_placed / m_maxNumColumns;
    const int column = m_placed % m_maxNumColumns;
    ++m_placed;
    QGridLayout::addItem(item, row, column, 1, 1, Qt::AlignTop);
}

} // namespace quillmere::platform
