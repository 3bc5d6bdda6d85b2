/*
 * Lays out one date and time field per label given to the constructor, all starting from the same
 * optional initial value, under a read-only name when one was passed. The constructor only stores
 * its arguments; createControl builds the fields and records them in label order. That order is
 * the index which getDate and getDateField take, so both find nothing until the controls have been
 * created.
 */
#include "wizards/ItemDatesWizardPage.h"

#include "core/AppActivator.h"
#include "model/AppConstants.h"
#include "platform/ui/dialogs/DateTimeField.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace quillmere {

ItemDatesWizardPage::ItemDatesWizardPage(const char *kindName, const char *description,
    std::vector<const char *> labels, std::optional<QDateTime> initial,
    std::optional<QString> name)
    : RecordWizardPage(kindName, description)
    , m_labels(std::move(labels))
    , m_initial(std::move(initial))
    , m_name(std::move(name))
{ }

void ItemDatesWizardPage::createControl(QWidget *parent)
{
    auto *container = new QWidget(parent);
    auto *grid = new QGridLayout(container);
    grid->setColumnStretch(2, 1);
    setControl(container);

    // The name takes row 0 only when there is one, so the first date field sits in row 1 with a
    // name and in row 0 without.
    int row = 0;
    if (m_name) {
        addLabel(grid, row, 0, AppConstants::LABEL_NAME);
        QLineEdit *name = addText(grid, row, 1, 2, 255, QStringLiteral("nameText"));
        name->setText(*m_name);
        name->setReadOnly(true);
        ++row;
    }
    const AppActivator *activator = AppActivator::getDefault();
    // The plus sign binds tighter than the conditional, so the time suffix is joined to the
    // default date pattern only. The activator's own pattern is used as it stands.
    const QString pattern = activator ? activator->getDateTimeFormat().pattern()
                                      : QString::fromLatin1(AppActivator::DATE_PATTERN_DEFAULT)
            + QLatin1String(AppActivator::TIME_SUFFIX);
    for (std::size_t i = 0; i < m_labels.size(); ++i, ++row) {
        addLabel(grid, row, 0, m_labels[i]);
        auto *field
            = new platform::DateTimeField(platform::DateTimeField::Kind::DateTime, container);
        // Object names count from 1 while getDateField counts from 0: index 0 is dateField1.
        field->setObjectName(QStringLiteral("dateField%1").arg(i + 1));
        field->setPattern(pattern);
        field->setNullText(AppConstants::translated(AppConstants::EMPTY_DATE));
        field->setMinimumWidth(160);
        field->setSelection(m_initial);
        grid->addWidget(field, row, 1);
        m_fields.push_back(field);
    }
    // After the loop the row is one past the last field, so this empty row takes the spare height
    // and the fields stay together at the top.
    grid->setRowStretch(row, 1);
}

std::optional<QDateTime> ItemDatesWizardPage::getDate(std::size_t index) const
{
    return index < m_fields.size() ? m_fields[index]->getSelection() : std::nullopt;
}

platform::DateTimeField *ItemDatesWizardPage::getDateField(std::size_t index) const
{
    return index < m_fields.size() ? m_fields[index] : nullptr;
}

} // namespace quillmere
