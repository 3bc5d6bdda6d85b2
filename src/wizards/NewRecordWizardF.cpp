/*
 * Builds a note list whose note and picture are separate records linked to it, and returns the
 * steps that store everything, register the list and open its editor. Only the list itself goes to
 * the registry.
 */
#include "wizards/NewRecordWizardF.h"

#include "core/RecordDaoConstants.h"
#include "core/RecordRegistry.h"
#include "model/AppConstants.h"
#include "model/ImageRecord.h"
#include "model/ItemListB.h"
#include "model/ItemListBEditorInput.h"
#include "model/LookupItem.h"
#include "persistence/OwnedPartWriter.h"
#include "wizards/NewRecordPageF.h"

namespace quillmere {

NewRecordWizardF::NewRecordWizardF()
    : RecordWizard(AppConstants::KIND_RECORD_F, AppConstants::EDITOR_ITEM_LIST_B)
{ }

platform::WizardPage *NewRecordWizardF::createPage()
{
    return new NewRecordPageF;
}

RecordWizard::NewRecord NewRecordWizardF::newRecord()
{
    const auto *listPage = static_cast<const NewRecordPageF *>(page());
    auto record = std::make_shared<ItemListB>();
    const QString name = listPage->getNameText();
    record->setName(name);
    // Without a note no LookupItem is made, and the first step then has no such part to insert.
    if (const auto note = listPage->getNoteText()) {
        auto item = std::make_shared<LookupItem>();
        item->setName(*note);
        record->setLookupItem(item);
    }
    // The page sets the scaled bytes before the original ones, so a scaled picture is there
    // whenever this test holds.
    if (const auto picture = listPage->getPictureBytes()) {
        auto image = std::make_shared<ImageRecord>();
        image->setImageData(*picture);
        image->setScaledImageData(listPage->getScaledPictureBytes());
        record->setImage(image);
    }
    record->setFlag(listPage->getFlag());
    // The step looks at the record, not the page, to see which parts exist, so it needs no access
    // to the controls when it runs.
    return {
        [record](ResultRowReader &connection) {
            // The parts first: the list's row refers to them.
            if (record->getLookupItem())
                OwnedPartWriter::insert(connection, record->getLookupItem());
            if (record->getImage())
                OwnedPartWriter::insert(connection, record->getImage());
            RecordDaoConstants::get().ITEM_LIST_B_DAO.insert(connection, *record);
        },
        [record](RecordRegistry &registry) { registry.addItemListB(record); },
        [record, name] { return std::make_shared<ItemListBEditorInput>(record, name, name); },
    };
}

} // namespace quillmere
