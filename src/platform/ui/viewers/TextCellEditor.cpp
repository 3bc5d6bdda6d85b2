#include "platform/ui/viewers/TextCellEditor.h"

#include <QLineEdit>

namespace quillmere::platform {

QWidget *TextCellEditor::createControl(QWidget *parent) const
{
    auto *edit = new QLineEdit(parent);
    edit->setFrame(false);
    return edit;
}

void TextCellEditor::setValue(QWidget *control, const QVariant &value) const
{
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        edit->setText(value.toString());
}

QVariant TextCellEditor::getValue(QWidget *control) const
{
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        return edit->text();
    return {};
}

} // namespace quillmere::platform
