/*
 * Tests CompositeChangeDao on a profile that refers to cached lookups, owns a note and a picture,
 * and has two child lists: links to other profiles and captioned pictures. The fixture stores
 * three lookup rows and loads their objects into the registry. storedFull() saves a profile with
 * all these parts and returns it as reread, while storedPlain() returns the object it saved. The
 * tests then edit a copy or remove the record and compare the statements, taken through summary(),
 * with the expected order. Helpers that load or store empty the recorded statements first, so a
 * summary starts at the tested call.
 */
#include "persistence/ChangeTestDatabase.h"
#include "persistence/ParentRecordFixtures.h"

#include "core/RecordRegistry.h"
#include "model/CaptionedImageRecord.h"
#include "model/CodedFlaggedLookup.h"
#include "model/DetailProfileRecord.h"
#include "model/FlaggedLookupC.h"
#include "model/FlaggedLookupD.h"
#include "model/RecordLink.h"
#include "persistence/CompositeChangeDao.h"
#include "platform/base/EventAdmin.h"

#include <gtest/gtest.h>

namespace quillmere {
namespace {

using test::noteNamed;
using test::pictureNamed;

// Makes a record with nothing but an id. The fixture uses it for the lookups given to the registry
// and also for stand-alone references to them.
template<typename T>
std::shared_ptr<T> withId(int32_t id)
{
    auto record = std::make_shared<T>();
    record->setId(id);
    return record;
}

class CompositeChangeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lookupC = withId<FlaggedLookupC>(db.insertRow("flagged_lookup_c"));
        lookupD = withId<FlaggedLookupD>(db.insertRow("flagged_lookup_d"));
        coded = withId<CodedFlaggedLookup>(db.insertRow("coded_flagged_lookup"));
        // From here on a load can resolve these ids to the fixture's own objects.
        registry.loadFlaggedLookupCList(test::listOf({ lookupC }));
        registry.loadFlaggedLookupDList(test::listOf({ lookupD }));
        registry.loadCodedFlaggedLookupList(test::listOf({ coded }));
    }

    std::shared_ptr<DetailProfileRecord> profile(const QString &name)
    {
        auto record = std::make_shared<DetailProfileRecord>();
        record->setName(name);
        // A separate object with the same id, not lookupC itself. When a load returns lookupC, the
        // pointer must therefore have come from the registry and not from the saved record.
        record->setFirstLink(withId<FlaggedLookupC>(*lookupC->getId()));
        record->setSecondText(QStringLiteral("second"));
        record->setFirstFlag(true);
        record->setThirdNumber(3);
        record->setSeventhNumber(7);
        return record;
    }

    std::shared_ptr<RecordLink> linkTo(
        const std::shared_ptr<DetailProfileRecord> &other, float value)
    {
        auto link = std::make_shared<RecordLink>();
        link->setId(1);
        // The other profile must have been saved before, since its id is dereferenced here.
        link->setLinkedRecord(withId<DetailProfileRecord>(*other->getId()));
        link->setCodedLookup(withId<CodedFlaggedLookup>(*coded->getId()));
        // The tests use 1.5 and 2.5, which a float holds exactly, so they can compare with plain
        // equality.
        link->setValue(value);
        return link;
    }

    std::shared_ptr<CaptionedImageRecord> captioned(int32_t position)
    {
        auto item = std::make_shared<CaptionedImageRecord>();
        item->setPosition(position);
        // The first picture has no caption and the second has one, so both cases are stored and
        // loaded.
        if (position > 1)
            item->setCaption(noteNamed(QStringLiteral("caption %1").arg(position)));
        item->setImage(pictureNamed(QStringLiteral("picture %1").arg(position)));
        return item;
    }

    // A stored profile with a note, a picture, a link to `other` and two captioned
    // pictures, as load reads it back.
    std::shared_ptr<DetailProfileRecord> storedFull(
        const std::shared_ptr<DetailProfileRecord> &other)
    {
        auto record = profile(QStringLiteral("full"));
        record->setSecondLink(withId<FlaggedLookupD>(*lookupD->getId()));
        record->setFourthLink(withId<CodedFlaggedLookup>(*coded->getId()));
        record->setSecondPart(noteNamed(QStringLiteral("note")));
        record->setFirstPart(pictureNamed(QStringLiteral("picture")));
        record->setFirstItems(test::listOf({ linkTo(other, 1.5f) }));
        record->setSecondItems(test::listOf({ captioned(1), captioned(2) }));
        dao.save(*db.connection, nullptr, record);
        // The saved object still holds bare references; the reread one holds the registry's
        // lookups and suits a comparison or an edit.
        return reloaded(*record->getId());
    }

    std::shared_ptr<DetailProfileRecord> reloaded(int32_t id)
    {
        auto record = dao.load(*db.connection, id, registry);
        db.takeStatements();
        return record;
    }

    std::shared_ptr<DetailProfileRecord> storedPlain(const QString &name)
    {
        auto record = profile(name);
        // The save sets the id on this same object, which is all that linkTo() needs from it.
        dao.save(*db.connection, nullptr, record);
        db.takeStatements();
        return record;
    }

    std::string summary() { return test::verbsAndTables(db.takeStatements()); }

    test::ChangeTestDatabase db;
    platform::EventAdmin events;
    RecordRegistry registry { events };
    const CompositeChangeDao dao {};
    std::shared_ptr<FlaggedLookupC> lookupC;
    std::shared_ptr<FlaggedLookupD> lookupD;
    std::shared_ptr<CodedFlaggedLookup> coded;
};

