/*
 * Checks that the record tree keeps step with the registry while records are added, changed, moved
 * and removed. SetUp writes a small set of records, reloads the registry and opens the view. A
 * test then calls the registry's add, update or remove methods, and the synchronizer behind the
 * view is expected to alter the nodes. Results are read in two ways: as label paths from the
 * viewer's model, and as node objects from the synchronizer's maps, which shows whether a node was
 * kept or replaced.
 */
#include "RecordViewFixture.h"

#include "model/CategoryNode.h"
#include "model/ItemListANode.h"
#include "model/ItemListBNode.h"
#include "model/TextDetailsRecordNode.h"
#include "model/TextProfileRecordNode.h"
#include "workbench/ModelListViewA.h"
#include "workbench/TreeModelSynchronizer.h"

namespace quillmere::test {
namespace {

QString category(int index)
{
    return AppConstants::translated(AppConstants::CATEGORY_LABELS[index]);
}

// For example, under(1, "Alder/Grain") is the translated label of category 1 followed by
// "/Alder/Grain", the form in which shown() writes a row.
QString under(int index, const QString &path)
{
    return category(index) + QLatin1Char('/') + path;
}

// Alder with one profile, Birch without, one list of each kind.
class RecordTreeViewTest : public RecordViewFixture
{
protected:
    void SetUp() override
    {
        RecordViewFixture::SetUp();
        alder = seed->textDetails(QStringLiteral("Alder"));
        birch = seed->textDetails(QStringLiteral("Birch"));
        profile = seed->textProfile(QStringLiteral("Grain"), *alder->getId());
        seed->itemListA(QStringLiteral("Tools"));
        seed->itemListB(QStringLiteral("Jobs"));
        seed->reloadRegistry();
        // The reload made new objects. The tests compare records by pointer with what the nodes
        // hold, so the members are fetched again by id from the new registry.
        alder = registry().getTextDetailsRecordMap().at(*alder->getId());
        birch = registry().getTextDetailsRecordMap().at(*birch->getId());
        profile = registry().getTextProfileRecordMap().at(*profile->getId());
        view = show<ModelListViewA>(AppConstants::VIEW_RECORD_TREE);
    }

    RecordRegistry &registry() const { return seed->registry(); }
    TreeModelSynchronizer &sync() const { return *view->getSynchronizer(); }

    // Moves a profile as an edit would: change a copy, save old against new, commit, then tell the
    // registry along with the former parent id. The former id is needed to find the place the
    // profile leaves. The returned copy is the current record, so a later move has to start from
    // it.
    std::shared_ptr<TextProfileRecord> moved(
        const std::shared_ptr<TextProfileRecord> &record, int32_t parentId)
    {
        auto edited = record->copy();
        edited->setFirstNumber(parentId);
        seed->daos().RECORD_STORE_DAO.save(seed->connection(), *record, *edited);
        seed->connection().commit();
        registry().updateTextProfileRecord(edited, record->getFirstNumber());
        return edited;
    }

