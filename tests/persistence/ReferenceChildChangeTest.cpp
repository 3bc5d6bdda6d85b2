/*
 * Checks children of a composite record that refer to shared lookup rows and may own a note. The
 * lookups are stubs with the id of a row inserted beforehand, while the note is written, renamed
 * and deleted together with its child. Expected statements are compared after the log has been
 * emptied.
 */
#include "persistence/ChangeTestDatabase.h"
#include "persistence/ParentRecordFixtures.h"

#include "model/CompositeLinkItem.h"
#include "model/CompositeMeasureItem.h"
#include "model/FlaggedLookupA.h"
#include "model/FlaggedLookupF.h"
#include "model/LookupItem.h"
#include "persistence/NotedLinkChangeDao.h"
#include "persistence/NotedTagChangeDao.h"

#include <gtest/gtest.h>

namespace quillmere {
namespace {

template<typename T>
std::shared_ptr<T> withId(int32_t id)
{
    auto record = std::make_shared<T>();
    record->setId(id);
    return record;
}

class ReferenceChildChangeTest : public ::testing::Test
{
protected:
    void SetUp() override { composite = db.insertRow("composite_record"); }

    test::ChangeTestDatabase db;
    int32_t composite = 0;
};

TEST_F(ReferenceChildChangeTest, aNoteChangeAloneRewritesTheNoteAndALostNoteGoesAfterTheRow)
{
    const NotedLinkChangeDao links {};
    auto stored = std::make_shared<CompositeLinkItem>();
    stored->setParentId(composite);
    stored->setName(QStringLiteral("link"));
    stored->setNumber(3);
    // The lookup row has to exist first: the child stores a reference to it, and its save does not
    // create it.
    stored->setFlaggedLookup(withId<FlaggedLookupA>(db.insertRow("flagged_lookup_a")));
    stored->setLookupItem(test::noteNamed(QStringLiteral("note")));
    links.save(*db.connection, nullptr, stored);
    db.takeStatements();

    auto listed = links.list(*db.connection, composite);
    ASSERT_EQ(listed->size(), 1u);
    links.fill(*db.connection, *listed->front());
    EXPECT_EQ(listed->front()->getLookupItem()->getName(), QStringLiteral("note"));
    // Identity is compared, not content, because the stored side of the reference is a stub with
    // an id and nothing else.
    EXPECT_TRUE(
        listed->front()->getFlaggedLookup()->sameIdentity(stored->getFlaggedLookup().get()));
    db.takeStatements();

    auto renamed = stored->copy();
    // The child's own columns are unchanged, so its row must not be rewritten; the note's id stays
    // the same.
    renamed->getLookupItem()->setName(QStringLiteral("renamed"));
    links.save(*db.connection, stored, renamed);
    EXPECT_EQ(db.takeSummary(), QStringList({ QStringLiteral("UPDATE lookup_item") }));

    auto noteless = renamed->copy();
    noteless->setLookupItem(nullptr);
    // The row lets go of the note before the note is deleted, so the reference never points at a
    // missing row.
    links.save(*db.connection, renamed, noteless);
    EXPECT_EQ(db.takeSummary(),
        QStringList({ QStringLiteral("UPDATE composite_link_item"),
            QStringLiteral("DELETE lookup_item") }));
    // Reads the column itself, since an absent note on a loaded record would not show whether the
    // reference had been cleared.
    EXPECT_TRUE(db.row("composite_link_item", "lookup_item_id", *stored->getId()).at(0).isNull());
}

TEST_F(ReferenceChildChangeTest, aStoredValueOfZeroReadsBackAbsent)
{
    const NotedTagChangeDao tags {};
    auto item = std::make_shared<CompositeMeasureItem>();
    item->setParentId(composite);
    item->setFlaggedLookup(withId<FlaggedLookupF>(db.insertRow("flagged_lookup_f")));
    // Zero and absent become the same thing on reading: 0.0 goes in and an empty value comes back,
    // while 2.5 survives as it is. Code that reads this value cannot tell the two apart.
    item->setFirstValue(0.0);
    item->setSecondValue(2.5);
    tags.save(*db.connection, nullptr, item);
    auto listed = tags.list(*db.connection, composite);
    ASSERT_EQ(listed->size(), 1u);
    EXPECT_FALSE(listed->front()->getFirstValue());
    EXPECT_EQ(listed->front()->getSecondValue(), 2.5);
}

} // namespace
} // namespace quillmere
