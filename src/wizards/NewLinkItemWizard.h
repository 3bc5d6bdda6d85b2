#pragma once

#include "model/CompositeLinkItem.h"
#include "model/CompositeRecord.h"
#include "wizards/ChildRecordWizard.h"

namespace quillmere {

class ChildItemWizardPage;

// Makes a new link item of a composite record: the link chosen on its page,
// the record's id as parent, the name typed and, when one was typed, a note.
// Its position is the opener's to give.
class NewLinkItemWizard : public ChildRecordWizard<CompositeRecord, CompositeLinkItem>
{
public:
    explicit NewLinkItemWizard(std::shared_ptr<CompositeRecord> parent);

    void addPages() override;
    ChildItemWizardPage *page() const { return m_page; }

protected:
    std::shared_ptr<CompositeLinkItem> buildResult() override;

private:
    ChildItemWizardPage *m_page = nullptr;
};

} // namespace quillmere