TEST_F(CompositeChangeTest, loadsEveryColumnPartAndChildWithTheCachedLookups)
{
    auto other = storedPlain(QStringLiteral("other"));
    auto stored = storedFull(other);

    EXPECT_EQ(stored->getFirstLink(), lookupC);
    EXPECT_EQ(stored->getSecondLink(), lookupD);
    EXPECT_FALSE(stored->getThirdLink());
    EXPECT_EQ(stored->getFourthLink(), coded);
    EXPECT_EQ(stored->getSecondText(), QStringLiteral("second"));
    EXPECT_EQ(stored->getThirdNumber(), 3);
    EXPECT_EQ(stored->getSeventhNumber(), 7);
    // profile() sets neither of these flags; the values are what an untouched record reads back
    // with.
    EXPECT_EQ(stored->getThirdFlag(), false);
    EXPECT_EQ(stored->getFourthFlag(), true);
    EXPECT_EQ(stored->getSecondPart()->getName(), QStringLiteral("note"));
    EXPECT_EQ(stored->getFirstPart()->getName(), QStringLiteral("picture"));
    ASSERT_EQ(stored->getFirstItems()->size(), 1u);
    EXPECT_EQ(stored->getFirstItems()->front()->getValue(), 1.5f);
    ASSERT_EQ(stored->getSecondItems()->size(), 2u);
    // The list keeps its order, so index 1 is the picture at position 2, the one with a caption.
    EXPECT_EQ(
        stored->getSecondItems()->at(1)->getCaption()->getName(), QStringLiteral("caption 2"));

    // The start-up listing gives the same records.
    const auto all = dao.listAll(*db.connection, registry);
    ASSERT_EQ(all->size(), 2u);
    // The plain profile was saved first and is listed first.
    EXPECT_TRUE(all->at(0)->deepEquals(reloaded(*other->getId()).get()));
    EXPECT_TRUE(all->at(1)->deepEquals(stored.get()));
    // The listing must resolve lookups to the registry's instances just as a single load does.
    EXPECT_EQ(all->at(1)->getFourthLink(), coded);

    // A lookup that the cache lacks is dropped rather than kept as a stub.
    registry.loadFlaggedLookupDList(makeRecordList<FlaggedLookupD>());
    // The row still holds its reference; only the registry's list was replaced, and the load
    // cannot resolve the id any more.
    EXPECT_FALSE(reloaded(*stored->getId())->getSecondLink());
}

TEST_F(CompositeChangeTest, savesTheDifferenceInTheFramesOrder)
{
    auto other = storedPlain(QStringLiteral("other"));
    auto stored = storedFull(other);

    // The note goes after the row stops referring to it; the link is the same link
    // (same profile) with a new value; the first captioned picture vanishes, and
    // vanished children go before kept ones are written.
    auto edited = stored->copy();
    edited->setSecondPart(nullptr);
    edited->setThirdText(QStringLiteral("third"));
    // The link keeps its profile and changes its value, which makes it an UPDATE and not a DELETE
    // with an INSERT.
    edited->getFirstItems()->front()->setValue(2.5f);
    // Position 1 has no caption, so its removal costs two deletes, the row and its image. The
    // single lookup_item delete expected below is the profile's note.
    edited->getSecondItems()->erase(edited->getSecondItems()->begin());
    dao.save(*db.connection, stored, edited);
    // Deletes come before kept children across both lists: the picture from the second list goes
    // before the link from the first is updated.
    EXPECT_EQ(summary(),
        "UPDATE detail_profile_record, DELETE lookup_item, DELETE captioned_image_record, "
        "DELETE image_record, UPDATE record_link");

    auto again = reloaded(*stored->getId());
    EXPECT_FALSE(again->getSecondPart());
    EXPECT_EQ(again->getThirdText(), QStringLiteral("third"));
    EXPECT_EQ(again->getFirstItems()->front()->getValue(), 2.5f);
    ASSERT_EQ(again->getSecondItems()->size(), 1u);
    // The remaining picture keeps position 2; removing the one before it does not renumber it.
    EXPECT_EQ(again->getSecondItems()->front()->getPosition(), 2);

    // Nothing changed, nothing written.
    dao.save(*db.connection, again, again->copy());
    // The unchanged copy must compare equal through its parts and both child lists, or a statement
    // would appear here.
    EXPECT_EQ(summary(), "");
}

TEST_F(CompositeChangeTest, deletesChildrenRowNoteAndPicture)
{
    auto other = storedPlain(QStringLiteral("other"));
    auto stored = storedFull(other);

    dao.remove(*db.connection, *stored);
    // The children (each with its own parts, the last list first), then the row,
    // its note and picture.
    const std::string deletes = summary();
    EXPECT_EQ(deletes.rfind("DELETE captioned_image_record, ", 0), 0u) << deletes;
    // Compares the last delete of a captioned picture with the first delete of a link, so the
    // whole second list must be gone before the first list is touched.
    EXPECT_LT(deletes.rfind("DELETE captioned_image_record"), deletes.find("DELETE record_link"))
        << deletes;
    EXPECT_TRUE(
        deletes.ends_with("DELETE detail_profile_record, DELETE lookup_item, DELETE image_record"))
        << deletes;
    // The profile left over is the linked one: deleting a link leaves the record it points to
    // alone.
    EXPECT_EQ(db.count("detail_profile_record"), 1);
    // Three images were stored, the profile's own and one for each captioned picture.
    EXPECT_EQ(db.count("image_record"), 0);
    // Two notes were stored here, the profile's own and the caption of the second picture.
    EXPECT_EQ(db.count("lookup_item"), 0);
    test::expectSound(*db.connection);
}

} // namespace
} // namespace quillmere
