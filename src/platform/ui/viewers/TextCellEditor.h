#pragma once

#include "platform/ui/viewers/CellEditor.h"

namespace quillmere::platform {

// Edits a cell's text in a line edit.
class TextCellEditor : public CellEditor
{
public:
    QWidget *createControl(QWidget *parent) const override;
    void setValue(QWidget *control, const QVariant &value) const override;
    QVariant getValue(QWidget *control) const override;
};

} // namespace quillmere::platform
