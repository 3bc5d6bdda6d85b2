#include "platform/ui/workbench/StringFieldEditor.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace quillmere::platform {

StringFieldEditor::StringFieldEditor(QString preferenceName, QString labelText)
    : FieldEditor(std::move(preferenceName), std::move(labelText))
{ }

void StringFieldEditor::fillIntoGrid(QWidget *parent, QGridLayout *grid, int row, int columns)
{
    auto *label = new QLabel(getLabelText(), parent);
    m_text = new QLineEdit(parent);
    m_text->setObjectName(getPreferenceName());
    label->setBuddy(m_text);
    grid->addWidget(label, row, 0);
    grid->addWidget(m_text, row, 1, 1, std::max(1, columns - 1));
    connect(m_text, &QLineEdit::textChanged, this, [this] { fireValueChanged(); });
}

QVariant StringFieldEditor::value() const
{
    return m_text ? m_text->text() : QString();
}

void StringFieldEditor::showValue(const QVariant &value)
{
    if (m_text)
        m_text->setText(value.toString());
}

} // namespace quillmere::platform
