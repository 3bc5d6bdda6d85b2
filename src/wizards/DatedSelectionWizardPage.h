#pragma once

#include "wizards/RecordWizardPage.h"

#include <QDateTime>

#include <memory>
#include <optional>

namespace quillmere {

class EntryRecord;
class SeedingDateListener;
class SimpleLookupA;

// The page of a new dated link: the linked record out of the registry's
// list, which the button beside it extends on the spot, and an optional date
// and time. The first date the user gives the empty field becomes the seeding
// entry's date and time. The list follows the registry while the page is
// open, keeping the choice. Complete with a record chosen.
class DatedSelectionWizardPage : public RecordWizardPage
{
    Q_OBJECT

public:
    explicit DatedSelectionWizardPage(const std::shared_ptr<const EntryRecord> &seed);

    void createControl(QWidget *parent) override;
    platform::WizardPage *getNextPage() const override { return nullptr; }

    std::shared_ptr<SimpleLookupA> getSelectedRecord() const;
    std::optional<QDateTime> getDate() const;
    const std::optional<QDateTime> &getInitialDate() const { return m_initialDate; }
    bool isFirstDatePending() const;

    void updatePageComplete();

private:
    void recordsChanged();
    void addRecord();

    platform::DateTimeField *m_dateField = nullptr;
    platform::ComboViewer *m_recordViewer = nullptr;
    SeedingDateListener *m_dateListener = nullptr;
    std::optional<QDateTime> m_initialDate;
};

} // namespace quillmere
