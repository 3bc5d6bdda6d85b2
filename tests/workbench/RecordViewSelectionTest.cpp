/*
 * Opens the four record views together over one record of each needed kind and checks what they do
 * beyond showing rows. Selecting a node must put its label path and image on the status line,
 * opening a record node must open an editor, a reload event must rebuild the views from the new
 * registry, and a closed view must let go of its listeners and its adapter factory. The nodes are
 * taken from each view's synchronizer, so the tests need no search through the tree.
 */
#include "RecordViewFixture.h"

#include "model/CompositeRecordNode.h"
#include "model/EntryRecordNode.h"
#include "model/ItemListBNode.h"
#include "model/LookupGroupMemberNode.h"
#include "model/LookupGroupNode.h"
#include "model/NumberNode.h"
#include "model/TextDetailsRecordEditorInput.h"
#include "model/TextDetailsRecordNode.h"
#include "model/TextProfileRecordNode.h"
#include "pages/SharedTextTable.h"
#include "platform/base/AdapterFactory.h"
#include "platform/ui/workbench/EditorPart.h"
#include "platform/ui/workbench/StatusLine.h"
#include "workbench/DatedTreeSynchronizer.h"
#include "workbench/GroupedRecordViewA.h"
#include "workbench/GroupedRecordViewB.h"
#include "workbench/ModelListViewA.h"
#include "workbench/ModelListViewB.h"
#include "workbench/TreeModelSynchronizer.h"

#include <QLineEdit>

namespace quillmere::test {
namespace {

// Takes the place of the real editors, so that opening a node can be tested through the page's
// editor list and the editor input alone. The parent widget must already have a layout.
class StandInEditor : public platform::EditorPart
{
public:
    void createPartControl(QWidget *parent) override
    {
        parent->layout()->addWidget(new QLineEdit(parent));
    }
};

const char *const EDITOR_IDS[] = { AppConstants::EDITOR_COMPOSITE_RECORD,
    AppConstants::EDITOR_ENTRY_RECORD, AppConstants::EDITOR_DETAIL_PROFILE_RECORD,
    AppConstants::EDITOR_TEXT_DETAILS_RECORD, AppConstants::EDITOR_TEXT_PROFILE_RECORD,
    AppConstants::EDITOR_ITEM_LIST_A, AppConstants::EDITOR_ITEM_LIST_B };

// QIcon has no comparison of its own, so both icons are drawn at 16 by 16 and compared pixel by
// pixel. A null key stands for no image and requires an empty icon.
bool sameImage(const QIcon &a, const char *key)
{
    if (!key)
        return a.isNull();
    return a.pixmap(16, 16).toImage()
        == QIcon(SharedTextTable::getImage(QLatin1String(key))).pixmap(16, 16).toImage();
}

// One record of every kind, the views open in a workbench with stand-in editors.
class RecordViewSelectionTest : public RecordViewFixture
{
protected:
    void SetUp() override
    {
        RecordViewFixture::SetUp();
        auto alder = seed->textDetails(QStringLiteral("Alder"));
        seed->textProfile(QStringLiteral("Grain"), *alder->getId());
        seed->itemListA(QStringLiteral("Tools"));
        seed->itemListB(QStringLiteral("Jobs"));
        auto oak = seed->composite(QStringLiteral("Oak"), seed->group(0), seed->member(0, 0));
        seed->entry(QDate(2023, 5, 2), oak);
        // The reload comes before the workbench starts, so the views are first built from a
        // registry that already holds these records.
        seed->reloadRegistry();
        startWorkbench([](platform::Workbench &workbench) {
            for (const char *editorId : EDITOR_IDS)
                workbench.getEditorRegistry().registerEditor(
                    { QLatin1String(editorId), QLatin1String(editorId), {},
                        [] { return std::make_unique<StandInEditor>(); } });
        });
        tree = show<ModelListViewA>(AppConstants::VIEW_RECORD_TREE);
        years = show<ModelListViewB>(AppConstants::VIEW_YEAR_TREE);
        groups = show<GroupedRecordViewA>(AppConstants::VIEW_GROUPED_A);
        profiles = show<GroupedRecordViewB>(AppConstants::VIEW_GROUPED_B);
    }

    platform::StatusLine *statusLine() const { return window()->getStatusLine(); }

    void select(RecordTreeView *view, const platform::ObjectPtr &element)
    {
        view->getViewer()->setSelection(platform::ElementList { element }, true);
    }

