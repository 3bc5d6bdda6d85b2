#include "editors/ColumnEditorRecordContext.h"
#include "editors/EditorRecordContext.h"
#include "editors/RecordQueryHelper.h"
#include "editors/RecordWorkingCopy.h"
#include "editors/SecondaryEditorRecordContext.h"

#include "core/RecordDaoConstants.h"
#include "model/DetailProfileRecordEditorInput.h"
#include "model/EntryMeasureItem.h"
#include "model/EntryRecordEditorInput.h"
#include "model/ImageRecord.h"
#include "model/ItemListEntryA.h"
#include "model/ItemListEntryB.h"
#include "model/LookupItem.h"
#include "model/PositionedLinkRecord.h"
#include "model/RecordLink.h"
#include "model/TextDetailsRecordEditorInput.h"
#include "model/TextProfileRecordEditorInput.h"
#include "persistence/ChangeDaoConstants.h"
#include "platform/base/Errors.h"
#include "workbench/AppWorkbenchFixture.h"

#include <QSignalSpy>

#include <functional>

namespace quillmere::test {

namespace {

// Hosts a context as an editor would: opened on an input, told its dirty state.
class ContextHost : public platform::FormEditor
{
public:
    explicit ContextHost(std::shared_ptr<platform::EditorInput> input) { init(nullptr, input); }

    void setDirty(bool dirty) override
    {
        told = dirty;
        FormEditor::setDirty(dirty);
    }

    std::optional<bool> told;

protected:
    void addPages() override { }
};

// One context class: how a record of its class is stored, and an edit of one
// of its fields and of one of its child lists (or owned parts), each of which
// returns the step that undoes it.
template<typename Context>
struct ContextCase
{
    using Record = typename Context::RecordPtr::element_type;
    using Edit = std::function<std::function<void()>(Record &)>;

    std::function<std::shared_ptr<platform::EditorInput>(ResultRowReader &)> store;
    Edit editField;
    Edit editChildren;
};

template<typename Input, typename Record>
std::shared_ptr<platform::EditorInput> inputOf(std::shared_ptr<Record> record)
{
    return std::make_shared<Input>(std::move(record), QStringLiteral("name"), QString());
}

// Gives the owner's child list one new child; undoing puts the old list back.
template<typename Child, typename Owner, typename Get, typename Set>
std::function<void()> addChild(Owner &owner, Get get, Set set)
{
    RecordList<Child> before = (owner.*get)();
    auto list = makeRecordList<Child>();
    if (before)
        *list = *before;
    list->push_back(std::make_shared<Child>());
    (owner.*set)(list);
    return [&owner, set, before] { (owner.*set)(before); };
}

template<typename Owner>
std::function<void()> rename(Owner &owner)
{
    const std::optional<QString> before = owner.getName();
    owner.setName(QStringLiteral("edited"));
    return [&owner, before] { owner.setName(before); };
}

class RecordContextsTest : public AppWorkbenchFixture
{
protected:
    ResultRowReader &connection() { return *activator.getDataAccessHandle()->openConnection(); }

