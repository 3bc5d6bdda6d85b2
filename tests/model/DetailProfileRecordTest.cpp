/*
 * Pins down how DetailProfileRecord and RecordLink, two record types that can point at each other,
 * copy, compare, sort and let go of memory. The builders at the top make pictures, detail records,
 * links and one-element lists, and the tests pass them either to the shared field checks or to
 * hand-written expectations. The field checks get a setter, a getter and differing content for
 * each field; the other tests cover what such a table can't say, such as defaults, missing links
 * and which comparison looks how deep. The last test builds a reference cycle and has to break it
 * itself, because shared pointers alone would never free it.
 */
#include "model/DetailProfileRecord.h"
#include "model/CaptionedImageRecord.h"
#include "model/CodedFlaggedLookup.h"
#include "model/FlaggedLookupC.h"
#include "model/FlaggedLookupD.h"
#include "model/FlaggedLookupE.h"
#include "model/ImageRecord.h"
#include "model/RecordLink.h"

#include "RecordFixtures.h"
#include "RecordHarness.h"

#include <gtest/gtest.h>

#include <limits>

namespace quillmere {
namespace {

// Builds a new object on each call, so two calls with the same id give separate images with the
// same id and name.
std::shared_ptr<ImageRecord> picture(int32_t id)
{
    auto image = std::make_shared<ImageRecord>();
    image->setId(id);
    image->setName(QStringLiteral("photo"));
    return image;
}

// Changes the name and leaves the id alone, so a comparison that looked only at ids would miss the
// edit. An image without a name ends up named " (changed)".
void renamePicture(ImageRecord &image)
{
    image.setName(image.getName().value_or(QString()) + QStringLiteral(" (changed)"));
}

std::shared_ptr<DetailProfileRecord> detail(std::optional<int32_t> id, std::optional<QString> name)
{
    return namedRecord<DetailProfileRecord>(id, std::move(name));
}

// Two calls with the same arguments give links that differ only as objects, since the coded lookup
// is rebuilt each time with id 9 and name "code". The linked record may be null, which the tests
// for absent links depend on.
std::shared_ptr<RecordLink> link(std::optional<int32_t> id,
    std::shared_ptr<DetailProfileRecord> linked, std::optional<float> value = 1.5f)
{
    auto result = std::make_shared<RecordLink>();
    result->setId(id);
    result->setLinkedRecord(std::move(linked));
    result->setCodedLookup(namedRecord<CodedFlaggedLookup>(9, QStringLiteral("code")));
    result->setValue(value);
    return result;
}

RecordList<RecordLink> links()
{
    auto list = makeRecordList<RecordLink>();
    list->push_back(link(1, detail(30, QStringLiteral("other"))));
    return list;
}

// The single item sits at position 1, and the field rule for secondItems later sets it to 9, so
// the edit is a real change.
RecordList<CaptionedImageRecord> captionedImages()
{
    auto list = makeRecordList<CaptionedImageRecord>();
    auto image = std::make_shared<CaptionedImageRecord>();
    image->setId(1);
    image->setPosition(1);
    image->setImage(picture(2));
    list->push_back(image);
    return list;
}

TEST(DetailProfileRecord, FieldRules)
{
    using R = DetailProfileRecord;
    // Each lookup pair keeps one id and changes only the case of the name, for example 3/"c"
    // against 3/"C", so a difference between them can come from nothing but a case-sensitive look
    // at the name. Owned parts and lists take one factory and an edit instead, because their
    // content is changed in place. The edit for firstItems moves a link's value from the default
    // 1.5 to 2.5.
    checkRecordFields<R>({
        valueField("id", &R::setId, &R::getId, 1, 2),
        valueField(
            "name", &R::setName, &R::getName, QStringLiteral("Name"), QStringLiteral("name")),
        sharedField(
            "firstLink", &R::setFirstLink, &R::getFirstLink,
            [] { return namedRecord<FlaggedLookupC>(3, QStringLiteral("c")); },
            [] { return namedRecord<FlaggedLookupC>(3, QStringLiteral("C")); }),
        sharedField(
            "secondLink", &R::setSecondLink, &R::getSecondLink,
            [] { return namedRecord<FlaggedLookupD>(4, QStringLiteral("d")); },
            [] { return namedRecord<FlaggedLookupD>(4, QStringLiteral("D")); }),
        sharedField(
            "thirdLink", &R::setThirdLink, &R::getThirdLink,
            [] { return namedRecord<FlaggedLookupE>(5, QStringLiteral("e")); },
            [] { return namedRecord<FlaggedLookupE>(5, QStringLiteral("E")); }),
        valueField("secondText", &R::setSecondText, &R::getSecondText, QStringLiteral("2"),
            QStringLiteral("two")),
        valueField("thirdText", &R::setThirdText, &R::getThirdText, QStringLiteral("3"),
            QStringLiteral("three")),
        valueField("fourthText", &R::setFourthText, &R::getFourthText, QStringLiteral("4"),
            QStringLiteral("four")),
        valueField("fifthText", &R::setFifthText, &R::getFifthText, QStringLiteral("5"),
            QStringLiteral("five")),
        valueField("sixthText", &R::setSixthText, &R::getSixthText, QStringLiteral("6"),
            QStringLiteral("six")),
        valueField("firstFlag", &R::setFirstFlag, &R::getFirstFlag, true, false),
        valueField("secondFlag", &R::setSecondFlag, &R::getSecondFlag, false, true),
        valueField("firstNumber", &R::setFirstNumber, &R::getFirstNumber, 10, 11),
        valueField("secondNumber", &R::setSecondNumber, &R::getSecondNumber, 20, 21),
        valueField("thirdNumber", &R::setThirdNumber, &R::getThirdNumber, 30, 31),
        valueField("fourthNumber", &R::setFourthNumber, &R::getFourthNumber, 40, 41),
        valueField("fifthNumber", &R::setFifthNumber, &R::getFifthNumber, 50, 51),
        valueField("sixthNumber", &R::setSixthNumber, &R::getSixthNumber, 60, 61),
        valueField("seventhNumber", &R::setSeventhNumber, &R::getSeventhNumber, 70, 71),
        sharedField(
            "fourthLink", &R::setFourthLink, &R::getFourthLink,
            [] { return namedRecord<CodedFlaggedLookup>(6, QStringLiteral("f")); },
            [] { return namedRecord<CodedFlaggedLookup>(6, QStringLiteral("F")); }),
        valueField("thirdFlag", &R::setThirdFlag, &R::getThirdFlag, true, false),
        ownedField(
            "firstPart", &R::setFirstPart, &R::getFirstPart, [] { return picture(7); },
            std::function(renamePicture)),
        ownedField(
            "secondPart", &R::setSecondPart, &R::getSecondPart, [] { return lookupItem(8); },
            std::function(renameItem)),
        valueField("fourthFlag", &R::setFourthFlag, &R::getFourthFlag, false, true),
        listField("firstItems", &R::setFirstItems, &R::getFirstItems, links,
            std::function([](RecordLink &item) { item.setValue(2.5f); })),
        listField("secondItems", &R::setSecondItems, &R::getSecondItems, captionedImages,
            std::function([](CaptionedImageRecord &item) { item.setPosition(9); })),
    });
}

TEST(DetailProfileRecord, NewRecordDefaults)
{
    const DetailProfileRecord record;
    // The getters return optionals, and an empty optional is not equal to false. This line
    // therefore fails if the flag is merely unset, which is the state firstFlag is expected to be
    // in below.
    EXPECT_EQ(record.getThirdFlag(), false);
    EXPECT_EQ(record.getFourthFlag(), true);
    EXPECT_EQ(record.getFirstFlag(), std::nullopt);
    EXPECT_EQ(record.getId(), std::nullopt);
    // A new record has no list at all rather than an empty one, so a caller must set a list before
    // adding to it.
    EXPECT_EQ(record.getFirstItems(), nullptr);
    EXPECT_EQ(record.getSecondItems(), nullptr);
}

TEST(DetailProfileRecord, CopyFieldsKeepsLinksAndDropsChildren)
{
    const auto source = detail(1, QStringLiteral("Name"));
    source->setFirstLink(namedRecord<FlaggedLookupC>(3, QStringLiteral("c")));
    source->setFourthLink(namedRecord<CodedFlaggedLookup>(6, QStringLiteral("f")));
    source->setFirstPart(picture(7));
    source->setFirstItems(links());

    const auto fields = source->copyFields();
    // Comparing shared pointers compares addresses: the copy must hold the very same lookup
    // objects, not equal ones.
    EXPECT_EQ(fields->getFirstLink(), source->getFirstLink());
    EXPECT_EQ(fields->getFourthLink(), source->getFourthLink());
    // The picture and the list were set on the source, so null here shows that they were left out
    // and not that they were missing from the start.
    EXPECT_EQ(fields->getFirstPart(), nullptr);
    EXPECT_EQ(fields->getFirstItems(), nullptr);
    // The source still has its picture and its list of links while the copy has neither, which is
    // enough to fail the deep comparison.
    EXPECT_FALSE(fields->deepEquals(source.get()));
}

TEST(DetailProfileRecord, OrdersByNameWithCase)
{
    // The input order is the reverse of the expected one. Upper case "B" has a lower character
    // code than "b", so record 2 comes first; an order that ignored case would see a tie.
    const auto sorted = sortedByCompareTo<DetailProfileRecord>(
        { detail(1, QStringLiteral("b")), detail(2, QStringLiteral("B")) });
    EXPECT_EQ(sorted[0]->getId(), 2);
    expectOrderingErrors(*detail(1, QStringLiteral("a")), *detail(2, {}));
}

TEST(RecordLink, FieldRules)
{
    using R = RecordLink;
    // The two linked records need different ids, 5 and 6, because a link compares its linked
    // record by id here: two records with id 5 and different names would count as equal. The coded
    // lookup is the opposite case, with id 9 on both sides and a change in the name's case.
    checkRecordFields<R>({
        valueField("id", &R::setId, &R::getId, 1, 2),
        sharedField(
            "linkedRecord", &R::setLinkedRecord, &R::getLinkedRecord,
            [] { return detail(5, QStringLiteral("Detail")); },
            [] { return detail(6, QStringLiteral("Detail")); }),
        sharedField(
            "codedLookup", &R::setCodedLookup, &R::getCodedLookup,
            [] { return namedRecord<CodedFlaggedLookup>(9, QStringLiteral("code")); },
            [] { return namedRecord<CodedFlaggedLookup>(9, QStringLiteral("Code")); }),
        valueField("value", &R::setValue, &R::getValue, 1.5f, 2.5f),
    });
}

TEST(RecordLink, LinkedRecordsCompareByIdExceptInEquals)
{
    const auto first = link(1, detail(5, QStringLiteral("Detail")));
    const auto second = link(1, detail(5, QStringLiteral("Changed")));
    // Both links lead to a record with id 5, and these two comparisons look no further, so
    // "Detail" against "Changed" makes no difference to them.
    EXPECT_TRUE(first->fieldsEqual(second.get()));
    EXPECT_TRUE(first->sameIdentity(second.get()));
    EXPECT_FALSE(first->equals(second.get())) << "equals looks into the linked record";
    EXPECT_TRUE(first->equals(link(1, detail(5, QStringLiteral("Detail")), 7.0f).get()))
        << "equals ignores the value";
}

TEST(RecordLink, ValuesCompareAsNumbers)
{
    // Both links in each pair share this one record, which leaves the value as the only thing that
    // can decide the result.
    const auto linked = detail(5, QStringLiteral("Detail"));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The two zeros have different bit patterns but are equal as floating-point numbers, while NaN
    // is unequal even to itself. A comparison of raw bits would give the opposite answer on both
    // lines.
    EXPECT_TRUE(link(1, linked, 0.0f)->fieldsEqual(link(1, linked, -0.0f).get()));
    EXPECT_FALSE(link(1, linked, nan)->fieldsEqual(link(1, linked, nan).get()));
}

TEST(RecordLink, AbsentLinkedRecordNeverThrowsInEquality)
{
    const auto linked = link(1, detail(5, QStringLiteral("Detail")));
    const auto unlinked = link(1, nullptr);
    const auto alsoUnlinked = link(1, nullptr);
    // Each comparison runs in both directions, because the missing record can be on the object
    // called or on its argument, and neither side may throw.
    for (const auto &[a, b] : { std::pair(linked, unlinked), std::pair(unlinked, linked) }) {
        EXPECT_FALSE(a->equals(b.get()));
        EXPECT_FALSE(a->fieldsEqual(b.get()));
        EXPECT_FALSE(a->deepEquals(b.get()));
        EXPECT_FALSE(a->sameIdentity(b.get()));
    }
    // Two links that both lack a linked record match by content, yet sameIdentity refuses them: a
    // missing key can't prove that two links are the same.
    EXPECT_TRUE(unlinked->equals(alsoUnlinked.get()));
    EXPECT_TRUE(unlinked->fieldsEqual(alsoUnlinked.get()));
    EXPECT_FALSE(unlinked->sameIdentity(alsoUnlinked.get())) << "no linked record, no identity";
    // Ordering has no fallback like the one equality has. A missing linked record throws whichever
    // side it is on, so such links can't be sorted.
    EXPECT_THROW((void)unlinked->compareTo(*linked), platform::NullValueError);
    EXPECT_THROW((void)linked->compareTo(*unlinked), platform::NullValueError);
}

TEST(RecordLink, SortsAsItsLinkedRecords)
{
    // The names c, a, b belong to links 1, 2, 3, so sorting by name gives 2, 3, 1. Sorting by link
    // id or by detail id would leave 1, 2, 3 and fail.
    const auto sorted = sortedByCompareTo<RecordLink>({ link(1, detail(1, QStringLiteral("c"))),
        link(2, detail(2, QStringLiteral("a"))), link(3, detail(3, QStringLiteral("b"))) });
    EXPECT_EQ(sorted[0]->getId(), 2);
    EXPECT_EQ(sorted[1]->getId(), 3);
    EXPECT_EQ(sorted[2]->getId(), 1);
    const ForeignRecord foreign;
    // The cast passes the foreign record as a plain platform object, so the mismatch is found only
    // when the call runs.
    EXPECT_THROW((void)sorted[0]->compareTo(static_cast<const platform::Object *>(&foreign)),
        platform::WrongTypeError);
}

// Two detail records whose links point at each other hold each other through
// shared pointers: the cycle stays alive until the links are cleared.
TEST(DetailProfileRecord, LinkCycleIsReleasedByClearingTheLinks)
{
    auto first = detail(1, QStringLiteral("first"));
    auto second = detail(2, QStringLiteral("second"));
    first->setFirstItems(makeRecordList<RecordLink>());
    // After these steps first holds link 10 to second and link 11 to itself, and second holds link
    // 20 back to first. Each record is then kept alive by links inside the group as well as by the
    // local variables.
    first->getFirstItems()->push_back(link(10, second));
    second->setFirstItems(makeRecordList<RecordLink>());
    second->getFirstItems()->push_back(link(20, first));
    first->getFirstItems()->push_back(link(11, first));

    // Comparisons and the text form stop at the links instead of walking round the cycle.
    const auto copy = first->copy();
    EXPECT_TRUE(first->deepEquals(copy.get()));
    // The copy's link leads to the same second record as the source's link, so copying does not
    // follow links and can't run round the cycle.
    EXPECT_EQ((*copy->getFirstItems())[0]->getLinkedRecord(), second);
    EXPECT_TRUE((*first->getFirstItems())[0]->equals((*copy->getFirstItems())[0].get()));
    EXPECT_FALSE(first->toString().isEmpty());
    EXPECT_FALSE((*second->getFirstItems())[0]->toString().isEmpty());

    // Weak pointers watch the records without keeping them alive, so expired() reports only what
    // the links themselves still hold.
    const std::weak_ptr<DetailProfileRecord> firstAlive = first;
    const std::weak_ptr<DetailProfileRecord> secondAlive = second;
    first.reset();
    second.reset();
    EXPECT_FALSE(firstAlive.expired()) << "the copy's links still hold the records";

    // Drops the last hold from outside. What remains is internal: links 11 and 20 hold first, and
    // link 10 holds second.
    copy->setFirstItems(nullptr);
    // Asserted, not just expected, because the block below locks both pointers and calls through
    // them; an expired one would give null.
    ASSERT_FALSE(firstAlive.expired()) << "the cycle holds both records";
    ASSERT_FALSE(secondAlive.expired());

    {
        // What the registry does with the records it holds when it lets go of them.
        const auto held = { firstAlive.lock(), secondAlive.lock() };
        for (const auto &record : held)
            record->setFirstItems(nullptr);
    }
    // Checked only after the block has ended, since the locked pointers count as owners until
    // then.
    EXPECT_TRUE(firstAlive.expired());
    EXPECT_TRUE(secondAlive.expired());
}

} // namespace
} // namespace quillmere
