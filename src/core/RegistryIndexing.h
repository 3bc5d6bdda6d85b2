#pragma once

#include "core/RecordPositionIndex.h"
#include "model/RecordMaps.h"
#include "platform/base/Errors.h"

#include <QString>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

namespace quillmere {

// The list and index steps that the record registry performs for every record
// class. A registry keeps, per class, a list, an id index and sometimes a group
// index; these steps keep the three in agreement. Records are matched by id,
// the key of both indexes, so that a record whose other fields were edited is
// still found.
class RegistryIndexing
{
public:
    RegistryIndexing() = delete;

    // The record's id; NullValueError when the record or its id is absent.
    template<typename T>
    static int32_t requireId(const std::shared_ptr<T> &record, const char *className)
    {
        if (!record)
            throw platform::NullValueError(
                QStringLiteral("No %1 given").arg(QLatin1String(className)));
        const std::optional<int32_t> id = record->getId();
        if (!id)
            throw platform::NullValueError(
                QStringLiteral("%1 without an id").arg(QLatin1String(className)));
        return *id;
    }

    // A group key that must be present; NullValueError otherwise.
    static int32_t requireKey(const std::optional<int32_t> &key, const char *className)
    {
        if (!key)
            throw platform::NullValueError(
                QStringLiteral("%1 without a group key").arg(QLatin1String(className)));
        return *key;
    }

    // A list that a load may take: present, its records present and with ids.
    template<typename T>
    static void requireLoadable(const RecordList<T> &list, const char *className)
    {
        if (!list)
            throw platform::NullValueError(
                QStringLiteral("No %1 list given").arg(QLatin1String(className)));
        for (const auto &record : *list)
            requireId(record, className);
    }

    // Refills `ids` from the list. A later record with an id seen before
    // replaces the earlier one in the index; the ids returned are those seen twice.
    template<typename T>
    static std::vector<int32_t> index(
        RecordIdMap<T> &ids, const std::vector<std::shared_ptr<T>> &list)
    {
        ids.clear();
        std::vector<int32_t> repeated;
        for (const auto &record : list) {
            const int32_t id = *record->getId();
            if (!ids.insert_or_assign(id, record).second)
                repeated.push_back(id);
        }
        return repeated;
    }

    // Files every record of the list under its key, in list order, appending to
    // the key's list, so that records of one key need not be adjacent. Records
    // without a key are left out; their ids are returned.
    template<typename T, typename KeyOf>
    static std::vector<int32_t> group(
        RecordGroupMap<T> &groups, const std::vector<std::shared_ptr<T>> &list, KeyOf keyOf)
    {
        std::vector<int32_t> ungrouped;
        for (const auto &record : list) {
            if (const std::optional<int32_t> key = keyOf(*record))
                addToGroup(groups, *key, record);
            else
                ungrouped.push_back(*record->getId());
        }
        return ungrouped;
    }

    // Appends a record whose id the class does not hold yet and indexes it.
    template<typename T>
    static void add(std::vector<std::shared_ptr<T>> &list, RecordIdMap<T> &ids,
        RecordPositionIndex &positions, const std::shared_ptr<T> &record, const char *className)
    {
        const int32_t id = requireId(record, className);
        if (ids.contains(id))
            throw std::invalid_argument(QStringLiteral("%1 %2 is already held")
                                            .arg(QLatin1String(className))
                                            .arg(id)
                                            .toStdString());
        list.push_back(record);
        positions.appended(list);
        ids.emplace(id, record);
    }

    // Takes the record with the given record's id out of the list and the indexes.
    template<typename T>
    static void remove(std::vector<std::shared_ptr<T>> &list, RecordIdMap<T> &ids,
        RecordPositionIndex &positions, const std::shared_ptr<T> &record, const char *className)
    {
        const int32_t id = requireId(record, className);
        positions.erase(list, id);
        ids.erase(id);
    }

    // Puts `record` in the place of the held record with its id, in the list and
    // the id index; false (and nothing changed) when no such record is held.
    template<typename T>
    static bool replace(std::vector<std::shared_ptr<T>> &list, RecordIdMap<T> &ids,
        const RecordPositionIndex &positions, const std::shared_ptr<T> &record,
        const char *className)
    {
        const int32_t id = requireId(record, className);
        const auto position = positions.find(id);
        if (!position)
            return false;
        list[*position] = record;
        ids.insert_or_assign(id, record);
        return true;
    }

    // Removes, then adds, after checking every record of both collections.
    template<typename T>
    static void applyChanges(std::vector<std::shared_ptr<T>> &list, RecordIdMap<T> &ids,
        const std::vector<std::shared_ptr<T>> &added,
        const std::vector<std::shared_ptr<T>> &removed, const char *className)
    {
        requireNewIds(added, removed, ids, className);
        for (const auto &record : removed) {
            const int32_t id = *record->getId();
            remove(list, id);
            ids.erase(id);
        }
        for (const auto &record : added) {
            list.push_back(record);
            ids.insert_or_assign(*record->getId(), record);
        }
    }

