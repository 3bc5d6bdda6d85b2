/*
 * Sets up matching lookup data in the database and the registry, then offers the steps a test
 * chains together. Each lookup is inserted, committed and only then announced to the registry, so
 * the two agree before any editor opens. A test builds a record in memory with newRecord, passes
 * it to store, which gives it an id and lists it, and then to open. The calls that look a record
 * up by id, reread and recordItemsEvents, work only after store.
 */
#pragma once

#include "core/DataAccessHandle.h"
#include "core/RecordDaoConstants.h"
#include "core/RecordRegistry.h"
#include "editors/RecordTreeFormEditor.h"
#include "model/CompositeLinkItem.h"
#include "model/CompositeMeasureItem.h"
#include "model/CompositeRecord.h"
#include "model/CompositeRecordEditorInput.h"
#include "model/FlaggedLookupA.h"
#include "model/FlaggedLookupB.h"
#include "model/FlaggedLookupF.h"
#include "model/LookupGroup.h"
#include "model/LookupGroupMember.h"
#include "model/LookupItem.h"
#include "model/NamedGroupRecord.h"
#include "model/NamedLookupRecord.h"
#include "persistence/ChangeDaoConstants.h"
#include "platform/base/EventAdmin.h"
#include "workbench/AppWorkbenchFixture.h"

#include <QStringList>

namespace quillmere::test {

// The program's workbench on a database with two groups of two members, a
// few links, choices and kinds, and composite records stored and listed in
// the registry, opened in their editor on demand.
class RecordTreeEditorFixture : public AppWorkbenchFixture
{
protected:
    // The base set-up and startWorkbench come first, because the inserts below go through the
    // activator's connection and registry.
    void SetUp() override
    {
        AppWorkbenchFixture::SetUp();
        startWorkbench();
        // A group is inserted before its members, since each member carries the group's id. The
        // result is North with "North 1" and "North 2", then South with "South 1" and "South 2".
        for (const QString &name : { QStringLiteral("North"), QStringLiteral("South") }) {
            auto group = addLookup<LookupGroup>(RecordDaoConstants::get().LOOKUP_GROUP_DAO, name);
            registry().applyLookupGroupChanges({ group }, {});
            groups.push_back(group);
            for (int i = 1; i <= 2; ++i) {
                auto member = std::make_shared<LookupGroupMember>();
                member->setName(name + QStringLiteral(" %1").arg(i));
                // The member's number is the id of its group, which exists only because addLookup
                // has already inserted the group.
                member->setNumber(group->getId());
                member->setFirstFlag(false);
                member->setSecondFlag(false);
                RecordDaoConstants::get().LOOKUP_GROUP_MEMBER_DAO.insert(connection(), *member);
                connection().commit();
                registry().applyLookupGroupMemberChanges(group, { member }, {});
                members.push_back(member);
            }
        }
        // Each name adds one entry to links, kinds and choices, so equal indexes belong together:
        // index 0 holds "Road", "Road width" and "Road kind", index 1 the same for "River".
        for (const QString &name : { QStringLiteral("Road"), QStringLiteral("River") }) {
            links.push_back(addLookup<FlaggedLookupA>(RecordDaoConstants::get().FLAGGED_LOOKUP_A_DAO, name));
            registry().applyFlaggedLookupAChanges({ links.back() }, {});
            kinds.push_back(addLookup<FlaggedLookupF>(RecordDaoConstants::get().FLAGGED_LOOKUP_F_DAO,
                name + QStringLiteral(" width")));
            registry().applyFlaggedLookupFChanges({ kinds.back() }, {}, {});
            choices.push_back(addLookup<FlaggedLookupB>(RecordDaoConstants::get().FLAGGED_LOOKUP_B_DAO,
                name + QStringLiteral(" kind")));
            registry().applyFlaggedLookupBChanges({ choices.back() }, {});
        }
    }

    // Asks the data access handle for the connection on every call instead of keeping a reference,
    // so a caller gets whatever connection the handle has open at that moment.
    ResultRowReader &connection() { return *activator.getDataAccessHandle()->openConnection(); }
    RecordRegistry &registry() { return *activator.getRecordRegistry(); }

    // Inserts and commits a lookup with both flags off, but leaves the registry alone: the apply
    // function differs by type, so the caller has to call the right one. T needs setName,
    // setFirstFlag and setSecondFlag, and the DAO must accept a T.
    template<typename T, typename Dao>
    std::shared_ptr<T> addLookup(const Dao &dao, const QString &name)
    {
        auto record = std::make_shared<T>();
        record->setName(name);
        record->setFirstFlag(false);
        record->setSecondFlag(false);
        dao.insert(connection(), *record);
        connection().commit();
        return record;
    }

    // Only the name is set and nothing is stored; the item belongs to whichever record a test puts
    // it into.
    static std::shared_ptr<LookupItem> note(const QString &text)
    {
        auto item = std::make_shared<LookupItem>();
        item->setName(text);
        return item;
    }

