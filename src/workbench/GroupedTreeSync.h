#pragma once

#include "core/RecordRegistry.h"
#include "model/CategoryNode.h"
#include "platform/base/Logger.h"
#include "workbench/TreeViewerSteps.h"
#include "workbench/UnplacedRecords.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace quillmere {

// The three-level tree of a grouped record view and its upkeep: a group node
// per group entity a record refers to, below it a subgroup node per subgroup
// entity, below that one node per record. A subgroup has one node, under the
// group in which it was first met. A record without a group or subgroup goes
// below the node of unplaced records.
//
// Traits names the record, its node classes and its two references:
//   using Record, GroupNode, SubgroupNode, RecordNode;
//   static const char *CLASS_NAME, *LOGGER_NAME, *ROOT_LABEL;
//   static list(const RecordRegistry &) -> the registry's list of records;
//   static group(const Record &), subgroup(const Record &) -> entity pointers.
template<typename Traits>
class GroupedTreeSync
{
public:
    using Record = typename Traits::Record;
    using GroupNode = typename Traits::GroupNode;
    using SubgroupNode = typename Traits::SubgroupNode;
    using RecordNode = typename Traits::RecordNode;

    explicit GroupedTreeSync(std::shared_ptr<RecordRegistry> registry)
    {
        load(std::move(registry));
    }

    void load(std::shared_ptr<RecordRegistry> registry)
    {
        m_registry = std::move(registry);
        m_groupMap = {};
        m_subgroupMap = {};
        m_recordMap = {};
        m_root = std::make_shared<CategoryNode>(
            nullptr, QLatin1String(Traits::ROOT_LABEL), QLatin1String(Traits::ROOT_LABEL), 0);
        m_unplaced = UnplacedRecords(m_root);
        if (!m_registry) {
            LOG4CXX_WARN(log(), "No record registry: the grouped tree stays empty");
            return;
        }
        for (const auto &record : *Traits::list(*m_registry)) {
            std::shared_ptr<ModelNode> highest;
            const auto parent = placeFor(*record, highest);
            auto node = std::make_shared<RecordNode>(parent, record);
            parent->addChild(node);
            m_recordMap[*record->getId()] = node;
        }
    }

    const std::shared_ptr<CategoryNode> &getRoot() const { return m_root; }
    const std::shared_ptr<RecordRegistry> &getRegistry() const { return m_registry; }
    const std::shared_ptr<CategoryNode> &getUnplacedNode() const { return m_unplaced.node(); }
    const std::unordered_map<int32_t, std::shared_ptr<GroupNode>> &getGroupMap() const
    {
        return m_groupMap;
    }
    const std::unordered_map<int32_t, std::shared_ptr<SubgroupNode>> &getSubgroupMap() const
    {
        return m_subgroupMap;
    }
    const std::unordered_map<int32_t, std::shared_ptr<RecordNode>> &getRecordMap() const
    {
        return m_recordMap;
    }

    void onChange(
        const QString &action, const std::shared_ptr<Record> &record, platform::TreeViewer *viewer)
    {
        if (!record)
            return;
        const auto id = TreeViewerSteps::idOf(record->getId(), Traits::CLASS_NAME, action);
        if (!id)
            return;
        if (action == QLatin1String(RecordRegistry::ACTION_ADDED)) {
            std::shared_ptr<ModelNode> highest;
            const auto parent = placeFor(*record, highest);
            auto node = std::make_shared<RecordNode>(parent, record);
            parent->addChild(node);
            m_recordMap[*id] = node;
            if (!highest)
                highest = node;
            TreeViewerSteps::add(viewer, highest->getParent(), highest, node);
            return;
        }
        const auto found = m_recordMap.find(*id);
        if (found == m_recordMap.end())
            return;
        const auto node = found->second;
        if (action == QLatin1String(RecordRegistry::ACTION_REMOVED)) {
            const auto left = detach(node);
            TreeViewerSteps::remove(viewer, left);
            m_recordMap.erase(found);
            TreeViewerSteps::refresh(viewer, left->getParent());
            return;
        }
        if (action != QLatin1String(RecordRegistry::ACTION_CHANGED))
            return;
        const auto &present = node->getRecord();
        if (present && placementKey(*present) == placementKey(*record)) {
            if (present->getName() == record->getName())
                return;
            node->setRecord(record);
            TreeViewerSteps::refresh(viewer, node->getParent());
            return;
        }
        std::shared_ptr<ModelNode> highest;
        const auto parent = placeFor(*record, highest);
        detach(node);
        parent->addChild(node);
        node->setParent(parent);
        node->setRecord(record);
        TreeViewerSteps::setInput(viewer, m_root);
    }

private:
    static const log4cxx::LoggerPtr &log()
    {
        static const auto logger = platform::logger(Traits::LOGGER_NAME);
        return logger;
    }

