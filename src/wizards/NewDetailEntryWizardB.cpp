/*
 * Builds a picture entry for a group from a single page holding name, rating, notes and picture.
 * Notes and picture become records of their own, attached only when there is something to keep.
 * addPages must have made the page before buildResult reads it.
 */
#include "wizards/NewDetailEntryWizardB.h"

#include "model/ImageRecord.h"
#include "model/LookupItem.h"
#include "model/NamedGroupRecord.h"
#include "model/NamedLookupRecord.h"
#include "platform/base/JavaText.h"
#include "wizards/ImageWizardPage.h"

namespace quillmere {

NewDetailEntryWizardB::NewDetailEntryWizardB(std::shared_ptr<NamedGroupRecord> group)
    : ChildRecordWizard(
        std::move(group), AppConstants::CHILD_WIZARD_TITLE, AppConstants::KIND_PICTURE_ENTRY)
{ }

void NewDetailEntryWizardB::addPages()
{
    m_page = new ImageWizardPage();
    addPage(m_page);
}

std::shared_ptr<NamedLookupRecord> NewDetailEntryWizardB::buildResult()
{
    auto record = std::make_shared<NamedLookupRecord>();
    record->setName(m_page->getNameText());
    const int value = m_page->getValue();
    // The page reports -1 when no rating is chosen, which is stored as no number. A rating of 0 is
    // a real choice and is stored as 0.
    record->setNumber(value < 0 ? std::nullopt : std::optional<int32_t>(value));
    const QString notes = platform::JavaText::trim(m_page->getNotesText());
    if (!notes.isEmpty()) {
        auto note = std::make_shared<LookupItem>();
        note->setName(notes);
        record->setLookupItem(note);
    }
    // The file's bytes tell whether a picture is loaded; without them the entry gets no image
    // record.
    if (m_page->getFileBytes()) {
        auto image = std::make_shared<ImageRecord>();
        image->setName(m_page->getNameText());
        image->setImageData(m_page->getFileBytes());
        image->setScaledImageData(m_page->getScaledBytes());
        record->setImage(image);
    }
    record->setParentId(getParent() ? getParent()->getId() : std::nullopt);
    return record;
}

} // namespace quillmere
