/*
 * Checks that a link's number identifies it only together with the profile that owns it. Two
 * profiles get a link with the same number to the same target; one link is then changed and
 * deleted while the other must stay as it was.
 */
#include "persistence/ChangeTestDatabase.h"

#include "model/CodedFlaggedLookup.h"
#include "model/DetailProfileRecord.h"
#include "model/RecordLink.h"
#include "persistence/LinkedValueChangeDao.h"

#include <gtest/gtest.h>

namespace quillmere {
namespace {

// Makes a stub that carries nothing but its id, enough for a reference to an existing row.
template<typename T>
std::shared_ptr<T> withId(int32_t id)
{
    auto record = std::make_shared<T>();
    record->setId(id);
    return record;
}

TEST(RecordLinkChangeTest, aRecordLinkIsWrittenOnlyUnderItsOwnProfile)
{
    test::ChangeTestDatabase db;
    const LinkedValueChangeDao links {};
    const int32_t mine = db.insertRow("detail_profile_record");
    const int32_t theirs = db.insertRow("detail_profile_record");
    const int32_t target = db.insertRow("detail_profile_record");
    auto link = [&](float value) {
        auto record = std::make_shared<RecordLink>();
        record->setId(1);
        record->setLinkedRecord(withId<DetailProfileRecord>(target));
        // A new lookup row is inserted on each call, so the two links differ in their lookup as
        // well as in their value.
        record->setCodedLookup(withId<CodedFlaggedLookup>(db.insertRow("coded_flagged_lookup")));
        record->setValue(value);
        return record;
    };
    auto myLink = link(1.5f);
    auto theirLink = link(2.5f);
    links.save(*db.connection, mine, nullptr, myLink);
    links.save(*db.connection, theirs, nullptr, theirLink);
    // The number was chosen by the caller, and the save must leave it alone rather than hand out a
    // new one.
    EXPECT_EQ(myLink->getId(), 1);

    auto changed = myLink->copy();
    changed->setValue(std::nullopt);
    changed->setCodedLookup(nullptr);
    // An UPDATE that looked for number 1 alone would hit both links, and the check of the other
    // profile's list would fail.
    links.save(*db.connection, mine, myLink, changed);
    auto listed = links.list(*db.connection, theirs);
    ASSERT_EQ(listed->size(), 1u);
    EXPECT_TRUE(listed->front()->deepEquals(theirLink.get()));
    listed = links.list(*db.connection, mine);
    ASSERT_EQ(listed->size(), 1u);
    EXPECT_TRUE(listed->front()->deepEquals(changed.get()));

    // The stored side is now the changed link, since that is what the table holds.
    links.save(*db.connection, mine, changed, nullptr);
    EXPECT_TRUE(links.list(*db.connection, mine)->empty());
    EXPECT_EQ(links.list(*db.connection, theirs)->size(), 1u);
}

} // namespace
} // namespace quillmere
