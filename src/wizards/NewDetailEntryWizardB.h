#pragma once

#include "wizards/ChildRecordWizard.h"

namespace quillmere {

class ImageWizardPage;
class NamedGroupRecord;
class NamedLookupRecord;

// Adds a picture entry to a group of a composite record: the page's name (as
// typed) and rating, its notes (trimmed; blank notes give none) and, when a
// picture was loaded, a new picture holding the file's bytes and the JPEG
// copy under the entry's name. The entry's parent id is the group's id.
class NewDetailEntryWizardB : public ChildRecordWizard<NamedGroupRecord, NamedLookupRecord>
{
    Q_OBJECT

public:
    explicit NewDetailEntryWizardB(std::shared_ptr<NamedGroupRecord> group);

    void addPages() override;
    ImageWizardPage *page() const { return m_page; }

protected:
    std::shared_ptr<NamedLookupRecord> buildResult() override;

private:
    ImageWizardPage *m_page = nullptr;
};

} // namespace quillmere
