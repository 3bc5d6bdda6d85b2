/*
 * Checks the composite record editor from opening to closing against the places where its state
 * shows: the tree model, the dirty flag, the tab name, the database row, the registry and the
 * events sent. Tests edit either by typing into the name field or by changing the model's working
 * copy, and the second way needs a call to updateDirty before the flag is read. Statement
 * recording is switched on just before the step under test, so that the set-up's own inserts and
 * commits don't count.
 */
#include "editors/RecordTreeEditorFixture.h"

#include "model/ItemGroupNode.h"
#include "model/ItemNode.h"
#include "model/SecondGroupChildNode.h"
#include "pages/EntryViewersPage.h"
#include "platform/ui/workbench/WorkbenchPart.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace quillmere::test {

namespace {

// Adds to the fixture a log of the statements run, a direct read of the stored name and access to
// the name field on the active page.
class RecordTreeFormEditorTest : public RecordTreeEditorFixture
{
protected:
    // The data statements run from now on.
    void recordStatements()
    {
        // Keeps only the first word of each executed statement, so "UPDATE composite_record SET
        // ..." is logged as "UPDATE". Reads are left out, as they don't change data, while COMMIT
        // and the like do get in.
        connection().setStatementRecorder([this](StatementEvent event, const QString &text) {
            if (event == StatementEvent::Executed && !text.startsWith(QLatin1String("SELECT")))
                statements << text.section(QLatin1Char(' '), 0, 0);
        });
    }

    bool save(RecordTreeFormEditor *editor) { return page()->saveEditor(editor, false); }

    // Queries the table itself, past the DAO and the registry. Columns count from 1, and a missing
    // row gives an invalid QVariant, which differs from any name.
    QVariant storedName(const CompositeRecord &record)
    {
        ResultSet result = connection().executeQuery(
            QStringLiteral("SELECT name FROM composite_record WHERE id = ?"), { *record.getId() });
        return result.next() ? result.value(1) : QVariant();
    }

    // Looks at the active page only, so it gives null once another kind of page is shown.
    static QLineEdit *nameField(RecordTreeFormEditor *editor)
    {
        auto *viewers = dynamic_cast<EntryViewersPage *>(editor->getActivePageInstance());
        return viewers ? viewers->getTextA() : nullptr;
    }

    QStringList statements;
};

// The record is not stored here; it reaches the database as a child when store saves the record
// that holds it.
std::shared_ptr<NamedLookupRecord> namedRecord(const QString &name)
{
    auto record = std::make_shared<NamedLookupRecord>();
    record->setName(name);
    return record;
}

} // namespace

TEST_F(RecordTreeFormEditorTest, buildsTwoGroupNodesPerGroupInStoredOrderAndOpensClean)
{
    // No groups at all: a root without children.
    auto *bare = open(store(newRecord(QStringLiteral("Bare"))));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getModel()->getRoot()->getChildCount(), 0);
    EXPECT_FALSE(bare->isDirty());

    // "Zeta" stands before "Alpha", and below "second" before "first", so any sorting by name on
    // the way through the database or the tree would turn the order round and fail the test.
    auto record = newRecord(QStringLiteral("Tree"), {}, { QStringLiteral("Zeta"), QStringLiteral("Alpha") });
    auto lookups = std::make_shared<std::vector<std::shared_ptr<NamedLookupRecord>>>();
    lookups->push_back(namedRecord(QStringLiteral("second")));
    lookups->push_back(namedRecord(QStringLiteral("first")));
    // Only the first group gets lookup records, which lets the last check show that they don't
    // turn up under the second.
    record->getGroups()->at(0)->setLookupRecords(lookups);
    auto *editor = open(store(record));
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->isDirty());

    const auto items = editor->getModel()->getRoot()->getChildren();
    ASSERT_EQ(items.size(), 2u);
    QStringList names;
    for (const auto &item : items) {
        names << item->getLabel();
        const auto groupNodes = item->getChildren();
        // A fatal check, because the lines after it index both nodes.
        ASSERT_EQ(groupNodes.size(), 2u);
        // Both nodes are there even when empty. The one with index 0 has no children in either
        // group; the lookup records hang under index 1.
        EXPECT_EQ(std::dynamic_pointer_cast<ItemGroupNode>(groupNodes[0])->getIndex(), 0);
        EXPECT_EQ(std::dynamic_pointer_cast<ItemGroupNode>(groupNodes[1])->getIndex(), 1);
        EXPECT_EQ(groupNodes[0]->getChildCount(), 0);
    }
    EXPECT_EQ(names, QStringList({ QStringLiteral("Zeta"), QStringLiteral("Alpha") }));
    const auto children = items[0]->getChildren()[1]->getChildren();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0]->getLabel(), QStringLiteral("second"));
    EXPECT_EQ(children[1]->getLabel(), QStringLiteral("first"));
    EXPECT_EQ(items[1]->getChildren()[1]->getChildCount(), 0);
}

