/*
 * Loads an item list by its id and lays it out as a record node, a count node and one node for
 * each entry, with the entry's text one level deeper.
 */
#include "workbench/DetailTreeBuilderD.h"

#include "core/RecordDaoConstants.h"
#include "model/ItemListB.h"
#include "model/ItemListEntryB.h"

namespace quillmere {

using W = DetailTreeWriter;

std::shared_ptr<ItemListB> DetailTreeBuilderD::load(
    ResultRowReader &connection, const RecordRegistry &, int32_t id) const
{
    return RecordDaoConstants::get().ITEM_LIST_B_DAO.findById(connection, id);
}

void DetailTreeBuilderD::layOut(
    const DetailTreeWriter &, const DetailTreeWriter::Node &root, const ItemListB &record) const
{
    const auto recordNode
        = W::add(root, record.getName().value_or(QString()), AppConstants::DETAIL_TAG_RECORD);
    const auto &entries = record.getEntries();
    // A null list and an empty one both give a count of 0, and the return below keeps the loop
    // from dereferencing null.
    const std::size_t size = entries ? entries->size() : 0;
    const auto countNode = W::count(recordNode, AppConstants::DETAIL_ITEM_LIST_B_ENTRIES, size);
    if (size < 1)
        return;
    for (const auto &entry : *entries) {
        // Added even without a key text, since the entry's text needs this node as its parent.
        const auto entryNode = W::add(countNode, entry->getKeyText().value_or(QString()),
            AppConstants::DETAIL_ITEM_LIST_B_ENTRY.tag);
        if (const auto &text = entry->getText(); text && !text->isEmpty())
            W::add(entryNode, *text, AppConstants::DETAIL_ITEM_LIST_B_ENTRY_TEXT.tag);
    }
}

} // namespace quillmere
