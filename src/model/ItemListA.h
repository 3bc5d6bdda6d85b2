#pragma once

#include "model/EntityBase.h"
#include "model/ItemListEntryA.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace quillmere {

class ImageRecord;
class LookupItem;

// A named list of ItemListEntryA records. It owns its picture, its lookup item
// and its entries; copies copy all three. Ordered by name.
class ItemListA final : public EntityBase
{
public:
    // A new list starts with its flag set.
    ItemListA();

    std::shared_ptr<IEntity> clone() const override { return copy(); }
    // By id (two absent ids are equal).
    bool equals(const platform::Object *other) const override;
    std::size_t hashCode() const override;
    QString toString() const override;
    // fieldsEqual, then the picture, the lookup item and the entries.
    bool deepEquals(const IEntity *other) const override;
    bool sameIdentity(const IEntity *other) const override;
    // Id, name and flag.
    bool fieldsEqual(const IEntity *other) const override;
    std::shared_ptr<ItemListA> copy() const;
    // Id, name and flag only: picture, lookup item and entries are left absent.
    std::shared_ptr<ItemListA> copyWithoutChildren() const;
    // By name, code unit by code unit; both names must be present.
    int compareTo(const ItemListA &other) const;
    int compareTo(const platform::Object *other) const;

    const std::optional<int32_t> &getId() const { return m_id; }
    const std::optional<QString> &getName() const { return m_name; }
    const std::shared_ptr<ImageRecord> &getImage() const { return m_image; }
    const std::shared_ptr<LookupItem> &getLookupItem() const { return m_lookupItem; }
    const std::optional<bool> &getFlag() const { return m_flag; }
    const RecordList<ItemListEntryA> &getEntries() const { return m_entries; }

    void setId(std::optional<int32_t> id) { m_id = id; }
    void setName(std::optional<QString> name) { m_name = std::move(name); }
    void setImage(std::shared_ptr<ImageRecord> image) { m_image = std::move(image); }
    void setLookupItem(std::shared_ptr<LookupItem> item) { m_lookupItem = std::move(item); }
    void setFlag(std::optional<bool> flag) { m_flag = flag; }
    void setEntries(RecordList<ItemListEntryA> entries) { m_entries = std::move(entries); }

private:
    std::optional<int32_t> m_id;
    std::optional<QString> m_name;
    std::shared_ptr<ImageRecord> m_image;
    std::shared_ptr<LookupItem> m_lookupItem;
    std::optional<bool> m_flag;
    RecordList<ItemListEntryA> m_entries;
};

} // namespace quillmere
