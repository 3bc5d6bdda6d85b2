/*
 * Checks deletion of a selected record from the question to the user down to the database rows and
 * the registry. A maker function stores a record of one kind and returns its node; KIND_CASES
 * pairs the maker with the event topic and the registry lookup of that kind, and the parameterized
 * tests run once per row. Deletion is judged by comparing row counts per table, so a part left
 * behind shows up as a difference. The plain tests after them cover an outdated node, a record
 * still referred to and selections that cannot be deleted.
 */
#include "HandlerFixture.h"

#include "core/RecordDaoConstants.h"
#include "model/CompositeRecordNode.h"
#include "model/DetailProfileRecordNode.h"
#include "model/EntryLabelledDateItem.h"
#include "model/EntryRecordNode.h"
#include "model/FlaggedLookupCNode.h"
#include "model/ItemListANode.h"
#include "model/ItemListBNode.h"
#include "model/ItemListEntryA.h"
#include "model/ItemListEntryB.h"
#include "model/LookupGroup.h"
#include "model/LookupGroupNode.h"
#include "model/LookupItem.h"
#include "model/TextDetailsRecordNode.h"
#include "model/TextProfileRecordNode.h"
#include "persistence/ChangeDaoConstants.h"
#include "workbench/DeleteRecordHandler.h"

#include <functional>

