#pragma once

#include "wizards/RecordWizard.h"

#include <cstdint>
#include <optional>

namespace quillmere {

class NewRecordPageA;

// Creates a composite record in a group and one of its members. Opened from
// the new-entry page it starts on that page's group and member.
class NewRecordWizardA : public RecordWizard
{
    Q_OBJECT

public:
    NewRecordWizardA();
    // The ids of the group and member the page starts on.
    NewRecordWizardA(std::optional<int32_t> presetFirstId, std::optional<int32_t> presetSecondId);

protected:
    platform::WizardPage *createPage() override;
    NewRecord newRecord() override;

private:
    std::optional<int32_t> m_presetFirstId;
    std::optional<int32_t> m_presetSecondId;
};

} // namespace quillmere
