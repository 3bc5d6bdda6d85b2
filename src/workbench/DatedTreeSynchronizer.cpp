/*
 * Builds the year tree from a registry and then applies single record changes to it and to the
 * viewer. load() starts from an empty root, finds or makes a group for each entry and remembers
 * the entry's node by id. onChange() looks nodes up in that map, so the map, the year map and the
 * tree have to change together. detach() and groupFor() are the two halves of a move: one empties
 * and drops groups, the other makes them.
 */
#include "workbench/DatedTreeSynchronizer.h"

#include "core/AppActivator.h"
#include "core/RecordRegistry.h"
#include "model/AppConstants.h"
#include "model/CompositeRecord.h"
#include "model/EntryRecord.h"
#include "model/EntryRecordNode.h"
#include "model/NumberNode.h"
#include "platform/base/Logger.h"
#include "platform/ui/viewers/TreeViewer.h"
#include "workbench/TreeViewerSteps.h"

namespace quillmere {

namespace {

const log4cxx::LoggerPtr &log()
{
    static const auto logger = platform::logger("quillmere.DatedTreeSynchronizer");
    return logger;
}

using Steps = TreeViewerSteps;

// Empty both for an entry without a related record and for one whose related record has no id.
std::optional<int32_t> relatedId(const EntryRecord &record)
{
    const auto &related = record.getRelatedRecord();
    return related ? related->getId() : std::nullopt;
}

} // namespace

DatedTreeSynchronizer::DatedTreeSynchronizer(
    std::shared_ptr<RecordRegistry> registry, const std::optional<QString> &preferredPattern)
    : m_pattern(std::make_shared<QString>(choosePattern(preferredPattern)))
{
    // The shared pattern must exist by now, because load() makes the nodes and makeNode() hands
    // each of them that pointer.
    load(std::move(registry));
}

QString DatedTreeSynchronizer::choosePattern(const std::optional<QString> &pattern)
{
    if (pattern && *pattern == QLatin1String(AppConstants::DATE_PATTERN_ALTERNATIVE))
        return *pattern;
    return QLatin1String(AppActivator::DATE_PATTERN_DEFAULT);
}

std::optional<int32_t> DatedTreeSynchronizer::yearOf(const EntryRecord &record)
{
    const auto &date = record.getFirstDate();
    if (!date || !date->isValid())
        return std::nullopt;
    // The local year can differ from the year in UTC: 23:30 UTC on 31 December 2023 is 00:30 on 1
    // January 2024 at UTC+1, so the entry goes below 2024.
    return date->toLocalTime().date().year();
}

void DatedTreeSynchronizer::load(std::shared_ptr<RecordRegistry> registry)
{
    m_registry = std::move(registry);
    m_yearMap = {};
    m_recordMap = {};
    m_root = std::make_shared<CategoryNode>(nullptr, QLatin1String(ROOT_LABEL),
        AppConstants::translated(AppConstants::PERSPECTIVE_YEARS_LABEL), 0);
    // The holder of the unplaced node is built on the root, so a new root needs a new holder.
    m_unplaced = UnplacedRecords(m_root);
    if (!m_registry) {
        LOG4CXX_WARN(log(), "No record registry: the year tree stays empty");
        return;
    }
    for (const auto &record : *m_registry->getEntryRecordList()) {
        bool created = false;
        const auto group = groupFor(*record, created);
        auto node = makeNode(group, record);
        group->addChild(node);
        m_recordMap[*record->getId()] = node;
    }
}

std::shared_ptr<EntryRecordNode> DatedTreeSynchronizer::makeNode(
    const std::shared_ptr<ModelNode> &group, const std::shared_ptr<EntryRecord> &record)
{
    // The nodes read the names of the registry they were made from, and only
    // while it lives.
    std::weak_ptr<const RecordIdMap<CompositeRecord>> compositeRecords;
    // The aliasing constructor makes a pointer to the map that shares ownership with the registry.
    // Only the weak pointer outlasts this statement, so it expires with the registry and does not
    // prolong its life.
    if (m_registry)
        compositeRecords = std::shared_ptr<const RecordIdMap<CompositeRecord>>(
            m_registry, &m_registry->getCompositeRecordMap());
    return std::make_shared<EntryRecordNode>(group, record, m_pattern, compositeRecords);
}

std::shared_ptr<ModelNode> DatedTreeSynchronizer::groupFor(const EntryRecord &record, bool &created)
{
    created = false;
    const auto year = yearOf(record);
    if (!year) {
        LOG4CXX_WARN(log(),
            "Entry " << record.getId().value_or(0)
                     << " has no first date; it is shown among the unplaced records");
        return m_unplaced.take(&created);
    }
    // For a new year operator[] inserts an empty pointer, and the reference lets the new group be
    // stored straight into the map.
    auto &group = m_yearMap[*year];
    if (!group) {
        group = std::make_shared<NumberNode>(m_root, *year);
        m_root->addChild(group);
        created = true;
    }
    return group;
}

std::shared_ptr<ModelNode> DatedTreeSynchronizer::detach(
    const std::shared_ptr<EntryRecordNode> &node)
{
    const auto group = node->getParent();
    if (m_unplaced.holds(group))
        return m_unplaced.release(node) ? group : std::shared_ptr<ModelNode>(node);
    if (!group)
        return node;
    // A count of one means that this node is the last child. If the only entry of 2021 leaves, its
    // group goes from the root and the key 2021 from the map; with the key left behind, groupFor()
    // would put the next entry of 2021 below a group that is no longer in the tree.
    if (group->getChildCount() == 1) {
        m_root->removeChild(group);
        group->removeChild(node);
        if (const auto year = std::dynamic_pointer_cast<NumberNode>(group))
            if (year->getNumber())
                m_yearMap.erase(*year->getNumber());
        return group;
    }
    group->removeChild(node);
    return node;
}

void DatedTreeSynchronizer::onChange(
    const QString &action, const std::shared_ptr<EntryRecord> &record, platform::TreeViewer *viewer)
{
    if (!record)
        return;
    const auto id = Steps::idOf(record->getId(), "EntryRecord", action);
    if (!id)
        return;
    if (action == QLatin1String(RecordRegistry::ACTION_ADDED)) {
        bool created = false;
        const auto group = groupFor(*record, created);
        auto node = makeNode(group, record);
        group->addChild(node);
        m_recordMap[*id] = node;
        // A viewer has not seen a group that was just made, so the group is added below the root;
        // otherwise the entry is added below its existing group.
        if (created)
            Steps::add(viewer, m_root, group, node);
        else
            Steps::add(viewer, group, node, node);
        return;
    }
    const auto found = m_recordMap.find(*id);
    if (found == m_recordMap.end())
        return;
    // This is a copy of the pointer, so the node outlives the erase() of its map entry below.
    const auto node = found->second;
    if (action == QLatin1String(RecordRegistry::ACTION_REMOVED)) {
        // This is the entry's node, or its group when that was emptied, so one removal takes the
        // whole branch out of the viewer.
        const auto left = detach(node);
        Steps::remove(viewer, left);
        m_recordMap.erase(found);
        Steps::refresh(viewer, left->getParent());
        return;
    }
    if (action != QLatin1String(RecordRegistry::ACTION_CHANGED))
        return;
    const auto &present = node->getRecord();
    const auto oldYear = present ? yearOf(*present) : std::nullopt;
    // Two empty years are equal as well, so an undated entry that stays undated remains among the
    // unplaced records. If nothing that the label shows has changed, the node keeps the record it
    // holds and the viewer is left alone.
    if (oldYear == yearOf(*record)) {
        // What the label shows: the first date and the related record.
        if (present && present->getFirstDate() == record->getFirstDate()
            && relatedId(*present) == relatedId(*record))
            return;
        node->setRecord(record);
        Steps::refresh(viewer, node->getParent());
        return;
    }
    bool created = false;
    const auto group = groupFor(*record, created);
    // detach() finds the old group through the node's parent, so it has to run before setParent().
    // When the only entry of 2021 moves to 2022, 2022 is found or made first, then 2021 is dropped
    // and the same node joins 2022. Its entry in the record map therefore stays valid.
    detach(node);
    group->addChild(node);
    node->setParent(group);
    node->setRecord(record);
    Steps::setInput(viewer, m_root);
}

void DatedTreeSynchronizer::onRelatedChange(const QString &action,
    const std::shared_ptr<CompositeRecord> &record, platform::TreeViewer *viewer)
{
    if (!record || !viewer || action != QLatin1String(RecordRegistry::ACTION_CHANGED))
        return;
    const auto id = record->getId();
    if (!id)
        return;
    platform::ElementList relabelled;
    for (const auto &[entryId, node] : m_recordMap) {
        const auto &entry = node->getRecord();
        // The id is known to be set here, so an entry without a related record cannot match.
        if (entry && relatedId(*entry) == id)
            relabelled.push_back(node);
    }
    viewer->update(relabelled);
}

// The string is overwritten in place; a new shared pointer would leave the existing nodes with the
// old pattern.
void DatedTreeSynchronizer::onPatternChange(
    const std::optional<QString> &pattern, platform::TreeViewer *viewer)
{
    *m_pattern = choosePattern(pattern);
    if (viewer)
        viewer->refresh();
}

} // namespace quillmere
