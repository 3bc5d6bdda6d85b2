#pragma once

#include "platform/ui/forms/OrderedLayout.h"

#include <QMargins>

#include <optional>
#include <utility>
#include <vector>

namespace quillmere::platform {

// The shape that GridLayout and TableWrapLayout share: children in the cells
// of a table with a fixed number of columns, placed in the order they were
// added (each in the first free cells where its span fits), sized and aligned
// as their layout data says. Columns take the widths their controls ask for;
// the spare width goes to the columns that grab, and when the width is short
// those columns give way down to their controls' minimum widths. Rows work the
// same way with the heights the controls need at their widths. Places and sizes
// are worked out anew at each layout from the controls' current data, so data
// given after a control was added takes effect.
class CellGridLayout : public OrderedLayout
{
    Q_OBJECT

public:
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    Qt::Orientations expandingDirections() const override;
    void invalidate() override;

    enum class Align { Beginning, Center, End, Fill };

    // How one control is placed, as its layout data says.
    struct Cell
    {
        int horizontalSpan = 1;
        int verticalSpan = 1;
        Align horizontalAlignment = Align::Beginning;
        Align verticalAlignment = Align::Center;
        bool grabHorizontal = false;
        bool grabVertical = false;
        int horizontalIndent = 0;
        int verticalIndent = 0;
        // Negative: the control's own preferred size.
        int widthHint = -1;
        int heightHint = -1;
        // Negative: no cap on the size the control asks for.
        int maxWidth = -1;
        int maxHeight = -1;
        // The least a grabbing column or row gives way to.
        int minimumWidth = 0;
        int minimumHeight = 0;
        bool exclude = false;
    };

    // The table itself.
    struct Table
    {
        int numColumns = 1;
        bool equalWidth = false;
        QMargins margins;
        int horizontalSpacing = 0;
        int verticalSpacing = 0;
    };

protected:
    explicit CellGridLayout(QWidget *parent);

    virtual Table table() const = 0;
    // The cell of a control; null for an item that is not a control.
    virtual Cell cellOf(const QWidget *control) const = 0;

private:
    struct Placed;
    struct Solution;

    std::vector<Placed> place(const Table &table) const;
    // The column widths for the inner width (negative: as asked for), then
    // the row heights for the inner height (negative: as needed, zero: the
    // least).
    Solution solve(int width, int height) const;
    static QSize total(const Table &table, const Solution &solution);
    // The start and size of a control in a cell.
    static std::pair<int, int> fit(
        int cellStart, int cellSize, int indent, int preferred, Align alignment);

    mutable std::optional<QSize> m_sizeHint;
    mutable std::optional<QSize> m_minimumSize;
    mutable std::optional<std::pair<int, int>> m_heightForWidth;
};

} // namespace quillmere::platform
