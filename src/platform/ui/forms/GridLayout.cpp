#include "platform/ui/forms/GridLayout.h"

#include "platform/ui/forms/LayoutData.h"

#include <QWidget>

namespace quillmere::platform {

namespace {

CellGridLayout::Align cellAlign(GridData::Alignment alignment)
{
    switch (alignment) {
    case GridData::CENTER:
        return CellGridLayout::Align::Center;
    case GridData::END:
        return CellGridLayout::Align::End;
    case GridData::FILL:
        return CellGridLayout::Align::Fill;
    default:
        return CellGridLayout::Align::Beginning;
    }
}

} // namespace

GridLayout::GridLayout(QWidget *parent, int numColumns, bool makeColumnsEqualWidth)
    : CellGridLayout(parent)
    , m_numColumns(numColumns)
    , m_equalWidth(makeColumnsEqualWidth)
{ }

void GridLayout::addWidget(QWidget *control, const GridData &data)
{
    setLayoutData(control, data);
    addWidget(control);
}

void GridLayout::set(int &field, int value)
{
    if (field == value)
        return;
    field = value;
    invalidate();
}

void GridLayout::setNumColumns(int numColumns)
{
    set(m_numColumns, numColumns);
}

void GridLayout::setMakeColumnsEqualWidth(bool equal)
{
    if (m_equalWidth == equal)
        return;
    m_equalWidth = equal;
    invalidate();
}

void GridLayout::setMarginWidth(int margin)
{
    set(m_marginWidth, margin);
}

void GridLayout::setMarginHeight(int margin)
{
    set(m_marginHeight, margin);
}

void GridLayout::setMarginLeft(int margin)
{
    set(m_marginLeft, margin);
}

void GridLayout::setMarginTop(int margin)
{
    set(m_marginTop, margin);
}

void GridLayout::setMarginRight(int margin)
{
    set(m_marginRight, margin);
}

void GridLayout::setMarginBottom(int margin)
{
    set(m_marginBottom, margin);
}

void GridLayout::setHorizontalSpacing(int spacing)
{
    set(m_horizontalSpacing, spacing);
}

void GridLayout::setVerticalSpacing(int spacing)
{
    set(m_verticalSpacing, spacing);
}

CellGridLayout::Table GridLayout::table() const
{
    return Table { m_numColumns, m_equalWidth,
        QMargins(m_marginWidth + m_marginLeft, m_marginHeight + m_marginTop,
            m_marginWidth + m_marginRight, m_marginHeight + m_marginBottom),
        m_horizontalSpacing, m_verticalSpacing };
}

CellGridLayout::Cell GridLayout::cellOf(const QWidget *control) const
{
    const GridData data = GridData::of(control);
    Cell cell;
    cell.horizontalSpan = data.horizontalSpan;
    cell.verticalSpan = data.verticalSpan;
    cell.horizontalAlignment = cellAlign(data.horizontalAlignment);
    cell.verticalAlignment = cellAlign(data.verticalAlignment);
    cell.grabHorizontal = data.grabExcessHorizontalSpace;
    cell.grabVertical = data.grabExcessVerticalSpace;
    cell.horizontalIndent = data.horizontalIndent;
    cell.verticalIndent = data.verticalIndent;
    cell.widthHint = data.widthHint;
    cell.heightHint = data.heightHint;
    cell.minimumWidth = data.minimumWidth;
    cell.minimumHeight = data.minimumHeight;
    cell.exclude = data.exclude;
    return cell;
}

} // namespace quillmere::platform
