/*
 * Builds a profile list with copies of the page's entries and returns the steps that save it,
 * register it and open its editor.
 */
#include "wizards/NewRecordWizardE.h"

#include "core/RecordRegistry.h"
#include "model/AppConstants.h"
#include "model/ItemListA.h"
#include "model/ItemListAEditorInput.h"
#include "model/ItemListEntryA.h"
#include "persistence/ChangeDaoConstants.h"
#include "wizards/NewRecordPageE.h"

namespace quillmere {

NewRecordWizardE::NewRecordWizardE()
    : RecordWizard(AppConstants::KIND_RECORD_E, AppConstants::EDITOR_ITEM_LIST_A)
{ }

platform::WizardPage *NewRecordWizardE::createPage()
{
    return new NewRecordPageE;
}

RecordWizard::NewRecord NewRecordWizardE::newRecord()
{
    const auto *listPage = static_cast<const NewRecordPageE *>(page());
    auto record = std::make_shared<ItemListA>();
    const QString name = listPage->getNameText();
    record->setName(name);
    record->setFlag(true);
    // Entries of their own, so that a failed attempt leaves the page's list unchanged.
    auto entries = std::make_shared<std::vector<std::shared_ptr<ItemListEntryA>>>();
    // The copies share the linked profiles but have positions of their own, already numbered from
    // 1 by the page. The list is dereferenced without a test because the page makes it in its
    // constructor.
    for (const auto &item : *listPage->getItems()) {
        auto entry = std::make_shared<ItemListEntryA>();
        entry->setLinkedRecord(item->getLinkedRecord());
        entry->setPosition(item->getPosition());
        entries->push_back(std::move(entry));
    }
    record->setEntries(entries);
    // The first step saves the list and its entries in one call, with an empty ItemListA passed
    // ahead of the record.
    return {
        [record](ResultRowReader &connection) {
            ChangeDaoConstants::get().ILLUSTRATED_CHANGE_DAO.save(
                connection, std::make_shared<ItemListA>(), record);
        },
        [record](RecordRegistry &registry) { registry.addItemListA(record); },
        [record, name] { return std::make_shared<ItemListAEditorInput>(record, name, name); },
    };
}

} // namespace quillmere
