#include "platform/ui/forms/CellGridLayout.h"

#include <QWidget>

#include <algorithm>
#include <numeric>

namespace quillmere::platform {

namespace {

// What one control needs of the columns (or rows) it spans.
struct Need
{
    int start;
    int span;
    int preferred;
    int minimum;
    bool grab;
};

int spanned(const std::vector<int> &sizes, int start, int span, int spacing)
{
    return std::accumulate(sizes.begin() + start, sizes.begin() + start + span, 0)
        + spacing * (span - 1);
}

// Adds delta over the expanding tracks of [start, end), or to the last one
// when none expands.
void widen(std::vector<int> &sizes, const std::vector<bool> &expand, int start, int end, int delta)
{
    if (delta <= 0)
        return;
    const int expandable
        = static_cast<int>(std::count(expand.begin() + start, expand.begin() + end, true));
    if (expandable == 0) {
        sizes[static_cast<size_t>(end - 1)] += delta;
        return;
    }
    int last = -1;
    for (int track = start; track < end; ++track) {
        if (expand[static_cast<size_t>(track)]) {
            sizes[static_cast<size_t>(track)] += delta / expandable;
            last = track;
        }
    }
    sizes[static_cast<size_t>(last)] += delta % expandable;
}

// The sizes of count tracks (columns or rows) that meet the needs, fitted to
// the available size when it is not negative.
std::vector<int> solveTracks(
    int count, const std::vector<Need> &needs, int spacing, int available, bool equal)
{
    const auto at = [](auto &vector, int index) -> decltype(auto) {
        return vector[static_cast<size_t>(index)];
    };
    std::vector<int> sizes(static_cast<size_t>(count), 0);
    std::vector<int> minimums(static_cast<size_t>(count), 0);
    std::vector<bool> expand(static_cast<size_t>(count), false);
    for (const Need &need : needs) {
        if (need.span != 1)
            continue;
        at(sizes, need.start) = std::max(at(sizes, need.start), need.preferred);
        at(minimums, need.start) = std::max(at(minimums, need.start), need.minimum);
        if (need.grab)
            at(expand, need.start) = true;
    }
    for (const Need &need : needs) {
        if (need.span == 1)
            continue;
        const int end = need.start + need.span;
        if (need.grab
            && std::none_of(expand.begin() + need.start, expand.begin() + end,
                [](bool grows) { return grows; }))
            at(expand, end - 1) = true;
        widen(sizes, expand, need.start, end,
            need.preferred - spanned(sizes, need.start, need.span, spacing));
        widen(minimums, expand, need.start, end,
            need.minimum - spanned(minimums, need.start, need.span, spacing));
    }
    const int expandCount = static_cast<int>(std::count(expand.begin(), expand.end(), true));
    if (equal && count > 0) {
        int size = *std::max_element(sizes.begin(), sizes.end());
        if (available >= 0 && expandCount > 0)
            size = std::max(*std::max_element(minimums.begin(), minimums.end()),
                (available - spacing * (count - 1)) / count);
        std::fill(sizes.begin(), sizes.end(), size);
        return sizes;
    }
    if (available < 0 || expandCount == 0)
        return sizes;
    int total = spanned(sizes, 0, count, spacing);
    if (total < available) {
        widen(sizes, expand, 0, count, available - total);
        return sizes;
    }
    // Too little room: the expanding tracks give way, evenly, down to their
    // minimums.
    while (total > available) {
        int shrinkable = 0;
        for (int track = 0; track < count; ++track)
            shrinkable += at(expand, track) && at(sizes, track) > at(minimums, track) ? 1 : 0;
        if (shrinkable == 0)
            break;
        const int cut = (total - available + shrinkable - 1) / shrinkable;
        for (int track = 0; track < count && total > available; ++track) {
            if (!at(expand, track))
                continue;
            const int take
                = std::min({ cut, at(sizes, track) - at(minimums, track), total - available });
            if (take > 0) {
                at(sizes, track) -= take;
                total -= take;
            }
        }
    }
    return sizes;
}

} // namespace

struct CellGridLayout::Placed
{
    QLayoutItem *item;
    Cell cell;
    int row;
    int column;
    int preferredWidth;
    int minimumWidth;
};

struct CellGridLayout::Solution
{
    std::vector<Placed> placed;
    std::vector<int> widths;
    std::vector<int> heights;
    // Per placed control: its width and the height it asks for at that width.
    std::vector<int> childWidths;
    std::vector<int> childHeights;
};

CellGridLayout::CellGridLayout(QWidget *parent)
    : OrderedLayout(parent)
{ }

std::pair<int, int> CellGridLayout::fit(
    int cellStart, int cellSize, int indent, int preferred, Align alignment)
{
    const int room = std::max(0, cellSize - indent);
    const int size = alignment == Align::Fill ? room : std::min(preferred, room);
    switch (alignment) {
    case Align::Center:
        return { cellStart + indent + (room - size) / 2, size };
    case Align::End:
        return { cellStart + cellSize - size, size };
    default:
        return { cellStart + indent, size };
    }
}

std::vector<CellGridLayout::Placed> CellGridLayout::place(const Table &table) const
{
    const int columns = std::max(1, table.numColumns);
    std::vector<std::vector<bool>> taken;
    const auto isTaken = [&](int row, int column) {
        return row < static_cast<int>(taken.size())
            && taken[static_cast<size_t>(row)][static_cast<size_t>(column)];
    };
    std::vector<Placed> placed;
    int row = 0;
    int column = 0;
    for (QLayoutItem *item : shownItems()) {
        Cell cell = cellOf(item->widget());
        if (cell.exclude)
            continue;
        cell.horizontalSpan = std::clamp(cell.horizontalSpan, 1, columns);
        cell.verticalSpan = std::max(1, cell.verticalSpan);
        // The first cells in reading order from the last control on where the
        // span is free.
        for (;; ++row, column = 0) {
            for (; column + cell.horizontalSpan <= columns; ++column) {
                bool free = true;
                for (int r = row; r < row + cell.verticalSpan && free; ++r) {
                    for (int c = column; c < column + cell.horizontalSpan && free; ++c)
                        free = !isTaken(r, c);
                }
                if (free)
                    break;
            }
            if (column + cell.horizontalSpan <= columns)
                break;
        }
        for (int r = row; r < row + cell.verticalSpan; ++r) {
            while (static_cast<int>(taken.size()) <= r)
                taken.emplace_back(static_cast<size_t>(columns), false);
            for (int c = column; c < column + cell.horizontalSpan; ++c)
                taken[static_cast<size_t>(r)][static_cast<size_t>(c)] = true;
        }
        int preferred = cell.widthHint >= 0 ? cell.widthHint : item->sizeHint().width();
        if (cell.maxWidth >= 0)
            preferred = std::min(preferred, cell.maxWidth);
        preferred = std::max(0, preferred);
        const int minimum = cell.grabHorizontal
            ? std::min(preferred, std::max(cell.minimumWidth, item->minimumSize().width()))
            : preferred;
        placed.push_back(Placed { item, cell, row, column, preferred, minimum });
        column += cell.horizontalSpan;
    }
    return placed;
}

CellGridLayout::Solution CellGridLayout::solve(int width, int height) const
{
    const Table shape = table();
    const int columns = std::max(1, shape.numColumns);
    Solution solution;
    solution.placed = place(shape);

    std::vector<Need> needs;
    needs.reserve(solution.placed.size());
    for (const Placed &placed : solution.placed) {
        const int indent = placed.cell.horizontalIndent;
        needs.push_back(
            Need { placed.column, placed.cell.horizontalSpan, placed.preferredWidth + indent,
                placed.minimumWidth + indent, placed.cell.grabHorizontal });
    }
    solution.widths = solveTracks(columns, needs, shape.horizontalSpacing, width, shape.equalWidth);

    int rows = 0;
    needs.clear();
    for (const Placed &placed : solution.placed) {
        const Cell &cell = placed.cell;
        const int cellWidth
            = spanned(solution.widths, placed.column, cell.horizontalSpan, shape.horizontalSpacing);
        const int childWidth = fit(
            0, cellWidth, cell.horizontalIndent, placed.preferredWidth, cell.horizontalAlignment)
                                   .second;
        int preferred = cell.heightHint;
        if (preferred < 0 && placed.item->hasHeightForWidth())
            preferred = placed.item->heightForWidth(childWidth);
        if (preferred < 0)
            preferred = placed.item->sizeHint().height();
        if (cell.maxHeight >= 0)
            preferred = std::min(preferred, cell.maxHeight);
        preferred = std::max(0, preferred);
        const int minimum = cell.grabVertical
            ? std::min(preferred, std::max(cell.minimumHeight, placed.item->minimumSize().height()))
            : preferred;
        solution.childWidths.push_back(childWidth);
        solution.childHeights.push_back(preferred);
        needs.push_back(Need { placed.row, cell.verticalSpan, preferred + cell.verticalIndent,
            minimum + cell.verticalIndent, cell.grabVertical });
        rows = std::max(rows, placed.row + cell.verticalSpan);
    }
    solution.heights = solveTracks(rows, needs, shape.verticalSpacing, height, false);
    return solution;
}

QSize CellGridLayout::total(const Table &table, const Solution &solution)
{
    const auto length = [](const std::vector<int> &sizes, int spacing) {
        return sizes.empty() ? 0 : spanned(sizes, 0, static_cast<int>(sizes.size()), spacing);
    };
    return QSize(length(solution.widths, table.horizontalSpacing) + table.margins.left()
            + table.margins.right(),
        length(solution.heights, table.verticalSpacing) + table.margins.top()
            + table.margins.bottom());
}

QSize CellGridLayout::sizeHint() const
{
    if (!m_sizeHint)
        m_sizeHint = total(table(), solve(-1, -1));
    return *m_sizeHint;
}

QSize CellGridLayout::minimumSize() const
{
    if (!m_minimumSize) {
        // The least width, with the heights the controls need at their
        // preferred widths: a control that wraps would ask for a tall cell at
        // a width it is never given.
        const Table shape = table();
        m_minimumSize
            = QSize(total(shape, solve(0, -1)).width(), total(shape, solve(-1, 0)).height());
    }
    return *m_minimumSize;
}

bool CellGridLayout::hasHeightForWidth() const
{
    const auto items = shownItems();
    return std::any_of(
        items.begin(), items.end(), [](QLayoutItem *item) { return item->hasHeightForWidth(); });
}

int CellGridLayout::heightForWidth(int width) const
{
    if (!m_heightForWidth || m_heightForWidth->first != width) {
        const Table shape = table();
        const int inner = std::max(0, width - shape.margins.left() - shape.margins.right());
        m_heightForWidth = std::make_pair(width, total(shape, solve(inner, -1)).height());
    }
    return m_heightForWidth->second;
}

Qt::Orientations CellGridLayout::expandingDirections() const
{
    Qt::Orientations directions;
    for (QLayoutItem *item : shownItems()) {
        const Cell cell = cellOf(item->widget());
        if (cell.exclude)
            continue;
        if (cell.grabHorizontal)
            directions |= Qt::Horizontal;
        if (cell.grabVertical)
            directions |= Qt::Vertical;
    }
    return directions;
}

void CellGridLayout::invalidate()
{
    m_sizeHint.reset();
    m_minimumSize.reset();
    m_heightForWidth.reset();
    OrderedLayout::invalidate();
}

void CellGridLayout::setGeometry(const QRect &rect)
{
    OrderedLayout::setGeometry(rect);
    const Table shape = table();
    const QRect area = rect.marginsRemoved(shape.margins);
    const Solution solution = solve(area.width(), area.height());
    std::vector<int> left { area.x() };
    for (int width : solution.widths)
        left.push_back(left.back() + width + shape.horizontalSpacing);
    std::vector<int> top { area.y() };
    for (int height : solution.heights)
        top.push_back(top.back() + height + shape.verticalSpacing);

    for (size_t i = 0; i < solution.placed.size(); ++i) {
        const Placed &placed = solution.placed[i];
        const Cell &cell = placed.cell;
        const int cellWidth
            = spanned(solution.widths, placed.column, cell.horizontalSpan, shape.horizontalSpacing);
        const int cellHeight
            = spanned(solution.heights, placed.row, cell.verticalSpan, shape.verticalSpacing);
        const auto [x, width] = fit(left[static_cast<size_t>(placed.column)], cellWidth,
            cell.horizontalIndent, solution.childWidths[i], cell.horizontalAlignment);
        const auto [y, height] = fit(top[static_cast<size_t>(placed.row)], cellHeight,
            cell.verticalIndent, solution.childHeights[i], cell.verticalAlignment);
        placed.item->setGeometry(QRect(x, y, width, height));
    }
}

} // namespace quillmere::platform
