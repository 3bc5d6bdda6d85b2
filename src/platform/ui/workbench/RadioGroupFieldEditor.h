#pragma once

#include "platform/ui/workbench/FieldEditor.h"

#include <QPointer>
#include <QString>

#include <utility>
#include <vector>

#include <QButtonGroup>
#include <QGroupBox>

namespace quillmere::platform {

// A group of radio buttons, each a pair of label and stored value; the buttons
// are laid out in the given number of columns.
class RadioGroupFieldEditor : public FieldEditor
{
    Q_OBJECT

public:
    using Choices = std::vector<std::pair<QString, QString>>;

    RadioGroupFieldEditor(
        QString preferenceName, QString labelText, int numColumns, Choices labelsAndValues);

    void fillIntoGrid(QWidget *parent, QGridLayout *grid, int row, int columns) override;
    QVariant value() const override;
    // Picks the choice with this stored value, as a user would.
    void choose(const QString &value);

protected:
    void showValue(const QVariant &value) override;

private:
    int m_numColumns;
    Choices m_choices;
    QPointer<QGroupBox> m_box;
    QPointer<QButtonGroup> m_buttons;
};

} // namespace quillmere::platform
