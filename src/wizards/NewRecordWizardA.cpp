/*
 * Builds a composite record from the page's fields and returns the steps that insert it, add it to
 * the registry and open its editor. The steps share one record through their captured pointer, so
 * they stay valid after newRecord() has returned.
 */
#include "wizards/NewRecordWizardA.h"

#include "core/RecordRegistry.h"
#include "model/AppConstants.h"
#include "model/CompositeRecord.h"
#include "model/CompositeRecordEditorInput.h"
#include "persistence/ChangeDaoConstants.h"
#include "wizards/NewRecordPageA.h"

namespace quillmere {

NewRecordWizardA::NewRecordWizardA()
    : RecordWizard(AppConstants::KIND_RECORD_A, AppConstants::EDITOR_COMPOSITE_RECORD)
{ }

// The presets must be in place before createPage() runs, since the page receives them only through
// its constructor.
NewRecordWizardA::NewRecordWizardA(
    std::optional<int32_t> presetFirstId, std::optional<int32_t> presetSecondId)
    : NewRecordWizardA()
{
    m_presetFirstId = presetFirstId;
    m_presetSecondId = presetSecondId;
}

platform::WizardPage *NewRecordWizardA::createPage()
{
    return new NewRecordPageA(m_presetFirstId, m_presetSecondId);
}

RecordWizard::NewRecord NewRecordWizardA::newRecord()
{
    // The cast is unchecked and relies on createPage() making a NewRecordPageA; change both
    // together.
    const auto *recordPage = static_cast<const NewRecordPageA *>(page());
    auto record = std::make_shared<CompositeRecord>();
    const QString name = recordPage->getNameText();
    record->setName(name);
    record->setSecondText(recordPage->getNoteText());
    record->setGroup(recordPage->getFirstRecord());
    record->setGroupMember(recordPage->getSecondRecord());
    record->setNumber(std::nullopt);
    return {
        [record](ResultRowReader &connection) {
            ChangeDaoConstants::get().ANCHOR_CHANGE_DAO.insert(connection, *record);
        },
        [record](RecordRegistry &registry) { registry.addCompositeRecord(record); },
        [record, name] { return std::make_shared<CompositeRecordEditorInput>(record, name, name); },
    };
}

} // namespace quillmere
