/*
 * Builds a text profile from the page and returns the steps that insert it, register it and open
 * its editor. The column sets are taken over as ids rather than as linked records. When storing
 * fails, the message depends on the kind of SQLite error.
 */
#include "wizards/NewRecordWizardD.h"

#include "core/RecordDaoConstants.h"
#include "core/RecordRegistry.h"
#include "model/AppConstants.h"
#include "model/TextProfileRecord.h"
#include "model/TextProfileRecordEditorInput.h"
#include "platform/base/Errors.h"
#include "wizards/NewRecordPageD.h"

#include <sqlite3.h>

namespace quillmere {

NewRecordWizardD::NewRecordWizardD()
    : RecordWizard(AppConstants::KIND_RECORD_D, AppConstants::EDITOR_TEXT_PROFILE_RECORD)
{ }

platform::WizardPage *NewRecordWizardD::createPage()
{
    return new NewRecordPageD;
}

RecordWizard::NewRecord NewRecordWizardD::newRecord()
{
    const auto *profilePage = static_cast<const NewRecordPageD *>(page());
    auto record = std::make_shared<TextProfileRecord>();
    const QString name = profilePage->getNameText();
    record->setName(name);
    record->setSecondText(profilePage->getTextA());
    record->setFirstNumber(profilePage->getFirstId());
    record->setSecondNumber(profilePage->getSecondId());
    record->setFirstFlag(true);
    return {
        [record](ResultRowReader &connection) {
            RecordDaoConstants::get().RECORD_STORE_DAO.insertProfile(connection, *record);
        },
        [record](RecordRegistry &registry) { registry.addTextProfileRecord(record); },
        [record, name] {
            return std::make_shared<TextProfileRecordEditorInput>(record, name, name);
        },
    };
}

// SQLite's extended codes carry the primary code in their low byte, so the mask catches each kind
// of constraint: 2067 for a unique one gives 19, which is SQLITE_CONSTRAINT. A busy database, code
// 5, gets the detailed message.
QString NewRecordWizardD::storeFailureMessage(const platform::SqlError &error) const
{
    // A broken constraint is the user's to mend with other entries; anything
    // else is the database's, and its own words help whoever looks into it.
    if ((error.nativeCode() & 0xff) == SQLITE_CONSTRAINT)
        return RecordWizard::storeFailureMessage(error);
    // The database's text goes in last, so a "%1" within it is not taken for a placeholder.
    return AppConstants::translated(AppConstants::STORE_FAILED_DETAILED)
        .arg(error.nativeCode())
        .arg(error.message());
}

} // namespace quillmere
