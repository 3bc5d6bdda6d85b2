#include "platform/ui/workbench/ComboFieldEditor.h"

#include "platform/ui/workbench/ChoiceFieldSelectionListener.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace quillmere::platform {

ComboFieldEditor::ComboFieldEditor(
    QString preferenceName, QString labelText, Entries entryNamesAndValues)
    : FieldEditor(std::move(preferenceName), std::move(labelText))
    , m_entries(std::move(entryNamesAndValues))
{ }

void ComboFieldEditor::fillIntoGrid(QWidget *parent, QGridLayout *grid, int row, int columns)
{
    auto *label = new QLabel(getLabelText(), parent);
    m_combo = new QComboBox(parent);
    m_combo->setObjectName(getPreferenceName());
    label->setBuddy(m_combo);
    grid->addWidget(label, row, 0);
    grid->addWidget(m_combo, row, 1, 1, std::max(1, columns - 1));
    fill();
    connect(m_combo, &QComboBox::currentIndexChanged, new ChoiceFieldSelectionListener(this),
        &ChoiceFieldSelectionListener::widgetSelected);
}

void ComboFieldEditor::fill()
{
    if (!m_combo)
        return;
    const QSignalBlocker blocker(m_combo);
    m_combo->clear();
    for (const auto &[name, value] : m_entries)
        m_combo->addItem(name, value);
}

QVariant ComboFieldEditor::value() const
{
    if (!m_combo || m_combo->currentIndex() < 0)
        return QString();
    return ChoiceFieldSelectionListener::valueOf(
        m_entries, m_combo->currentIndex(), m_combo->currentText());
}

void ComboFieldEditor::setEntries(Entries entryNamesAndValues)
{
    const QString current = value().toString();
    m_entries = std::move(entryNamesAndValues);
    fill();
    if (!m_combo)
        return;
    const int index = m_combo->findData(current);
    {
        const QSignalBlocker blocker(m_combo);
        m_combo->setCurrentIndex(index >= 0 ? index : (m_combo->count() > 0 ? 0 : -1));
    }
    fireValueChanged();
}

void ComboFieldEditor::showValue(const QVariant &value)
{
    if (!m_combo)
        return;
    const int index = m_combo->findData(value.toString());
    m_combo->setCurrentIndex(index >= 0 ? index : (m_combo->count() > 0 ? 0 : -1));
}

} // namespace quillmere::platform
