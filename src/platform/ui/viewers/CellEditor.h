#pragma once

#include <QVariant>

class QWidget;

namespace quillmere::platform {

// Makes the editing control of a cell and moves a value into and out of it.
// The viewer owns the control while the cell is edited.
class CellEditor
{
public:
    virtual ~CellEditor() = default;

    virtual QWidget *createControl(QWidget *parent) const = 0;
    virtual void setValue(QWidget *control, const QVariant &value) const = 0;
    virtual QVariant getValue(QWidget *control) const = 0;
};

} // namespace quillmere::platform
