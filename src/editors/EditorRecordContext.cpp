/*
 * Gives each of the two item list contexts its own way to read a record and to drop its image
 * data, then instantiates both classes here for the whole program.
 */
#include "editors/EditorRecordContext.h"

#include "core/RecordDaoConstants.h"
#include "model/ImageRecord.h"
#include "persistence/ChangeDaoConstants.h"

namespace quillmere {

template<>
ItemListAContext::RecordPtr ItemListAContext::read(ResultRowReader &connection, int32_t id) const
{
    // This load also takes the registry, unlike the lookup by id for the other list.
    return ChangeDaoConstants::get().ILLUSTRATED_CHANGE_DAO.load(connection, id, *registry());
}

template<>
ItemListBContext::RecordPtr ItemListBContext::read(ResultRowReader &connection, int32_t id) const
{
    return RecordDaoConstants::get().ITEM_LIST_B_DAO.findById(connection, id);
}

template<>
void ItemListAContext::clearTransient(ItemListA &record) const
{
    if (const auto &picture = record.getImage())
        picture->setImageData(std::nullopt);
}

template<>
void ItemListBContext::clearTransient(ItemListB &record) const
{
    if (const auto &picture = record.getImage())
        picture->setImageData(std::nullopt);
}

// Matches the extern declarations in the header; the specialised members above are used as written
// and the remaining ones are generated here.
template class EditorRecordContext<ItemListA, ItemListAEditorInput>;
template class EditorRecordContext<ItemListB, ItemListBEditorInput>;

} // namespace quillmere