    // The id of the subgroup that files the record; none when it is unplaced.
    static std::optional<int32_t> placementKey(const Record &record)
    {
        const auto group = Traits::group(record);
        const auto subgroup = Traits::subgroup(record);
        if (!group || !group->getId() || !subgroup)
            return std::nullopt;
        return subgroup->getId();
    }

    // The record's subgroup node, making its group and subgroup nodes when
    // missing; `highest` is the highest node made now (null when none).
    std::shared_ptr<ModelNode> placeFor(const Record &record, std::shared_ptr<ModelNode> &highest)
    {
        highest.reset();
        const auto group = Traits::group(record);
        const auto subgroup = Traits::subgroup(record);
        if (!group || !group->getId() || !subgroup || !subgroup->getId()) {
            LOG4CXX_WARN(log(),
                Traits::CLASS_NAME << " " << record.getId().value_or(0)
                                   << " lacks its group or subgroup; it is shown among the "
                                      "unplaced records");
            bool created = false;
            auto unplaced = m_unplaced.take(&created);
            if (created)
                highest = unplaced;
            return unplaced;
        }
        const auto knownSubgroup = m_subgroupMap.find(*subgroup->getId());
        if (knownSubgroup != m_subgroupMap.end())
            return knownSubgroup->second;
        auto &groupNode = m_groupMap[*group->getId()];
        if (!groupNode) {
            groupNode = std::make_shared<GroupNode>(m_root, group);
            m_root->addChild(groupNode);
            highest = groupNode;
        }
        auto subgroupNode = std::make_shared<SubgroupNode>(groupNode, subgroup);
        groupNode->addChild(subgroupNode);
        m_subgroupMap[*subgroup->getId()] = subgroupNode;
        if (!highest)
            highest = subgroupNode;
        return subgroupNode;
    }

    // Takes the record node out, dropping a subgroup and a group it emptied;
    // returns the highest node that left the tree.
    std::shared_ptr<ModelNode> detach(const std::shared_ptr<RecordNode> &node)
    {
        const auto subgroup = node->getParent();
        if (m_unplaced.holds(subgroup))
            return m_unplaced.release(node) ? subgroup : std::shared_ptr<ModelNode>(node);
        if (!subgroup)
            return node;
        subgroup->removeChild(node);
        if (subgroup->getChildCount() > 0)
            return node;
        const auto group = subgroup->getParent();
        eraseKey(m_subgroupMap, subgroup);
        if (!group)
            return subgroup;
        group->removeChild(subgroup);
        if (group->getChildCount() > 0)
            return subgroup;
        m_root->removeChild(group);
        eraseKey(m_groupMap, group);
        return group;
    }

    template<typename Map>
    static void eraseKey(Map &map, const std::shared_ptr<ModelNode> &node)
    {
        std::erase_if(map, [&node](const auto &entry) { return entry.second == node; });
    }

    std::shared_ptr<RecordRegistry> m_registry;
    std::shared_ptr<CategoryNode> m_root;
    std::unordered_map<int32_t, std::shared_ptr<GroupNode>> m_groupMap;
    std::unordered_map<int32_t, std::shared_ptr<SubgroupNode>> m_subgroupMap;
    std::unordered_map<int32_t, std::shared_ptr<RecordNode>> m_recordMap;
    UnplacedRecords m_unplaced;
};

} // namespace quillmere
