#pragma once

#include "platform/ui/workbench/FieldEditor.h"

#include <QPointer>

#include <QCheckBox>

namespace quillmere::platform {

// A check box; stored as a boolean.
class BooleanFieldEditor : public FieldEditor
{
    Q_OBJECT

public:
    BooleanFieldEditor(QString preferenceName, QString labelText);

    void fillIntoGrid(QWidget *parent, QGridLayout *grid, int row, int columns) override;
    QVariant value() const override;
    QCheckBox *getCheckBox() const { return m_box; }

protected:
    void showValue(const QVariant &value) override;

private:
    QPointer<QCheckBox> m_box;
};

} // namespace quillmere::platform
