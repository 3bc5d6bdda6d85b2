#include "platform/ui/forms/ColumnLayout.h"

#include <algorithm>

namespace quillmere::platform {

ColumnLayout::ColumnLayout(QWidget *parent)
    : OrderedLayout(parent)
{ }

ColumnLayout::ColumnLayout(QWidget *parent, int minNumColumns, int maxNumColumns)
    : OrderedLayout(parent)
{
    setNumColumns(minNumColumns, maxNumColumns);
}

void ColumnLayout::setNumColumns(int minNumColumns, int maxNumColumns)
{
    m_minNumColumns = std::max(1, minNumColumns);
    m_maxNumColumns = std::max(m_minNumColumns, maxNumColumns);
    invalidate();
}

void ColumnLayout::setColumnSpacing(int horizontalSpacing, int verticalSpacing)
{
    m_horizontalSpacing = horizontalSpacing;
    m_verticalSpacing = verticalSpacing;
    invalidate();
}

void ColumnLayout::setMargins(int top, int left, int bottom, int right)
{
    m_margins = QMargins(left, top, right, bottom);
    invalidate();
}

int ColumnLayout::widestChild() const
{
    int widest = 0;
    for (QLayoutItem *item : shownItems())
        widest = std::max(widest, item->sizeHint().width());
    return widest;
}

int ColumnLayout::numColumnsFor(int width) const
{
    const int children = static_cast<int>(shownItems().size());
    const int most = std::max(m_minNumColumns, std::min(m_maxNumColumns, children));
    if (width < 0)
        return most;
    const int inner = width - m_margins.left() - m_margins.right();
    const int fitting
        = (inner + m_horizontalSpacing) / std::max(1, widestChild() + m_horizontalSpacing);
    return std::clamp(fitting, m_minNumColumns, most);
}

ColumnLayout::Arrangement ColumnLayout::arrange(int width) const
{
    const auto items = shownItems();
    const int columns = numColumnsFor(width);
    Arrangement arrangement;
    // The columns share the inner width to the pixel.
    const int inner = width < 0 ? widestChild() * columns + m_horizontalSpacing * (columns - 1)
                                : std::max(0, width - m_margins.left() - m_margins.right());
    const auto leftOf
        = [&](int column) { return column * (inner + m_horizontalSpacing) / columns; };
    for (int column = 0; column < columns; ++column)
        arrangement.columns.emplace_back(
            leftOf(column), std::max(0, leftOf(column + 1) - m_horizontalSpacing - leftOf(column)));
    // Column heights so far, each with the spacing below its last child.
    std::vector<int> bottoms(static_cast<size_t>(columns), 0);
    for (QLayoutItem *item : items) {
        const auto shortest = std::min_element(bottoms.begin(), bottoms.end());
        const int column = static_cast<int>(shortest - bottoms.begin());
        const int columnWidth = arrangement.columns[static_cast<size_t>(column)].second;
        const int height = std::max(0,
            item->hasHeightForWidth() ? item->heightForWidth(columnWidth)
                                      : item->sizeHint().height());
        arrangement.places.emplace_back(column, *shortest);
        arrangement.heights.push_back(height);
        *shortest += height + m_verticalSpacing;
    }
    const int tallest = *std::max_element(bottoms.begin(), bottoms.end());
    arrangement.height = std::max(0, tallest - (items.empty() ? 0 : m_verticalSpacing));
    return arrangement;
}

QSize ColumnLayout::sizeHint() const
{
    const Arrangement arrangement = arrange(-1);
    const auto &[left, width] = arrangement.columns.back();
    return QSize(left + width + m_margins.left() + m_margins.right(),
        arrangement.height + m_margins.top() + m_margins.bottom());
}

QSize ColumnLayout::minimumSize() const
{
    int width = 0;
    int height = 0;
    for (QLayoutItem *item : shownItems()) {
        const QSize least = item->minimumSize();
        width = std::max(width, least.width());
        height = std::max(height, least.height());
    }
    return QSize(width * m_minNumColumns + m_horizontalSpacing * (m_minNumColumns - 1)
            + m_margins.left() + m_margins.right(),
        height + m_margins.top() + m_margins.bottom());
}

int ColumnLayout::heightForWidth(int width) const
{
    if (!m_heightForWidth || m_heightForWidth->first != width)
        m_heightForWidth
            = std::make_pair(width, arrange(width).height + m_margins.top() + m_margins.bottom());
    return m_heightForWidth->second;
}

Qt::Orientations ColumnLayout::expandingDirections() const
{
    return Qt::Horizontal;
}

void ColumnLayout::invalidate()
{
    m_heightForWidth.reset();
    OrderedLayout::invalidate();
}

void ColumnLayout::setGeometry(const QRect &rect)
{
    OrderedLayout::setGeometry(rect);
    const Arrangement arrangement = arrange(rect.width());
    const QRect area = rect.marginsRemoved(m_margins);
    const auto items = shownItems();
    for (size_t i = 0; i < items.size(); ++i) {
        const auto [column, top] = arrangement.places[i];
        const auto [left, width] = arrangement.columns[static_cast<size_t>(column)];
        items[i]->setGeometry(
            QRect(area.x() + left, area.y() + top, width, arrangement.heights[i]));
    }
}

} // namespace quillmere::platform