    // A record of the first group's first member with the given link items
    // (numbered 1..n in this order) and groups.
    std::shared_ptr<CompositeRecord> newRecord(const QString &name,
        const QStringList &linkNames = {}, const QStringList &groupNames = {})
    {
        auto record = std::make_shared<CompositeRecord>();
        record->setName(name);
        record->setGroup(groups[0]);
        record->setGroupMember(members[0]);
        // With no names the setter is not called at all, so the record keeps its initial state
        // instead of getting an empty list. The same holds for the groups below.
        if (!linkNames.isEmpty()) {
            auto list = std::make_shared<std::vector<std::shared_ptr<CompositeLinkItem>>>();
            for (const QString &linkName : linkNames) {
                auto item = std::make_shared<CompositeLinkItem>();
                item->setName(linkName);
                // Every link item shares the one stored "Road" lookup, so the items of a record
                // differ only in name and number.
                item->setFlaggedLookup(links[0]);
                // The number is taken before the item is appended: the first sees size 0 and gets
                // 1, the second sees size 1 and gets 2.
                item->setNumber(int32_t(list->size()) + 1);
                list->push_back(item);
            }
            record->setLinkItems(list);
        }
        if (!groupNames.isEmpty()) {
            auto list = std::make_shared<std::vector<std::shared_ptr<NamedGroupRecord>>>();
            for (const QString &groupName : groupNames) {
                auto group = std::make_shared<NamedGroupRecord>();
                group->setName(groupName);
                list->push_back(group);
            }
            record->setGroups(list);
        }
        return record;
    }

    std::shared_ptr<CompositeRecord> store(const std::shared_ptr<CompositeRecord> &record)
    {
        // The row first, then its children as the difference to the bare row.
        const std::shared_ptr<CompositeRecord> bare = record->copyWithoutChildren();
        // The insert gives its id to the bare copy, so the id has to be carried over to the full
        // record before save compares the two.
        ChangeDaoConstants::get().ANCHOR_CHANGE_DAO.insert(connection(), *bare);
        record->setId(bare->getId());
        ChangeDaoConstants::get().ANCHOR_CHANGE_DAO.save(connection(), bare, record);
        connection().commit();
        // Listed only after the commit, so the registry never names a record whose row could still
        // be rolled back.
        registry().addCompositeRecord(record);
        return record;
    }

    RecordTreeFormEditor *open(const std::shared_ptr<CompositeRecord> &record)
    {
        // The cast gives null if the page returns anything but this editor, which is why tests
        // check the result before using it.
        auto *editor = dynamic_cast<RecordTreeFormEditor *>(page()->openEditor(
            std::make_shared<CompositeRecordEditorInput>(record, QString(), QString()),
            QString::fromLatin1(AppConstants::EDITOR_COMPOSITE_RECORD)));
        // Lets events queued while opening run, so a test starts from a settled editor.
        QApplication::processEvents();
        return editor;
    }

    // Page is named by the caller and must have a PAGE_ID. The result is null when the activated
    // page is of another type.
    template<typename Page>
    static Page *show(RecordTreeFormEditor *editor)
    {
        auto *shown = dynamic_cast<Page *>(editor->setActivePage(QString::fromLatin1(Page::PAGE_ID)));
        QApplication::processEvents();
        return shown;
    }

    // Reads through the DAO, not from the registry's record map, so a test can tell what was
    // really written. The record must have an id.
    std::shared_ptr<CompositeRecord> reread(const CompositeRecord &record)
    {
        return ChangeDaoConstants::get().ANCHOR_CHANGE_DAO.load(
            connection(), *record.getId(), registry());
    }

    // The items events of the record, by kind, from now on.
    void recordItemsEvents(const CompositeRecord &record)
    {
        // The topic ends in the record's id, so events of other records are not collected. A
        // second call replaces the subscription but keeps the kinds gathered so far.
        itemsEvents = activator.getEventAdmin().subscribe(
            QString::fromLatin1(AppConstants::TOPIC_ITEMS_PREFIX) + QStringLiteral("CompositeRecord/")
                + QString::number(*record.getId()),
            [this](const platform::Event &event) {
                itemKinds << event.properties.value(QLatin1String(AppConstants::PROPERTY_ITEMS_KIND))
                             .toString();
            });
    }

    std::vector<std::shared_ptr<LookupGroup>> groups;
    // Two per group, in group order: indexes 0 and 1 belong to groups[0], 2 and 3 to groups[1].
    // newRecord relies on this when it pairs groups[0] with members[0].
    std::vector<std::shared_ptr<LookupGroupMember>> members;
    std::vector<std::shared_ptr<FlaggedLookupA>> links;
    std::vector<std::shared_ptr<FlaggedLookupB>> choices;
    std::vector<std::shared_ptr<FlaggedLookupF>> kinds;
    platform::EventSubscription itemsEvents;
    QStringList itemKinds;
};

} // namespace quillmere::test
