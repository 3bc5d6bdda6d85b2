#pragma once

#include "model/CategoryNode.h"
#include "workbench/UnplacedRecords.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace quillmere {

namespace platform {
class Object;
class TreeViewer;
} // namespace platform

class ItemListA;
class ItemListANode;
class ItemListB;
class ItemListBNode;
class RecordRegistry;
class TextDetailsRecord;
class TextDetailsRecordNode;
class TextProfileRecord;
class TextProfileRecordNode;

// The tree of the record tree view and its upkeep. Below the root stand four
// categories in a fixed order: every text details record; the text details
// records that have text profiles, each with its profiles below it; the first
// and the second item lists. Maps by record id find each record's node.
//
// load() builds the tree from the registry's lists; onChange() applies one
// record's change event to the tree and the viewer (which may be null). The
// registry is kept, since entry labels and parent lookups read it. A change
// or removal of a record that has no node changes nothing. A text profile
// whose parent the registry lacks goes below the node of unplaced records.
class TreeModelSynchronizer
{
public:
    static constexpr const char *ROOT_LABEL = "Records";

    explicit TreeModelSynchronizer(std::shared_ptr<RecordRegistry> registry);

    void load(std::shared_ptr<RecordRegistry> registry);
    const std::shared_ptr<CategoryNode> &getRoot() const { return m_root; }
    const std::shared_ptr<CategoryNode> &getCategory(int index) const
    {
        return m_categories.at(static_cast<size_t>(index));
    }
    const std::shared_ptr<RecordRegistry> &getRegistry() const { return m_registry; }
    // The node of unplaced records, or null.
    const std::shared_ptr<CategoryNode> &getUnplacedNode() const { return m_unplaced.node(); }

    // `action` is one of RecordRegistry's ACTION_* texts; other actions, an
    // absent record or one of another class change nothing.
    void onChange(const QString &action, const std::shared_ptr<platform::Object> &record,
        platform::TreeViewer *viewer);
    void onTextDetailsRecordChange(const QString &action,
        const std::shared_ptr<TextDetailsRecord> &record, platform::TreeViewer *viewer);
    void onTextProfileRecordChange(const QString &action,
        const std::shared_ptr<TextProfileRecord> &record, platform::TreeViewer *viewer);
    void onItemListAChange(const QString &action, const std::shared_ptr<ItemListA> &record,
        platform::TreeViewer *viewer);
    void onItemListBChange(const QString &action, const std::shared_ptr<ItemListB> &record,
        platform::TreeViewer *viewer);

    // The maps, for the view's callers and tests.
    template<typename Node>
    using NodeMap = std::unordered_map<int32_t, std::shared_ptr<Node>>;
    const NodeMap<TextDetailsRecordNode> &getRecordMapA() const { return m_mapA; }
    const NodeMap<TextDetailsRecordNode> &getParentMap() const { return m_parentMap; }
    const NodeMap<TextProfileRecordNode> &getRecordMapB() const { return m_mapB; }
    const NodeMap<ItemListANode> &getRecordMapC() const { return m_mapC; }
    const NodeMap<ItemListBNode> &getRecordMapD() const { return m_mapD; }

private:
    std::shared_ptr<TextDetailsRecord> findParentRecord(int32_t id) const;
    // The parent node of a text profile in category 1 (made when missing,
    // `created` set then), or the node of unplaced records.
    std::shared_ptr<ModelNode> parentFor(const TextProfileRecord &record, bool &created);
    // Takes a profile's node out of its parent, dropping a parent it emptied;
    // returns the highest node that left the tree.
    std::shared_ptr<ModelNode> detachProfile(const std::shared_ptr<TextProfileRecordNode> &node);

    template<typename Record, typename Node>
    void onFlatChange(const QString &action, const std::shared_ptr<Record> &record,
        NodeMap<Node> &map, int category, platform::TreeViewer *viewer);

    std::shared_ptr<RecordRegistry> m_registry;
    std::shared_ptr<CategoryNode> m_root;
    std::array<std::shared_ptr<CategoryNode>, 4> m_categories;
    NodeMap<TextDetailsRecordNode> m_mapA;
    NodeMap<TextDetailsRecordNode> m_parentMap;
    NodeMap<TextProfileRecordNode> m_mapB;
    NodeMap<ItemListANode> m_mapC;
    NodeMap<ItemListBNode> m_mapD;
    UnplacedRecords m_unplaced;
};

} // namespace quillmere
