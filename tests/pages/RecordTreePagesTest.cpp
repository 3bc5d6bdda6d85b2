/*
 * Checks the pages of the record tree editor: the ordered child list, the measure items, the group
 * tree with its details panel, and the record's own fields. A test stores a record, opens an
 * editor on it and shows one page, then compares the widgets with the editor's working copy.
 * Dialogs are answered by a script that has to be queued before the action that opens them. Events
 * about changed items are collected from the call of recordItemsEvents() on, so it comes before
 * the actions whose events are counted.
 */
#include "editors/RecordTreeEditorFixture.h"

#include "model/ItemGroupNode.h"
#include "model/ItemNode.h"
#include "model/SecondGroupChildNode.h"
#include "pages/DelegatingDetailsPage.h"
#include "pages/DetailsSectionPanel.h"
#include "pages/DetailsSectionPart.h"
#include "pages/EntryViewersPage.h"
#include "pages/OrderedChildListPage.h"
#include "pages/SignedDecimalVerifyListener.h"
#include "pages/TreeEditorFifthPage.h"
#include "platform/ui/forms/DetailsPart.h"
#include "platform/ui/viewers/ComboViewer.h"
#include "platform/ui/viewers/TableViewer.h"
#include "platform/ui/viewers/TreeViewer.h"
#include "platform/ui/workbench/StructuredSelection.h"
#include "wizards/DigitVerifyListener.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace quillmere::test {

namespace {

using platform::ElementList;

// Keeps the record and editor of the test in progress, so that working() and the checks can reach
// them without passing them around.
class RecordTreePagesTest : public RecordTreeEditorFixture
{
protected:
    // Replaces both members, so a test that calls it twice closes the first editor beforehand.
    // Gives null if the editor does not open.
    OrderedChildListPage *linkPage(const QStringList &names)
    {
        record = store(newRecord(QStringLiteral("Oak"), names));
        editor = open(record);
        return editor ? show<OrderedChildListPage>(editor) : nullptr;
    }

    // The same path for the group tree: the names become groups and not link items, and the block
    // inside the details page is returned.
    DetailsSectionPart *block(const QStringList &groupNames)
    {
        record = store(newRecord(QStringLiteral("Oak"), {}, groupNames));
        editor = open(record);
        auto *details = editor ? show<DelegatingDetailsPage>(editor) : nullptr;
        return details ? details->getBlock() : nullptr;
    }

    // Asks the model on every call. Edits are found here, whereas the member record stays the one
    // that was stored. Needs an open editor.
    std::shared_ptr<CompositeRecord> working() const { return editor->getModel()->getWorkingCopy(); }

    // Looks up the numbers 1 to N in turn, so an item outside that range is left out and a shared
    // number gives two names. Items a, b, c numbered 1, 5, 7 yield only "a". A full result in the
    // right order thus proves that the numbers run from 1 to N without a gap. Without a list the
    // result is empty.
    QStringList linkNamesByNumber() const
    {
        QStringList names;
        const auto items = working()->getLinkItems();
        for (int32_t number = 1; items && number <= int32_t(items->size()); ++number)
            for (const auto &item : *items)
                if (item->getNumber() == number)
                    names << item->getName().value_or(QStringLiteral("?"));
        return names;
    }

    // Finds the fields by object name and uses them unchecked, so the window must have both.
    // Without a note the note field is emptied.
    static void fillName(QDialog &window, const QString &name, const QString &note = {})
    {
        window.findChild<QLineEdit *>(QStringLiteral("nameText"))->setText(name);
        window.findChild<QLineEdit *>(QStringLiteral("noteText"))->setText(note);
    }

    // Set by linkPage() and block(), or by the test itself when it needs a record of its own.
    std::shared_ptr<CompositeRecord> record;
    RecordTreeFormEditor *editor = nullptr;
};

} // namespace