namespace quillmere::test {
namespace {

using Kind = platform::DialogServiceScripted::Kind;

// Makes an item that is not stored yet. The makers hang it on a record as its part, so that
// deleting the record has a second row to take along.
std::shared_ptr<LookupItem> note(const QString &name)
{
    auto item = std::make_shared<LookupItem>();
    item->setName(name);
    return item;
}

template<typename T>
RecordList<T> listOf(std::shared_ptr<T> item)
{
    auto list = makeRecordList<T>();
    list->push_back(std::move(item));
    return list;
}

// Each maker stores one record of its kind, with a part or a child where the
// kind has one, commits, tells the registry and returns the node of the record.
using NodeMaker = std::function<std::shared_ptr<ModelNode>(ResultRowReader &, RecordRegistry &)>;

// The dated item carries a note of its own, which makes this the deepest case: record, child and
// the child's part all have to go.
std::shared_ptr<ModelNode> entryNode(ResultRowReader &c, RecordRegistry &r)
{
    auto record = std::make_shared<EntryRecord>();
    auto item = std::make_shared<EntryLabelledDateItem>();
    item->setText(QStringLiteral("dated"));
    item->setLookupItem(note(QStringLiteral("item note")));
    record->setLabelledDateItems(listOf(item));
    // The second argument is the earlier version of the record. Null means there is none, so the
    // record is saved as new.
    ChangeDaoConstants::get().CHILD_COLLECTION_SYNC.save(c, nullptr, record);
    c.commit();
    r.addEntryRecord(record);
    // Without a related record the label needs no composite index.
    return std::make_shared<EntryRecordNode>(nullptr, record, QStringLiteral("dd.MM.yyyy"),
        std::weak_ptr<const RecordIdMap<CompositeRecord>>());
}

std::shared_ptr<ModelNode> compositeNode(ResultRowReader &c, RecordRegistry &r)
{
    auto record = std::make_shared<CompositeRecord>();
    record->setName(QStringLiteral("composite"));
    const auto &members = r.getLookupGroupMemberIdIndex()->map;
    EXPECT_FALSE(members.empty()) << "a new database has built-in group members";
    // Any member will do. An existing one is used, so the record refers to something that was
    // there before it and has to outlast it.
    record->setGroupMember(members.begin()->second);
    record->setLookupItem(note(QStringLiteral("composite note")));
    ChangeDaoConstants::get().ANCHOR_CHANGE_DAO.save(c, nullptr, record);
    c.commit();
    r.addCompositeRecord(record);
    return std::make_shared<CompositeRecordNode>(nullptr, record);
}

std::shared_ptr<ModelNode> detailProfileNode(ResultRowReader &c, RecordRegistry &r)
{
    auto record = std::make_shared<DetailProfileRecord>();
    record->setName(QStringLiteral("profile"));
    record->setSecondPart(note(QStringLiteral("profile note")));
    ChangeDaoConstants::get().COMPOSITE_CHANGE_DAO.save(c, nullptr, record);
    c.commit();
    r.addDetailProfileRecord(record);
    return std::make_shared<DetailProfileRecordNode>(nullptr, record);
}

std::shared_ptr<ModelNode> textDetailsNode(ResultRowReader &c, RecordRegistry &r)
{
    auto record = std::make_shared<TextDetailsRecord>();
    record->setName(QStringLiteral("details"));
    // Insert takes the record itself rather than a copy, and the same object then goes to the
    // registry and into the node, so the three agree on the id.
    RecordDaoConstants::get().MULTI_TEXT_RECORD_DAO.insert(c, *record);
    c.commit();
    r.addTextDetailsRecord(record);
    return std::make_shared<TextDetailsRecordNode>(nullptr, record);
}

std::shared_ptr<TextProfileRecord> storeTextProfile(ResultRowReader &c, RecordRegistry &r)
{
    auto record = std::make_shared<TextProfileRecord>();
    record->setName(QStringLiteral("text profile"));
    record->setFirstNumber(1);
    record->setFirstPart(note(QStringLiteral("text profile note")));
    RecordDaoConstants::get().RECORD_STORE_DAO.insertProfile(c, *record);
    c.commit();
    r.addTextProfileRecord(record);
    return record;
}

// Order matters inside the call: the record is stored, committed and registered before the node is
// built on it.
std::shared_ptr<ModelNode> textProfileNode(ResultRowReader &c, RecordRegistry &r)
{
    return std::make_shared<TextProfileRecordNode>(nullptr, storeTextProfile(c, r));
}

std::shared_ptr<ModelNode> itemListANode(ResultRowReader &c, RecordRegistry &r)
{
    auto record = std::make_shared<ItemListA>();
    record->setName(QStringLiteral("list A"));
    record->setLookupItem(note(QStringLiteral("list A note")));
    auto entry = std::make_shared<ItemListEntryA>();
    // The entry is the child row of this kind, next to the note as its part; both must be gone
    // after the delete.
    entry->setPosition(1);
    record->setEntries(listOf(entry));
    ChangeDaoConstants::get().ILLUSTRATED_CHANGE_DAO.save(c, nullptr, record);
    c.commit();
    r.addItemListA(record);
    return std::make_shared<ItemListANode>(nullptr, record);
}

std::shared_ptr<ModelNode> itemListBNode(ResultRowReader &c, RecordRegistry &r)
{
    auto record = std::make_shared<ItemListB>();
    record->setName(QStringLiteral("list B"));
    record->setFlag(true);
    record->setLookupItem(note(QStringLiteral("list B note")));
    auto entry = std::make_shared<ItemListEntryB>();
    entry->setKeyText(QStringLiteral("key"));
    entry->setPosition(1);
    record->setEntries(listOf(entry));
    RecordDaoConstants::get().ITEM_LIST_B_DAO.insert(c, *record);
    c.commit();
    r.addItemListB(record);
    return std::make_shared<ItemListBNode>(nullptr, record);
}

// Returns the record instead of a node because one test also links a profile to it. The id is set
// by the time this returns, and callers read it from the record.
std::shared_ptr<FlaggedLookupC> storeFlaggedLookupC(ResultRowReader &c, RecordRegistry &r)
{
    auto record = std::make_shared<FlaggedLookupC>();
    record->setName(QStringLiteral("choice"));
    RecordDaoConstants::get().FLAGGED_LOOKUP_C_DAO.insert(c, *record);
    c.commit();
    // The new record goes into the first list; the second stays empty, since nothing else changes.
    r.applyFlaggedLookupCChanges({ record }, {});
    return record;
}

std::shared_ptr<ModelNode> flaggedLookupCNode(ResultRowReader &c, RecordRegistry &r)
{
    return std::make_shared<FlaggedLookupCNode>(nullptr, storeFlaggedLookupC(c, r));
}

// Whether the registry still holds a record of the kind under the id.
using Holds = std::function<bool(const RecordRegistry &, int32_t)>;

// Takes the registry's getter as a member function pointer and wraps it in a plain function. The
// record type differs per kind and vanishes in the wrapper, so lookups of different kinds fit into
// one table.
template<typename Record>
Holds holds(const RecordIdMap<Record> &(RecordRegistry::*map)() const)
{
    return [map](const RecordRegistry &r, int32_t id) { return (r.*map)().contains(id); };
}

// What the shared tests need to know about one kind. A new kind is covered by writing a maker and
// adding a row to KIND_CASES.
struct KindCase
{
    // Becomes part of the test's name, so it must be unique among the rows and hold only letters,
    // digits and underscores.
    const char *name;
    NodeMaker make;
    const char *topic;
    Holds holds;
};

const KindCase KIND_CASES[] = {
    { "EntryRecord", entryNode, RecordRegistry::TOPIC_ENTRY_RECORD,
        holds(&RecordRegistry::getEntryRecordMap) },
    { "CompositeRecord", compositeNode, RecordRegistry::TOPIC_COMPOSITE_RECORD,
        holds(&RecordRegistry::getCompositeRecordMap) },
    { "DetailProfileRecord", detailProfileNode, RecordRegistry::TOPIC_DETAIL_PROFILE_RECORD,
        holds(&RecordRegistry::getDetailProfileRecordMap) },
    { "TextDetailsRecord", textDetailsNode, RecordRegistry::TOPIC_TEXT_DETAILS_RECORD,
        holds(&RecordRegistry::getTextDetailsRecordMap) },
    { "TextProfileRecord", textProfileNode, RecordRegistry::TOPIC_TEXT_PROFILE_RECORD,
        holds(&RecordRegistry::getTextProfileRecordMap) },
    { "ItemListA", itemListANode, RecordRegistry::TOPIC_ITEM_LIST_A,
        holds(&RecordRegistry::getItemListAMap) },
    { "ItemListB", itemListBNode, RecordRegistry::TOPIC_ITEM_LIST_B,
        holds(&RecordRegistry::getItemListBMap) },
    { "FlaggedLookupC", flaggedLookupCNode, RecordRegistry::TOPIC_FLAGGED_LOOKUP_C,
        holds(&RecordRegistry::getFlaggedLookupCMap) },
};

class DeleteRecordHandlerTest : public HandlerFixture,
                                public ::testing::WithParamInterface<KindCase>
{
protected:
    // Reads the id through the node's RecordKey adapter, so it needs no knowledge of the node's
    // class. The node keeps its record and id after a delete, which is why the same call also
    // works once the record has left the registry. The record must have been stored, because
    // value() throws when there is no id.
    bool registryHolds(const ModelNode &node)
    {
        const auto key = std::dynamic_pointer_cast<RecordKey>(node.getAdapter(typeid(RecordKey)));
        return GetParam().holds(registry(), key->getId().value());
    }
};

TEST_P(DeleteRecordHandlerTest, DecliningChangesNothing)
{
    const auto node = GetParam().make(connection(), registry());
    // Counted after the record is stored, so equal counts at the end mean that the record and its
    // parts are still there.
    const auto before = rowCounts();
    dialogs->answer(false);
    EXPECT_TRUE(DeleteRecordHandler().isEnabled(eventSelecting(node).getApplicationContext()));

    DeleteRecordHandler().execute(eventSelecting(node));

    EXPECT_EQ(dialogs->count(Kind::Confirm), 1);
    EXPECT_EQ(rowCounts(), before);
    EXPECT_TRUE(registryHolds(*node));
}

TEST_P(DeleteRecordHandlerTest, ConfirmingDeletesRowsAndPartsAndTellsTheRegistryAfterTheCommit)
{
    // Counted before the record is stored, the other way round from the declining test: the delete
    // has to bring the database back to exactly this state, parts and children included.
    const auto before = rowCounts();
    const auto node = GetParam().make(connection(), registry());
    // Guards against a maker that stores nothing, with which the comparisons below would hold
    // without any delete.
    ASSERT_NE(rowCounts(), before);

    // A rollback inside the event undoes nothing once the delete is committed.
    std::map<QString, int> seenByEvent;
    int events = 0;
    // Subscribed only after the maker has run, so the event for adding the record is not counted
    // and exactly one remains, the one for the delete. The subscription is kept in a variable to
    // last through execute.
    auto subscription = activator.getEventAdmin().subscribe(
        QLatin1String(GetParam().topic), [&](const platform::Event &event) {
            ++events;
            const auto action
                = event.properties.value(QLatin1String(RecordRegistry::PROPERTY_ACTION));
            // The action is compared only when the event carries one; an event without it still
            // counts.
            if (action.isValid()) {
                EXPECT_EQ(action.toString(), QLatin1String(RecordRegistry::ACTION_REMOVED));
            }
            // If the event came before the commit, this rollback would bring the rows back and
            // seenByEvent would differ from before.
            connection().rollback();
            seenByEvent = rowCounts();
        });
    dialogs->answer(true);

    DeleteRecordHandler().execute(eventSelecting(node));

    EXPECT_EQ(events, 1);
    EXPECT_EQ(seenByEvent, before);
    EXPECT_EQ(rowCounts(), before);
    EXPECT_FALSE(registryHolds(*node));
    EXPECT_EQ(dialogs->count(Kind::Error), 0);
}

// ValuesIn runs both parameterized tests for each row of the table, and the lambda names them
// after the row instead of by number.
INSTANTIATE_TEST_SUITE_P(Kinds, DeleteRecordHandlerTest, ::testing::ValuesIn(KIND_CASES),
    [](const auto &info) { return std::string(info.param.name); });

using DeleteRecordHandlerCases = HandlerFixture;

// The node is built on the first version of a list while the registry already holds the second.
// The delete has to work from the registry's version, as the older one knows nothing of the entry
// and the note.
TEST_F(DeleteRecordHandlerCases, DeletesTheRegistrysRecordWhenTheNodeHoldsAnOlderCopy)
{
    auto older = std::make_shared<ItemListA>();
    older->setName(QStringLiteral("list"));
    ChangeDaoConstants::get().ILLUSTRATED_CHANGE_DAO.save(connection(), nullptr, older);
    connection().commit();
    registry().addItemListA(older);
    // Counted with the bare list stored but before the entry and the note are. Either of them left
    // behind would therefore show as an extra row.
    const auto before = rowCounts();

    // The list gained an entry and a note since the node was made.
    auto newer = older->copy();
    auto entry = std::make_shared<ItemListEntryA>();
    entry->setPosition(1);
    newer->setEntries(listOf(entry));
    newer->setLookupItem(note(QStringLiteral("note")));
    // With an earlier version given, this saves the changes from older to newer, not a second
    // list.
    ChangeDaoConstants::get().ILLUSTRATED_CHANGE_DAO.save(connection(), older, newer);
    connection().commit();
    registry().updateItemListA(newer);
    const auto node = std::make_shared<ItemListANode>(nullptr, older);
    dialogs->answer(true);

    DeleteRecordHandler().execute(eventSelecting(node));

    EXPECT_EQ(dialogs->count(Kind::Error), 0);
    auto expected = before;
    // The only difference allowed is the list's own row: if the table held one row at the count,
    // it holds none now.
    expected[QStringLiteral("item_list_a")] -= 1;
    EXPECT_EQ(rowCounts(), expected);
    EXPECT_TRUE(registry().getItemListAMap().empty());
}

// The user confirms, but a stored profile still links to the choice. Rows, registry and events
// must stay as if nothing had been asked, and the error must name the reason.
TEST_F(DeleteRecordHandlerCases, AReferencedRecordStaysAndTheUserIsToldWhy)
{
    const auto choice = storeFlaggedLookupC(connection(), registry());
    auto profile = std::make_shared<DetailProfileRecord>();
    profile->setName(QStringLiteral("profile"));
    profile->setFirstLink(choice);
    // The profile goes into the database only; the registry is not told about it.
    ChangeDaoConstants::get().COMPOSITE_CHANGE_DAO.save(connection(), nullptr, profile);
    connection().commit();
    const auto before = rowCounts();
    int events = 0;
    // Subscribed after the choice was registered, so an event counted here could only come from
    // the delete that failed.
    auto subscription
        = activator.getEventAdmin().subscribe(QLatin1String(RecordRegistry::TOPIC_FLAGGED_LOOKUP_C),
            [&](const platform::Event &) { ++events; });
    dialogs->answer(true);

    DeleteRecordHandler().execute(
        eventSelecting(std::make_shared<FlaggedLookupCNode>(nullptr, choice)));

    EXPECT_EQ(rowCounts(), before);
    EXPECT_TRUE(registry().getFlaggedLookupCMap().contains(*choice->getId()));
    EXPECT_EQ(events, 0);
    ASSERT_EQ(dialogs->count(Kind::Error), 1);
    EXPECT_TRUE(
        dialogs->calls().back().message.contains(QStringLiteral("other records still refer to it")))
        << dialogs->calls().back().message.toStdString();
    // The connection is usable again: a later delete goes through.
    connection().executeUpdate(QStringLiteral("DELETE FROM detail_profile_record"));
    connection().commit();
    dialogs->answer(true);
    DeleteRecordHandler().execute(
        eventSelecting(std::make_shared<FlaggedLookupCNode>(nullptr, choice)));
    EXPECT_FALSE(registry().getFlaggedLookupCMap().contains(*choice->getId()));
}

// Checks the handler twice over: it reports itself disabled, and execute called all the same shows
// no dialog and changes no rows. The group stands for a node of a kind this handler does not
// delete.
TEST_F(DeleteRecordHandlerCases, NoSelectionOrAnotherNodeKindAsksNothingAndDisables)
{
    const auto group
        = std::make_shared<LookupGroupNode>(nullptr, registry().getLookupGroupList()->front());
    const auto before = rowCounts();
    EXPECT_FALSE(DeleteRecordHandler().isEnabled(eventSelecting(nullptr).getApplicationContext()));
    EXPECT_FALSE(DeleteRecordHandler().isEnabled(eventSelecting(group).getApplicationContext()));

    DeleteRecordHandler().execute(eventSelecting(nullptr));
    DeleteRecordHandler().execute(eventSelecting(group));

    EXPECT_TRUE(dialogs->calls().empty());
    EXPECT_EQ(rowCounts(), before);
}

} // namespace
} // namespace quillmere::test
