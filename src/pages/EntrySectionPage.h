/*
 * Declares a form page that owns its EntrySectionPart from construction on, so getBlock is usable
 * before the form has any content.
 */
#pragma once

#include "editors/AppFormPageBase.h"
#include "model/AppConstants.h"
#include "pages/EntityDetailsPageBase.h"

#include <memory>

namespace quillmere {

class EntrySectionPart;
class RecordQueryHelper;

// The entry editor's page of measure items: one EntrySectionPart filling the form.
class EntrySectionPage : public AppFormPageBase
{
    Q_OBJECT

public:
    static constexpr const char *PAGE_ID = AppConstants::ENTRY_PAGE_SECTION;

    EntrySectionPage(platform::FormEditor *editor, RecordQueryHelper &holder,
        EntityDetailsPageBase::SharedListeners listeners);
    ~EntrySectionPage() override;

    // The page keeps ownership; the pointer is valid only as long as the page lives.
    EntrySectionPart *getBlock() const { return m_block.get(); }

protected:
    void createFormContent(platform::ManagedForm *managedForm) override;

private:
    std::unique_ptr<EntrySectionPart> m_block;
};

} // namespace quillmere
