/*
 * Reads a composite record and mirrors its working copy as a tree of nodes. load first has the
 * base class fetch the record and then refills the tree under a root that is made once, so a
 * holder of the root keeps a valid node across reloads. Groups added later take the same path as
 * those read, through addItemNode and addGroupNodes.
 */
#include "editors/EditorRecordModel.h"

#include "model/FirstGroupChildNode.h"
#include "model/ImageRecord.h"
#include "model/ItemNode.h"
#include "model/SecondGroupChildNode.h"
#include "persistence/ChangeDaoConstants.h"

#include <QCoreApplication>

namespace quillmere {

namespace {

// Serves lists of different element types; a null list, a null element and an element without an
// image are passed over.
template<typename Element>
void clearImageData(const RecordList<Element> &list)
{
    if (!list)
        return;
    for (const auto &element : *list) {
        if (element && element->getImage())
            element->getImage()->setImageData(std::nullopt);
    }
}

QString translated(const char *text)
{
    return QCoreApplication::translate("EditorRecordModel", text);
}

} // namespace

EditorRecordModel::EditorRecordModel(platform::FormEditor &editor)
    : RecordEditContext(editor)
    , m_root(std::make_shared<ItemGroupNode>(nullptr, ItemGroupNode::ROOT_INDEX,
          QString::fromLatin1(ROOT_KEY), QString::fromLatin1(ROOT_KEY)))
{
    load();
}

void EditorRecordModel::load()
{
    // Must come first, since buildTree walks the working copy. If it throws, the existing tree is
    // left as it was.
    reload();
    buildTree();
}

EditorRecordModel::RecordPtr EditorRecordModel::read(ResultRowReader &connection, int32_t id) const
{
    return ChangeDaoConstants::get().ANCHOR_CHANGE_DAO.load(connection, id, *registry());
}

void EditorRecordModel::clearTransient(CompositeRecord &record) const
{
    // Images hang in three places: the record's own items and, in each group, its items and its
    // lookup records.
    clearImageData(record.getImageItems());
    if (const auto groups = record.getGroups()) {
        for (const auto &group : *groups) {
            if (!group)
                continue;
            clearImageData(group->getGroupItems());
            clearImageData(group->getLookupRecords());
        }
    }
}

void EditorRecordModel::buildTree()
{
    for (const auto &child : m_root->getChildren())
        m_root->removeChild(child);
    if (const auto groups = getWorking()->getGroups()) {
        for (const auto &group : *groups)
            addItemNode(group);
    }
}

std::shared_ptr<ItemNode> EditorRecordModel::addItemNode(
    const std::shared_ptr<NamedGroupRecord> &group)
{
    // The link is made from both sides: the node is given its parent, then the parent is given the
    // node.
    auto itemNode = std::make_shared<ItemNode>(m_root, group);
    m_root->addChild(itemNode);
    addGroupNodes(itemNode);
    return itemNode;
}

void EditorRecordModel::addGroupNodes(const std::shared_ptr<ItemNode> &itemNode)
{
    // Both group nodes are added even when their lists are absent. A group with two picture
    // entries and no lookup list gets a first node with two children and a second with none.
    const auto &group = itemNode->getRecord();
    // Only the label is translated; the key stays the same in every language.
    auto first = std::make_shared<ItemGroupNode>(itemNode, ItemGroupNode::FIRST_GROUP,
        translated("Pictures"), QString::fromLatin1(FIRST_GROUP_KEY));
    itemNode->addChild(first);
    if (const auto entries = group->getGroupItems()) {
        for (const auto &entry : *entries)
            first->addChild(std::make_shared<FirstGroupChildNode>(first, entry));
    }
    auto second = std::make_shared<ItemGroupNode>(itemNode, ItemGroupNode::SECOND_GROUP,
        translated("Records"), QString::fromLatin1(SECOND_GROUP_KEY));
    itemNode->addChild(second);
    if (const auto records = group->getLookupRecords()) {
        for (const auto &record : *records)
            second->addChild(std::make_shared<SecondGroupChildNode>(second, record));
    }
}

} // namespace quillmere
