/*
 * Runs AnchorChangeDao against a fresh SQLite database and checks both the records that come back
 * and the statements that were sent. The fixture stores a group and a member row and hands those
 * same objects to the registry, so a load can return the very instances the test holds. The tests
 * build a record with full(), save it, reread it through reloaded() and compare. The database
 * helper keeps recording statements until they are taken: reloaded() throws them away and
 * summary() consumes them, so a summary covers what ran since the last of either call.
 */
#include "persistence/ChangeTestDatabase.h"
#include "persistence/ParentRecordFixtures.h"

#include "core/RecordRegistry.h"
#include "model/CompositeLinkItem.h"
#include "model/CompositeMeasureItem.h"
#include "model/CompositeRecord.h"
#include "model/LookupGroup.h"
#include "model/LookupGroupMember.h"
#include "model/NamedGroupRecord.h"
#include "persistence/AnchorChangeDao.h"
#include "platform/base/EventAdmin.h"

#include <gtest/gtest.h>

namespace quillmere {
namespace {

using test::noteNamed;

class AnchorChangeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        group = std::make_shared<LookupGroup>();
        group->setId(db.insertRow("lookup_group"));
        member = std::make_shared<LookupGroupMember>();
        member->setId(db.insertRow("lookup_group_member"));
        // The member carries the group's id as its number, so the group row has to be inserted
        // first.
        member->setNumber(group->getId());
        auto groups = makeRecordList<LookupGroup>();
        groups->push_back(group);
        registry.loadLookupGroupList(groups);
        auto members = makeRecordList<LookupGroupMember>();
        members->push_back(member);
        registry.loadLookupGroupMemberList(members);
    }

    // A record with a note, two link items, a measure item and a named group.
    std::shared_ptr<CompositeRecord> full(const QString &name)
    {
        auto record = std::make_shared<CompositeRecord>();
        record->setName(name);
        record->setGroup(group);
        record->setGroupMember(member);
        record->setFirstValue(1.25);
        // A zero on purpose: the first test expects it to come back as no value.
        record->setSecondValue(0.0);
        record->setFirstFlag(true);
        record->setLookupItem(noteNamed(QStringLiteral("note")));
        record->setNumber(4);
        auto links = makeRecordList<CompositeLinkItem>();
        // The children get no ids here, so a first save inserts them; the numbers 1 and 2 tell
        // them apart afterwards.
        for (int position : { 1, 2 }) {
            links->push_back(std::make_shared<CompositeLinkItem>());
            links->back()->setName(QStringLiteral("link %1").arg(position));
            links->back()->setNumber(position);
        }
        record->setLinkItems(links);
        auto measures = makeRecordList<CompositeMeasureItem>();
        measures->push_back(std::make_shared<CompositeMeasureItem>());
        measures->back()->setFirstValue(3.5);
        record->setMeasureItems(measures);
        auto groups = makeRecordList<NamedGroupRecord>();
        groups->push_back(std::make_shared<NamedGroupRecord>());
        groups->back()->setName(QStringLiteral("group"));
        record->setGroups(groups);
        return record;
    }

    std::shared_ptr<CompositeRecord> reloaded(int32_t id)
    {
        // The reads made by the load are dropped, so the next summary() starts with the test's own
        // save or remove.
        auto record = dao.load(*db.connection, id, registry);
        db.takeStatements();
        return record;
    }

    std::string summary() { return test::verbsAndTables(db.takeStatements()); }

    test::ChangeTestDatabase db;
    platform::EventAdmin events;
    // Built from events, so it must stay declared after it: members are constructed in the order
    // of declaration.
    RecordRegistry registry { events };
    const AnchorChangeDao dao {};
    std::shared_ptr<LookupGroup> group;
    std::shared_ptr<LookupGroupMember> member;
};

