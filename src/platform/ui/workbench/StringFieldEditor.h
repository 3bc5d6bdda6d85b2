#pragma once

#include "platform/ui/workbench/FieldEditor.h"

#include <QPointer>

#include <QLineEdit>

namespace quillmere::platform {

// A labelled text field.
class StringFieldEditor : public FieldEditor
{
    Q_OBJECT

public:
    StringFieldEditor(QString preferenceName, QString labelText);

    void fillIntoGrid(QWidget *parent, QGridLayout *grid, int row, int columns) override;
    QVariant value() const override;
    QLineEdit *getTextControl() const { return m_text; }

protected:
    void showValue(const QVariant &value) override;

private:
    QPointer<QLineEdit> m_text;
};

} // namespace quillmere::platform
