#pragma once

#include "model/ItemListA.h"
#include "persistence/RecordChangeDao.h"

namespace quillmere {

class RecordRegistry;

// Writes the first kind of item list: its row, its note and picture, and its
// entries. A list that its wizard made has no id yet and is inserted by save,
// with all its entries; a stored list has its entries paired by id, so vanished
// entries are deleted, new ones inserted under the list's id and changed ones
// updated.
class IllustratedChangeDao final : public RecordChangeDao<IllustratedChangeDao, ItemListA>
{
public:
    static constexpr const char *LOGGER_NAME = "quillmere.persistence.IllustratedChangeDao";
    static constexpr const char *INSERT_SQL = "INSERT INTO item_list_a "
                                              "(name, lookup_item_id, image_id, flag) "
                                              "VALUES (?, ?, ?, ?)";
    static constexpr const char *UPDATE_SQL = "UPDATE item_list_a SET name = ?, "
                                              "lookup_item_id = ?, image_id = ?, flag = ? "
                                              "WHERE id = ?";
    static constexpr const char *DELETE_SQL = "DELETE FROM item_list_a WHERE id = ?";
    static constexpr const char *SELECT_SQL
        = "SELECT id, name, lookup_item_id, image_id, flag FROM item_list_a";
    static constexpr const char *OWNER_CONDITION = " WHERE id = ?";
    static constexpr bool GENERATED_KEY = true;

    // As the frame's save, except that an edited list without an id is inserted
    // whatever the stored side holds.
    void save(ResultRowReader &context, const RecordPtr &stored, const RecordPtr &edited) const;

    // The stored list with its note, picture and entries, the entries' profiles
    // taken from the registry. std::out_of_range when no list has the id.
    RecordPtr load(ResultRowReader &context, int32_t id, const RecordRegistry &lookups) const;
    // As load, without reading the note and picture: their stubs stay stubs.
    RecordPtr loadChildren(
        ResultRowReader &context, int32_t id, const RecordRegistry &lookups) const;
    // Every stored list as load gives it, reading each table once.
    RecordList<ItemListA> listAll(ResultRowReader &context, const RecordRegistry &lookups) const;
    // As listAll, with part tables that the other start-up listings share.
    RecordList<ItemListA> listAll(
        ResultRowReader &context, const RecordRegistry &lookups, StoredPartTables &tables) const;

    static BoundValues insertValues(const ItemListA &record, ParentId);
    static BoundValues updateValues(const ItemListA &record, ParentId);
    static std::shared_ptr<ItemListA> fromRow(const StoredRow &row);
    static const std::vector<PartSlot<ItemListA>> &parts();
    static const std::vector<ChildSlot<ItemListA>> &children();
};

} // namespace quillmere
