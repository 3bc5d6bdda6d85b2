#pragma once

#include "platform/ui/forms/CellGridLayout.h"
#include "platform/ui/forms/GridData.h"

namespace quillmere::platform {

// Lays its controls out in a grid of numColumns columns, in the order they
// were added, each as its GridData says (GridData::of, setLayoutData). The
// margin around the grid is marginWidth left and right plus marginLeft or
// marginRight, marginHeight top and bottom plus marginTop or marginBottom;
// the defaults are a margin and spacings of 5 all round.
class GridLayout : public CellGridLayout
{
    Q_OBJECT

public:
    explicit GridLayout(
        QWidget *parent = nullptr, int numColumns = 1, bool makeColumnsEqualWidth = false);

    // Gives the control its data and adds it in the next free cells.
    void addWidget(QWidget *control, const GridData &data);
    using CellGridLayout::addWidget;

    int getNumColumns() const { return m_numColumns; }
    void setNumColumns(int numColumns);
    bool getMakeColumnsEqualWidth() const { return m_equalWidth; }
    void setMakeColumnsEqualWidth(bool equal);
    int getMarginWidth() const { return m_marginWidth; }
    void setMarginWidth(int margin);
    int getMarginHeight() const { return m_marginHeight; }
    void setMarginHeight(int margin);
    void setMarginLeft(int margin);
    void setMarginTop(int margin);
    void setMarginRight(int margin);
    void setMarginBottom(int margin);
    int getHorizontalSpacing() const { return m_horizontalSpacing; }
    void setHorizontalSpacing(int spacing);
    int getVerticalSpacing() const { return m_verticalSpacing; }
    void setVerticalSpacing(int spacing);

protected:
    Table table() const override;
    Cell cellOf(const QWidget *control) const override;

private:
    void set(int &field, int value);

    int m_numColumns;
    bool m_equalWidth;
    int m_marginWidth = 5;
    int m_marginHeight = 5;
    int m_marginLeft = 0;
    int m_marginTop = 0;
    int m_marginRight = 0;
    int m_marginBottom = 0;
    int m_horizontalSpacing = 5;
    int m_verticalSpacing = 5;
};

} // namespace quillmere::platform
