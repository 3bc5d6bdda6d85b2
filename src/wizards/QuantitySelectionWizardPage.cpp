/*
 * Builds the page where the user enters a kind, a quantity and an optional date, and turns the
 * fields into values for an item. The constructor only works out the seeding date; createControl
 * reads the unit preference, builds the fields and wires their changes to updatePageComplete. The
 * preference is read once there, so the unit label, the parsing in getQuantity and the
 * completeness check all work from the same unit.
 */
#include "wizards/QuantitySelectionWizardPage.h"

#include "core/AppActivator.h"
#include "model/AppConstants.h"
#include "model/EntryRecord.h"
#include "platform/base/JavaText.h"
#include "platform/ui/dialogs/DateTimeField.h"
#include "platform/ui/wizards/PageCompleteListener.h"
#include "wizards/ChildRecordWizard.h"
#include "wizards/DateTimeHelper.h"
#include "wizards/DecimalVerifyListener.h"
#include "wizards/SeedingDateListener.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace quillmere {

std::optional<QDateTime> seedingDateOf(const EntryRecord *entry)
{
    if (!entry || !entry->getFirstDate())
        return std::nullopt;
    // A first date of 3 May and a second value at 14:30 give 3 May 14:30. A missing first date has
    // already ended the call, so a lone time makes no seed.
    if (entry->getSecondDate())
        return DateTimeHelper::combineDateAndTime(*entry->getFirstDate(), *entry->getSecondDate());
    return entry->getFirstDate();
}

QuantitySelectionWizardPage::QuantitySelectionWizardPage(
    const std::shared_ptr<const EntryRecord> &seed)
    : RecordWizardPage(
        childWizardTitle(AppConstants::KIND_VALUE_ITEM), AppConstants::DESCRIPTION_VALUE_ITEM)
    , m_initialDate(seedingDateOf(seed.get()))
{ }

void QuantitySelectionWizardPage::createControl(QWidget *parent)
{
    auto *container = new QWidget(parent);
    auto *grid = new QGridLayout(container);
    grid->setVerticalSpacing(10);
    grid->setColumnStretch(3, 1);
    setControl(container);

    // Must come before the unit label below, which asks isMetric. Without an activator the
    // preference stays unset.
    if (const AppActivator *activator = AppActivator::getDefault())
        m_unitSystem = activator->getFirstPreferenceText();

    addLabel(grid, 0, 0, AppConstants::LABEL_KIND);
    m_choiceCombo = new QComboBox(container);
    m_choiceCombo->setObjectName(QStringLiteral("choiceCombo"));
    // getLetter reads the choice by row, so weight must stay at row 0 and count at row 1.
    m_choiceCombo->addItems({ AppConstants::translated(AppConstants::VALUE_KIND_WEIGHT),
        AppConstants::translated(AppConstants::VALUE_KIND_COUNT) });
    m_choiceCombo->setCurrentIndex(0);
    grid->addWidget(m_choiceCombo, 0, 1, 1, 2);

    addLabel(grid, 1, 0, AppConstants::LABEL_QUANTITY);
    m_quantityField = addText(grid, 1, 1, 1, QUANTITY_LIMIT, QStringLiteral("quantityText"));
    m_quantityField->setValidator(new DecimalVerifyListener(m_quantityField));
    m_quantityField->setFixedWidth(
        m_quantityField->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
    m_unitLabel = new QLabel(AppConstants::translated(isMetric() ? AppConstants::UNIT_METRIC
                                                                 : AppConstants::UNIT_IMPERIAL),
        container);
    m_unitLabel->setObjectName(QStringLiteral("unitLabel"));
    grid->addWidget(m_unitLabel, 1, 2);

    addLabel(grid, 2, 0, AppConstants::LABEL_DATE);
    m_dateField = addDateTimeField(grid, 2, 1, 2, QStringLiteral("dateField"));
    // Owned by the field, which its constructor makes its parent, so the pointer need not be kept.
    new SeedingDateListener(m_dateField, m_initialDate);
    grid->setRowStretch(3, 1);

    (new platform::PageCompleteListener([this] { updatePageComplete(); }, this))
        ->watch(m_quantityField, &QLineEdit::textChanged)
        ->watch(m_choiceCombo, &QComboBox::currentIndexChanged);
    // Nothing has changed yet, so the starting state needs a call of its own; the empty quantity
    // leaves the page incomplete.
    updatePageComplete();
}

bool QuantitySelectionWizardPage::isMetric() const
{
    return m_unitSystem.value_or(QString()) == QLatin1String(AppActivator::UNIT_DEFAULT);
}

std::optional<double> QuantitySelectionWizardPage::getQuantity() const
{
    if (!m_quantityField)
        return std::nullopt;
    const QString text = platform::JavaText::trim(m_quantityField->text());
    bool ok = false;
    if (isMetric()) {
        const double value = text.toDouble(&ok);
        return ok ? std::optional<double>(value) : std::nullopt;
    }
    // Takes whole numbers only: 20 gives 180 / 5 + 32 = 68, and "2.5" gives nothing. The
    // three-character limit keeps the product far inside int, at most 999 * 9 = 8991.
    const int whole = text.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    // n * 9 / 5 ends after one decimal place, so the double is exact to it.
    return static_cast<double>(whole * 9) / 5.0 + 32.0;
}

std::optional<QDateTime> QuantitySelectionWizardPage::getDate() const
{
    return m_dateField ? m_dateField->getSelection() : std::nullopt;
}

int16_t QuantitySelectionWizardPage::getLetter() const
{
    // A missing combo or no chosen row also falls back to weight.
    return m_choiceCombo && m_choiceCombo->currentIndex() == 1 ? COUNT_LETTER : WEIGHT_LETTER;
}

void QuantitySelectionWizardPage::updatePageComplete()
{
    if (!m_choiceCombo || !m_quantityField)
        return;
    setPageComplete(m_choiceCombo->currentIndex() >= 0 && getQuantity().has_value());
}

} // namespace quillmere