TEST_F(RecordTreePagesTest, theListButtonsFollowTheRowsAndTheSelection)
{
    struct Case
    {
        int rows;
        int selected;
        bool remove, up, down;
    };
    // A selected value of -1 means no selection. Remove needs only a row in the list, as the case
    // { 1, -1 } shows. Up needs a selected row that is not the first, Down one that is not the
    // last; a single row is both, so neither is enabled.
    const Case cases[] = { { 0, -1, false, false, false }, { 1, -1, true, false, false },
        { 1, 0, true, false, false }, { 3, 0, true, false, true }, { 3, 1, true, true, true },
        { 3, 2, true, true, false } };
    for (const Case &c : cases) {
        // Adds the case to each failure message, as the expectations below are shared by all of
        // them.
        SCOPED_TRACE(testing::Message() << c.rows << " rows, row " << c.selected);
        QStringList names;
        for (int i = 0; i < c.rows; ++i)
            names << QStringLiteral("item %1").arg(i);
        OrderedChildListPage *list = linkPage(names);
        ASSERT_NE(list, nullptr);
        // The empty selection is set explicitly, so a row that the page may have selected on
        // opening does not spoil the cases without one.
        list->getViewer()->setSelection(
            c.selected < 0 ? ElementList {} : ElementList { list->getViewer()->getElementAt(c.selected) });
        EXPECT_TRUE(list->getButton(OrderedChildListPage::ADD)->isEnabled());
        EXPECT_EQ(list->getButton(OrderedChildListPage::REMOVE)->isEnabled(), c.remove);
        EXPECT_EQ(list->getButton(OrderedChildListPage::UP)->isEnabled(), c.up);
        EXPECT_EQ(list->getButton(OrderedChildListPage::DOWN)->isEnabled(), c.down);
        // Closed before the next round, because linkPage() overwrites the editor pointer.
        page()->closeEditor(editor, false);
    }
}