    // A clean context after loading, dirty after each edit and clean once it is
    // undone, clean and the same working object after accept, revert and reload.
    template<typename Context>
    void check(const char *name, const ContextCase<Context> &row)
    {
        SCOPED_TRACE(name);
        const auto input = row.store(connection());
        connection().commit();
        ContextHost host(input);
        Context context(host);
        const auto working = context.getWorking();
        ASSERT_TRUE(working);
        EXPECT_NE(working, context.getStored());
        EXPECT_FALSE(context.isDirty());

        for (const auto &edit : { row.editField, row.editChildren }) {
            const auto undo = edit(*working);
            context.updateDirty();
            EXPECT_EQ(host.told, true);
            undo();
            context.updateDirty();
            EXPECT_EQ(host.told, false);
        }

        row.editField(*working);
        EXPECT_TRUE(context.isDirty());
        context.accept();
        EXPECT_FALSE(context.isDirty());
        EXPECT_EQ(context.getWorking(), working);

        row.editChildren(*working);
        context.revert();
        EXPECT_FALSE(context.isDirty());
        EXPECT_EQ(context.getWorking(), working);

        context.reload();
        EXPECT_FALSE(context.isDirty());
        EXPECT_EQ(context.getWorking(), working);
    }
};

} // namespace

TEST_F(RecordContextsTest, followTheWorkingCopyAndKeepItThroughAcceptRevertAndReload)
{
    const RecordDaoConstants &daos = RecordDaoConstants::get();
    const ChangeDaoConstants &changes = ChangeDaoConstants::get();

    check<SecondaryEditorRecordContext>("text details",
        { [&](ResultRowReader &c) {
             auto record = std::make_shared<TextDetailsRecord>();
             record->setName(QStringLiteral("stored"));
             daos.MULTI_TEXT_RECORD_DAO.insert(c, *record);
             return inputOf<TextDetailsRecordEditorInput>(record);
         },
            [](TextDetailsRecord &r) { return rename(r); },
            [](TextDetailsRecord &r) {
                const auto before = r.getText12();
                r.setText12(QStringLiteral("twelfth"));
                return [&r, before] { r.setText12(before); };
            } });

    check<ColumnEditorRecordContext>("text profile",
        { [&](ResultRowReader &c) {
             auto record = std::make_shared<TextProfileRecord>();
             record->setName(QStringLiteral("stored"));
             daos.RECORD_STORE_DAO.insertProfile(c, *record);
             return inputOf<TextProfileRecordEditorInput>(record);
         },
            [](TextProfileRecord &r) { return rename(r); },
            [](TextProfileRecord &r) {
                const auto before = r.getFirstPart();
                auto note = std::make_shared<LookupItem>();
                note->setName(QStringLiteral("note"));
                r.setFirstPart(note);
                return [&r, before] { r.setFirstPart(before); };
            } });

    check<ItemListAContext>("illustrated list",
        { [&](ResultRowReader &c) {
             auto record = std::make_shared<ItemListA>();
             record->setName(QStringLiteral("stored"));
             changes.ILLUSTRATED_CHANGE_DAO.save(c, nullptr, record);
             return inputOf<ItemListAEditorInput>(record);
         },
            [](ItemListA &r) { return rename(r); },
            [](ItemListA &r) {
                return addChild<ItemListEntryA>(r, &ItemListA::getEntries, &ItemListA::setEntries);
            } });

    check<ItemListBContext>("notes list",
        { [&](ResultRowReader &c) {
             auto record = std::make_shared<ItemListB>();
             record->setName(QStringLiteral("stored"));
             record->setFlag(false);
             daos.ITEM_LIST_B_DAO.insert(c, *record);
             return inputOf<ItemListBEditorInput>(record);
         },
            [](ItemListB &r) { return rename(r); },
            [](ItemListB &r) {
                return addChild<ItemListEntryB>(r, &ItemListB::getEntries, &ItemListB::setEntries);
            } });

    check<RecordWorkingCopy>("detail profile",
        { [&](ResultRowReader &c) {
             auto record = std::make_shared<DetailProfileRecord>();
             record->setName(QStringLiteral("stored"));
             changes.COMPOSITE_CHANGE_DAO.save(c, nullptr, record);
             return inputOf<DetailProfileRecordEditorInput>(record);
         },
            [](DetailProfileRecord &r) { return rename(r); },
            [](DetailProfileRecord &r) {
                return addChild<RecordLink>(
                    r, &DetailProfileRecord::getFirstItems, &DetailProfileRecord::setFirstItems);
            } });

    check<RecordQueryHelper>("entry",
        { [&](ResultRowReader &c) {
             auto record = std::make_shared<EntryRecord>();
             changes.CHILD_COLLECTION_SYNC.save(c, nullptr, record);
             return inputOf<EntryRecordEditorInput>(record);
         },
            [](EntryRecord &r) {
                const auto before = r.getFirstDate();
                r.setFirstDate(QDateTime::fromMSecsSinceEpoch(86'400'000, Qt::UTC));
                return [&r, before] { r.setFirstDate(before); };
            },
            [](EntryRecord &r) {
                return addChild<PositionedLinkRecord>(
                    r, &EntryRecord::getLinkRecords, &EntryRecord::setLinkRecords);
            } });
}

TEST_F(RecordContextsTest, refuseAnInputOfAnotherRecordClassAndAMissingRecord)
{
    auto other = std::make_shared<ItemListB>();
    other->setId(1);
    ContextHost wrongKind(inputOf<ItemListBEditorInput>(other));
    EXPECT_THROW(SecondaryEditorRecordContext context(wrongKind), platform::WrongTypeError);

    auto missing = std::make_shared<TextDetailsRecord>();
    missing->setId(999);
    ContextHost absent(inputOf<TextDetailsRecordEditorInput>(missing));
    EXPECT_THROW(SecondaryEditorRecordContext context(absent), std::out_of_range);
}

// A measure item names one of its entry's link records: in the stored state and
// in the working copy alike it names that copy's own link record, also after a
// save was accepted, so that an edit of a link record reaches its items.
TEST_F(RecordContextsTest, pointEachEntryCopysMeasureItemsAtItsOwnLinkRecords)
{
    auto link = std::make_shared<PositionedLinkRecord>();
    link->setName(QStringLiteral("link"));
    auto item = std::make_shared<EntryMeasureItem>();
    item->setFirstLink(link);
    auto entry = std::make_shared<EntryRecord>();
    entry->setLinkRecords(makeRecordList<PositionedLinkRecord>());
    entry->getLinkRecords()->push_back(link);
    entry->setMeasureItems(makeRecordList<EntryMeasureItem>());
    entry->getMeasureItems()->push_back(item);
    ChangeDaoConstants::get().CHILD_COLLECTION_SYNC.save(connection(), nullptr, entry);
    connection().commit();

    ContextHost host(inputOf<EntryRecordEditorInput>(entry));
    RecordQueryHelper helper(host);
    auto linked = [](const EntryRecord &record) {
        return record.getMeasureItems()->front()->getFirstLink()
            == record.getLinkRecords()->front();
    };
    ASSERT_TRUE(helper.getStored()->getMeasureItems() && helper.getWorking()->getLinkRecords());
    EXPECT_TRUE(linked(*helper.getStored()));
    EXPECT_TRUE(linked(*helper.getWorking()));
    EXPECT_NE(helper.getWorking()->getLinkRecords()->front(),
        helper.getStored()->getLinkRecords()->front());

    helper.getWorking()->getLinkRecords()->front()->setName(QStringLiteral("renamed"));
    helper.updateDirty();
    EXPECT_EQ(host.told, true);
    helper.commit();
    EXPECT_TRUE(linked(*helper.getStored()));
    EXPECT_FALSE(helper.isDirty());
}

} // namespace quillmere::test
