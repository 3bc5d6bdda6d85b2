/*
 * Drives an in-memory registry of records and compares its lists, its indexes and the events it
 * delivers after each call. Lookup classes share one typed test and the main record classes two
 * others, both reached through access structs made by macros; classes with group indexes or
 * references to other records have tests of their own. Loads are silent, a change sends one event
 * once the new state is in place, and a refused call leaves the state as it was. Records that
 * refer to others are loaded after those others, because a load resolves references against what
 * is already held.
 */
#include "core/RecordRegistry.h"
#include "model/CaptionedImageRecord.h"
#include "model/CodedFlaggedLookup.h"
#include "model/CompositeLinkItem.h"
#include "model/CompositeRecord.h"
#include "model/DatedMeasureRecord.h"
#include "model/DetailProfileRecord.h"
#include "model/EntryRecord.h"
#include "model/EntryRecordNode.h"
#include "model/FlaggedLookupA.h"
#include "model/FlaggedLookupB.h"
#include "model/FlaggedLookupC.h"
#include "model/FlaggedLookupD.h"
#include "model/FlaggedLookupE.h"
#include "model/FlaggedLookupF.h"
#include "model/ImageRecord.h"
#include "model/ItemListA.h"
#include "model/ItemListB.h"
#include "model/ItemListEntryA.h"
#include "model/ItemListEntryB.h"
#include "model/LookupGroup.h"
#include "model/LookupGroupMember.h"
#include "model/RecordFixtures.h"
#include "model/RecordLink.h"
#include "model/SimpleLookupA.h"
#include "model/SimpleLookupB.h"
#include "model/TextDetailsRecord.h"
#include "model/TextProfileRecord.h"
#include "platform/base/Errors.h"
#include "platform/base/EventAdmin.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace quillmere {
namespace {

// Records every registry event as it is delivered, and runs an optional check
// inside the delivery, where a subscriber would read the registry.
struct Recorder
{
    // The handler captures this, so a recorder must stay at the same address for as long as it is
    // subscribed. One wildcard subscription covers the topics of all the record classes.
    explicit Recorder(platform::EventAdmin &admin)
        : subscription(admin.subscribe(QStringLiteral("com/brantisle/quillmere/registry/*"),
            [this](const platform::Event &event) {
                events.push_back(event);
                // The event is stored first, so it is already counted when the check runs. An
                // empty function has to be skipped, since calling it would throw.
                if (duringDelivery)
                    duringDelivery(event);
            }))
    { }

    // An index beyond the delivered events throws instead of reading past the end. An event
    // without the property gives an empty text.
    QString action(std::size_t i) const
    {
        return events.at(i).properties.value(RecordRegistry::PROPERTY_ACTION).toString();
    }
    // Gives the very object that the event carried, so that tests can compare it by identity with
    // the one the registry holds.
    platform::ObjectPtr record(std::size_t i) const
    {
        return events.at(i)
            .properties.value(RecordRegistry::PROPERTY_RECORD)
            .value<platform::ObjectPtr>();
    }