TEST_F(RecordTreeFormEditorTest, isDirtyExactlyWhileEditsDifferAndACleanSaveRunsNothing)
{
    auto *editor = open(store(newRecord(QStringLiteral("Oak"))));
    ASSERT_NE(editor, nullptr);
    recordStatements();
    EXPECT_TRUE(save(editor));
    // The log would also hold a COMMIT, so an empty list means that a clean save doesn't even end
    // a transaction.
    EXPECT_TRUE(statements.isEmpty());

    QLineEdit *name = nameField(editor);
    ASSERT_NE(name, nullptr);
    // "Oak" becomes "Oakx" and then "Oak" again. The flag has to follow the comparison of values,
    // not the fact that keys were pressed.
    QTest::keyClicks(name, QStringLiteral("x"));
    EXPECT_TRUE(editor->isDirty());
    QTest::keyClick(name, Qt::Key_Backspace);
    EXPECT_FALSE(editor->isDirty());
}

TEST_F(RecordTreeFormEditorTest, savesInOneCommitTellsTheRegistryAndRenamesTheTabAfterwards)
{
    const auto record = store(newRecord(QStringLiteral("Oak"), {}, { QStringLiteral("Group") }));
    auto *editor = open(record);
    ASSERT_NE(editor, nullptr);
    int saved = 0;
    // The subscription is held in a local variable, like the counter its handler refers to.
    const auto subscription = activator.getEventAdmin().subscribe(
        QString::fromLatin1(AppConstants::TOPIC_TREE_SAVED_PREFIX) + QString::number(*record->getId()),
        [&saved](const platform::Event &) { ++saved; });

    QLineEdit *name = nameField(editor);
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Elm"));
    // Typing alone must not rename the tab; the new name shows there only once it is saved.
    EXPECT_EQ(editor->getPartName(), QStringLiteral("Oak"));
    recordStatements();
    ASSERT_TRUE(save(editor));
    EXPECT_FALSE(editor->isDirty());
    EXPECT_EQ(statements.count(QStringLiteral("COMMIT")), 1);
    EXPECT_EQ(storedName(*record), QStringLiteral("Elm"));
    EXPECT_EQ(editor->getPartName(), QStringLiteral("Elm"));
    EXPECT_EQ(registry().getCompositeRecordMap().at(*record->getId())->getName(), QStringLiteral("Elm"));
    // Nothing in the tree was renamed.
    EXPECT_EQ(saved, 0);

    // Renaming a group announces it once; editing back to the saved name cleans.
    editor->getModel()->getWorkingCopy()->getGroups()->front()->setName(QStringLiteral("Renamed"));
    // The group was renamed in the model with no widget involved, so the dirty state has to be
    // worked out by hand before the save.
    editor->getModel()->updateDirty();
    ASSERT_TRUE(save(editor));
    EXPECT_EQ(saved, 1);
    // "Elm" becomes "El" and then "Elm" again. It is clean because the comparison is now with the
    // last saved name, no longer with "Oak".
    QTest::keyClick(name, Qt::Key_Backspace);
    EXPECT_TRUE(editor->isDirty());
    QTest::keyClicks(name, QStringLiteral("m"));
    EXPECT_FALSE(editor->isDirty());
}

