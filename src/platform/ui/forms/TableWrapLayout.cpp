/*
 * Translates table settings and each control's TableWrapData into the Table and Cell values that
 * CellGridLayout works with; table and cellOf hand them over. The setters store a value and call
 * invalidate, so that the next layout pass uses it.
 */
#include "platform/ui/forms/TableWrapLayout.h"

#include "platform/ui/forms/LayoutData.h"

#include <QWidget>

namespace quillmere::platform {

namespace {

// Serves both directions: RIGHT and BOTTOM both become End, while LEFT and TOP fall to the
// default, Beginning.
CellGridLayout::Align cellAlign(TableWrapData::Align align)
{
    switch (align) {
    case TableWrapData::CENTER:
    case TableWrapData::MIDDLE:
        return CellGridLayout::Align::Center;
    case TableWrapData::RIGHT:
    case TableWrapData::BOTTOM:
        return CellGridLayout::Align::End;
    case TableWrapData::FILL:
    // The TableWrapData constructor already turns FILL_GRAB into FILL. One written straight into
    // the public field ends here: it fills, but no grab flag is set.
    case TableWrapData::FILL_GRAB:
        return CellGridLayout::Align::Fill;
    default:
        return CellGridLayout::Align::Beginning;
    }
}

} // namespace

TableWrapLayout::TableWrapLayout(QWidget *parent, int numColumns)
    : CellGridLayout(parent)
    , m_numColumns(numColumns)
{ }

void TableWrapLayout::addWidget(QWidget *control, const TableWrapData &data)
{
    // The data is attached to the control, where cellOf finds it, before the layout takes the
    // control in.
    setLayoutData(control, data);
    addWidget(control);
}

void TableWrapLayout::setNumColumns(int numColumns)
{
    m_numColumns = numColumns;
    invalidate();
}

void TableWrapLayout::setMakeColumnsEqualWidth(bool equal)
{
    m_equalWidth = equal;
    invalidate();
}

void TableWrapLayout::setLeftMargin(int margin)
{
    m_margins.setLeft(margin);
    invalidate();
}

void TableWrapLayout::setTopMargin(int margin)
{
    m_margins.setTop(margin);
    invalidate();
}

void TableWrapLayout::setRightMargin(int margin)
{
    m_margins.setRight(margin);
    invalidate();
}

void TableWrapLayout::setBottomMargin(int margin)
{
    m_margins.setBottom(margin);
    invalidate();
}

void TableWrapLayout::setMargins(int top, int left, int bottom, int right)
{
    // The parameters run top, left, bottom, right, but QMargins takes left, top, right, bottom:
    // setMargins(1, 2, 3, 4) stores QMargins(2, 1, 4, 3).
    m_margins = QMargins(left, top, right, bottom);
    invalidate();
}

void TableWrapLayout::setHorizontalSpacing(int spacing)
{
    m_horizontalSpacing = spacing;
    invalidate();
}

void TableWrapLayout::setVerticalSpacing(int spacing)
{
    m_verticalSpacing = spacing;
    invalidate();
}

CellGridLayout::Table TableWrapLayout::table() const
{
    // The values are matched by position, so their order must follow the fields of Table; the two
    // spacings are both int and would swap without a compile error.
    return Table { m_numColumns, m_equalWidth, m_margins, m_horizontalSpacing, m_verticalSpacing };
}

CellGridLayout::Cell TableWrapLayout::cellOf(const QWidget *control) const
{
    const TableWrapData data = TableWrapData::of(control);
    Cell cell;
    cell.horizontalSpan = data.colspan;
    cell.verticalSpan = data.rowspan;
    cell.horizontalAlignment = cellAlign(data.align);
    cell.verticalAlignment = cellAlign(data.valign);
    cell.grabHorizontal = data.grabHorizontal;
    cell.grabVertical = data.grabVertical;
    cell.horizontalIndent = data.indent;
    // The hint and the limits go on unchanged, so an unset one arrives as DEFAULT, -1.
    cell.heightHint = data.heightHint;
    cell.maxWidth = data.maxWidth;
    cell.maxHeight = data.maxHeight;
    return cell;
}

} // namespace quillmere::platform