    std::vector<platform::Event> events;
    std::function<void(const platform::Event &)> duringDelivery;
    // Declared last so that the event list and the check exist before the handler can run, and are
    // destroyed after the subscription.
    platform::EventSubscription subscription;
};

// Makes a new list object on each call. Tests keep the result and compare it with the registry's
// list by identity, to show that a load takes over the list it is given.
template<typename T>
RecordList<T> listOf(std::vector<std::shared_ptr<T>> records)
{
    auto list = makeRecordList<T>();
    *list = std::move(records);
    return list;
}

// The ids of a list, in order.
template<typename List>
std::vector<int32_t> idsOf(const List &list)
{
    // An absent id shows as -1, so a record without one appears in a failed comparison instead of
    // breaking the helper.
    std::vector<int32_t> ids;
    for (const auto &record : *list)
        ids.push_back(record->getId().value_or(-1));
    return ids;
}

// The id index must hold exactly the list's records, by identity.
template<typename T>
void expectIndexMatchesList(const RecordIdMap<T> &ids, const RecordRegistry::ListView<T> &list)
{
    // Equal sizes together with a match for each record leave no room for stale or doubled
    // entries: a list of 2, 3 with an index of 1, 2, 3 fails here, and so does a list that holds
    // id 2 twice. A failed assertion ends this helper only, and the calling test goes on.
    ASSERT_EQ(ids.size(), list->size());
    for (const auto &record : *list) {
        // Each listed record must have an id; an absent one is not handled here.
        const auto found = ids.find(*record->getId());
        ASSERT_NE(found, ids.end());
        EXPECT_EQ(found->second, record);
    }
}

// The event admin comes first because the registry and the recorder are both built on it. Each
// test gets a new set, so event counts start at zero.
class RecordRegistryTest : public ::testing::Test
{
protected:
    platform::EventAdmin admin;
    RecordRegistry registry { admin };
    Recorder recorder { admin };
};

// One row per lookup class that changes through added and removed records.
template<typename T>
struct LookupAccess;

// The operations of one lookup class, so that one test body covers them all.
#define LOOKUP_ACCESS(Class, Topic)                                                                \
    template<>                                                                                     \
    struct LookupAccess<Class>                                                                     \
    {                                                                                              \
        static constexpr const char *topic = RecordRegistry::Topic;                                \
        static void load(RecordRegistry &r, RecordList<Class> l) { r.load##Class##List(l); }       \
        static void apply(RecordRegistry &r, const std::vector<std::shared_ptr<Class>> &a,         \
            const std::vector<std::shared_ptr<Class>> &d)                                          \
        {                                                                                          \
            r.apply##Class##Changes(a, d);                                                         \
        }                                                                                          \
        static const auto &map(const RecordRegistry &r) { return r.get##Class##Map(); }            \
        static auto list(const RecordRegistry &r) { return r.get##Class##List(); }                 \
    };

// The macro joins the class name into the registry's method names, so a class fits here only if it
// has all four of them in this form. FlaggedLookupF is left out because its apply call takes a
// third list, and it has its own test below.
LOOKUP_ACCESS(FlaggedLookupA, TOPIC_FLAGGED_LOOKUP_A)
LOOKUP_ACCESS(FlaggedLookupB, TOPIC_FLAGGED_LOOKUP_B)
LOOKUP_ACCESS(FlaggedLookupC, TOPIC_FLAGGED_LOOKUP_C)
LOOKUP_ACCESS(FlaggedLookupD, TOPIC_FLAGGED_LOOKUP_D)
LOOKUP_ACCESS(FlaggedLookupE, TOPIC_FLAGGED_LOOKUP_E)
LOOKUP_ACCESS(CodedFlaggedLookup, TOPIC_CODED_FLAGGED_LOOKUP)
LOOKUP_ACCESS(SimpleLookupA, TOPIC_SIMPLE_LOOKUP_A)
LOOKUP_ACCESS(SimpleLookupB, TOPIC_SIMPLE_LOOKUP_B)
#undef LOOKUP_ACCESS

template<typename T>
class LookupClassTest : public RecordRegistryTest
{
};

using LookupClasses = ::testing::Types<FlaggedLookupA, FlaggedLookupB, FlaggedLookupC,
    FlaggedLookupD, FlaggedLookupE, CodedFlaggedLookup, SimpleLookupA, SimpleLookupB>;
// A class added to the type list needs an access row above as well. The general template is only
// declared, so a forgotten row stops the compilation.
TYPED_TEST_SUITE(LookupClassTest, LookupClasses);

TYPED_TEST(LookupClassTest, LoadIndexesSilentlyAndApplySendsOneBareEvent)
{
    using Access = LookupAccess<TypeParam>;
    // The fixture's members belong to a base class that depends on the type parameter, so they can
    // be named only through this; the two references avoid repeating that.
    RecordRegistry &registry = this->registry;
    Recorder &recorder = this->recorder;

    const auto loaded = listOf<TypeParam>({ namedRecord<TypeParam>(1, QStringLiteral("a")),
        namedRecord<TypeParam>(2, QStringLiteral("b")) });
    Access::load(registry, loaded);
    EXPECT_TRUE(recorder.events.empty());
    // The registry keeps the list object that was passed in, not a copy of it.
    EXPECT_EQ(Access::list(registry), loaded);
    expectIndexMatchesList(Access::map(registry), Access::list(registry));

    // The handler runs inside the call and sees the new state.
    const auto added = namedRecord<TypeParam>(3, QStringLiteral("c"));
    bool sawNewState = false;
    // Reads the registry from inside the delivery, as a subscriber would. Were the event sent
    // before the change, id 1 would still be there, id 3 would be missing and the flag would stay
    // false.
    recorder.duringDelivery = [&](const platform::Event &) {
        sawNewState = Access::map(registry).contains(3) && !Access::map(registry).contains(1);
    };
    // The record to remove is another object with another name, so only its id can match. From 1,
    // 2 the removal leaves 2, and the addition gives 2, 3.
    Access::apply(registry, { added }, { namedRecord<TypeParam>(1, QStringLiteral("renamed")) });
    ASSERT_EQ(recorder.events.size(), 1u);
    EXPECT_EQ(recorder.events[0].topic, QString::fromLatin1(Access::topic));
    EXPECT_TRUE(recorder.events[0].properties.isEmpty());
    EXPECT_TRUE(sawNewState);
    EXPECT_EQ(idsOf(Access::list(registry)), std::vector<int32_t>({ 2, 3 }));
    expectIndexMatchesList(Access::map(registry), Access::list(registry));
    recorder.duringDelivery = nullptr;

    // An empty change is announced too, which brings the count from one to two.
    Access::apply(registry, {}, {});
    EXPECT_EQ(recorder.events.size(), 2u);

    // A failing call changes nothing and sends nothing.
    EXPECT_THROW(Access::apply(registry,
                     { namedRecord<TypeParam>(4, QStringLiteral("d")),
                         namedRecord<TypeParam>(2, QStringLiteral("b")) },
                     {}),
        std::invalid_argument);
    EXPECT_THROW(Access::apply(registry, {}, { namedRecord<TypeParam>(std::nullopt, {}) }),
        platform::NullValueError);
    EXPECT_EQ(recorder.events.size(), 2u);
    // In the first refused call the free id 4 comes before the held id 2. That 4 is not in the
    // list shows that the whole batch is checked before anything is added.
    EXPECT_EQ(idsOf(Access::list(registry)), std::vector<int32_t>({ 2, 3 }));

    // A second load keeps the index object and takes the new list.
    const auto *index = &Access::map(registry);
    const auto reloaded = listOf<TypeParam>({ namedRecord<TypeParam>(9, QStringLiteral("z")) });
    Access::load(registry, reloaded);
    EXPECT_EQ(&Access::map(registry), index);
    EXPECT_EQ(Access::list(registry), reloaded);
    expectIndexMatchesList(Access::map(registry), Access::list(registry));

    EXPECT_THROW(Access::load(registry,
                     listOf<TypeParam>({ namedRecord<TypeParam>(5, {}),
                         namedRecord<TypeParam>(std::nullopt, {}) })),
        platform::NullValueError);
    EXPECT_THROW(Access::load(registry, nullptr), platform::NullValueError);
    // The list with an id-less record begins with a valid one, id 5, so a load that failed halfway
    // would show here. The earlier list is still in place.
    EXPECT_EQ(Access::list(registry), reloaded);
    EXPECT_EQ(recorder.events.size(), 2u);
}

// This class has a third list, for changed records, and the order in which the three are applied
// shows in the result.
TEST_F(RecordRegistryTest, FlaggedLookupFRemovesThenAddsThenReplacesChangedRecords)
{
    const auto kept = namedRecord<FlaggedLookupF>(2, QStringLiteral("kept"));
    registry.loadFlaggedLookupFList(
        listOf<FlaggedLookupF>({ namedRecord<FlaggedLookupF>(1, QStringLiteral("gone")), kept,
            namedRecord<FlaggedLookupF>(3, QStringLiteral("old name")) }));

    const auto added = namedRecord<FlaggedLookupF>(4, QStringLiteral("new"));
    const auto renamed = namedRecord<FlaggedLookupF>(3, QStringLiteral("new name"));
    const auto notHeld = namedRecord<FlaggedLookupF>(8, QStringLiteral("stray"));
    // Starting from 1, 2, 3, removing 1 leaves 2, 3, adding 4 gives 2, 3, 4, and the changed
    // record then takes the place of the old 3. The changed record with id 8 matches nothing and
    // is dropped, not added.
    registry.applyFlaggedLookupFChanges({ added }, { renamed, notHeld },
        { namedRecord<FlaggedLookupF>(1, QStringLiteral("gone")) });

    ASSERT_EQ(recorder.events.size(), 1u);
    EXPECT_EQ(
        recorder.events[0].topic, QString::fromLatin1(RecordRegistry::TOPIC_FLAGGED_LOOKUP_F));
    EXPECT_TRUE(recorder.events[0].properties.isEmpty());
    const auto list = registry.getFlaggedLookupFList();
    // Compares pointers: the registry holds the changed record itself here, whereas the main
    // classes store a copy on update.
    EXPECT_EQ(*list, (std::vector<std::shared_ptr<FlaggedLookupF>> { kept, renamed, added }));
    expectIndexMatchesList(registry.getFlaggedLookupFMap(), list);

    EXPECT_THROW(
        registry.applyFlaggedLookupFChanges({}, { nullptr }, {}), platform::NullValueError);
    EXPECT_EQ(recorder.events.size(), 1u);
}

// A stored record of each main class, with the owned parts and child lists it
// has, and an edit that changes what deepEquals compares.
template<typename T>
std::shared_ptr<T> storedRecord(std::optional<int32_t> id);

template<>
std::shared_ptr<TextDetailsRecord> storedRecord(std::optional<int32_t> id)
{
    auto record = namedRecord<TextDetailsRecord>(id, QStringLiteral("details"));
    record->setText1(QStringLiteral("first"));
    return record;
}

// An image with just an id, enough for a record that owns one.
std::shared_ptr<ImageRecord> image(int32_t id)
{
    auto record = std::make_shared<ImageRecord>();
    record->setId(id);
    return record;
}

// The first number is the key by which the registry groups these records; adding one without it is
// refused.
template<>
std::shared_ptr<TextProfileRecord> storedRecord(std::optional<int32_t> id)
{
    auto record = namedRecord<TextProfileRecord>(id, QStringLiteral("profile"));
    record->setFirstNumber(1);
    record->setFirstPart(lookupItem(40));
    record->setSecondPart(image(41));
    return record;
}

template<>
std::shared_ptr<ItemListA> storedRecord(std::optional<int32_t> id)
{
    auto record = namedRecord<ItemListA>(id, QStringLiteral("list A"));
    record->setImage(image(50));
    record->setLookupItem(lookupItem(51));
    auto entry = std::make_shared<ItemListEntryA>();
    entry->setId(52);
    // The edit function below raises this position, from 1 to 2 on the first call.
    entry->setPosition(1);
    record->setEntries(listOf<ItemListEntryA>({ entry }));
    return record;
}

template<>
std::shared_ptr<ItemListB> storedRecord(std::optional<int32_t> id)
{
    auto record = namedRecord<ItemListB>(id, QStringLiteral("list B"));
    record->setImage(image(60));
    record->setLookupItem(lookupItem(61));
    auto entry = std::make_shared<ItemListEntryB>();
    entry->setId(62);
    entry->setKeyText(QStringLiteral("key"));
    record->setEntries(listOf<ItemListEntryB>({ entry }));
    return record;
}

// A member known by its id alone, as a reference looks before the registry resolves it.
std::shared_ptr<LookupGroupMember> memberStub(int32_t id)
{
    auto record = std::make_shared<LookupGroupMember>();
    record->setId(id);
    return record;
}

// The member id 10 is the key of the record's group. The typed tests never load such a member, so
// there it serves as a key without leading to a held record.
template<>
std::shared_ptr<CompositeRecord> storedRecord(std::optional<int32_t> id)
{
    auto record = namedRecord<CompositeRecord>(id, QStringLiteral("composite"));
    record->setGroupMember(memberStub(10));
    record->setLookupItem(lookupItem(80));
    auto item = std::make_shared<CompositeLinkItem>();
    item->setId(81);
    record->setLinkItems(listOf<CompositeLinkItem>({ item }));
    return record;
}

// These records have no name. The date is fixed, so a test can work out the label that a node
// shows for the record.
template<>
std::shared_ptr<EntryRecord> storedRecord(std::optional<int32_t> id)
{
    auto record = std::make_shared<EntryRecord>();
    record->setId(id);
    record->setFirstDate(instant(1700000000000));
    auto value = std::make_shared<DatedMeasureRecord>();
    value->setId(90);
    value->setValue(3.0);
    record->setValueItems(listOf<DatedMeasureRecord>({ value }));
    return record;
}

// Has both single parts and two child lists, so a copy that skips or shares any of them can be
// noticed.
template<>
std::shared_ptr<DetailProfileRecord> storedRecord(std::optional<int32_t> id)
{
    auto record = namedRecord<DetailProfileRecord>(id, QStringLiteral("detail"));
    record->setFirstPart(image(70));
    record->setSecondPart(lookupItem(71));
    auto link = std::make_shared<RecordLink>();
    link->setId(72);
    link->setValue(1.5f);
    record->setFirstItems(listOf<RecordLink>({ link }));
    auto picture = std::make_shared<CaptionedImageRecord>();
    picture->setId(73);
    picture->setPosition(1);
    record->setSecondItems(listOf<CaptionedImageRecord>({ picture }));
    return record;
}

// The overload is chosen by the record type. Each call must give a new state and not merely set a
// fixed value, because one test edits the same record twice: here the text goes from first to
// first+ and then to first++.
void editRecord(TextDetailsRecord &record)
{
    record.setText1(record.getText1().value_or(QString()) + QStringLiteral("+"));
}
// Changes the owned part and not the record itself, so a copy that shared the part would change
// along with it.
void editRecord(TextProfileRecord &record)
{
    renameItem(*record.getFirstPart());
}
void editRecord(ItemListA &record)
{
    const auto &entry = record.getEntries()->front();
    entry->setPosition(entry->getPosition().value_or(0) + 1);
}
// Raises the child's id, from 81 to 82, so comparing the records has to include the ids of their
// children.
void editRecord(CompositeRecord &record)
{
    const auto &item = record.getLinkItems()->front();
    item->setId(item->getId().value_or(0) + 1);
}
void editRecord(EntryRecord &record)
{
    const auto &item = record.getValueItems()->front();
    item->setValue(item->getValue().value_or(0) + 1);
}
// Changes the first link in the child list, from 1.5 to 2.5, and leaves the record's own fields as
// they are.
void editRecord(DetailProfileRecord &record)
{
    const auto &link = record.getFirstItems()->front();
    link->setValue(link->getValue().value_or(0) + 1);
}
// The stored entry has a key but no text, so the first edit starts from an empty text and the
// second adds to the first.
void editRecord(ItemListB &record)
{
    const auto &entry = record.getEntries()->front();
    entry->setText(entry->getText().value_or(QString()) + QStringLiteral("+"));
}

// The operations of one main record class.
template<typename T>
struct MainAccess;

// Updates go through the updateOf overloads because the registry's update methods do not all take
// the same arguments; the other operations follow one naming pattern and are built from the class
// name.
#define MAIN_ACCESS(Class, Topic)                                                                  \
    template<>                                                                                     \
    struct MainAccess<Class>                                                                       \
    {                                                                                              \
        static constexpr const char *topic = RecordRegistry::Topic;                                \
        static void load(RecordRegistry &r, RecordList<Class> l) { r.load##Class##List(l); }       \
        static void add(RecordRegistry &r, const std::shared_ptr<Class> &x) { r.add##Class(x); }   \
        static void remove(RecordRegistry &r, const std::shared_ptr<Class> &x)                     \
        {                                                                                          \
            r.remove##Class(x);                                                                    \
        }                                                                                          \
        static void update(RecordRegistry &r, const std::shared_ptr<Class> &x) { updateOf(r, x); } \
        static const auto &map(const RecordRegistry &r) { return r.get##Class##Map(); }            \
        static auto list(const RecordRegistry &r) { return r.get##Class##List(); }                 \
        static std::shared_ptr<Class> stored(std::optional<int32_t> id)                            \
        {                                                                                          \
            return storedRecord<Class>(id);                                                        \
        }                                                                                          \
        static void edit(Class &x) { editRecord(x); }                                              \
    };

void updateOf(RecordRegistry &r, const std::shared_ptr<TextDetailsRecord> &x)
{
    r.updateTextDetailsRecord(x);
}
void updateOf(RecordRegistry &r, const std::shared_ptr<TextProfileRecord> &x)
{
    // The second argument is the number the record had before the change. The typed tests do not
    // alter it, so the record's own number is correct here. The null test lets a null record reach
    // the registry instead of being read here.
    r.updateTextProfileRecord(x, x ? x->getFirstNumber() : std::nullopt);
}
void updateOf(RecordRegistry &r, const std::shared_ptr<CompositeRecord> &x)
{
    r.updateCompositeRecord(x);
}
void updateOf(RecordRegistry &r, const std::shared_ptr<EntryRecord> &x)
{
    r.updateEntryRecord(x);
}
void updateOf(RecordRegistry &r, const std::shared_ptr<DetailProfileRecord> &x)
{
    r.updateDetailProfileRecord(x);
}
void updateOf(RecordRegistry &r, const std::shared_ptr<ItemListA> &x)
{
    r.updateItemListA(x);
}
void updateOf(RecordRegistry &r, const std::shared_ptr<ItemListB> &x)
{
    r.updateItemListB(x);
}

// These rows must follow the updateOf, storedRecord and editRecord functions. The structs are full
// specializations, so the names inside them are looked up where the macro is expanded.
MAIN_ACCESS(TextDetailsRecord, TOPIC_TEXT_DETAILS_RECORD)
MAIN_ACCESS(TextProfileRecord, TOPIC_TEXT_PROFILE_RECORD)
MAIN_ACCESS(ItemListA, TOPIC_ITEM_LIST_A)
MAIN_ACCESS(ItemListB, TOPIC_ITEM_LIST_B)
MAIN_ACCESS(CompositeRecord, TOPIC_COMPOSITE_RECORD)
MAIN_ACCESS(EntryRecord, TOPIC_ENTRY_RECORD)
MAIN_ACCESS(DetailProfileRecord, TOPIC_DETAIL_PROFILE_RECORD)
#undef MAIN_ACCESS

template<typename T>
class MainClassTest : public RecordRegistryTest
{
};

using MainClasses = ::testing::Types<TextDetailsRecord, TextProfileRecord, ItemListA, ItemListB,
    CompositeRecord, EntryRecord, DetailProfileRecord>;
// A class added here needs an access row, a storedRecord specialization, an editRecord overload
// and an updateOf overload.
TYPED_TEST_SUITE(MainClassTest, MainClasses);

TYPED_TEST(MainClassTest, AddAndRemoveSendOneEventEachAfterTheChange)
{
    using Access = MainAccess<TypeParam>;
    RecordRegistry &registry = this->registry;
    Recorder &recorder = this->recorder;
    Access::load(registry, listOf<TypeParam>({ Access::stored(1) }));

    const auto record = Access::stored(2);
    bool heldDuringDelivery = false;
    recorder.duringDelivery
        = [&](const platform::Event &) { heldDuringDelivery = Access::map(registry).contains(2); };
    Access::add(registry, record);
    ASSERT_EQ(recorder.events.size(), 1u);
    EXPECT_EQ(recorder.events[0].topic, QString::fromLatin1(Access::topic));
    EXPECT_EQ(recorder.action(0), QString::fromLatin1(RecordRegistry::ACTION_ADDED));
    // The event, the list and the index all give the object that was passed in: adding does not
    // copy, while updating does.
    EXPECT_EQ(recorder.record(0), record);
    EXPECT_TRUE(heldDuringDelivery);
    EXPECT_EQ(Access::list(registry)->back(), record);
    EXPECT_EQ(Access::map(registry).at(2), record);

    // Failing calls change nothing and send nothing.
    EXPECT_THROW(Access::add(registry, Access::stored(2)), std::invalid_argument);
    EXPECT_THROW(Access::add(registry, Access::stored(std::nullopt)), platform::NullValueError);
    EXPECT_THROW(Access::add(registry, nullptr), platform::NullValueError);
    EXPECT_THROW(Access::remove(registry, Access::stored(std::nullopt)), platform::NullValueError);
    EXPECT_EQ(recorder.events.size(), 1u);
    // Three additions and one removal were refused since the last check; the list and the event
    // count are what the one accepted addition left.
    EXPECT_EQ(idsOf(Access::list(registry)), std::vector<int32_t>({ 1, 2 }));

    // The flag is still true from the addition, so finding it false afterwards proves that the
    // handler ran again and that the record had already left the index.
    recorder.duringDelivery
        = [&](const platform::Event &) { heldDuringDelivery = Access::map(registry).contains(2); };
    // A separate object with the same id is enough, as records are matched by id and not by
    // identity.
    Access::remove(registry, Access::stored(2));
    ASSERT_EQ(recorder.events.size(), 2u);
    EXPECT_EQ(recorder.action(1), QString::fromLatin1(RecordRegistry::ACTION_REMOVED));
    EXPECT_FALSE(heldDuringDelivery);
    EXPECT_EQ(idsOf(Access::list(registry)), std::vector<int32_t>({ 1 }));
    expectIndexMatchesList(Access::map(registry), Access::list(registry));

    // Removing what is not held still tells the subscribers.
    Access::remove(registry, Access::stored(7));
    EXPECT_EQ(recorder.events.size(), 3u);
    EXPECT_EQ(idsOf(Access::list(registry)), std::vector<int32_t>({ 1 }));
}

TYPED_TEST(MainClassTest, UpdateStoresOneFullCopyEverywhere)
{
    using Access = MainAccess<TypeParam>;
    RecordRegistry &registry = this->registry;
    Recorder &recorder = this->recorder;
    Access::load(registry, listOf<TypeParam>({ Access::stored(1), Access::stored(2) }));

    // Built anew with the id of the held record, the way an editor's copy would differ from it:
    // same id, other content.
    const auto saved = Access::stored(2);
    Access::edit(*saved);
    Access::update(registry, saved);

    ASSERT_EQ(recorder.events.size(), 1u);
    EXPECT_EQ(recorder.action(0), QString::fromLatin1(RecordRegistry::ACTION_CHANGED));
    // The index, the list and the event must share one object. If one of them had a copy of its
    // own, readers would see different states after a later change.
    const auto held = Access::map(registry).at(2);
    EXPECT_EQ(recorder.record(0), held);
    EXPECT_EQ((*Access::list(registry))[1], held);
    // The stored object is not the caller's, yet it equals it down to the parts and children that
    // the edit touched.
    EXPECT_NE(held, saved);
    EXPECT_TRUE(held->deepEquals(saved.get()));

    // The editor's later edits stay out of the registry.
    Access::edit(*saved);
    // For most classes the edit changes a part or a child, so this also fails if the copy shares
    // them. With a link value, the held record stays at 2.5 while the saved one goes to 3.5.
    EXPECT_FALSE(held->deepEquals(saved.get()));

    // A record that is not held changes nothing, and is still announced.
    Access::update(registry, Access::stored(9));
    // The count goes from one to two although the list and the index stay the same. Id 9 is not
    // added by the update.
    EXPECT_EQ(recorder.events.size(), 2u);
    EXPECT_EQ(idsOf(Access::list(registry)), std::vector<int32_t>({ 1, 2 }));
    expectIndexMatchesList(Access::map(registry), Access::list(registry));

    EXPECT_THROW(Access::update(registry, Access::stored(std::nullopt)), platform::NullValueError);
    EXPECT_EQ(recorder.events.size(), 2u);
}

// The member's number holds the id of its group, and the registry groups members by it. Passing no
// value gives a member without a group.
std::shared_ptr<LookupGroupMember> member(int32_t id, std::optional<int32_t> groupId)
{
    auto record = namedRecord<LookupGroupMember>(id, QStringLiteral("member %1").arg(id));
    record->setNumber(groupId);
    return record;
}

TEST_F(RecordRegistryTest, LookupGroupsAndMembersGetNewHoldersAtEveryLoad)
{
    registry.loadLookupGroupList(listOf<LookupGroup>({ namedRecord<LookupGroup>(1, {}) }));
    // Kept across the next load, so that the old holder can be compared with the new one. Whoever
    // keeps a holder this way goes on seeing the groups of its own load.
    const auto groupIds = registry.getLookupGroupIdIndex();
    registry.loadLookupGroupList(listOf<LookupGroup>({ namedRecord<LookupGroup>(2, {}) }));
    EXPECT_NE(registry.getLookupGroupIdIndex(), groupIds);
    EXPECT_EQ(groupIds->map.size(), 1u); // the old holder keeps the state of its load
    expectIndexMatchesList(registry.getLookupGroupIdIndex()->map, registry.getLookupGroupList());
    registry.applyLookupGroupChanges(
        { namedRecord<LookupGroup>(3, {}) }, { namedRecord<LookupGroup>(2, {}) });
    EXPECT_EQ(idsOf(registry.getLookupGroupList()), std::vector<int32_t>({ 3 }));
    expectIndexMatchesList(registry.getLookupGroupIdIndex()->map, registry.getLookupGroupList());
    ASSERT_EQ(recorder.events.size(), 1u);
    EXPECT_EQ(recorder.events[0].topic, QString::fromLatin1(RecordRegistry::TOPIC_LOOKUP_GROUP));
    // Emptied so that the last check of the test speaks for the two member loads alone.
    recorder.events.clear();

    // Members of one group need not be adjacent to be grouped together.
    registry.loadLookupGroupMemberList(
        listOf<LookupGroupMember>({ member(11, 1), member(12, 1), member(21, 2), member(13, 1) }));
    const auto groups = registry.getLookupGroupMemberGroupIndex();
    ASSERT_EQ(groups->map.size(), 2u);
    EXPECT_EQ(idsOf(groups->get(1)), std::vector<int32_t>({ 11, 12, 13 }));
    EXPECT_EQ(idsOf(groups->get(2)), std::vector<int32_t>({ 21 }));
    EXPECT_EQ(registry.getLookupGroupMemberIdIndex()->map.size(), 4u);

    // A member without a group stays indexed by id and in no group.
    registry.loadLookupGroupMemberList(
        listOf<LookupGroupMember>({ member(14, 1), member(15, std::nullopt) }));
    // Both members are found by id, but just one of them has a group, hence two entries here and a
    // single group below.
    EXPECT_EQ(registry.getLookupGroupMemberIdIndex()->map.size(), 2u);
    EXPECT_EQ(
        idsOf(registry.getLookupGroupMemberGroupIndex()->get(1)), std::vector<int32_t>({ 14 }));
    EXPECT_EQ(registry.getLookupGroupMemberGroupIndex()->map.size(), 1u);
    EXPECT_TRUE(recorder.events.empty());
}

TEST_F(RecordRegistryTest, MemberChangesGoToTheGroupsList)
{
    registry.loadLookupGroupMemberList(
        listOf<LookupGroupMember>({ member(11, 1), member(12, 1), member(21, 2) }));
    const auto group = namedRecord<LookupGroup>(1, QStringLiteral("first"));
    const auto added = member(14, 1);
    // The group passed in is not held by the registry; its id 1 selects the list. From 11, 12 the
    // removal leaves 12 and the addition gives 12, 14, while the list of group 2 is not involved.
    registry.applyLookupGroupMemberChanges(group, { added }, { member(11, 1) });
    ASSERT_EQ(recorder.events.size(), 1u);
    EXPECT_EQ(
        recorder.events[0].topic, QString::fromLatin1(RecordRegistry::TOPIC_LOOKUP_GROUP_MEMBER));
    EXPECT_TRUE(recorder.events[0].properties.isEmpty());
    // This holder is fetched once and still shows the later changes, such as the new list for
    // group 3. Changes work on the current holder, whereas a load replaces it.
    const auto groups = registry.getLookupGroupMemberGroupIndex();
    EXPECT_EQ(idsOf(groups->get(1)), std::vector<int32_t>({ 12, 14 }));
    const auto &ids = registry.getLookupGroupMemberIdIndex()->map;
    EXPECT_FALSE(ids.contains(11));
    EXPECT_EQ(ids.at(14), added);

    // A group without members so far gets its list.
    registry.applyLookupGroupMemberChanges(namedRecord<LookupGroup>(3, {}), {}, {});
    // Even an empty change creates the list, so readers of that group find an empty list and not a
    // null one.
    ASSERT_TRUE(groups->get(3));
    EXPECT_TRUE(groups->get(3)->empty());

    EXPECT_THROW(registry.applyLookupGroupMemberChanges(nullptr, { member(15, 1) }, {}),
        platform::NullValueError);
    EXPECT_THROW(registry.applyLookupGroupMemberChanges(group, { member(12, 1) }, {}),
        std::invalid_argument);
    // The two accepted calls sent one event each. The two refused ones, without a group and with a
    // member id already held, sent none.
    EXPECT_EQ(recorder.events.size(), 2u);
    EXPECT_EQ(idsOf(groups->get(1)), std::vector<int32_t>({ 12, 14 }));
}

// A complete record in which just the group number varies, so a refusal can come only from a
// missing number.
std::shared_ptr<TextProfileRecord> profile(int32_t id, std::optional<int32_t> firstNumber)
{
    auto record = storedRecord<TextProfileRecord>(id);
    record->setFirstNumber(firstNumber);
    return record;
}

TEST_F(RecordRegistryTest, TextProfileRecordsStayGroupedByFirstNumber)
{
    registry.loadTextProfileRecordList(
        listOf<TextProfileRecord>({ profile(1, 1), profile(2, 1), profile(3, 2), profile(4, 1) }));
    // The holder is fetched once and must follow all the additions, updates and removals below.
    const auto groups = registry.getTextProfileRecordGroupIndex();
    EXPECT_EQ(idsOf(groups->map.at(1)), std::vector<int32_t>({ 1, 2, 4 }));
    EXPECT_EQ(idsOf(groups->map.at(2)), std::vector<int32_t>({ 3 }));

    registry.addTextProfileRecord(profile(5, 2));
    EXPECT_EQ(idsOf(groups->map.at(2)), std::vector<int32_t>({ 3, 5 }));

    // A changed firstNumber moves the stored copy to its new group.
    registry.updateTextProfileRecord(profile(1, 3), 1);
    EXPECT_EQ(idsOf(groups->map.at(1)), std::vector<int32_t>({ 2, 4 }));
    ASSERT_EQ(groups->map.at(3)->size(), 1u);
    EXPECT_EQ(groups->map.at(3)->front(), registry.getTextProfileRecordMap().at(1));
    // An unchanged one keeps the record's place in its group.
    registry.updateTextProfileRecord(profile(2, 1), 1);
    EXPECT_EQ(idsOf(groups->map.at(1)), std::vector<int32_t>({ 2, 4 }));
    // The place in the group is taken by the new stored copy, so the group and the id index still
    // share one object.
    EXPECT_EQ(groups->map.at(1)->front(), registry.getTextProfileRecordMap().at(2));

    registry.removeTextProfileRecord(profile(3, 2));
    registry.removeTextProfileRecord(profile(5, 2));
    // An emptied group keeps its key and its list; code that holds the list does not lose it when
    // the last record goes.
    ASSERT_TRUE(groups->map.contains(2));
    EXPECT_TRUE(groups->map.at(2)->empty());
    // One addition, two updates and two removals.
    EXPECT_EQ(recorder.events.size(), 5u);

    EXPECT_THROW(registry.addTextProfileRecord(profile(6, std::nullopt)), platform::NullValueError);
    EXPECT_THROW(
        registry.updateTextProfileRecord(profile(4, std::nullopt), 1), platform::NullValueError);
    EXPECT_EQ(recorder.events.size(), 5u);
    // The four loaded records and 5, less 3 and 5, leave 1, 2, 4; neither the refused addition of
    // 6 nor the refused update of 4 left a trace.
    EXPECT_EQ(idsOf(registry.getTextProfileRecordList()), std::vector<int32_t>({ 1, 2, 4 }));
    EXPECT_EQ(idsOf(groups->map.at(1)), std::vector<int32_t>({ 2, 4 }));
}

TEST_F(RecordRegistryTest, CompositeAndEntryReferencesResolveToHeldRecords)
{
    // Groups and members are loaded before the composites, and the composites before the entries,
    // because each load looks up its references in what is held at that moment.
    const auto group = namedRecord<LookupGroup>(1, QStringLiteral("group"));
    registry.loadLookupGroupList(listOf<LookupGroup>({ group }));
    registry.loadLookupGroupMemberList(listOf<LookupGroupMember>({ member(10, 1) }));
    const auto heldMember = registry.getLookupGroupMemberIdIndex()->map.at(10);

    const auto composite = storedRecord<CompositeRecord>(20);
    // A nameless stand-alone object with the same id; the load must replace it with the held
    // group, which the pointer comparison below confirms.
    composite->setGroup(namedRecord<LookupGroup>(1, {}));
    // Its member is gone: the reference is dropped, the record still grouped.
    const auto orphan = storedRecord<CompositeRecord>(21);
    orphan->setGroupMember(memberStub(77));
    // Without a member at all it is kept, in no group.
    const auto unkeyed = storedRecord<CompositeRecord>(22);
    unkeyed->setGroupMember(nullptr);
    registry.loadCompositeRecordList(listOf<CompositeRecord>({ composite, orphan, unkeyed }));
    EXPECT_EQ(registry.getCompositeRecordMap().at(22), unkeyed);
    EXPECT_EQ(composite->getGroup(), group);
    EXPECT_EQ(composite->getGroupMember(), heldMember);
    EXPECT_FALSE(orphan->getGroupMember());
    const auto groups = registry.getCompositeRecordGroupIndex();
    EXPECT_EQ(idsOf(groups->get(10)), std::vector<int32_t>({ 20 }));
    // The record no longer has a member, yet it is filed under 77, so the load takes the key
    // before it drops the reference.
    EXPECT_EQ(idsOf(groups->get(77)), std::vector<int32_t>({ 21 }));
    // Groups 10 and 77 only: record 22 has no key and adds no group.
    EXPECT_EQ(groups->map.size(), 2u);

    const auto entry = storedRecord<EntryRecord>(30);
    entry->setRelatedRecord(namedRecord<CompositeRecord>(20, {}));
    const auto unrelated = storedRecord<EntryRecord>(31);
    // No composite with id 555 is held, so the load clears this reference and keeps the entry
    // itself.
    unrelated->setRelatedRecord(namedRecord<CompositeRecord>(555, {}));
    registry.loadEntryRecordList(listOf<EntryRecord>({ entry, unrelated }));
    EXPECT_EQ(entry->getRelatedRecord(), composite);
    EXPECT_FALSE(unrelated->getRelatedRecord());

    EXPECT_TRUE(recorder.events.empty());
}

// The entry's node reads the composite's name from the registry's index, and
// outlives the registry when another database replaces it.
TEST_F(RecordRegistryTest, anEntryNodeReadsCompositeNamesWhileTheirRegistryLives)
{
    // A registry of its own instead of the fixture's, because this test has to destroy it halfway.
    auto owner = std::make_shared<RecordRegistry>(admin);
    const auto composite = storedRecord<CompositeRecord>(20);
    composite->setGroupMember(nullptr);
    owner->loadCompositeRecordList(listOf<CompositeRecord>({ composite }));
    const auto entry = storedRecord<EntryRecord>(30);
    entry->setRelatedRecord(namedRecord<CompositeRecord>(20, {}));
    const auto unrelated = storedRecord<EntryRecord>(31);
    unrelated->setRelatedRecord(namedRecord<CompositeRecord>(555, {}));
    owner->loadEntryRecordList(listOf<EntryRecord>({ entry, unrelated }));

    // Points at the index inside the registry but shares ownership of the registry as a whole, so
    // the index cannot disappear while this pointer exists.
    std::shared_ptr<const RecordIdMap<CompositeRecord>> index(
        owner, &owner->getCompositeRecordMap());
    const EntryRecordNode node(nullptr, entry, QStringLiteral("yyyy-MM-dd"), index);
    const EntryRecordNode unrelatedNode(nullptr, unrelated, QStringLiteral("yyyy-MM-dd"), index);
    // Worked out in local time at run time, so the expected label is right in whatever time zone
    // the test runs.
    const QString date
        = instant(1700000000000).toLocalTime().toString(QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(node.getLabel(),
        date + QLatin1String(EntryRecordNode::SEPARATOR) + QStringLiteral("composite"));
    // The load dropped this entry's reference, so the label is the date alone, without a
    // separator.
    EXPECT_EQ(unrelatedNode.getLabel(), date);

    // Both pointers own the registry, so both must be released before it is destroyed.
    index.reset();
    owner.reset();
    // The same node gave the composite's name before. It therefore looks the name up on each call
    // and does not keep the registry alive itself.
    EXPECT_EQ(node.getLabel(), date);
}

TEST_F(RecordRegistryTest, CompositeRecordsFollowTheirMemberInTheGroupIndex)
{
    // The member with id 10 is not loaded, so this record loses its reference but stays in group
    // 10. The later steps must find it there by other means than its member.
    registry.loadCompositeRecordList(listOf<CompositeRecord>({ storedRecord<CompositeRecord>(1) }));
    const auto groups = registry.getCompositeRecordGroupIndex();

    const auto added = storedRecord<CompositeRecord>(2);
    registry.addCompositeRecord(added);
    EXPECT_EQ(idsOf(groups->get(10)), std::vector<int32_t>({ 1, 2 }));

    const auto moved = storedRecord<CompositeRecord>(1);
    moved->setGroupMember(memberStub(11));
    // Unlike the update of a text profile, this call is not told the former key: the registry has
    // to find the old group, 10, on its own.
    registry.updateCompositeRecord(moved);
    EXPECT_EQ(idsOf(groups->get(10)), std::vector<int32_t>({ 2 }));
    ASSERT_TRUE(groups->get(11));
    EXPECT_EQ(groups->get(11)->front(), registry.getCompositeRecordMap().at(1));

    // The object still refers to member 11, the group the stored copy is in. That group's list is
    // emptied but remains.
    registry.removeCompositeRecord(moved);
    EXPECT_TRUE(groups->get(11)->empty());

    const auto withoutMember = storedRecord<CompositeRecord>(3);
    withoutMember->setGroupMember(nullptr);
    // A load accepts a record without a member, but an addition refuses it before the list
    // changes.
    EXPECT_THROW(registry.addCompositeRecord(withoutMember), platform::NullValueError);
    // One addition, one update and one removal; the refused addition sent nothing.
    EXPECT_EQ(recorder.events.size(), 3u);
    EXPECT_EQ(idsOf(registry.getCompositeRecordList()), std::vector<int32_t>({ 2 }));
}

TEST_F(RecordRegistryTest, DetailProfileLinksResolveToTheHeldLookups)
{
    // The two lookups must be held before the detail records are loaded, or their links would be
    // dropped as unknown.
    const auto heldC = namedRecord<FlaggedLookupC>(1, QStringLiteral("c"));
    const auto heldD = namedRecord<FlaggedLookupD>(2, QStringLiteral("d"));
    registry.loadFlaggedLookupCList(listOf<FlaggedLookupC>({ heldC }));
    registry.loadFlaggedLookupDList(listOf<FlaggedLookupD>({ heldD }));

    const auto resolved = storedRecord<DetailProfileRecord>(10);
    resolved->setFirstLink(namedRecord<FlaggedLookupC>(1, {}));
    resolved->setSecondLink(namedRecord<FlaggedLookupD>(2, {}));
    const auto dangling = storedRecord<DetailProfileRecord>(11);
    dangling->setFirstLink(namedRecord<FlaggedLookupC>(99, {}));
    const auto unlinked = storedRecord<DetailProfileRecord>(12);
    registry.loadDetailProfileRecordList(
        listOf<DetailProfileRecord>({ resolved, dangling, unlinked }));

    // Compares pointers: the nameless links were replaced by the held lookups, so readers get the
    // names as well.
    EXPECT_EQ(resolved->getFirstLink(), heldC);
    EXPECT_EQ(resolved->getSecondLink(), heldD);
    EXPECT_FALSE(dangling->getFirstLink());
    EXPECT_FALSE(unlinked->getFirstLink());
    EXPECT_FALSE(unlinked->getSecondLink());
    // A link to an unknown lookup costs the record its link, not its place in the list.
    EXPECT_EQ(idsOf(registry.getDetailProfileRecordList()), std::vector<int32_t>({ 10, 11, 12 }));
    EXPECT_TRUE(recorder.events.empty());
}

// Uses no fixture, because the registry and the event admin must be gone before the end of the
// test, when the weak pointers are read.
TEST(RecordRegistryLifetimeTest, DetailProfileRecordsLinkingEachOtherAreReleased)
{
    std::weak_ptr<DetailProfileRecord> first;
    std::weak_ptr<DetailProfileRecord> second;
    {
        platform::EventAdmin admin;
        RecordRegistry registry(admin);
        const auto a = storedRecord<DetailProfileRecord>(1);
        const auto b = storedRecord<DetailProfileRecord>(2);
        // The two records now refer to each other through their first links. If all those
        // references owned their targets and nothing cut them, neither use count would reach zero.
        a->getFirstItems()->front()->setLinkedRecord(b);
        b->getFirstItems()->front()->setLinkedRecord(a);
        registry.loadDetailProfileRecordList(listOf<DetailProfileRecord>({ a, b }));
        first = a;
        second = b;
    }
    // The registry and the local pointers are gone, so a record that is still alive here could be
    // held only by the other one.
    EXPECT_TRUE(first.expired());
    EXPECT_TRUE(second.expired());
}

} // namespace
} // namespace quillmere
