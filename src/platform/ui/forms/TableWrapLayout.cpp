#include "platform/ui/forms/TableWrapLayout.h"

#include <QWidget>

#include <algorithm>

namespace quillmere::platform {

namespace {

Qt::Alignment horizontal(TableWrapData::Align align)
{
    switch (align) {
    case TableWrapData::CENTER:
        return Qt::AlignHCenter;
    case TableWrapData::RIGHT:
        return Qt::AlignRight;
    case TableWrapData::FILL:
        return {};
    default:
        return Qt::AlignLeft;
    }
}

Qt::Alignment vertical(TableWrapData::Align align)
{
    switch (align) {
    case TableWrapData::MIDDLE:
        return Qt::AlignVCenter;
    case TableWrapData::BOTTOM:
        return Qt::AlignBottom;
    case TableWrapData::FILL:
        return {};
    default:
        return Qt::AlignTop;
    }
}

} // namespace

TableWrapLayout::TableWrapLayout(QWidget *parent, int numColumns)
    : QGridLayout(parent)
    , m_numColumns(std::max(1, numColumns))
{ }

void TableWrapLayout::setNumColumns(int numColumns)
{
    m_numColumns = std::max(1, numColumns);
}

void TableWrapLayout::setMargins(int top, int left, int bottom, int right)
{
    setContentsMargins(left, top, right, bottom);
}

void TableWrapLayout::setSpacing(int horizontalSpacing, int verticalSpacing)
{
    setHorizontalSpacing(horizontalSpacing);
    setVerticalSpacing(verticalSpacing);
}

void TableWrapLayout::addWidget(QWidget *widget, const TableWrapData &data)
{
    addChildWidget(widget);
    if (data.maxWidth > 0)
        widget->setMaximumWidth(data.maxWidth);
    if (data.heightHint > 0)
        widget->setMinimumHeight(data.heightHint);
    place(new QWidgetItem(widget), data);
}

void TableWrapLayout::addItem(QLayoutItem *item)
{
    place(item, TableWrapData());
}

bool TableWrapLayout::occupied(int row, int column) const
{
    return row < static_cast<int>(m_cells.size())
        && m_cells[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

void TableWrapLayout::place(QLayoutItem *item, const TableWrapData &data)
{
    const int colspan = std::clamp(data.colspan, 1, m_numColumns);
    const int rowspan = std::max(1, data.rowspan);
    // The first free cell after the last control, in reading order, where
    // the span fits.
    int row = m_nextRow;
    int column = m_nextColumn;
    for (;; ++row, column = 0) {
        bool found = false;
        for (; column + colspan <= m_numColumns; ++column) {
            bool free = true;
            for (int c = column; c < column + colspan && free; ++c)
                free = !occupied(row, c);
            if (free) {
                found = true;
                break;
            }
        }
        if (found)
            break;
    }
    m_nextRow = row;
    m_nextColumn = column + colspan;
    for (int r = row; r < row + rowspan; ++r) {
        while (static_cast<int>(m_cells.size()) <= r)
            m_cells.emplace_back(static_cast<size_t>(m_numColumns), false);
        for (int c = column; c < column + colspan; ++c)
            m_cells[static_cast<size_t>(r)][static_cast<size_t>(c)] = true;
    }
    if (data.grabHorizontal) {
        for (int c = column; c < column + colspan; ++c)
            setColumnStretch(c, 1);
    }
    QGridLayout::addItem(
        item, row, column, rowspan, colspan, horizontal(data.align) | vertical(data.valign));
}

} // namespace quillmere::platform
