/*
 * Creates an entry from the values of its page and describes how to store, register and open it.
 * newRecord fills the record first, then returns three functions that carry out those steps when
 * they are called.
 */
#include "wizards/NewEntryWizard.h"

#include "core/RecordRegistry.h"
#include "model/AppConstants.h"
#include "model/EntryRecord.h"
#include "model/EntryRecordEditorInput.h"
#include "persistence/ChangeDaoConstants.h"
#include "wizards/DateTimeHelper.h"
#include "wizards/NewEntryWizardPage.h"

#include <QLocale>

namespace quillmere {

NewEntryWizard::NewEntryWizard()
    : RecordWizard(AppConstants::KIND_ENTRY, AppConstants::EDITOR_ENTRY_RECORD)
{ }

platform::WizardPage *NewEntryWizard::createPage()
{
    return new NewEntryWizardPage;
}

RecordWizard::NewRecord NewEntryWizard::newRecord()
{
    // The cast is unchecked and relies on createPage having supplied the page.
    const auto *entryPage = static_cast<const NewEntryWizardPage *>(page());
    auto record = std::make_shared<EntryRecord>();
    record->setRelatedRecord(entryPage->getRecordA());
    // The four date slots are two pairs: first and third hold days, second and fourth the times
    // that belong to them.
    record->setFirstDate(entryPage->getFirstDate());
    record->setSecondDate(entryPage->getFirstTime());
    record->setThirdDate(entryPage->getSecondDate());
    record->setFourthDate(entryPage->getSecondTime());

    QString name = kindName() + QStringLiteral(": ");
    // With 5 March and 14:30 the name shows both together. Without a time the day is formatted as
    // it is, and without a day the name ends after the colon.
    if (const auto day = record->getFirstDate()) {
        const QDateTime time = record->getSecondDate()
            ? DateTimeHelper::combineDateAndTime(*day, *record->getSecondDate())
            : *day;
        name += QLocale().toString(time, QLocale::ShortFormat);
    }
    // Each function holds a shared pointer to the same record, so it outlives this method and all
    // three steps work on one object.
    return {
        [record](ResultRowReader &connection) {
            ChangeDaoConstants::get().CHILD_COLLECTION_SYNC.insert(connection, *record);
        },
        [record](RecordRegistry &registry) { registry.addEntryRecord(record); },
        [record, name] { return std::make_shared<EntryRecordEditorInput>(record, name, name); },
    };
}

} // namespace quillmere
