/*
 * Lays out the number fields of a weight in a grid row and reads them back as grams. The metric
 * flag, fixed at construction, decides between two and three fields and which Weight setter
 * getGrams uses. An edit in a field is passed on as the changed signal.
 */
#include "wizards/WeightFieldRow.h"

#include "model/Weight.h"
#include "platform/base/JavaText.h"
#include "wizards/DigitVerifyListener.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace quillmere {

// The row is a child of the grid and is deleted with it. The widgets belong to the grid's parent
// widget, so the grid should already be installed on one.
WeightFieldRow::WeightFieldRow(
    bool metric, QGridLayout *grid, int row, int column, int fillerSpan, const QString &namePrefix)
    : QObject(grid)
    , m_metric(metric)
{
    QWidget *parent = grid->parentWidget();
    // One validator serves all the fields; it is owned by this row, since setValidator does not
    // take ownership.
    auto *digits = new DigitVerifyListener(this);
    const int parts = metric ? 2 : 3;
    const QString units[3] = { metric ? tr("kg") : tr("lb"), metric ? tr("g") : tr("oz"), tr("dr") };
    const int limits[3] = { 4, metric ? 3 : 2, 2 };
    const int widths[3] = { 48, metric ? 48 : 34, 34 };
    // Each part uses two columns, field then unit. Starting at column 1, metric fills 1 to 4 and
    // puts the filler in 5; otherwise 1 to 6 are filled and the filler goes in 7. In metric mode
    // m_fields[2] stays null.
    for (int i = 0; i < parts; ++i) {
        auto *field = new QLineEdit(parent);
        field->setObjectName(namePrefix + QString::number(i + 1));
        field->setMaxLength(limits[i]);
        field->setFixedWidth(widths[i]);
        field->setValidator(digits);
        connect(field, &QLineEdit::textChanged, this, &WeightFieldRow::changed);
        grid->addWidget(field, row, column++);
        grid->addWidget(new QLabel(units[i], parent), row, column++);
        m_fields[i] = field;
    }
    auto *filler = new QLabel(parent);
    filler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    grid->addWidget(filler, row, column, 1, fillerSpan);
}

// Parts are counted from 1, like the object names; other numbers give null.
QLineEdit *WeightFieldRow::getField(int part) const
{
    return part >= 1 && part <= 3 ? m_fields[part - 1].data() : nullptr;
}

double WeightFieldRow::getGrams() const
{
    int values[3] = { 0, 0, 0 };
    for (int i = 0; i < 3; ++i) {
        if (!m_fields[i])
            continue;
        bool ok = false;
        const int value = platform::JavaText::trim(m_fields[i]->text()).toInt(&ok);
        // Text that is not a number, such as an empty field, counts as 0, and a missing third
        // field keeps its 0. Metric fields "2" and "" thus reach setMetricAmount as 2 and 0.
        values[i] = ok ? value : 0;
    }
    Weight weight(m_metric, 0.0);
    if (m_metric)
        weight.setMetricAmount(values[0], values[1]);
    else
        weight.setImperialAmount(values[0], values[1], values[2]);
    return weight.getGrams();
}

bool WeightFieldRow::hasText() const
{
    for (const auto &field : m_fields) {
        if (field && !platform::JavaText::trim(field->text()).isEmpty())
            return true;
    }
    return false;
}

} // namespace quillmere
