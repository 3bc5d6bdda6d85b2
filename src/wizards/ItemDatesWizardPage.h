#pragma once

#include "wizards/RecordWizardPage.h"

#include <QDateTime>

#include <optional>
#include <vector>

namespace quillmere {

namespace platform {
class DateTimeField;
}

// The page of the entry editor's item wizards: one or two dates and times,
// starting from a given value, and when given a name, the name the new item
// will have (shown, not edited). Always complete: a date left empty stays
// absent.
class ItemDatesWizardPage : public RecordWizardPage
{
    Q_OBJECT

public:
    // kindName and description: untranslated texts of AppConstants; labels:
    // one untranslated label per date field.
    ItemDatesWizardPage(const char *kindName, const char *description,
        std::vector<const char *> labels, std::optional<QDateTime> initial,
        std::optional<QString> name = std::nullopt);

    void createControl(QWidget *parent) override;

    // The value of the date field at index; absent when empty.
    std::optional<QDateTime> getDate(std::size_t index) const;
    platform::DateTimeField *getDateField(std::size_t index) const;

private:
    std::vector<const char *> m_labels;
    std::optional<QDateTime> m_initial;
    std::optional<QString> m_name;
    std::vector<platform::DateTimeField *> m_fields;
};

} // namespace quillmere
