#pragma once

#include "model/CategoryNode.h"
#include "workbench/UnplacedRecords.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

namespace quillmere {

namespace platform {
class TreeViewer;
}

class CompositeRecord;
class EntryRecord;
class EntryRecordNode;
class NumberNode;
class RecordRegistry;

// The tree of the year view and its upkeep: below the root one group per
// calendar year (local time) of the entries' first dates, below each its
// entries. The entry nodes share one date pattern, so that a new pattern
// relabels them all at once. An entry without a first date goes below the
// node of unplaced records. The registry is kept: the entry labels read the
// names of its composite records.
class DatedTreeSynchronizer
{
public:
    static constexpr const char *ROOT_LABEL = "Entries";

    // The pattern is chosen from `preferredPattern` as choosePattern() says.
    DatedTreeSynchronizer(
        std::shared_ptr<RecordRegistry> registry, const std::optional<QString> &preferredPattern);

    // The alternative pattern when `pattern` is exactly it, else the default.
    static QString choosePattern(const std::optional<QString> &pattern);

    void load(std::shared_ptr<RecordRegistry> registry);
    const std::shared_ptr<CategoryNode> &getRoot() const { return m_root; }
    const std::shared_ptr<RecordRegistry> &getRegistry() const { return m_registry; }
    const std::shared_ptr<CategoryNode> &getUnplacedNode() const { return m_unplaced.node(); }
    const QString &getPattern() const { return *m_pattern; }

    void onChange(const QString &action, const std::shared_ptr<EntryRecord> &record,
        platform::TreeViewer *viewer);
    // Relabels the entries of a changed composite record, whose name their
    // labels show.
    void onRelatedChange(const QString &action, const std::shared_ptr<CompositeRecord> &record,
        platform::TreeViewer *viewer);
    // Relabels every entry with the pattern chosen from `pattern`.
    void onPatternChange(const std::optional<QString> &pattern, platform::TreeViewer *viewer);

    const std::unordered_map<int32_t, std::shared_ptr<NumberNode>> &getYearMap() const
    {
        return m_yearMap;
    }
    const std::unordered_map<int32_t, std::shared_ptr<EntryRecordNode>> &getRecordMap() const
    {
        return m_recordMap;
    }

    // The local-time year of the entry's first date; none without one.
    static std::optional<int32_t> yearOf(const EntryRecord &record);

private:
    // The entry's group (made when missing, `created` set then).
    std::shared_ptr<ModelNode> groupFor(const EntryRecord &record, bool &created);
    std::shared_ptr<EntryRecordNode> makeNode(
        const std::shared_ptr<ModelNode> &group, const std::shared_ptr<EntryRecord> &record);
    // Takes the node out of its group, dropping a group it emptied; returns
    // the highest node that left the tree.
    std::shared_ptr<ModelNode> detach(const std::shared_ptr<EntryRecordNode> &node);

    std::shared_ptr<RecordRegistry> m_registry;
    std::shared_ptr<QString> m_pattern;
    std::shared_ptr<CategoryNode> m_root;
    std::unordered_map<int32_t, std::shared_ptr<NumberNode>> m_yearMap;
    std::unordered_map<int32_t, std::shared_ptr<EntryRecordNode>> m_recordMap;
    UnplacedRecords m_unplaced;
};

} // namespace quillmere
