/*
 * Builds the record tree in load() and then applies one change event at a time through onChange(),
 * which passes the record to the handler for its class. The flat categories share onFlatChange(),
 * while text profiles go through parentFor() and detachProfile(), because their parent nodes come
 * and go with them. Nodes, id maps and viewer have to stay in step: a change or removal finds its
 * node only through the map entry made when the record was added. A text details record can have
 * two nodes, one in m_mapA and one in m_parentMap.
 */
#include "workbench/TreeModelSynchronizer.h"

#include "core/RecordRegistry.h"
#include "model/AppConstants.h"
#include "model/ItemListA.h"
#include "model/ItemListANode.h"
#include "model/ItemListB.h"
#include "model/ItemListBNode.h"
#include "model/TextDetailsRecord.h"
#include "model/TextDetailsRecordNode.h"
#include "model/TextProfileRecord.h"
#include "model/TextProfileRecordNode.h"
#include "platform/base/Logger.h"
#include "workbench/TreeViewerSteps.h"

namespace quillmere {

namespace {

const log4cxx::LoggerPtr &log()
{
    static const auto logger = platform::logger("quillmere.TreeModelSynchronizer");
    return logger;
}

// These numbers index both m_categories and CATEGORY_LABELS and give the order below the root, so
// a category that moves has to move in all of them.
constexpr int CATEGORY_A = 0;
constexpr int CATEGORY_PARENTS = 1;
constexpr int CATEGORY_C = 2;
constexpr int CATEGORY_D = 3;

using Steps = TreeViewerSteps;

QString categoryLabel(int index)
{
    return AppConstants::translated(AppConstants::CATEGORY_LABELS[index]);
}

} // namespace

TreeModelSynchronizer::TreeModelSynchronizer(std::shared_ptr<RecordRegistry> registry)
{
    load(std::move(registry));
}

// Can run again on a filled object: the maps are emptied because their nodes belong to the former
// tree, and a change event must not find those once m_root is replaced.
void TreeModelSynchronizer::load(std::shared_ptr<RecordRegistry> registry)
{
    m_registry = std::move(registry);
    m_mapA = {};
    m_parentMap = {};
    m_mapB = {};
    m_mapC = {};
    m_mapD = {};
    m_root = std::make_shared<CategoryNode>(
        nullptr, QLatin1String(ROOT_LABEL), categoryLabel(CATEGORY_PARENTS), 0);
    // Binding to the new root also forgets the former tree's node of unplaced records; another is
    // made when a profile first needs it.
    m_unplaced = UnplacedRecords(m_root);
    for (int index = 0; index < static_cast<int>(m_categories.size()); ++index) {
        const QString label = categoryLabel(index);
        m_categories[static_cast<size_t>(index)]
            = std::make_shared<CategoryNode>(m_root, label, label, index);
        m_root->addChild(m_categories[static_cast<size_t>(index)]);
    }
    // The empty categories already stand here, so getCategory() works without a registry. Profiles
    // added later then find no parent record and land among the unplaced ones.
    if (!m_registry) {
        LOG4CXX_WARN(log(), "No record registry: the record tree stays empty");
        return;
    }

    // Node is read off the map's value type, so one lambda fills maps of different node classes.
    // It suits only categories whose records sit directly below them.
    const auto addAll = [this](const auto &list, auto &map, int category) {
        using Node = typename std::decay_t<decltype(map)>::mapped_type::element_type;
        const auto &parent = m_categories[static_cast<size_t>(category)];
        for (const auto &record : *list) {
            auto node = std::make_shared<Node>(parent, record);
            parent->addChild(node);
            map[*record->getId()] = node;
        }
    };
    addAll(m_registry->getTextDetailsRecordList(), m_mapA, CATEGORY_A);
    // Profiles need their own loop because the parent depends on the record. If the registry holds
    // record 7, two profiles with first number 7 share one node: parentFor() makes it for the
    // first and finds it in m_parentMap for the second. `created` goes unused, as no viewer is
    // told during a load.
    for (const auto &record : *m_registry->getTextProfileRecordList()) {
        bool created = false;
        const auto parent = parentFor(*record, created);
        auto node = std::make_shared<TextProfileRecordNode>(parent, record);
        parent->addChild(node);
        m_mapB[*record->getId()] = node;
    }
    addAll(m_registry->getItemListAList(), m_mapC, CATEGORY_C);
    addAll(m_registry->getItemListBList(), m_mapD, CATEGORY_D);
}

std::shared_ptr<TextDetailsRecord> TreeModelSynchronizer::findParentRecord(int32_t id) const
{
    if (!m_registry)
        return nullptr;
    const auto &records = m_registry->getTextDetailsRecordMap();
    const auto found = records.find(id);
    return found == records.end() ? nullptr : found->second;
}

// Looks in m_parentMap, then in the registry, and falls back to the unplaced node; a profile
// without a first number goes straight to the fallback. The node in m_mapA is no substitute, since
// it stands in category 0 and a node has a single parent.
std::shared_ptr<ModelNode> TreeModelSynchronizer::parentFor(
    const TextProfileRecord &record, bool &created)
{
    created = false;
    const auto parentId = record.getFirstNumber();
    if (parentId) {
        const auto found = m_parentMap.find(*parentId);
        if (found != m_parentMap.end())
            return found->second;
        const auto parentRecord = findParentRecord(*parentId);
        if (parentRecord) {
            const auto &category = m_categories[CATEGORY_PARENTS];
            auto node = std::make_shared<TextDetailsRecordNode>(category, parentRecord);
            category->addChild(node);
            m_parentMap[*parentId] = node;
            created = true;
            return node;
        }
    }
    LOG4CXX_WARN(log(),
        "Text profile "
            << record.getId().value_or(0) << " refers to the text details record "
            << (parentId ? QString::number(*parentId) : QStringLiteral("null")).toStdString()
            << ", which is not held; it is shown among the unplaced records");
    return m_unplaced.take(&created);
}

// With profiles 1 and 2 below one parent, taking out 1 returns the node of profile 1. Taking out 2
// then would empty the parent, so the parent leaves category 1 as well and is returned instead.
// The node of unplaced records follows the same rule through release().
std::shared_ptr<ModelNode> TreeModelSynchronizer::detachProfile(
    const std::shared_ptr<TextProfileRecordNode> &node)
{
    const auto parent = node->getParent();
    if (m_unplaced.holds(parent))
        return m_unplaced.release(node) ? parent : std::shared_ptr<ModelNode>(node);
    if (!parent)
        return node;
    if (parent->getChildCount() == 1) {
        m_categories[CATEGORY_PARENTS]->removeChild(parent);
        parent->removeChild(node);
        // Without this erase, parentFor() would hang the next profile with that number below a
        // node that is no longer in the tree.
        if (const auto parentNode = std::dynamic_pointer_cast<TextDetailsRecordNode>(parent))
            if (parentNode->getRecord() && parentNode->getRecord()->getId())
                m_parentMap.erase(*parentNode->getRecord()->getId());
        return parent;
    }
    parent->removeChild(node);
    return node;
}

// The casts are tried in turn and the first that fits picks the handler; judging the action text
// is left to that handler.
void TreeModelSynchronizer::onChange(const QString &action,
    const std::shared_ptr<platform::Object> &record, platform::TreeViewer *viewer)
{
    if (!record)
        return;
    if (auto a = std::dynamic_pointer_cast<TextDetailsRecord>(record))
        onTextDetailsRecordChange(action, a, viewer);
    else if (auto b = std::dynamic_pointer_cast<TextProfileRecord>(record))
        onTextProfileRecordChange(action, b, viewer);
    else if (auto c = std::dynamic_pointer_cast<ItemListA>(record))
        onItemListAChange(action, c, viewer);
    else if (auto d = std::dynamic_pointer_cast<ItemListB>(record))
        onItemListBChange(action, d, viewer);
}

// Serves categories 0, 2 and 3, whose nodes hang directly below the category. The map and the
// index have to belong together, which the three callers see to.
template<typename Record, typename Node>
void TreeModelSynchronizer::onFlatChange(const QString &action,
    const std::shared_ptr<Record> &record, NodeMap<Node> &map, int categoryIndex,
    platform::TreeViewer *viewer)
{
    const auto id = Steps::idOf(record->getId(), typeid(Record).name(), action);
    if (!id)
        return;
    const auto &category = m_categories[static_cast<size_t>(categoryIndex)];
    if (action == QLatin1String(RecordRegistry::ACTION_ADDED)) {
        auto node = std::make_shared<Node>(category, record);
        category->addChild(node);
        map[*id] = node;
        Steps::add(viewer, category, node, node);
        return;
    }
    const auto found = map.find(*id);
    if (found == map.end())
        return;
    const auto node = found->second;
    if (action == QLatin1String(RecordRegistry::ACTION_REMOVED)) {
        Steps::remove(viewer, node);
        category->removeChild(node);
        map.erase(found);
        Steps::refresh(viewer, category);
    } else if (action == QLatin1String(RecordRegistry::ACTION_CHANGED)) {
        // Only the name counts as a visible change. When it is equal, the viewer is left alone and
        // the node keeps the record object it already has.
        if (node->getRecord() && node->getRecord()->getName() == record->getName())
            return;
        node->setRecord(record);
        Steps::refresh(viewer, category);
    }
}

void TreeModelSynchronizer::onTextDetailsRecordChange(const QString &action,
    const std::shared_ptr<TextDetailsRecord> &record, platform::TreeViewer *viewer)
{
    if (!record)
        return;
    // The names are compared before onFlatChange() runs, because that call puts the new record
    // into the node and the difference would be gone.
    const auto before = m_mapA.find(record->getId().value_or(0));
    const bool relabels = action == QLatin1String(RecordRegistry::ACTION_CHANGED)
        && before != m_mapA.end() && before->second->getRecord()
        && before->second->getRecord()->getName() != record->getName();
    onFlatChange(action, record, m_mapA, CATEGORY_A, viewer);
    if (!relabels)
        return;
    // The same record heads its profiles in category 1.
    const auto parent = m_parentMap.find(*record->getId());
    if (parent != m_parentMap.end()) {
        parent->second->setRecord(record);
        Steps::refresh(viewer, m_categories[CATEGORY_PARENTS]);
    }
}

void TreeModelSynchronizer::onTextProfileRecordChange(const QString &action,
    const std::shared_ptr<TextProfileRecord> &record, platform::TreeViewer *viewer)
{
    if (!record)
        return;
    const auto id = Steps::idOf(record->getId(), "TextProfileRecord", action);
    if (!id)
        return;
    if (action == QLatin1String(RecordRegistry::ACTION_ADDED)) {
        bool created = false;
        const auto parent = parentFor(*record, created);
        auto node = std::make_shared<TextProfileRecordNode>(parent, record);
        parent->addChild(node);
        m_mapB[*id] = node;
        // A parent made just now is unknown to the viewer, so the parent is added below its
        // category, with the profile already in it, and the profile is then expanded and selected.
        // Below a known parent, the profile is both the added and the shown element.
        if (created)
            Steps::add(viewer, parent->getParent(), parent, node);
        else
            Steps::add(viewer, parent, node, node);
        return;
    }
    const auto found = m_mapB.find(*id);
    if (found == m_mapB.end())
        return;
    const auto node = found->second;
    if (action == QLatin1String(RecordRegistry::ACTION_REMOVED)) {
        // This is the profile's node or, if it was the last one, the parent that went with it, so
        // the viewer drops the emptied parent too.
        const auto left = detachProfile(node);
        Steps::remove(viewer, left);
        m_mapB.erase(found);
        Steps::refresh(viewer, left->getParent());
        return;
    }
    if (action != QLatin1String(RecordRegistry::ACTION_CHANGED))
        return;
    const auto oldParent = node->getParent();
    const auto &present = node->getRecord();
    // An equal parent number means no move, so at most the label changes and refreshing the
    // present parent is enough.
    if (present && present->getFirstNumber() == record->getFirstNumber()) {
        if (present->getName() == record->getName())
            return;
        node->setRecord(record);
        Steps::refresh(viewer, oldParent);
        return;
    }
    // A move to another parent: the new parent first, so that an old parent
    // that is emptied is dropped after the profile found its place.
    bool created = false;
    const auto newParent = parentFor(*record, created);
    // Asked before detachProfile(), which may drop the unplaced node, after which holds() would
    // answer false for it. The unplaced node hangs below the root, outside category 1, so a move
    // to or from it refreshes the root, while a move from parent 7 to parent 9 refreshes category
    // 1 only.
    const bool wasUnplaced = m_unplaced.holds(oldParent);
    detachProfile(node);
    newParent->addChild(node);
    node->setParent(newParent);
    node->setRecord(record);
    // Refreshing category 1 rather than making it the input keeps all four
    // categories in the tree.
    Steps::refresh(viewer,
        wasUnplaced || m_unplaced.holds(newParent)
            ? std::static_pointer_cast<ModelNode>(m_root)
            : std::static_pointer_cast<ModelNode>(m_categories[CATEGORY_PARENTS]));
}

void TreeModelSynchronizer::onItemListAChange(
    const QString &action, const std::shared_ptr<ItemListA> &record, platform::TreeViewer *viewer)
{
    if (record)
        onFlatChange(action, record, m_mapC, CATEGORY_C, viewer);
}

void TreeModelSynchronizer::onItemListBChange(
    const QString &action, const std::shared_ptr<ItemListB> &record, platform::TreeViewer *viewer)
{
    if (record)
        onFlatChange(action, record, m_mapD, CATEGORY_D, viewer);
}

} // namespace quillmere
