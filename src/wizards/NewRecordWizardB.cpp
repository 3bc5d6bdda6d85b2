/*
 * Copies the page's references, texts and flags into a new detail profile and returns the steps
 * that store it, register it and open its editor. Building the record writes nothing to the
 * database; the insert waits in the first step.
 */
#include "wizards/NewRecordWizardB.h"

#include "core/RecordRegistry.h"
#include "model/AppConstants.h"
#include "model/DetailProfileRecord.h"
#include "model/DetailProfileRecordEditorInput.h"
#include "model/FlaggedLookupC.h"
#include "persistence/ChangeDaoConstants.h"
#include "wizards/NewRecordPageB.h"

namespace quillmere {

NewRecordWizardB::NewRecordWizardB()
    : RecordWizard(AppConstants::KIND_RECORD_B, AppConstants::EDITOR_DETAIL_PROFILE_RECORD)
{ }

platform::WizardPage *NewRecordWizardB::createPage()
{
    return new NewRecordPageB;
}

RecordWizard::NewRecord NewRecordWizardB::newRecord()
{
    const auto *profilePage = static_cast<const NewRecordPageB *>(page());
    auto record = std::make_shared<DetailProfileRecord>();
    const QString name = profilePage->getNameText();
    record->setName(name);
    const auto first = profilePage->getFirstRecord();
    record->setFirstLink(first);
    // The page's own rule is asked again here, so a second reference is left out when the chosen
    // first one does not take it. With first id 10 it is stored, with 11 the link stays unset.
    if (NewRecordPageB::takesSecondReference(first))
        record->setSecondLink(profilePage->getSecondRecord());
    record->setThirdLink(profilePage->getThirdRecord());
    record->setSecondText(profilePage->getTextA());
    record->setThirdText(profilePage->getTextB());
    record->setFourthText(profilePage->getTextC());
    record->setFifthText(profilePage->getTextD());
    record->setFirstFlag(profilePage->getCheckA());
    record->setSecondFlag(profilePage->getCheckB());
    // The record and the name are captured by value, because the locals are gone when the steps
    // run.
    return {
        [record](ResultRowReader &connection) {
            ChangeDaoConstants::get().COMPOSITE_CHANGE_DAO.insert(connection, *record);
        },
        [record](RecordRegistry &registry) { registry.addDetailProfileRecord(record); },
        [record, name] {
            return std::make_shared<DetailProfileRecordEditorInput>(record, name, name);
        },
    };
}

} // namespace quillmere
