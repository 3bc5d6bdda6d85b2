/*
 * Loads an item list with its entries and lays it out in three levels: the record node, a count
 * node below it, and one node for each entry named after the record the entry links to.
 */
#include "workbench/DetailTreeBuilderC.h"

#include "model/ItemListA.h"
#include "model/ItemListEntryA.h"
#include "model/TextProfileRecord.h"
#include "persistence/ChangeDaoConstants.h"

namespace quillmere {

using W = DetailTreeWriter;

std::shared_ptr<ItemListA> DetailTreeBuilderC::load(
    ResultRowReader &connection, const RecordRegistry &registry, int32_t id) const
{
    return ChangeDaoConstants::get().ILLUSTRATED_CHANGE_DAO.load(connection, id, registry);
}

void DetailTreeBuilderC::layOut(
    const DetailTreeWriter &, const DetailTreeWriter::Node &root, const ItemListA &record) const
{
    const auto recordNode
        = W::add(root, record.getName().value_or(QString()), AppConstants::DETAIL_TAG_RECORD);
    // The list itself can be null, which counts as 0 entries; the count node is added even then.
    const auto &entries = record.getEntries();
    const std::size_t size = entries ? entries->size() : 0;
    const auto countNode = W::count(recordNode, AppConstants::DETAIL_ITEM_LIST_A_ENTRIES, size);
    // Leaves before the loop, which would otherwise dereference a null list.
    if (size < 1)
        return;
    for (const auto &entry : *entries)
        W::add(countNode,
            W::nameOf(entry->getLinkedRecord())
                .value_or(AppConstants::translated(AppConstants::DETAIL_UNNAMED)),
            AppConstants::DETAIL_ITEM_LIST_A_ENTRY.tag);
}

} // namespace quillmere
