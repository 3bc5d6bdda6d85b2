/*
 * Checks two child items that hold owned lookup items next to a text, dates and a position. Field
 * tables cover the single fields, and a shared template shows that equals goes by the text for
 * both types. The other tests show that dates are compared as points in time and that copying a
 * lookup set makes new lookup items instead of sharing the old ones.
 */
#include "model/EntryLabelledDateItem.h"
#include "model/EntryLookupSetItem.h"

#include "RecordFixtures.h"
#include "RecordHarness.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace quillmere {
namespace {

// Returns a factory, not an item, so every call of the result builds a separate lookup. The lambda
// captures the name as a bare pointer, so the characters must outlive the factory; the string
// literals passed in this file do.
std::function<std::shared_ptr<LookupItem>()> lookupNamed(int32_t id, const char *name)
{
    return [=] { return lookupItem(id, QString::fromLatin1(name)); };
}

TEST(EntryLookupSetItem, FieldRules)
{
    using R = EntryLookupSetItem;
    // The three lookups have distinct ids and names, so a setter or getter wired to the wrong slot
    // can't go unnoticed by chance. The changed second date, instant(0), is the epoch itself,
    // which is a present value and not an absent one.
    checkRecordFields<R>({
        valueField("id", &R::setId, &R::getId, 1, 2),
        ownedField("firstLookup", &R::setFirstLookup, &R::getFirstLookup, lookupNamed(11, "a"),
            std::function(renameItem), Compared::DeepOnly),
        ownedField("secondLookup", &R::setSecondLookup, &R::getSecondLookup, lookupNamed(12, "b"),
            std::function(renameItem), Compared::DeepOnly),
        ownedField("thirdLookup", &R::setThirdLookup, &R::getThirdLookup, lookupNamed(13, "c"),
            std::function(renameItem), Compared::DeepOnly),
        valueField("parentId", &R::setParentId, &R::getParentId, 7, 8),
        valueField("text", &R::setText, &R::getText, QStringLiteral("Row"), QStringLiteral("row")),
        valueField("firstDate", &R::setFirstDate, &R::getFirstDate, instant(1000), instant(1001)),
        valueField("secondDate", &R::setSecondDate, &R::getSecondDate, instant(5000), instant(0)),
        valueField("position", &R::setPosition, &R::getPosition, 3, 4),
    });
}

TEST(EntryLabelledDateItem, FieldRules)
{
    using R = EntryLabelledDateItem;
    // The two texts differ only by a trailing space, so the text has to be compared exactly as
    // stored, without trimming.
    checkRecordFields<R>({
        valueField("id", &R::setId, &R::getId, 1, 2),
        ownedField("lookupItem", &R::setLookupItem, &R::getLookupItem, lookupNamed(21, "note"),
            std::function(renameItem), Compared::DeepOnly),
        valueField("parentId", &R::setParentId, &R::getParentId, 7, 8),
        valueField("text", &R::setText, &R::getText, QStringLiteral("Row"), QStringLiteral("Row ")),
        valueField("position", &R::setPosition, &R::getPosition, 3, 4),
        valueField("date", &R::setDate, &R::getDate, instant(1000), instant(-1000)),
    });
}

// Both positioned entry children take their text as the equals key, whatever the ids say.
template<typename R>
void expectEqualsByText()
{
    R first;
    first.setId(1);
    first.setText(QStringLiteral("Same"));
    R second;
    second.setId(2);
    second.setText(QStringLiteral("Same"));
    // The ids are 1 and 2 here, so this can hold only if equals ignores them; fieldsEqual on the
    // next line sees the difference.
    EXPECT_TRUE(first.equals(&second));
    EXPECT_FALSE(first.fieldsEqual(&second));
    // Only the case of the first letter changes, which is enough to break equality by text.
    second.setText(QStringLiteral("same"));
    EXPECT_FALSE(first.equals(&second));
    EXPECT_TRUE(R().equals(std::make_shared<R>().get())) << "two absent texts";
}

TEST(EntryLookupAndDateItems, EqualByText)
{
    expectEqualsByText<EntryLookupSetItem>();
    expectEqualsByText<EntryLabelledDateItem>();
}

TEST(EntryLookupAndDateItems, DatesCompareAsInstants)
{
    EntryLabelledDateItem utc;
    utc.setDate(instant(3600 * 1000));
    EntryLabelledDateItem offset;
    // 02:00 at an offset of 3600 seconds is 01:00 UTC, the same moment as the 3,600,000
    // milliseconds after the epoch set above. The clock readings differ, so comparing date and
    // time parts would fail.
    offset.setDate(QDateTime(QDate(1970, 1, 1), QTime(2, 0), QTimeZone(3600)));
    EXPECT_TRUE(utc.fieldsEqual(&offset));
}

TEST(EntryLookupAndDateItems, CopiedLookupSetHoldsNewEqualItems)
{
    EntryLookupSetItem source;
    // All three items get an id because lookup items without one never match, and the field
    // comparison below would then fail even for a correct copy.
    source.setFirstLookup(lookupItem(1, QStringLiteral("a")));
    source.setSecondLookup(lookupItem(2, QStringLiteral("b")));
    source.setThirdLookup(lookupItem(3, QStringLiteral("c")));
    const auto copy = source.copy();
    for (const auto &[held, copied] : { std::pair(source.getFirstLookup(), copy->getFirstLookup()),
             std::pair(source.getSecondLookup(), copy->getSecondLookup()),
             std::pair(source.getThirdLookup(), copy->getThirdLookup()) }) {
        // Compares the pointers: the copy must own another object, while the next line requires
        // its content to be the same.
        EXPECT_NE(held, copied);
        EXPECT_TRUE(held->fieldsEqual(copied.get()));
    }
}

} // namespace
} // namespace quillmere
