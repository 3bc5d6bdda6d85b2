#pragma once

#include <QGridLayout>

namespace quillmere::platform {

// Lays a form body's children out in columns, in the order they are added,
// filling each row from left to right. This first form is a grid of
// maxNumColumns columns of equal stretch.
class ColumnLayout : public QGridLayout
{
    Q_OBJECT

public:
    explicit ColumnLayout(QWidget *parent = nullptr);

    void setNumColumns(int minNumColumns, int maxNumColumns);
    int getMaxNumColumns() const { return m_maxNumColumns; }
    void setColumnSpacing(int horizontalSpacing, int verticalSpacing);
    void setMargins(int top, int left, int bottom, int right);

protected:
    void addItem(QLayoutItem *item) override;

private:
    int m_minNumColumns = 1;
    int m_maxNumColumns = 3;
    int m_placed = 0;
};

} // namespace quillmere::platform
