#pragma once

#include "platform/ui/forms/OrderedLayout.h"

#include <optional>
#include <utility>
#include <vector>

namespace quillmere::platform {

// Lays a form body's children out in columns of equal width that fill the
// body. As many columns as fit the widest child's preferred width, at least
// minNumColumns and at most maxNumColumns (and no more than there are
// children, unless the minimum asks for it). Each child, in the order added,
// goes to the column that is shortest so far, so that the columns come out as
// even as their children allow, and fills that column's width. The defaults
// are 1 to 3 columns, margins and spacings of 5.
class ColumnLayout : public OrderedLayout
{
    Q_OBJECT

public:
    explicit ColumnLayout(QWidget *parent = nullptr);
    ColumnLayout(QWidget *parent, int minNumColumns, int maxNumColumns);

    void setNumColumns(int minNumColumns, int maxNumColumns);
    int getMinNumColumns() const { return m_minNumColumns; }
    int getMaxNumColumns() const { return m_maxNumColumns; }
    // The number of columns at the given width of the whole layout.
    int numColumnsFor(int width) const;

    void setColumnSpacing(int horizontalSpacing, int verticalSpacing);
    void setMargins(int top, int left, int bottom, int right);
    int getHorizontalSpacing() const { return m_horizontalSpacing; }
    int getVerticalSpacing() const { return m_verticalSpacing; }
    QMargins getMargins() const { return m_margins; }

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    Qt::Orientations expandingDirections() const override;
    void invalidate() override;

private:
    struct Arrangement
    {
        // Per column: its left and width, from the inner area's left.
        std::vector<std::pair<int, int>> columns;
        // Per shown item: its column and its top, from the inner area's top.
        std::vector<std::pair<int, int>> places;
        std::vector<int> heights;
        int height = 0;
    };

    int widestChild() const;
    Arrangement arrange(int width) const;

    int m_minNumColumns = 1;
    int m_maxNumColumns = 3;
    int m_horizontalSpacing = 5;
    int m_verticalSpacing = 5;
    QMargins m_margins { 5, 5, 5, 5 };
    mutable std::optional<std::pair<int, int>> m_heightForWidth;
};

} // namespace quillmere::platform
