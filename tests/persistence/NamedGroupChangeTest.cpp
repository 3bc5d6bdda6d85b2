/*
 * Saves a group together with its note, members and pictures, and checks both what lands in the
 * tables and what the save writes back into the records. The fixture inserts one composite row
 * before a test, and its id is the parent of the groups and items built there. Groups are saved
 * with a null stored side, which makes the save an insert.
 */
#include "persistence/ChangeTestDatabase.h"
#include "persistence/ParentRecordFixtures.h"

#include "core/UnitOfWork.h"
#include "model/ImageRecord.h"
#include "model/LookupItem.h"
#include "model/NamedGroupRecord.h"
#include "model/NamedLookupRecord.h"
#include "model/PositionedImageItemC.h"
#include "persistence/ImageItemChangeDao.h"
#include "persistence/NotedParentChangeDao.h"
#include "platform/base/Errors.h"

#include <gtest/gtest.h>

namespace quillmere {
namespace {

class NamedGroupChangeTest : public ::testing::Test
{
protected:
    void SetUp() override { composite = db.insertRow("composite_record"); }

    test::ChangeTestDatabase db;
    int32_t composite = 0;
};

TEST_F(NamedGroupChangeTest, aFailedSaveRolledBackLeavesTheDatabaseAndTheIdsAsBefore)
{
    const NotedParentChangeDao groups {};
    // The commit has to come before the trigger is made: the composite row then outlives the
    // rollback, while the trigger belongs to the transaction that is rolled back. The other way
    // round, the second save would be refused as well.
    db.connection->commit();
    db.connection->executeText(
        QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE INSERT ON named_lookup_record "
                       "WHEN NEW.name = 'refused' BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    auto group = std::make_shared<NamedGroupRecord>();
    group->setParentId(composite);
    group->setName(QStringLiteral("group"));
    group->setLookupItem(test::noteNamed(QStringLiteral("note")));
    auto accepted = std::make_shared<NamedLookupRecord>();
    accepted->setName(QStringLiteral("accepted"));
    accepted->setImage(test::pictureNamed(QStringLiteral("accepted")));
    auto refused = std::make_shared<NamedLookupRecord>();
    refused->setName(QStringLiteral("refused"));
    group->setLookupRecords(test::listOf({ accepted, refused }));

    {
        // The unit is left at the closing brace without a commit, so it has rolled back before the
        // counts below are taken.
        UnitOfWork unit(*db.connection);
        EXPECT_THROW(groups.save(*db.connection, nullptr, group), platform::SqlError);
    }

    for (const char *table :
        { "named_group_record", "named_lookup_record", "image_record", "lookup_item" })
        EXPECT_EQ(db.count(table), 0) << table;
    // An id left behind would name a row that no longer exists.
    EXPECT_FALSE(group->getId());
    EXPECT_FALSE(group->getLookupItem()->getId());
    EXPECT_FALSE(accepted->getId());
    EXPECT_FALSE(accepted->getParentId());
    EXPECT_FALSE(accepted->getImage()->getId());
    EXPECT_FALSE(refused->getParentId());

    // The rollback took the refusal with it: the same records now save as they are.
    groups.save(*db.connection, nullptr, group);
    auto listed = groups.list(*db.connection, composite);
    ASSERT_EQ(listed->size(), 1u);
    groups.fill(*db.connection, *listed->front());
    // The picture is read back without its full data, so the saved one drops it before the two
    // trees are compared.
    accepted->getImage()->setImageData(std::nullopt);
    EXPECT_TRUE(listed->front()->deepEquals(group.get()));
}

TEST_F(NamedGroupChangeTest, aGroupsPictureItemsAreListedWithTheGroupOnly)
{
    const NotedParentChangeDao groups {};
    auto group = std::make_shared<NamedGroupRecord>();
    group->setParentId(composite);
    group->setName(QStringLiteral("group"));
    auto item = std::make_shared<PositionedImageItemC>();
    item->setParentId(composite);
    item->setPosition(0);
    item->setImage(test::pictureNamed(QStringLiteral("grouped")));
    group->setGroupItems(test::listOf({ item }));
    groups.save(*db.connection, nullptr, group);
    // The item was given no group id; the save fills it in from the id the group has just
    // received.
    EXPECT_EQ(item->getGroupId(), group->getId());

    const ImageItemChangeDao images {};
    // The item has this composite as its parent too, yet an item that belongs to a group is left
    // to listByGroup.
    EXPECT_TRUE(images.list(*db.connection, composite)->empty());
    EXPECT_EQ(images.listByGroup(*db.connection, group->getId())->size(), 1u);
}

} // namespace
} // namespace quillmere