    ModelListViewA *tree = nullptr;
    ModelListViewB *years = nullptr;
    GroupedRecordViewA *groups = nullptr;
    GroupedRecordViewB *profiles = nullptr;
};

TEST_F(RecordViewSelectionTest, theStatusLineNamesTheSelectedNodeWithItsImage)
{
    const TreeModelSynchronizer &sync = *tree->getSynchronizer();
    // SetUp wrote one record of each kind looked up here, so the first map entry is that record's
    // node.
    const auto a = sync.getRecordMapA().begin()->second;
    const auto b = sync.getRecordMapB().begin()->second;
    const auto d = sync.getRecordMapD().begin()->second;
    const auto entry = years->getSynchronizer()->getRecordMap().begin()->second;
    const auto year = years->getSynchronizer()->getYearMap().begin()->second;
    const auto composite = groups->getSynchronizer()->getRecordMap().begin()->second;
    const auto group = groups->getSynchronizer()->getGroupMap().begin()->second;
    const QString groupName = *group->getRecord()->getName();
    // The composite hangs under its group member, so the parent's label is the member name
    // expected in the middle of the path.
    const QString memberName = composite->getParent()->getLabel();
    const auto category
        = [](int index) { return AppConstants::translated(AppConstants::CATEGORY_LABELS[index]); };

    // The expected text is the path of labels down to the node, without the root.
    struct Row
    {
        RecordTreeView *view;
        platform::ObjectPtr element;
        QString text;
        const char *image;
    };
    // The entry of 2 May 2023 stands under its year, which gives "2023/02.05.2023 - Oak": the
    // year's label, then the day, the month, the year and the name of the related record.
    const Row rows[] = {
        { tree, a, category(0) + "/Alder", SharedTextTable::IMAGE_NODE_C },
        { tree, b, category(1) + "/Alder/Grain", SharedTextTable::IMAGE_NODE_D },
        { tree, d, category(3) + "/Jobs", SharedTextTable::IMAGE_NODE_F },
        { tree, sync.getCategory(2), category(2), SharedTextTable::IMAGE_CATEGORIES[2] },
        { years, entry, "2023/02.05.2023 - Oak", SharedTextTable::IMAGE_NODE_ENTRY },
        { years, year, "2023", SharedTextTable::IMAGE_NODE_GROUP },
        { groups, composite, groupName + "/" + memberName + "/Oak", SharedTextTable::IMAGE_NODE_A },
        { groups, group, groupName, SharedTextTable::IMAGE_NODE_LOOKUP_GROUP },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.text.toStdString());
        select(row.view, row.element);
        EXPECT_EQ(statusLine()->getMessage(), row.text);
        EXPECT_TRUE(sameImage(statusLine()->getImage(), row.image));
    }

    // An empty selection must replace the last message and drop the image too; otherwise the
    // status line would go on naming a node that is no longer selected.
    tree->getViewer()->setSelection(platform::ElementList {}, false);
    EXPECT_EQ(
        statusLine()->getMessage(), AppConstants::translated(AppConstants::STATUS_NO_SELECTION));
    EXPECT_TRUE(statusLine()->getImage().isNull());
}

TEST_F(RecordViewSelectionTest, aDoubleClickOpensARecordNodeAndNothingElse)
{
    const auto group = groups->getSynchronizer()->getGroupMap().begin()->second;
    select(groups, group);
    // The viewer's signal is raised directly, so the test does not depend on mouse positions or on
    // the row being visible.
    emit groups->getViewer()->open();
    EXPECT_TRUE(page()->getEditors().empty()) << "a group opens nothing";

    const auto a = tree->getSynchronizer()->getRecordMapA().begin()->second;
    select(tree, a);
    emit tree->getViewer()->open();
    ASSERT_EQ(page()->getEditors().size(), 1U);
    const auto input = std::dynamic_pointer_cast<TextDetailsRecordEditorInput>(
        page()->getActiveEditor()->getEditorInput());
    ASSERT_NE(input, nullptr);
    // The editor input must carry the same record object as the node, not a copy read again.
    EXPECT_EQ(input->getRecord(), a->getRecord());

    const auto entry = years->getSynchronizer()->getRecordMap().begin()->second;
    select(years, entry);
    emit years->getViewer()->open();
    // The entry opens in an editor of its own beside the first one, hence two.
    EXPECT_EQ(page()->getEditors().size(), 2U);
}

TEST_F(RecordViewSelectionTest, aReloadRebuildsEveryViewFromTheNewRegistry)
{
    // These writes reach only the database. The views learn of them after the registry has been
    // reloaded and the reload event sent, in that order: sent earlier, the event would make them
    // rebuild from the old registry.
    seed->textDetails(QStringLiteral("Birch"));
    auto elm = seed->composite(QStringLiteral("Elm"), seed->group(1), seed->member(1, 0));
    seed->entry(QDate(2021, 2, 2), elm);
    const auto previous = activator.getRecordRegistry();
    seed->reloadRegistry();
    ASSERT_NE(activator.getRecordRegistry(), previous);
    activator.getEventAdmin().sendEvent({ QLatin1String(AppConstants::TOPIC_MODEL_RELOAD), {} });

    EXPECT_EQ(tree->getSynchronizer()->getRegistry(), activator.getRecordRegistry());
    EXPECT_TRUE(shown(tree).contains(
        AppConstants::translated(AppConstants::CATEGORY_LABELS[0]) + QStringLiteral("/Birch")));
    EXPECT_TRUE(shown(years).contains(QStringLiteral("2021/02.02.2021 - Elm")));
    // Oak from SetUp and Elm from this test.
    EXPECT_EQ(groups->getSynchronizer()->getRecordMap().size(), 2U);
    EXPECT_EQ(profiles->getSynchronizer()->getRegistry(), activator.getRecordRegistry());
}

TEST_F(RecordViewSelectionTest, aClosedViewHearsNothingAndItsFactoryIsGone)
{
    // A weak pointer watches the factory without keeping it alive, so it expires only when every
    // owner has let go.
    std::weak_ptr<platform::AdapterFactory> factory = tree->getAdapterFactory();
    ASSERT_FALSE(factory.expired());
    page()->hideView(tree);
    // Objects given to deleteLater() are destroyed when their deferred delete event is handled. No
    // event loop runs here, so those events are sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(factory.expired()) << "unregistered and released";

    auto cedar = seed->textDetails(QStringLiteral("Cedar"));
    // A registry change and a reload follow the closing, so any listener the view had left behind
    // would be called now.
    seed->registry().addTextDetailsRecord(cedar);
    activator.getEventAdmin().sendEvent({ QLatin1String(AppConstants::TOPIC_MODEL_RELOAD), {} });
    EXPECT_EQ(page()->findView(QLatin1String(AppConstants::VIEW_RECORD_TREE)), nullptr);
    EXPECT_TRUE(shown(years).contains(QStringLiteral("2023/02.05.2023 - Oak")))
        << "the other views go on";
}

} // namespace
} // namespace quillmere::test