    std::shared_ptr<TextDetailsRecord> alder, birch;
    std::shared_ptr<TextProfileRecord> profile;
    ModelListViewA *view = nullptr;
};

TEST_F(RecordTreeViewTest, theFourCategoriesStandInTheirOrderWithTheLoadedRecords)
{
    // Birch is missing under category 1 because that category lists only records that have a
    // profile, while category 0 lists them all.
    EXPECT_EQ(shown(view),
        QStringList({ category(0), under(0, "Alder"), under(0, "Birch"), category(1),
            under(1, "Alder"), under(1, "Alder/Grain"), category(2), under(2, "Tools"), category(3),
            under(3, "Jobs") }))
        << "categories by their kind number, though their labels sort otherwise";
    EXPECT_EQ(view->getViewer()->getTree()->objectName(), ModelListViewA::TREE_NAME);
}

TEST_F(RecordTreeViewTest, anAddedRecordShowsInItsCategoryOnlySelectedAndRevealed)
{
    auto cedar = seed->textDetails(QStringLiteral("Cedar"));
    registry().addTextDetailsRecord(cedar);
    EXPECT_TRUE(shown(view).contains(under(0, "Cedar")));
    // Cedar has no profile yet, so it gets no parent node in category 1.
    EXPECT_FALSE(shown(view).contains(under(1, "Cedar")));
    ASSERT_EQ(selected(view).size(), 1U);
    // The selection must be the very node that the synchronizer keeps for this id, not an equal
    // one.
    EXPECT_EQ(selected(view).front(), sync().getRecordMapA().at(*cedar->getId()));

    registry().addItemListB(seed->itemListB(QStringLiteral("Chores")));
    EXPECT_TRUE(shown(view).contains(under(3, "Chores")));
    registry().removeTextDetailsRecord(cedar);
    EXPECT_FALSE(shown(view).contains(under(0, "Cedar")));
    // Removing the row is not enough. An entry left in the map would make a later change for this
    // id find a node that is no longer in the tree.
    EXPECT_EQ(sync().getRecordMapA().count(*cedar->getId()), 0U);
}

TEST_F(RecordTreeViewTest, aParentNodeLivesFromItsFirstProfileToItsLast)
{
    auto first = seed->textProfile(QStringLiteral("Knot"), *birch->getId());
    registry().addTextProfileRecord(first);
    EXPECT_TRUE(shown(view).contains(under(1, "Birch/Knot")));
    EXPECT_EQ(selected(view).front(), sync().getRecordMapB().at(*first->getId()));
    // Kept to show by identity that the second profile is hung under the existing parent node and
    // does not cause a new one.
    const auto parent = sync().getParentMap().at(*birch->getId());

    auto second = seed->textProfile(QStringLiteral("Bark"), *birch->getId());
    registry().addTextProfileRecord(second);
    EXPECT_EQ(sync().getParentMap().at(*birch->getId()), parent) << "a second adds only the child";
    EXPECT_TRUE(shown(view).contains(under(1, "Birch/Bark")));

    registry().removeTextProfileRecord(first);
    EXPECT_FALSE(shown(view).contains(under(1, "Birch/Knot")));
    EXPECT_TRUE(shown(view).contains(under(1, "Birch")));
    // Birch has no profile left after this, so its node in category 1 and its parent map entry
    // both have to go.
    registry().removeTextProfileRecord(second);
    EXPECT_FALSE(shown(view).contains(under(1, "Birch")));
    EXPECT_EQ(sync().getParentMap().count(*birch->getId()), 0U);
    EXPECT_TRUE(shown(view).contains(under(0, "Birch"))) << "category 0 keeps every record";
}

TEST_F(RecordTreeViewTest, aMovingProfileLeavesItsOldParentOnlyWhenItHasOtherProfiles)
{
    const auto input = view->getViewer()->getInput();
    // Gives Birch a second profile, so that the two moves below differ: Alder is left with none,
    // while Birch still has Knot.
    registry().addTextProfileRecord(seed->textProfile(QStringLiteral("Knot"), *birch->getId()));
    profile = moved(profile, *birch->getId());
    EXPECT_FALSE(shown(view).contains(under(1, "Alder")));
    EXPECT_EQ(sync().getParentMap().count(*alder->getId()), 0U);
    EXPECT_TRUE(shown(view).contains(under(1, "Birch/Grain")));
    EXPECT_TRUE(shown(view).contains(under(1, "Birch/Knot")));

    // Moving Grain back creates Alder's parent node afresh, and Birch must stay because of Knot.
    moved(profile, *alder->getId());
    EXPECT_TRUE(shown(view).contains(under(1, "Alder/Grain")));
    EXPECT_TRUE(shown(view).contains(under(1, "Birch/Knot")));
    // The same input object means that the tree was changed in place and not set up again, which
    // would lose the expansion state.
    EXPECT_EQ(view->getViewer()->getInput(), input) << "the four categories stay";
    EXPECT_EQ(view->getViewer()->getItemCount(), 4);
}

TEST_F(RecordTreeViewTest, anEqualNameKeepsTheOldRecordAndARenameRelabelsBothNodes)
{
    const auto node = sync().getRecordMapA().at(*alder->getId());
    auto same = alder->copy();
    // Only a text that the tree does not show is changed, so the node keeps the record it had and
    // no label is touched.
    same->setText1(QStringLiteral("only a text"));
    registry().updateTextDetailsRecord(same);
    EXPECT_EQ(node->getRecord(), alder) << "nothing shown changed";

    auto renamed = alder->copy();
    renamed->setName(QStringLiteral("Aspen"));
    seed->daos().MULTI_TEXT_RECORD_DAO.saveIfChanged(seed->connection(), *alder, *renamed);
    seed->connection().commit();
    registry().updateTextDetailsRecord(renamed);
    EXPECT_TRUE(shown(view).contains(under(0, "Aspen")));
    EXPECT_TRUE(shown(view).contains(under(1, "Aspen/Grain")));
    // The rows are joined to search for the old name anywhere, including inside the path of a
    // child such as Grain.
    EXPECT_FALSE(shown(view).join(QLatin1Char('|')).contains(QLatin1String("Alder")));
}

TEST_F(RecordTreeViewTest, aRemovalOrChangeOfAnUnknownRecordChangesNothing)
{
    const QStringList before = shown(view);
    auto stranger = std::make_shared<TextProfileRecord>();
    // The id is in none of the synchronizer's maps. The removals and the update below must find no
    // node and return without adding one.
    stranger->setId(4711);
    stranger->setName(QStringLiteral("Stranger"));
    stranger->setFirstNumber(*birch->getId());
    registry().removeTextProfileRecord(stranger);
    registry().updateTextProfileRecord(stranger, 1);
    auto list = std::make_shared<ItemListA>();
    list->setId(4712);
    registry().removeItemListA(list);
    EXPECT_EQ(shown(view), before);
}

TEST_F(RecordTreeViewTest, aProfileWhoseParentIsNotHeldShowsAmongTheUnplacedRecords)
{
    auto orphan = std::make_shared<TextProfileRecord>();
    orphan->setId(4711);
    orphan->setName(QStringLiteral("Orphan"));
    // No record has the id 999, so there is no parent node to hang the profile under.
    orphan->setFirstNumber(999);
    registry().addTextProfileRecord(orphan);
    const QString unplaced = AppConstants::translated(AppConstants::UNPLACED_LABEL);
    EXPECT_TRUE(shown(view).contains(unplaced + QStringLiteral("/Orphan")));
    // The four categories and the extra node for unplaced records.
    EXPECT_EQ(view->getViewer()->getItemCount(), 5);
    ASSERT_EQ(selected(view).size(), 1U) << "a new record is selected wherever it stands";
    EXPECT_EQ(selected(view).front(), sync().getRecordMapB().at(4711));

    // Once its parent is known again, it moves there, and the extra node goes.
    auto found = orphan->copy();
    found->setFirstNumber(*birch->getId());
    // The former parent id 999 is passed although it never had a node. The profile has to be found
    // through its own id and taken from the unplaced node.
    registry().updateTextProfileRecord(found, 999);
    EXPECT_TRUE(shown(view).contains(under(1, "Birch/Orphan")));
    EXPECT_FALSE(shown(view).contains(unplaced));
    EXPECT_EQ(sync().getUnplacedNode(), nullptr);
}

} // namespace
} // namespace quillmere::test