TEST_F(RecordTreeFormEditorTest, aFailingSaveRollsBackAndKeepsTheEditsDirty)
{
    const auto record = store(newRecord(QStringLiteral("Oak"), { QStringLiteral("one") }));
    auto *editor = open(record);
    ASSERT_NE(editor, nullptr);
    // The trigger makes every update of the table fail. In SQLite, ABORT undoes only the failing
    // statement and leaves the transaction open, so undoing the rest is up to the save itself.
    connection().executeUpdate(QStringLiteral("CREATE TRIGGER refuse_rename BEFORE UPDATE ON "
                                              "composite_record BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    // Creating a trigger is part of the transaction too; without this commit the save's rollback
    // would remove it.
    connection().commit();

    // A second change beside the refused rename: if part of the save survived, the link item would
    // be read back as "two".
    editor->getModel()->getWorkingCopy()->getLinkItems()->front()->setName(QStringLiteral("two"));
    QLineEdit *name = nameField(editor);
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Elm"));
    EXPECT_FALSE(save(editor));
    EXPECT_TRUE(editor->isDirty());
    EXPECT_EQ(name->text(), QStringLiteral("Elm"));
    EXPECT_EQ(editor->getPartName(), QStringLiteral("Oak"));
    // Nothing of the save waits for a later commit.
    connection().commit();
    // Read after the commit above, which would have made any leftover of the failed save
    // permanent.
    const auto stored = reread(*record);
    EXPECT_EQ(stored->getName(), QStringLiteral("Oak"));
    EXPECT_EQ(stored->getLinkItems()->front()->getName(), QStringLiteral("one"));
    EXPECT_EQ(registry().getCompositeRecordMap().at(*record->getId())->getName(), QStringLiteral("Oak"));
}

TEST_F(RecordTreeFormEditorTest, aRecordWithoutAMemberIsNotSaved)
{
    const auto record = store(newRecord(QStringLiteral("Oak")));
    auto *editor = open(record);
    ASSERT_NE(editor, nullptr);
    editor->getModel()->getWorkingCopy()->setGroupMember(nullptr);
    editor->getModel()->updateDirty();
    recordStatements();
    EXPECT_FALSE(save(editor));
    EXPECT_TRUE(editor->isDirty());
    // The save is turned down before it updates a row, so it doesn't depend on the database to
    // reject the missing member.
    EXPECT_FALSE(statements.contains(QStringLiteral("UPDATE")));
}

TEST_F(RecordTreeFormEditorTest, closesUnaskedWhenItsRecordIsRemovedAndStaysForAnother)
{
    const auto edited = store(newRecord(QStringLiteral("Oak")));
    const auto other = store(newRecord(QStringLiteral("Elm")));
    auto *editor = open(edited);
    ASSERT_NE(editor, nullptr);
    // Makes the editor dirty, the state in which closing could lead to a question about unsaved
    // edits.
    QTest::keyClicks(nameField(editor), QStringLiteral("x"));
    registry().removeCompositeRecord(other);
    QApplication::processEvents();
    // The other record was never opened, so the one editor counted here is that of the edited
    // record.
    EXPECT_EQ(page()->getEditors().size(), 1u);
    registry().removeCompositeRecord(edited);
    QApplication::processEvents();
    EXPECT_TRUE(page()->getEditors().empty());
    // No dialog went without an answer, which together with the closed editor shows that the
    // unsaved "x" held nothing up.
    EXPECT_EQ(dialogs->unanswered(), 0);
}

} // namespace quillmere::test
