/*
 * Checks that editing a copy of a record with an id leaves the two equal under equals, while
 * fieldsEqual reports the difference. The test walks a table of class names and closures; a
 * closure picks a record class and an edit and hands both to a helper, which builds the pair and
 * compares it in both directions. LookupGroup also goes through the opposite helper, where the
 * edit must make equals fail.
 */
#include "model/CompositeRecord.h"
#include "model/DatedMeasureRecord.h"
#include "model/DetailProfileRecord.h"
#include "model/EntryCodedSpanItem.h"
#include "model/EntryDatedLinkItem.h"
#include "model/EntryRecord.h"
#include "model/FlaggedLookupG.h"
#include "model/ImageRecord.h"
#include "model/ItemListA.h"
#include "model/ItemListB.h"
#include "model/LookupGroup.h"
#include "model/LookupGroupMember.h"
#include "model/LookupItem.h"
#include "model/NamedCodeRecord.h"
#include "model/NamedGroupRecord.h"
#include "model/NamedLookupRecord.h"
#include "model/TextDetailsRecord.h"
#include "model/TextProfileRecord.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace quillmere {
namespace {

// A stored record and its copy with `edit` applied.
template<typename R>
std::pair<std::shared_ptr<R>, std::shared_ptr<R>> storedAndEdited(
    const std::function<void(R &)> &edit)
{
    auto stored = std::make_shared<R>();
    // The id is set before the copy is taken, so both records carry 7 and the edit is the one
    // difference between them.
    stored->setId(7);
    auto edited = stored->copy();
    edit(*edited);
    return { stored, edited };
}

// An edited copy is still the same record (so an open editor and the views find
// it again) and yet differs in its fields (so the save writes it).
template<typename R>
void expectSameRecordChanged(const std::function<void(R &)> &edit)
{
    // The object on the left runs the comparison, so a one-sided rule would show up in just one
    // direction. The edit must set a value that a new record does not already have, or fieldsEqual
    // would stay true.
    const auto [stored, edited] = storedAndEdited(edit);
    EXPECT_TRUE(edited->equals(stored.get()));
    EXPECT_TRUE(stored->equals(edited.get()));
    EXPECT_FALSE(edited->fieldsEqual(stored.get()));
    EXPECT_FALSE(stored->fieldsEqual(edited.get()));
}

// The opposite case: the edit touches something equals looks at, so neither record may accept the
// other. fieldsEqual is not asked here.
template<typename R>
void expectOtherRecord(const std::function<void(R &)> &edit)
{
    const auto [stored, edited] = storedAndEdited(edit);
    EXPECT_FALSE(edited->equals(stored.get()));
    EXPECT_FALSE(stored->equals(edited.get()));
}

// Generic, so one lambda serves each class whose setName takes a QString; the call turns it into a
// std::function for the class it names.
const auto renamed = [](auto &record) { record.setName(QStringLiteral("renamed")); };

TEST(RecordIdentityTest, aChangedCopyOfAStoredRecordIsTheSameRecordForEveryClassComparedById)
{
    const std::vector<std::pair<const char *, std::function<void()>>> cases {
        { "CompositeRecord", [] { expectSameRecordChanged<CompositeRecord>(renamed); } },
        { "DatedMeasureRecord",
            [] { expectSameRecordChanged<DatedMeasureRecord>([](auto &r) { r.setValue(2.5); }); } },
        { "DetailProfileRecord", [] { expectSameRecordChanged<DetailProfileRecord>(renamed); } },
        { "EntryCodedSpanItem",
            [] {
                expectSameRecordChanged<EntryCodedSpanItem>([](auto &r) { r.setPosition(3); });
            } },
        { "EntryDatedLinkItem",
            [] {
                expectSameRecordChanged<EntryDatedLinkItem>([](auto &r) { r.setPosition(3); });
            } },
        { "EntryRecord",
            [] {
                expectSameRecordChanged<EntryRecord>([](auto &r) {
                    // 1000 ms after the epoch is 1970-01-01 00:00:01; naming UTC keeps the value
                    // independent of the machine's time zone.
                    r.setFirstDate(QDateTime::fromMSecsSinceEpoch(1000, QTimeZone::utc()));
                });
            } },
        { "FlaggedLookupG", [] { expectSameRecordChanged<FlaggedLookupG>(renamed); } },
        { "ImageRecord", [] { expectSameRecordChanged<ImageRecord>(renamed); } },
        { "ItemListA", [] { expectSameRecordChanged<ItemListA>(renamed); } },
        { "ItemListB", [] { expectSameRecordChanged<ItemListB>(renamed); } },
        { "LookupGroupMember", [] { expectSameRecordChanged<LookupGroupMember>(renamed); } },
        { "LookupItem", [] { expectSameRecordChanged<LookupItem>(renamed); } },
        { "NamedCodeRecord", [] { expectSameRecordChanged<NamedCodeRecord>(renamed); } },
        { "NamedGroupRecord", [] { expectSameRecordChanged<NamedGroupRecord>(renamed); } },
        { "NamedLookupRecord", [] { expectSameRecordChanged<NamedLookupRecord>(renamed); } },
        { "TextDetailsRecord", [] { expectSameRecordChanged<TextDetailsRecord>(renamed); } },
        { "TextProfileRecord", [] { expectSameRecordChanged<TextProfileRecord>(renamed); } },
        // A lookup group is the same group while its id and its name are.
        { "LookupGroup",
            [] {
                expectSameRecordChanged<LookupGroup>([](auto &r) { r.setFirstFlag(true); });
                // The edit that keeps the other classes equal must break equality here, although
                // both ids are still 7.
                expectOtherRecord<LookupGroup>(renamed);
                // Id 8 against 7 with the name unchanged, so the id alone has to tell the groups
                // apart.
                expectOtherRecord<LookupGroup>([](auto &r) { r.setId(8); });
            } },
    };
    for (const auto &[name, check] : cases) {
        // The helpers are shared by the whole table, so this trace tells which class a failure
        // belongs to. They use EXPECT checks, so the rows after a failing one still run.
        SCOPED_TRACE(name);
        check();
    }
}

} // namespace
} // namespace quillmere
