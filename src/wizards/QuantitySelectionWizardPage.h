#pragma once

#include "wizards/RecordWizardPage.h"

#include <QDateTime>

#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;

namespace quillmere {

class EntryRecord;

// The page of a new value item: its kind (weight or count), a quantity of
// up to three characters in the unit the weight preference names, and an
// optional date. The first date the user gives the empty date field becomes
// the seeding entry's date and time. Complete with a kind and a quantity
// that reads as a number in the current unit: a decimal in metric, a whole
// number in imperial, which is converted as n * 9 / 5 + 32.
class QuantitySelectionWizardPage : public RecordWizardPage
{
    Q_OBJECT

public:
    static constexpr int QUANTITY_LIMIT = 3;
    // The letters stored for the two kinds, in the order of the choice.
    static constexpr int16_t WEIGHT_LETTER = 'W';
    static constexpr int16_t COUNT_LETTER = 'C';

    // seed: the entry whose date and time the date field takes first.
    explicit QuantitySelectionWizardPage(const std::shared_ptr<const EntryRecord> &seed);

    void createControl(QWidget *parent) override;
    platform::WizardPage *getNextPage() const override { return nullptr; }

    // The quantity in the stored unit, or nothing while it cannot be read.
    std::optional<double> getQuantity() const;
    std::optional<QDateTime> getDate() const;
    // The letter of the chosen kind.
    int16_t getLetter() const;
    bool isMetric() const;

    void updatePageComplete();

    const std::optional<QDateTime> &getInitialDate() const { return m_initialDate; }

private:
    platform::DateTimeField *m_dateField = nullptr;
    QComboBox *m_choiceCombo = nullptr;
    QLineEdit *m_quantityField = nullptr;
    QLabel *m_unitLabel = nullptr;
    std::optional<QDateTime> m_initialDate;
    std::optional<QString> m_unitSystem;
};

// The date and time of an entry as one value: its first date with the time
// of day of its second, or the first date alone; nothing without a first date.
std::optional<QDateTime> seedingDateOf(const EntryRecord *entry);

} // namespace quillmere
