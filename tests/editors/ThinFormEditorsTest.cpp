/*
 * Runs one scenario over three form editors, so that a rule they share is checked once per editor
 * in the same words. Each table row hides the record, input and editor types behind std::function
 * members, and the loop sees only the platform's base types. A row's store step puts a record in
 * the database and in the registry, and the editor opened on it is then renamed, saved and closed
 * by way of the registry. The registry is the shared state: the saved name is read back from it,
 * and removing the record there is what closes the editor.
 */
#include "editors/ColumnTableFormEditor.h"
#include "editors/SummaryFormEditor.h"
#include "editors/TwoPageFormEditor.h"

#include "core/DataAccessHandle.h"
#include "core/RecordDaoConstants.h"
#include "core/RecordRegistry.h"
#include "model/TextDetailsRecordEditorInput.h"
#include "persistence/ChangeDaoConstants.h"
#include "platform/ui/workbench/PartInitException.h"
#include "workbench/AppWorkbenchFixture.h"

#include <functional>

namespace quillmere::test {

namespace {

// One thin editor: its registry entry, how a record of its class named
// "Stored" is stored and listed (returning the input on it), how its working
// copy is renamed, the name the registry lists for the record, and the removal
// of the record from the registry.
struct ThinEditorCase
{
    const char *editorId;
    std::function<std::unique_ptr<platform::EditorPart>()> make;
    std::function<std::shared_ptr<platform::EditorInput>(ResultRowReader &, RecordRegistry &)>
        store;
    std::function<void(platform::EditorPart &, const QString &)> rename;
    std::function<std::optional<QString>(RecordRegistry &, const platform::EditorInput &)>
        listedName;
    std::function<void(RecordRegistry &, const platform::EditorInput &)> remove;
};

// Builds one row from four types and the registry's member functions for that record class. The
// types are used inside the lambdas and do not appear in the result, which is why rows for
// different editors fit in one array. Editor, Input, Record and Map appear together here, so a
// mismatched add, map or remove function fails to compile.
template<typename Editor, typename Input, typename Record, typename Map>
ThinEditorCase thinCase(const char *editorId,
    std::function<void(ResultRowReader &, const std::shared_ptr<Record> &)> insert,
    void (RecordRegistry::*add)(const std::shared_ptr<Record> &),
    const Map &(RecordRegistry::*map)() const,
    void (RecordRegistry::*removeRecord)(const std::shared_ptr<Record> &))
{
    // The cast is to a reference, so an input of another kind throws std::bad_cast instead of
    // giving a null record.
    auto recordOf = [](const platform::EditorInput &input) {
        return dynamic_cast<const Input &>(input).getRecord();
    };
    return { editorId, [] { return std::make_unique<Editor>(); },
        [insert, add](ResultRowReader &connection, RecordRegistry &registry) {
            // The same shared record goes to the insert, the registry and the input, so an id set
            // on it during the insert is seen by all three.
            auto record = std::make_shared<Record>();
            record->setName(QStringLiteral("Stored"));
            insert(connection, record);
            // The row is committed before the registry learns of the record, so the registry does
            // not list a record whose insert is still open.
            connection.commit();
            (registry.*add)(record);
            return std::make_shared<Input>(record, QStringLiteral("Stored"), QString());
        },
        [](platform::EditorPart &part, const QString &name) {
            auto &editor = dynamic_cast<Editor &>(part);
            // The name is set on the working copy and not through a widget, so the dirty state has
            // to be brought up to date by hand in the next call.
            editor.getContext()->getWorking()->setName(name);
            editor.getContext()->updateDirtyState();
        },
        [map, recordOf](RecordRegistry &registry, const platform::EditorInput &input) {
            const auto &records = (registry.*map)();
            // The search goes by id and not by object, so it finds whatever record the registry
            // holds under that id after a save. The id is dereferenced unchecked: the record must
            // have one by now.
            const auto found = records.find(*recordOf(input)->getId());
            return found == records.end() ? std::nullopt : found->second->getName();
        },
        [removeRecord, recordOf](RecordRegistry &registry, const platform::EditorInput &input) {
            (registry.*removeRecord)(recordOf(input));
        } };
}

class ThinFormEditorsTest : public AppWorkbenchFixture
{
protected:
    ResultRowReader &connection() { return *activator.getDataAccessHandle()->openConnection(); }
};

} // namespace

TEST_F(ThinFormEditorsTest, openOnlyOnTheirRecordSaveItAndCloseWhenItIsRemoved)
{
    const RecordDaoConstants &daos = RecordDaoConstants::get();
    // The insert lambdas capture by reference, which holds because the rows are used within this
    // test body.
    const ThinEditorCase cases[] = {
        thinCase<ColumnTableFormEditor, TextProfileRecordEditorInput, TextProfileRecord>(
            AppConstants::EDITOR_TEXT_PROFILE_RECORD,
            [&](ResultRowReader &c, const std::shared_ptr<TextProfileRecord> &r) {
                r->setFirstNumber(1);
                daos.RECORD_STORE_DAO.insertProfile(c, *r);
            },
            &RecordRegistry::addTextProfileRecord, &RecordRegistry::getTextProfileRecordMap,
            &RecordRegistry::removeTextProfileRecord),
        thinCase<SummaryFormEditor, ItemListAEditorInput, ItemListA>(
            AppConstants::EDITOR_ITEM_LIST_A,
            [&](ResultRowReader &c, const std::shared_ptr<ItemListA> &r) {
                // This record class is stored through a change DAO that takes an old and a new
                // state; the null old state stands for a record that is not stored yet.
                ChangeDaoConstants::get().ILLUSTRATED_CHANGE_DAO.save(c, nullptr, r);
            },
            &RecordRegistry::addItemListA, &RecordRegistry::getItemListAMap,
            &RecordRegistry::removeItemListA),
        thinCase<TwoPageFormEditor, ItemListBEditorInput, ItemListB>(
            AppConstants::EDITOR_ITEM_LIST_B,
            [&](ResultRowReader &c, const std::shared_ptr<ItemListB> &r) {
                r->setFlag(false);
                daos.ITEM_LIST_B_DAO.insert(c, *r);
            },
            &RecordRegistry::addItemListB, &RecordRegistry::getItemListBMap,
            &RecordRegistry::removeItemListB),
    };
    startWorkbench([&](platform::Workbench &bench) {
        // The editors are registered while the workbench is being started, before the loop asks
        // the page for any of them by id.
        for (const auto &row : cases)
            bench.getEditorRegistry().registerEditor(
                { QString::fromLatin1(row.editorId), QString(), QString(), row.make });
    });

    auto details = std::make_shared<TextDetailsRecord>();
    details->setId(1);
    // An input of a kind that none of the three rows uses, so one object serves as the wrong input
    // for each of them.
    const auto otherKind = std::make_shared<TextDetailsRecordEditorInput>(details, "d", "d");
    for (const auto &row : cases) {
        SCOPED_TRACE(row.editorId);
        const QString editorId = QString::fromLatin1(row.editorId);
        // The editor id is a registered one, so it is the input's kind that makes the opening
        // fail.
        EXPECT_THROW(page()->openEditor(otherKind, editorId), platform::PartInitException);

        const auto input = row.store(connection(), *activator.getRecordRegistry());
        platform::EditorPart *editor = page()->openEditor(input, editorId);
        // Fatal, because the steps below dereference the editor.
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->getPartName(), QStringLiteral("Stored"));

        row.rename(*editor, QStringLiteral("Renamed"));
        // Checked first, since a save of an unchanged editor would prove nothing about the steps
        // after it.
        ASSERT_TRUE(editor->isDirty());
        EXPECT_TRUE(page()->saveEditor(editor, false));
        EXPECT_FALSE(editor->isDirty());
        // The part name moves from "Stored" to "Renamed" with the save, and the registry must list
        // the same new name.
        EXPECT_EQ(editor->getPartName(), QStringLiteral("Renamed"));
        EXPECT_EQ(
            row.listedName(*activator.getRecordRegistry(), *input), QStringLiteral("Renamed"));

        row.remove(*activator.getRecordRegistry(), *input);
        // Nothing here closes the editor directly; the removal alone must do it. An empty page
        // also means that the next row starts with no editor left over.
        EXPECT_TRUE(page()->getEditors().empty());
    }
}

} // namespace quillmere::test
