/*
 * Fills the test database through the program's own data-access objects. Each writing helper
 * builds a record, inserts it, commits and returns that same object, whose id the tests can then
 * read. The registry is not told about it: a test either passes the record to the registry itself,
 * which drives the open views, or calls reloadRegistry() to have everything read again. After a
 * reload the registry holds its own objects, so records returned earlier are equal by id but not
 * the same instances.
 */
#pragma once

#include "core/AppActivator.h"
#include "core/DataAccessHandle.h"
#include "core/LookupGroupMemberIdIndex.h"
#include "core/RecordDaoConstants.h"
#include "core/RecordRegistry.h"
#include "core/ResultRowReader.h"
#include "model/CompositeRecord.h"
#include "model/DetailProfileRecord.h"
#include "model/EntryRecord.h"
#include "model/FlaggedLookupC.h"
#include "model/FlaggedLookupD.h"
#include "model/ItemListA.h"
#include "model/ItemListB.h"
#include "model/LookupGroup.h"
#include "model/LookupGroupMember.h"
#include "model/TextDetailsRecord.h"
#include "model/TextProfileRecord.h"
#include "persistence/ChangeDaoConstants.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <memory>

namespace quillmere::test {

// Writes records of every kind the record views show through the data-access
// classes of the started activator, each committed, and hands them back.
// announce() tells the registry, as the program's own writes do.
class RecordSeed
{
public:
    explicit RecordSeed(AppActivator &activator)
        : m_activator(activator)
    { }

    // Looked up on every call because a reload gives the activator a new registry. Do not keep the
    // reference across reloadRegistry().
    RecordRegistry &registry() const { return *m_activator.getRecordRegistry(); }
    // The helpers call this once for the insert and again for the commit, so both calls have to
    // reach the same connection for the commit to cover the insert.
    ResultRowReader &connection() const
    {
        return *m_activator.getDataAccessHandle()->openConnection();
    }
    const RecordDaoConstants &daos() const { return RecordDaoConstants::get(); }

    std::shared_ptr<TextDetailsRecord> textDetails(const QString &name)
    {
        auto record = std::make_shared<TextDetailsRecord>();
        record->setName(name);
        daos().MULTI_TEXT_RECORD_DAO.insert(connection(), *record);
        connection().commit();
        return record;
    }

    // The parent id goes into the record's first number as it is. Nothing here checks that such a
    // parent exists.
    std::shared_ptr<TextProfileRecord> textProfile(const QString &name, int32_t parentId)
    {
        auto record = std::make_shared<TextProfileRecord>();
        record->setName(name);
        record->setFirstNumber(parentId);
        daos().RECORD_STORE_DAO.insertProfile(connection(), *record);
        connection().commit();
        return record;
    }

    std::shared_ptr<ItemListA> itemListA(const QString &name)
    {
        auto record = std::make_shared<ItemListA>();
        record->setName(name);
        record->setFlag(true);
        ChangeDaoConstants::get().ILLUSTRATED_CHANGE_DAO.insert(connection(), *record);
        connection().commit();
        return record;
    }

    std::shared_ptr<ItemListB> itemListB(const QString &name)
    {
        auto record = std::make_shared<ItemListB>();
        record->setName(name);
        record->setFlag(false);
        daos().ITEM_LIST_B_DAO.insert(connection(), *record);
        connection().commit();
        return record;
    }

    // A built-in group and one of its members, by their place in the lists.
    std::shared_ptr<LookupGroup> group(size_t index) const
    {
        return registry().getLookupGroupList()->at(index);
    }
    // The index counts only the members of the chosen group, in the order in which the registry's
    // map is walked; it is not an id. Both at() calls throw when a place does not exist.
    std::shared_ptr<LookupGroupMember> member(size_t groupIndex, size_t index) const
    {
        const auto groupId = *group(groupIndex)->getId();
        std::vector<std::shared_ptr<LookupGroupMember>> members;
        for (const auto &[id, candidate] : registry().getLookupGroupMemberIdIndex()->map)
            if (candidate->getNumber() == groupId)
                members.push_back(candidate);
        return members.at(index);
    }

    // The member is not checked against the group, so pass a pair such as group(1) and member(1,
    // 0).
    std::shared_ptr<CompositeRecord> composite(const QString &name,
        std::shared_ptr<LookupGroup> group, std::shared_ptr<LookupGroupMember> member)
    {
        auto record = std::make_shared<CompositeRecord>();
        record->setName(name);
        record->setGroup(std::move(group));
        record->setGroupMember(std::move(member));
        ChangeDaoConstants::get().ANCHOR_CHANGE_DAO.insert(connection(), *record);
        connection().commit();
        return record;
    }

    // Either link may be null, which writes a profile without it.
    std::shared_ptr<DetailProfileRecord> detailProfile(const QString &name,
        std::shared_ptr<FlaggedLookupC> first, std::shared_ptr<FlaggedLookupD> second)
    {
        auto record = std::make_shared<DetailProfileRecord>();
        record->setName(name);
        record->setFirstLink(std::move(first));
        record->setSecondLink(std::move(second));
        ChangeDaoConstants::get().COMPOSITE_CHANGE_DAO.insert(connection(), *record);
        connection().commit();
        return record;
    }

    std::shared_ptr<EntryRecord> entry(
        const QDate &date, const std::shared_ptr<CompositeRecord> &related)
    {
        auto record = std::make_shared<EntryRecord>();
        // Noon local time: a shift of less than twelve hours either way leaves the record on the
        // same calendar day.
        record->setFirstDate(QDateTime(date, QTime(12, 0)));
        record->setRelatedRecord(related);
        ChangeDaoConstants::get().CHILD_COLLECTION_SYNC.insert(connection(), *record);
        connection().commit();
        return record;
    }

    // Reads everything written so far into a new registry, as a start does.
    void reloadRegistry() { m_activator.setUpDatabase(m_activator.getDatabaseName()); }

private:
    // Held by reference, so the activator must outlive the seed. The record view fixture drops its
    // seed before the base class tears down.
    AppActivator &m_activator;
};

} // namespace quillmere::test
