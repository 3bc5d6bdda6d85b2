#include "platform/ui/workbench/FieldEditor.h"

#include "platform/base/PreferenceStore.h"

namespace quillmere::platform {

FieldEditor::FieldEditor(QString preferenceName, QString labelText)
    : m_preferenceName(std::move(preferenceName))
    , m_labelText(std::move(labelText))
{ }

FieldEditor::~FieldEditor() = default;

void FieldEditor::load()
{
    if (!m_store)
        return;
    m_loading = true;
    showValue(m_store->value(m_preferenceName));
    m_loading = false;
    m_lastValue = value();
}

void FieldEditor::loadDefault()
{
    if (!m_store)
        return;
    showValue(m_store->getDefault(m_preferenceName));
    fireValueChanged();
}

void FieldEditor::store()
{
    const QVariant current = value();
    if (m_store && current.isValid())
        m_store->setValue(m_preferenceName, current);
}

void FieldEditor::fireValueChanged()
{
    if (m_loading)
        return;
    const QVariant current = value();
    if (current == m_lastValue)
        return;
    const QVariant previous = std::exchange(m_lastValue, current);
    emit valueChanged(previous, current);
}

} // namespace quillmere::platform