TEST_F(AnchorChangeTest, readsBackWhatItWroteWithTheRegistrysGroupAndAZeroAsNoValue)
{
    auto record = full(QStringLiteral("first"));
    // With no stored side the record is new. The save gives it the id that is dereferenced further
    // down.
    dao.save(*db.connection, nullptr, record);
    auto plain = std::make_shared<CompositeRecord>();
    plain->setName(QStringLiteral("plain"));
    plain->setGroup(group);
    plain->setGroupMember(member);
    dao.save(*db.connection, nullptr, plain);
    db.takeStatements();

    auto back = reloaded(*record->getId());
    // Comparing shared pointers compares addresses, so an equal copy of the group would not pass.
    EXPECT_EQ(back->getGroup(), group);
    EXPECT_EQ(back->getGroupMember(), member);
    EXPECT_EQ(back->getFirstValue(), 1.25);
    EXPECT_FALSE(back->getSecondValue());
    EXPECT_EQ(back->getLookupItem()->getName(), QStringLiteral("note"));
    ASSERT_EQ(back->getLinkItems()->size(), 2u);
    EXPECT_EQ(back->getLinkItems()->at(1)->getNumber(), 2);
    EXPECT_EQ(back->getMeasureItems()->front()->getFirstValue(), 3.5);
    EXPECT_EQ(back->getGroups()->front()->getName(), QStringLiteral("group"));
    // full() sets no image items, and the load leaves the collection null instead of making an
    // empty one.
    EXPECT_FALSE(back->getImageItems());

    const auto all = dao.listAll(*db.connection, registry);
    ASSERT_EQ(all->size(), 2u);
    // The listing follows the order in which the two records were saved.
    EXPECT_TRUE(all->at(0)->deepEquals(back.get()));
    EXPECT_TRUE(all->at(1)->deepEquals(reloaded(*plain->getId()).get()));
}

TEST_F(AnchorChangeTest, savesTheRowBeforeDeletingALostNoteAndPairsTheChildren)
{
    auto record = full(QStringLiteral("first"));
    dao.save(*db.connection, nullptr, record);
    auto stored = reloaded(*record->getId());

    // The edits go to a copy because save derives its statements from the difference between the
    // two; stored must go on describing the rows as they are.
    auto edited = stored->copy();
    edited->setLookupItem(nullptr);
    edited->setThirdText(QStringLiteral("third"));
    // Link 1 goes and link 2 stays as it was, so the link table sees one DELETE and no UPDATE.
    edited->getLinkItems()->erase(edited->getLinkItems()->begin());
    edited->getMeasureItems()->front()->setFirstValue(4.5);
    dao.save(*db.connection, stored, edited);
    EXPECT_EQ(summary(),
        "UPDATE composite_record, DELETE lookup_item, DELETE composite_link_item, UPDATE "
        "composite_measure_item");

    auto again = reloaded(*record->getId());
    EXPECT_FALSE(again->getLookupItem());
    EXPECT_EQ(again->getLinkItems()->size(), 1u);
    EXPECT_EQ(again->getMeasureItems()->front()->getFirstValue(), 4.5);

    // Uses the record as reread after the edit, so it no longer holds the note or link 1.
    dao.remove(*db.connection, *again);
    const std::string deletes = summary();
    // A reverse search limited to position 0 can match at the very start alone, which makes this a
    // prefix check. The child lists go in the reverse of the order in which the save above wrote
    // them.
    EXPECT_EQ(deletes.rfind("DELETE named_group_record, DELETE composite_measure_item, DELETE "
                            "composite_link_item, ",
                  0),
        0u)
        << deletes;
    // The record's own row goes last, once no child refers to it any more.
    EXPECT_TRUE(deletes.ends_with("DELETE composite_record")) << deletes;
    EXPECT_EQ(db.count("composite_record"), 0);
    EXPECT_EQ(db.count("named_group_record"), 0);
    test::expectSound(*db.connection);
}

} // namespace
} // namespace quillmere
