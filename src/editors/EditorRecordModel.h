#pragma once

#include "editors/RecordEditContext.h"
#include "model/CompositeRecordEditorInput.h"
#include "model/ItemGroupNode.h"

#include <memory>

namespace quillmere {

class ItemNode;

// The record context of the record tree editor: the composite record as stored,
// the working copy that the pages edit, and a tree built from the working copy
// for the pages' tree viewers:
//
//   root ItemGroupNode
//     ItemNode per group of the record, in list order
//       ItemGroupNode 0: a FirstGroupChildNode per picture entry of the group
//       ItemGroupNode 1: a SecondGroupChildNode per named lookup record
//
// The tree is built when the record is read; after a save the pages keep it.
class EditorRecordModel final : public RecordEditContext<CompositeRecord, CompositeRecordEditorInput>
{
public:
    static constexpr const char *ROOT_KEY = "root";
    static constexpr const char *FIRST_GROUP_KEY = "pictures";
    static constexpr const char *SECOND_GROUP_KEY = "records";

    // Reads the input's record afresh; throws when it cannot (see RecordEditContext).
    explicit EditorRecordModel(platform::FormEditor &editor);

    const std::shared_ptr<ItemGroupNode> &getRoot() const { return m_root; }
    const std::shared_ptr<RecordRegistry> &getLookup() const { return registry(); }
    const RecordPtr &getBaseline() const { return getStored(); }
    const RecordPtr &getWorkingCopy() const { return getWorking(); }

    // Reads the record again and rebuilds the tree.
    void load();
    void acceptCopy() { accept(); }

    // Adds the node of a group added to the working copy, with its two group
    // nodes, under the root.
    std::shared_ptr<ItemNode> addItemNode(const std::shared_ptr<NamedGroupRecord> &group);
    // The two group nodes of a new item node, index 0 before 1, filled from its record.
    static void addGroupNodes(const std::shared_ptr<ItemNode> &itemNode);

protected:
    RecordPtr read(ResultRowReader &connection, int32_t id) const override;
    void clearTransient(CompositeRecord &record) const override;

private:
    void buildTree();

    std::shared_ptr<ItemGroupNode> m_root;
};

} // namespace quillmere