TEST_F(RecordTreePagesTest, theFirstAddMakesTheListAndRemovalsRenumberUntilNoListIsLeft)
{
    OrderedChildListPage *list = linkPage({});
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->getDetailsSection()->isVisible());
    // Has to come before the click, or the event of the first add would be missed.
    recordItemsEvents(*record);
    // The click returns only when the window is finished, so the code that fills it is handed over
    // first.
    dialogs->finishDialog([](QDialog &window) { fillName(window, QStringLiteral("Gate")); });
    QTest::mouseClick(list->getButton(OrderedChildListPage::ADD), Qt::LeftButton);
    ASSERT_NE(working()->getLinkItems(), nullptr);
    ASSERT_EQ(working()->getLinkItems()->size(), 1u);
    const auto added = working()->getLinkItems()->front();
    EXPECT_EQ(added->getNumber(), 1);
    EXPECT_EQ(added->getParentId(), record->getId());
    // The note was left empty, which gives no lookup item at all instead of one with an empty
    // name.
    EXPECT_EQ(added->getLookupItem(), nullptr);
    EXPECT_EQ(list->getCurrentChild(), added);
    EXPECT_TRUE(list->getDetailsSection()->isVisible());
    EXPECT_TRUE(editor->isDirty());
    // Exactly one entry: adding an item is announced once and under its own kind.
    EXPECT_EQ(itemKinds, QStringList { QStringLiteral("linkItems") });

    // Cancelled: nothing changes.
    dialogs->cancelDialog();
    QTest::mouseClick(list->getButton(OrderedChildListPage::ADD), Qt::LeftButton);
    EXPECT_EQ(working()->getLinkItems()->size(), 1u);

    page()->closeEditor(editor, false);
    list = linkPage({ QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") });
    // Selects b, the middle one. After its removal c has to move from 3 to 2, as
    // linkNamesByNumber() looks only at 1 and 2 when two items are left.
    list->getViewer()->setSelection(ElementList { list->getViewer()->getElementAt(1) });
    dialogs->answer(true);
    list->removeChild();
    EXPECT_EQ(linkNamesByNumber(), QStringList({ QStringLiteral("a"), QStringLiteral("c") }));
    // No row is selected by hand between the removals; the page itself has to settle on the item
    // that goes next.
    dialogs->answer(true);
    list->removeChild();
    dialogs->answer(true);
    list->removeChild();
    EXPECT_EQ(working()->getLinkItems(), nullptr);
    EXPECT_EQ(list->getCurrentChild(), nullptr);
    EXPECT_FALSE(list->getDetailsSection()->isVisible());
    // Each of the three removals used up one answer, so each asked exactly once.
    EXPECT_EQ(dialogs->unanswered(), 0);
}

TEST_F(RecordTreePagesTest, movesSwapRowsAndLeaveThePositionsOneToN)
{
    OrderedChildListPage *list = linkPage({ QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") });
    ASSERT_NE(list, nullptr);
    // Stored with a gap, as an older removal left it.
    working()->getLinkItems()->at(1)->setNumber(5);
    // The numbers are now 1, 5 and 7: the order still holds, but they no longer match the rows.
    working()->getLinkItems()->at(2)->setNumber(7);
    // The items were changed directly, without the viewer being told, so it has to be refreshed
    // before rows are picked by index.
    list->getViewer()->refresh();
    list->getViewer()->setSelection(ElementList { list->getViewer()->getElementAt(2) });
    list->moveUp();
    // Merely swapping 5 and 7 would leave the gap and the helper would return only "a". All three
    // names come back only if the move also renumbers the list to 1, 2, 3.
    EXPECT_EQ(linkNamesByNumber(), QStringList({ QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("b") }));
    // The selection follows the moved item, so repeated moves carry the same item on.
    EXPECT_EQ(list->getViewer()->getSelectionIndex(), 1);
    list->moveUp();
    // The second move up made the order c, a, b. The first move down gives a, c, b and the second
    // a, b, c, which puts c back in the last row where Down is disabled.
    list->moveDown();
    list->moveDown();
    EXPECT_EQ(linkNamesByNumber(), QStringList({ QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") }));
    EXPECT_FALSE(list->getButton(OrderedChildListPage::DOWN)->isEnabled());
}

TEST_F(RecordTreePagesTest, theDetailsWriteTheChildAndAChildWithoutALinkShowsNone)
{
    OrderedChildListPage *list = linkPage({ QStringLiteral("a"), QStringLiteral("b") });
    ASSERT_NE(list, nullptr);
    const auto first = working()->getLinkItems()->at(0);
    const auto second = working()->getLinkItems()->at(1);
    first->setLookupItem(note(QStringLiteral("old")));
    // The link is removed before the item is selected, so the details have to cope with a child
    // that has none and show an empty choice.
    second->setFlaggedLookup(nullptr);
    list->getViewer()->setSelection(ElementList { second });
    EXPECT_EQ(list->getChoiceViewer()->getCombo()->currentIndex(), -1);

    list->getViewer()->setSelection(ElementList { first });
    EXPECT_EQ(list->getNoteText()->toPlainText(), QStringLiteral("old"));
    list->getNameText()->setText(QStringLiteral("   "));
    // A name of blanks only is trimmed to nothing and stored as absent.
    EXPECT_EQ(first->getName(), std::nullopt);
    list->getNoteText()->clear();
    // Clearing the note takes the lookup item away. Typing again afterwards must create a new one,
    // as the item has none left to change.
    EXPECT_EQ(first->getLookupItem(), nullptr);
    list->getNoteText()->setPlainText(QStringLiteral(" new "));
    ASSERT_NE(first->getLookupItem(), nullptr);
    EXPECT_EQ(first->getLookupItem()->getName(), QStringLiteral("new"));
    list->getChoiceViewer()->setSelection(ElementList { links[1] });
    // The pointers are compared: the child takes the very object that was chosen from the list.
    EXPECT_EQ(first->getFlaggedLookup(), links[1]);
}

// Two items are needed: one that occupies a kind, and one without a kind on which the choices are
// tried.
TEST_F(RecordTreePagesTest, aMeasureItemTakesOnlyAKindNoOtherItemHasAndItsFieldsWriteIt)
{
    auto stored = newRecord(QStringLiteral("Oak"));
    auto items = std::make_shared<std::vector<std::shared_ptr<CompositeMeasureItem>>>();
    // The null is written as a typed pointer because both elements of the braced list must have
    // the same type for the loop to compile.
    for (const auto &kind : { kinds[0], std::shared_ptr<FlaggedLookupF>() }) {
        items->push_back(std::make_shared<CompositeMeasureItem>());
        items->back()->setFlaggedLookup(kind);
    }
    stored->setMeasureItems(items);
    record = store(stored);
    editor = open(record);
    auto *measures = show<TreeEditorFifthPage>(editor);
    ASSERT_NE(measures, nullptr);
    recordItemsEvents(*record);
    // Looked up in the working copy by its missing kind, so the test relies neither on the order
    // of the items nor on the objects stored above being the ones edited.
    std::shared_ptr<CompositeMeasureItem> unkinded;
    for (const auto &item : *working()->getMeasureItems())
        if (!item->getFlaggedLookup())
            unkinded = item;
    ASSERT_NE(unkinded, nullptr);
    measures->getViewer()->setSelection(ElementList { unkinded });
    EXPECT_TRUE(measures->getDetailsSection()->isVisible());

    // The other item's kind is refused; a free one is taken and announced.
    measures->getKindViewer()->setSelection(ElementList { kinds[0] });
    // The refusal has to be complete: the item keeps no kind, one message appears, the choice is
    // emptied again, and neither the dirty state nor an event suggests a change.
    EXPECT_EQ(unkinded->getFlaggedLookup(), nullptr);
    EXPECT_EQ(dialogs->count(platform::DialogServiceScripted::Kind::Information), 1);
    EXPECT_TRUE(measures->getKindViewer()->getSelectedElements().empty());
    EXPECT_FALSE(editor->isDirty());
    EXPECT_TRUE(itemKinds.isEmpty());
    measures->getKindViewer()->setSelection(ElementList { kinds[1] });
    ASSERT_NE(unkinded->getFlaggedLookup(), nullptr);
    // Compared by id, so an equal record in another object would do as well.
    EXPECT_EQ(unkinded->getFlaggedLookup()->getId(), kinds[1]->getId());
    EXPECT_TRUE(editor->isDirty());
    EXPECT_EQ(itemKinds, QStringList { QStringLiteral("measureItems") });

    measures->getFirstValueText()->setText(QStringLiteral("-2.5"));
    EXPECT_EQ(unkinded->getFirstValue(), -2.5);
    measures->getSecondValueText()->clear();
    // An emptied amount is absent and not zero.
    EXPECT_EQ(unkinded->getSecondValue(), std::nullopt);
    measures->getNoteText()->setPlainText(QStringLiteral(" wet "));
    ASSERT_NE(unkinded->getLookupItem(), nullptr);
    EXPECT_EQ(unkinded->getLookupItem()->getName(), QStringLiteral("wet"));

    // Removing the last item leaves no list and hides the details.
    for (int removal = 0; removal < 2; ++removal) {
        // There are two items, and each removal asks for its own confirmation.
        dialogs->answer(true);
        measures->removeItem();
    }
    EXPECT_EQ(working()->getMeasureItems(), nullptr);
    EXPECT_EQ(measures->getCurrentItem(), nullptr);
    EXPECT_FALSE(measures->getDetailsSection()->isVisible());
    EXPECT_FALSE(measures->getButton(TreeEditorFifthPage::REMOVE)->isEnabled());
    EXPECT_EQ(dialogs->unanswered(), 0);
}

// Groups live in two places, the working copy's list and the tree under the model's root. Each
// step checks that both change together and that one more event was sent.
TEST_F(RecordTreePagesTest, theBlockAddsGroupsRemovesNodesAndAnnouncesEachChange)
{
    DetailsSectionPart *part = block({});
    ASSERT_NE(part, nullptr);
    EXPECT_FALSE(part->getButton(DetailsSectionPart::REMOVE)->isEnabled());
    EXPECT_FALSE(part->getButton(DetailsSectionPart::SHOW)->isEnabled());
    recordItemsEvents(*record);

    // The note is filled in here, so the new group gets a lookup item with that name.
    dialogs->finishDialog([](QDialog &window) {
        fillName(window, QStringLiteral("Pier"), QStringLiteral("old stones"));
    });
    QTest::mouseClick(part->getButton(DetailsSectionPart::ADD), Qt::LeftButton);
    ASSERT_NE(working()->getGroups(), nullptr);
    ASSERT_EQ(working()->getGroups()->size(), 1u);
    const auto group = working()->getGroups()->front();
    EXPECT_EQ(group->getParentId(), record->getId());
    EXPECT_EQ(group->getLookupItem()->getName(), QStringLiteral("old stones"));
    const auto items = editor->getModel()->getRoot()->getChildren();
    ASSERT_EQ(items.size(), 1u);
    // A group node brings two child nodes of its own, one for each of the lists a group can have,
    // even while those lists are empty.
    ASSERT_EQ(items[0]->getChildCount(), 2);
    EXPECT_EQ(part->getSelectedNode(), items[0]);
    EXPECT_TRUE(editor->isDirty());
    EXPECT_EQ(itemKinds, QStringList { QStringLiteral("groups") });

    // Show needs the picture list with entries; the records list never shows.
    for (const auto &groupNode : items[0]->getChildren()) {
        // Both lists are still empty, so Show stays disabled for either node.
        part->getViewer()->setSelection(ElementList { groupNode });
        EXPECT_FALSE(part->getButton(DetailsSectionPart::SHOW)->isEnabled());
    }

    // A removed record goes from its group's list and from the tree, announced.
    auto lookups = std::make_shared<std::vector<std::shared_ptr<NamedLookupRecord>>>();
    lookups->push_back(std::make_shared<NamedLookupRecord>());
    lookups->back()->setName(QStringLiteral("Crane"));
    // The list in the group and the node in the tree refer to the same record object. The removal
    // has to find it in both, so the two are set up by hand here.
    group->setLookupRecords(lookups);
    // The second child node stands for the records; the first one is for the pictures.
    const auto recordsNode = items[0]->getChildren()[1];
    const auto node = std::make_shared<SecondGroupChildNode>(recordsNode, lookups->back());
    recordsNode->addChild(node);
    // The node was added directly to the model, so the viewer must be refreshed before the node
    // can be selected.
    part->refresh();
    part->getViewer()->setSelection(ElementList { node });
    dialogs->answer(true);
    part->removeSelected();
    // It was the only record, so the group is left without a list, as with the other lists of this
    // editor.
    EXPECT_EQ(group->getLookupRecords(), nullptr);
    EXPECT_EQ(recordsNode->getChildCount(), 0);
    // One event for the added group and one for the removed record; removing the group brings the
    // third.
    EXPECT_EQ(itemKinds.size(), 2);

    part->getViewer()->setSelection(ElementList { items[0] });
    dialogs->answer(true);
    part->removeSelected();
    EXPECT_EQ(working()->getGroups(), nullptr);
    EXPECT_EQ(editor->getModel()->getRoot()->getChildCount(), 0);
    EXPECT_FALSE(part->getButton(DetailsSectionPart::REMOVE)->isEnabled());
    EXPECT_EQ(itemKinds.size(), 3);
    // The record was stored without groups and has none again, so the editor is clean despite
    // three changes.
    EXPECT_FALSE(editor->isDirty());
}

TEST_F(RecordTreePagesTest, thePanelEditsOneSelectedGroupAndIsClearedOtherwise)
{
    DetailsSectionPart *part = block({ QStringLiteral("East"), QStringLiteral("West") });
    ASSERT_NE(part, nullptr);
    const auto items = editor->getModel()->getRoot()->getChildren();
    part->getViewer()->setSelection(ElementList { items[0] });
    // The panel is the page that the details part shows for the current selection, so it can only
    // be fetched after a group node has been selected.
    auto *panel = dynamic_cast<DetailsSectionPanel *>(part->getDetailsPart()->getCurrentPage());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getNameText()->text(), QStringLiteral("East"));
    EXPECT_TRUE(panel->getNameText()->isEnabled());

    const auto group = working()->getGroups()->front();
    QTest::keyClicks(panel->getNumberText(), QStringLiteral("12a3"));
    // The keys arrive one by one and only the letter is dropped, so 1, 2 and 3 make 123.
    EXPECT_EQ(group->getNumber(), 123);
    panel->getNumberText()->clear();
    EXPECT_EQ(group->getNumber(), std::nullopt);
    panel->getNameText()->setText(QStringLiteral("North"));
    EXPECT_EQ(group->getName(), QStringLiteral("North"));
    // The tree label changes with the typed name, without a refresh from the test.
    EXPECT_EQ(part->getViewer()->getElementText(items[0]), QStringLiteral("North"));

    const auto both = std::make_shared<platform::StructuredSelection>(
        std::vector<platform::ObjectPtr> { items[0], items[1] });
    // Two selected groups and none at all are treated alike: there is no single group to edit, so
    // the panel must let go of the previous one.
    for (const platform::SelectionPtr &selection :
        { platform::SelectionPtr(both), platform::SelectionPtr(platform::StructuredSelection::empty()) }) {
        // Called directly with a null source, which takes the viewer out of the check; only the
        // number of selected elements counts.
        panel->selectionChanged(nullptr, selection);
        EXPECT_EQ(panel->getSelected(), nullptr);
        EXPECT_TRUE(panel->getNameText()->text().isEmpty());
        EXPECT_FALSE(panel->getNameText()->isEnabled());
        EXPECT_FALSE(panel->getNumberText()->isEnabled());
    }
}

// A plain test without the fixture, as the validators need neither a record nor an editor.
TEST(RecordTreeVerifiersTest, amountsTakeSignedDecimalsAndTheNameLettersAndDigits)
{
    SignedDecimalVerifyListener amount;
    DigitVerifyListener name(true, nullptr);
    struct Case
    {
        const QValidator *validator;
        const char *text;
        QValidator::State state;
    };
    // Intermediate stands for text that may still become a number, such as a lone minus sign or an
    // empty field; a line edit lets it be typed but refuses a key that makes the text Invalid. An
    // exponent as in "1e5" is refused although it is a number in other notations.
    const Case cases[] = { { &amount, "-", QValidator::Intermediate }, { &amount, "", QValidator::Intermediate },
        { &amount, "-1.5", QValidator::Acceptable }, { &amount, ".5", QValidator::Acceptable },
        { &amount, "1a", QValidator::Invalid }, { &amount, "1e5", QValidator::Invalid },
        { &amount, "--1", QValidator::Invalid }, { &name, "Oak2", QValidator::Acceptable },
        { &name, "a.b", QValidator::Invalid }, { &name, "a b", QValidator::Invalid } };
    for (const Case &c : cases) {
        // validate() takes text and position by non-const reference, so each case needs variables
        // of its own.
        QString text = QString::fromLatin1(c.text);
        int position = 0;
        EXPECT_EQ(c.validator->validate(text, position), c.state) << c.text;
    }
    // The field can hold a lone minus sign while typing goes on, so the conversion has to report
    // no value for it.
    EXPECT_EQ(SignedDecimalVerifyListener::valueOf(QStringLiteral("-")), std::nullopt);
    EXPECT_EQ(SignedDecimalVerifyListener::valueOf(QStringLiteral("-2.5")), -2.5);
}

// Fills each field with a value of its own, saves once and reads the row back, so two fields that
// write to the same place, or one that is not stored, would be noticed.
TEST_F(RecordTreePagesTest, everyFieldOfTheRecordPageReachesTheSavedRow)
{
    record = store(newRecord(QStringLiteral("Oak")));
    editor = open(record);
    auto *viewers = show<EntryViewersPage>(editor);
    ASSERT_NE(viewers, nullptr);
    EXPECT_TRUE(viewers->getAmountA()->text().isEmpty());

    // With the old name selected, the first key replaces it. The dot is refused by the name's
    // validator, so "Elm.2" ends up as "Elm2".
    viewers->getTextA()->selectAll();
    QTest::keyClicks(viewers->getTextA(), QStringLiteral("Elm.2"));
    EXPECT_EQ(viewers->getTextA()->text(), QStringLiteral("Elm2"));
    viewers->getTextB()->setText(QStringLiteral("second"));
    // Another group drops the member of the first and offers its own.
    viewers->getChoiceViewerA()->setSelection(ElementList { groups[1] });
    // The group is chosen before the member, because changing it afterwards would drop the member
    // again.
    EXPECT_EQ(working()->getGroupMember(), nullptr);
    viewers->getChoiceViewerB()->setSelection(ElementList { members[3] });
    QTest::keyClicks(viewers->getAmountA(), QStringLiteral("-1a.5"));
    // Only the letter is refused; the sign and the decimal point pass, which leaves -1.5.
    EXPECT_EQ(viewers->getAmountA()->text(), QStringLiteral("-1.5"));
    viewers->getAmountB()->setText(QStringLiteral("2"));
    viewers->getNoteA()->setPlainText(QStringLiteral("note"));
    viewers->getNoteB()->setPlainText(QStringLiteral("third"));
    viewers->getNoteC()->setPlainText(QStringLiteral("fourth"));
    viewers->getFlagA()->setChecked(true);
    viewers->getFlagB()->setChecked(true);
    ASSERT_TRUE(page()->saveEditor(editor, false));

    // Reads the record from the database, so the checks below cover the whole way from widget to
    // row and back.
    const auto stored = reread(*record);
    EXPECT_EQ(stored->getName(), QStringLiteral("Elm2"));
    EXPECT_EQ(stored->getSecondText(), QStringLiteral("second"));
    EXPECT_EQ(stored->getGroup()->getId(), groups[1]->getId());
    EXPECT_EQ(stored->getGroupMember()->getId(), members[3]->getId());
    EXPECT_EQ(stored->getFirstValue(), -1.5);
    EXPECT_EQ(stored->getSecondValue(), 2.0);
    ASSERT_NE(stored->getLookupItem(), nullptr);
    EXPECT_EQ(stored->getLookupItem()->getName(), QStringLiteral("note"));
    EXPECT_EQ(stored->getThirdText(), QStringLiteral("third"));
    EXPECT_EQ(stored->getFourthText(), QStringLiteral("fourth"));
    EXPECT_TRUE(stored->getFirstFlag());
    EXPECT_TRUE(stored->getSecondFlag());
}

TEST_F(RecordTreePagesTest, eachItemsKindRefreshesOnlyItsOwnTable)
{
    record = store(newRecord(QStringLiteral("Oak")));
    editor = open(record);
    auto *viewers = show<EntryViewersPage>(editor);
    ASSERT_NE(viewers, nullptr);
    // The working copy is changed directly and no event is sent, so the tables remain empty until
    // the loop announces a kind. The second record exists only to supply a ready list.
    working()->setLinkItems(newRecord(QStringLiteral("x"), { QStringLiteral("a") })->getLinkItems());
    working()->setMeasureItems(std::make_shared<std::vector<std::shared_ptr<CompositeMeasureItem>>>(
        1, std::make_shared<CompositeMeasureItem>()));
    working()->setGroups(newRecord(QStringLiteral("x"), {}, { QStringLiteral("g") })->getGroups());
    platform::TableViewer *tables[]
        = { viewers->getItemsViewerA(), viewers->getItemsViewerB(), viewers->getItemsViewerC() };
    // The first two kinds belong to none of the three tables and must leave them empty. The local
    // name hides the fixture's kinds.
    const char *kinds[] = { AppConstants::ITEMS_KIND_IMAGES, "other", AppConstants::ITEMS_KIND_LINK_ITEMS,
        AppConstants::ITEMS_KIND_MEASURE_ITEMS, AppConstants::ITEMS_KIND_GROUPS };
    // Row k holds the item counts after event k. They add up because a filled table stays filled:
    // link items give 1, 0, 0, then measure items 1, 1, 0, then groups 1, 1, 1.
    const int expected[][3] = { { 0, 0, 0 }, { 0, 0, 0 }, { 1, 0, 0 }, { 1, 1, 0 }, { 1, 1, 1 } };
    for (std::size_t k = 0; k < std::size(kinds); ++k) {
        QVariantHash properties;
        properties.insert(QLatin1String(AppConstants::PROPERTY_ITEMS_KIND), QString::fromLatin1(kinds[k]));
        // The topic ends in the record's id, so the event is addressed to the editor of this one
        // record.
        activator.getEventAdmin().sendEvent({ QString::fromLatin1(AppConstants::TOPIC_ITEMS_PREFIX)
                + QStringLiteral("CompositeRecord/") + QString::number(*record->getId()),
            properties });
        for (std::size_t t = 0; t < 3; ++t)
            EXPECT_EQ(tables[t]->getItemCount(), expected[k][t]) << kinds[k] << " table " << t;
    }
}

} // namespace quillmere::test
