/*
 * Offers a fixed list of values as radio buttons and reports the value of the checked one. A
 * choice's index doubles as its button id, which is how value(), choose() and showValue() get from
 * one to the other. fillIntoGrid() has to run first: until then value() is empty and the other two
 * change nothing.
 */
#include "platform/ui/workbench/RadioGroupFieldEditor.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>

namespace quillmere::platform {

RadioGroupFieldEditor::RadioGroupFieldEditor(
    QString preferenceName, QString labelText, int numColumns, Choices labelsAndValues)
    : FieldEditor(std::move(preferenceName), std::move(labelText))
    , m_numColumns(std::max(1, numColumns))
    , m_choices(std::move(labelsAndValues))
{ }

void RadioGroupFieldEditor::fillIntoGrid(QWidget *parent, QGridLayout *grid, int row, int columns)
{
    m_box = new QGroupBox(getLabelText(), parent);
    m_box->setObjectName(getPreferenceName());
    auto *inner = new QGridLayout(m_box);
    m_buttons = new QButtonGroup(m_box);
    for (std::size_t i = 0; i < m_choices.size(); ++i) {
        auto *button = new QRadioButton(m_choices[i].first, m_box);
        button->setObjectName(m_choices[i].second);
        const int index = static_cast<int>(i);
        m_buttons->addButton(button, index);
        // Fills row by row: with 2 columns, index 3 lands in row 3 / 2 = 1, column 3 % 2 = 1. The
        // constructor raises the column count to at least 1, so the division is defined.
        inner->addWidget(button, index / m_numColumns, index % m_numColumns);
    }
    grid->addWidget(m_box, row, 0, 1, std::max(1, columns));
    connect(m_buttons, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        // Switching buttons toggles two of them, the old one off and the new one on; reacting to
        // the second alone gives one notice per switch.
        if (checked)
            fireValueChanged();
    });
}

QVariant RadioGroupFieldEditor::value() const
{
    // No choice is no value: nothing is stored for it.
    if (!m_buttons || m_buttons->checkedId() < 0)
        return {};
    return m_choices[static_cast<std::size_t>(m_buttons->checkedId())].second;
}

void RadioGroupFieldEditor::choose(const QString &value)
{
    for (std::size_t i = 0; i < m_choices.size(); ++i) {
        if (m_choices[i].second == value && m_buttons)
            m_buttons->button(static_cast<int>(i))->setChecked(true);
    }
}

void RadioGroupFieldEditor::showValue(const QVariant &value)
{
    if (!m_buttons)
        return;
    const QString text = value.toString();
    for (std::size_t i = 0; i < m_choices.size(); ++i) {
        if (m_choices[i].second == text) {
            m_buttons->button(static_cast<int>(i))->setChecked(true);
            return;
        }
    }
    // A value that matches no choice selects none, as nothing valid is stored.
    m_buttons->setExclusive(false);
    // An exclusive group does not let its checked button be unchecked, hence the switch around
    // this loop.
    for (QAbstractButton *button : m_buttons->buttons())
        button->setChecked(false);
    m_buttons->setExclusive(true);
}

} // namespace quillmere::platform
