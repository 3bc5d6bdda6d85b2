#include "platform/ui/workbench/BooleanFieldEditor.h"

#include <QCheckBox>
#include <QGridLayout>

namespace quillmere::platform {

BooleanFieldEditor::BooleanFieldEditor(QString preferenceName, QString labelText)
    : FieldEditor(std::move(preferenceName), std::move(labelText))
{ }

void BooleanFieldEditor::fillIntoGrid(QWidget *parent, QGridLayout *grid, int row, int columns)
{
    m_box = new QCheckBox(getLabelText(), parent);
    m_box->setObjectName(getPreferenceName());
    grid->addWidget(m_box, row, 0, 1, std::max(1, columns));
    connect(m_box, &QCheckBox::toggled, this, [this] { fireValueChanged(); });
}

QVariant BooleanFieldEditor::value() const
{
    return m_box && m_box->isChecked();
}

void BooleanFieldEditor::showValue(const QVariant &value)
{
    if (!m_box)
        return;
    // INI files give texts back; "true" and "1" both mean checked.
    const QString text = value.toString().trimmed().toLower();
    m_box->setChecked(value.typeId() == QMetaType::Bool
            ? value.toBool()
            : text == QLatin1String("true") || text == QLatin1String("1"));
}

} // namespace quillmere::platform