    // The same for a list that keeps a position index.
    template<typename T>
    static void applyChanges(std::vector<std::shared_ptr<T>> &list, RecordIdMap<T> &ids,
        RecordPositionIndex &positions, const std::vector<std::shared_ptr<T>> &added,
        const std::vector<std::shared_ptr<T>> &removed, const char *className)
    {
        requireNewIds(added, removed, ids, className);
        for (const auto &record : removed)
            remove(list, ids, positions, record, className);
        for (const auto &record : added) {
            list.push_back(record);
            positions.appended(list);
            ids.insert_or_assign(*record->getId(), record);
        }
    }

    // The position of the first record with this id in a list without a
    // position index (a group list). The lists are loaded in id order and grow
    // by new, higher ids, so a binary search finds it at once; a list that
    // another order has shuffled is scanned.
    template<typename T>
    static std::optional<std::size_t> find(const std::vector<std::shared_ptr<T>> &list, int32_t id)
    {
        const auto idOf = [](const std::shared_ptr<T> &record) {
            return record ? record->getId().value_or(INT32_MIN) : INT32_MIN;
        };
        const auto candidate = std::lower_bound(
            list.begin(), list.end(), id, [&idOf](const std::shared_ptr<T> &record, int32_t value) {
                return idOf(record) < value;
            });
        // Only the first of several records with this id may be taken.
        if (candidate != list.end() && idOf(*candidate) == id
            && (candidate == list.begin() || idOf(*(candidate - 1)) < id))
            return std::size_t(candidate - list.begin());
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i] && list[i]->getId() == id)
                return i;
        }
        return std::nullopt;
    }

    // Removes the first record with this id; false when there is none.
    template<typename T>
    static bool remove(std::vector<std::shared_ptr<T>> &list, int32_t id)
    {
        const auto position = find(list, id);
        if (!position)
            return false;
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(*position));
        return true;
    }

    // Appends the record to its key's list, creating the list when the key has none.
    template<typename T>
    static void addToGroup(RecordGroupMap<T> &groups, int32_t key, const std::shared_ptr<T> &record)
    {
        RecordList<T> &list = groups[key];
        if (!list)
            list = makeRecordList<T>();
        list->push_back(record);
    }

    // The group list holding a record with this id, looked for first under
    // `likelyKey` and then in every list (the record may have been filed under
    // a key that it no longer carries).
    template<typename T>
    static RecordList<T> groupHolding(
        const RecordGroupMap<T> &groups, const std::optional<int32_t> &likelyKey, int32_t id)
    {
        if (likelyKey) {
            const auto found = groups.find(*likelyKey);
            if (found != groups.end() && found->second && find(*found->second, id))
                return found->second;
        }
        for (const auto &entry : groups) {
            if (entry.second && find(*entry.second, id))
                return entry.second;
        }
        return nullptr;
    }

    // Takes the record with this id out of its group list. An emptied list stays.
    template<typename T>
    static void removeFromGroups(
        RecordGroupMap<T> &groups, const std::optional<int32_t> &likelyKey, int32_t id)
    {
        if (const RecordList<T> list = groupHolding(groups, likelyKey, id))
            remove(*list, id);
    }

    // Files `record` under `key` in place of the record with the same id: at the
    // same position when it is already in that key's list, else appended there
    // after leaving the list it was in.
    template<typename T>
    static void replaceInGroups(RecordGroupMap<T> &groups, const std::optional<int32_t> &likelyKey,
        int32_t key, const std::shared_ptr<T> &record)
    {
        const int32_t id = *record->getId();
        const RecordList<T> holding = groupHolding(groups, likelyKey, id);
        const auto target = groups.find(key);
        if (holding && target != groups.end() && holding == target->second) {
            (*holding)[*find(*holding, id)] = record;
            return;
        }
        if (holding)
            remove(*holding, id);
        addToGroup(groups, key, record);
    }

    // Checks the records an apply-changes call adds: each present with an id,
    // none twice, and none whose id is held once the removed ones are gone.
    template<typename T>
    static void requireNewIds(const std::vector<std::shared_ptr<T>> &added,
        const std::vector<std::shared_ptr<T>> &removed, const RecordIdMap<T> &ids,
        const char *className)
    {
        std::set<int32_t> removedIds;
        for (const auto &record : removed)
            removedIds.insert(requireId(record, className));
        std::set<int32_t> addedIds;
        for (const auto &record : added) {
            const int32_t id = requireId(record, className);
            const bool held = ids.contains(id) && !removedIds.contains(id);
            if (held || !addedIds.insert(id).second)
                throw std::invalid_argument(QStringLiteral("%1 %2 is already held")
                                                .arg(QLatin1String(className))
                                                .arg(id)
                                                .toStdString());
        }
    }
};

} // namespace quillmere
