/*
 * Fills a new column set from the page's name and numbered text fields, then returns the steps
 * that insert it, register it and open its editor.
 */
#include "wizards/NewRecordWizardC.h"

#include "core/RecordDaoConstants.h"
#include "core/RecordRegistry.h"
#include "model/AppConstants.h"
#include "model/TextDetailsRecord.h"
#include "model/TextDetailsRecordEditorInput.h"
#include "wizards/NewRecordPageC.h"

namespace quillmere {

NewRecordWizardC::NewRecordWizardC()
    : RecordWizard(AppConstants::KIND_RECORD_C, AppConstants::EDITOR_TEXT_DETAILS_RECORD)
{ }

platform::WizardPage *NewRecordWizardC::createPage()
{
    return new NewRecordPageC;
}

RecordWizard::NewRecord NewRecordWizardC::newRecord()
{
    const auto *columnsPage = static_cast<const NewRecordPageC *>(page());
    auto record = std::make_shared<TextDetailsRecord>();
    const QString name = columnsPage->getNameText();
    record->setName(name);
    using Setter = void (TextDetailsRecord::*)(std::optional<QString>);
    // The order is the mapping: page text 0 goes to setText1 and text 11 to setText12. If
    // TEXT_COUNT grows, a setter must be added here too, since the places left over would hold
    // null member pointers and the loop would call through them. If it shrinks, the surplus
    // setters no longer compile.
    static constexpr Setter setters[NewRecordPageC::TEXT_COUNT] = { &TextDetailsRecord::setText1,
        &TextDetailsRecord::setText2, &TextDetailsRecord::setText3, &TextDetailsRecord::setText4,
        &TextDetailsRecord::setText5, &TextDetailsRecord::setText6, &TextDetailsRecord::setText7,
        &TextDetailsRecord::setText8, &TextDetailsRecord::setText9, &TextDetailsRecord::setText10,
        &TextDetailsRecord::setText11, &TextDetailsRecord::setText12 };
    for (int i = 0; i < NewRecordPageC::TEXT_COUNT; ++i)
        (record.get()->*setters[i])(columnsPage->getText(i));
    // Starts out false, whereas the text profile and the profile list set their flag to true.
    record->setFlag(false);
    return {
        [record](ResultRowReader &connection) {
            RecordDaoConstants::get().MULTI_TEXT_RECORD_DAO.insert(connection, *record);
        },
        [record](RecordRegistry &registry) { registry.addTextDetailsRecord(record); },
        [record, name] {
            return std::make_shared<TextDetailsRecordEditorInput>(record, name, name);
        },
    };
}

} // namespace quillmere
