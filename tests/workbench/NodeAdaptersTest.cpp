/*
 * Checks how tree nodes and records get their labels, images, parents and order. A table test asks
 * four adapter factories about every node kind, and another follows their registration through the
 * start and stop of an activator. The remaining tests call the adapters, the label provider and
 * the sorter directly, without an activator. Nodes are mostly built with null parents and records,
 * since the factories choose by class and the adapters must cope with missing data.
 */
#include "core/AppActivator.h"
#include "model/AppConstants.h"
#include "model/CategoryNode.h"
#include "model/CompositeLinkItem.h"
#include "model/CompositeRecord.h"
#include "model/CompositeRecordNode.h"
#include "model/DetailProfileRecord.h"
#include "model/DetailProfileRecordNode.h"
#include "model/EntryRecordNode.h"
#include "model/FlaggedLookupCNode.h"
#include "model/FlaggedLookupDNode.h"
#include "model/ItemListANode.h"
#include "model/ItemListBNode.h"
#include "model/LookupGroup.h"
#include "model/LookupGroupMemberNode.h"
#include "model/LookupGroupNode.h"
#include "model/NamedGroupRecordNode.h"
#include "model/NumberNode.h"
#include "model/RecordLink.h"
#include "model/TextDetailsRecordNode.h"
#include "model/TextProfileRecordNode.h"
#include "model/WrappedObjectNode.h"
#include "pages/SharedTextTable.h"
#include "platform/base/AdapterManager.h"
#include "platform/ui/viewers/IWorkbenchAdapter.h"
#include "platform/ui/viewers/WorkbenchLabelProvider.h"
#include "platform/ui/workbench/SharedImages.h"
#include "workbench/DatedNodeAdapterFactory.h"
#include "workbench/ModelLabelProvider.h"
#include "workbench/NodeAdapterFactory.h"
#include "workbench/RecordNodeWorkbenchAdapter.h"
#include "workbench/RecordNumberSorter.h"
#include "workbench/SecondaryNodeAdapterFactory.h"
#include "workbench/ViewNodeAdapterFactory.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <typeindex>

namespace quillmere {
namespace {

using platform::IWorkbenchAdapter;
using platform::ObjectPtr;

// The one adapter type the factories offer; it is the key for every positive lookup below.
const std::type_index WORKBENCH_ADAPTER(typeid(IWorkbenchAdapter));

// A node of a class that no factory lists, derived from a listed one.
class DerivedNumberNode : public NumberNode
{
public:
    using NumberNode::NumberNode;
};

// A node class with a way to build a fresh instance; the name only labels failures in the trace.
struct NodeKind
{
    const char *name;
    std::function<ObjectPtr()> make;
};

// The order is binding: entry n belongs to row n of the expected table in the first test. The loop
// there runs over this list, so an entry added here without a row there would read past the end of
// the table.
const std::vector<NodeKind> &nodeKinds()
{
    static const std::vector<NodeKind> kinds = {
        { "CompositeRecordNode",
            [] { return std::make_shared<CompositeRecordNode>(nullptr, nullptr); } },
        { "EntryRecordNode",
            [] {
                // The lookup map is passed as an empty weak pointer, which is enough because only
                // the node's class matters here.
                return std::make_shared<EntryRecordNode>(nullptr, nullptr, QString(),
                    std::weak_ptr<const RecordIdMap<CompositeRecord>>());
            } },
        { "LookupGroupMemberNode",
            [] { return std::make_shared<LookupGroupMemberNode>(nullptr, nullptr); } },
        { "LookupGroupNode", [] { return std::make_shared<LookupGroupNode>(nullptr, nullptr); } },
        { "DetailProfileRecordNode",
            [] { return std::make_shared<DetailProfileRecordNode>(nullptr, nullptr); } },
        { "FlaggedLookupCNode",
            [] { return std::make_shared<FlaggedLookupCNode>(nullptr, nullptr); } },
        { "FlaggedLookupDNode",
            [] { return std::make_shared<FlaggedLookupDNode>(nullptr, nullptr); } },
        { "TextDetailsRecordNode",
            [] { return std::make_shared<TextDetailsRecordNode>(nullptr, nullptr); } },
        { "TextProfileRecordNode",
            [] { return std::make_shared<TextProfileRecordNode>(nullptr, nullptr); } },
        { "ItemListANode", [] { return std::make_shared<ItemListANode>(nullptr, nullptr); } },
        { "ItemListBNode", [] { return std::make_shared<ItemListBNode>(nullptr, nullptr); } },
        { "NumberNode", [] { return std::make_shared<NumberNode>(nullptr, 2024); } },
        { "CategoryNode", [] { return std::make_shared<CategoryNode>(nullptr, "c", "t", 0); } },
        { "DerivedNumberNode", [] { return std::make_shared<DerivedNumberNode>(nullptr, 1); } },
        { "NamedGroupRecordNode",
            [] { return std::make_shared<NamedGroupRecordNode>(nullptr, nullptr); } },
    };
    return kinds;
}

enum Answer { R, G, N }; // record adapter, general adapter, none

// Maps a column of the expected table to its factory; a new factory needs a case here, a column
// there and a higher loop limit.
std::shared_ptr<ExactClassAdapterFactory> makeFactory(int column)
{
    switch (column) {
    case 0:
        return std::make_shared<NodeAdapterFactory>();
    case 1:
        return std::make_shared<SecondaryNodeAdapterFactory>();
    case 2:
        return std::make_shared<ViewNodeAdapterFactory>();
    // Serves column 3 and also gives the function a return on every path.
    default:
        return std::make_shared<DatedNodeAdapterFactory>();
    }
}

TEST(NodeAdaptersTest, eachFactoryAnswersItsNodeClassesByExactClassOnlyForTheWorkbenchAdapter)
{
    // Columns: NodeAdapterFactory, Secondary, View, Dated; rows as nodeKinds().
    const Answer expected[][4] = {
        { R, N, N, N }, // CompositeRecordNode
        { R, N, N, R }, // EntryRecordNode
        { R, N, N, N }, // LookupGroupMemberNode
        { R, N, N, N }, // LookupGroupNode
        { R, R, N, N }, // DetailProfileRecordNode
        { R, R, N, N }, // FlaggedLookupCNode
        { R, R, N, N }, // FlaggedLookupDNode
        { R, N, R, R }, // TextDetailsRecordNode
        { R, N, R, R }, // TextProfileRecordNode
        { R, N, N, N }, // ItemListANode
        { R, N, N, N }, // ItemListBNode
        { R, N, N, R }, // NumberNode
        { G, G, G, G }, // CategoryNode
        { N, N, N, N }, // a subclass of a listed class
        { N, N, N, N }, // an unlisted node class
    };
    // Every kind is tried with every factory, so the empty answers are tested as strictly as the
    // others. NumberNode, for example, gets the record adapter in columns 0 and 3 and nothing in 1
    // and 2, while DerivedNumberNode gets nothing in all four: the lookup compares the exact class
    // and does not follow inheritance. CategoryNode is the one kind that gets the general adapter,
    // from all four factories.
    for (int column = 0; column < 4; ++column) {
        const auto factory = makeFactory(column);
        // Compared as a whole list, so an additional adapter type would fail here too.
        EXPECT_EQ(factory->getAdapterList(), std::vector<std::type_index> { WORKBENCH_ADAPTER });
        EXPECT_EQ(factory->getAdapter(nullptr, WORKBENCH_ADAPTER), nullptr);
        for (size_t row = 0; row < nodeKinds().size(); ++row) {
            SCOPED_TRACE(testing::Message() << nodeKinds()[row].name << " in column " << column);
            // The factory is handed a raw pointer, so this local keeps the node alive during both
            // lookups.
            const ObjectPtr node = nodeKinds()[row].make();
            const ObjectPtr adapter = factory->getAdapter(node.get(), WORKBENCH_ADAPTER);
            switch (expected[row][column]) {
            case R:
                // Compares pointers: the answer must be the factory's own shared adapter, not a
                // new one of the same class.
                EXPECT_EQ(adapter, factory->getRecordAdapter());
                break;
            case G:
                EXPECT_EQ(adapter, factory->getGeneralAdapter());
                break;
            case N:
                EXPECT_EQ(adapter, nullptr);
                break;
            }
            // Also asked for nodes that have a workbench adapter, to show that the requested type
            // is checked and not just the node's class.
            EXPECT_EQ(factory->getAdapter(node.get(), std::type_index(typeid(RecordKey))), nullptr)
                << "no other adapter type";
        }
    }
}

TEST(NodeAdaptersTest, theActivatorRegistersTheFactoriesWhileItRuns)
{
    const auto node = std::make_shared<CompositeRecordNode>(nullptr, nullptr);
    // Asked before the activator exists, so the adapter found later must come from start().
    // Factories left registered by an earlier test in the same process would make this fail.
    EXPECT_EQ(IWorkbenchAdapter::of(node), nullptr);

    QTemporaryDir dir;
    AppActivator activator;
    AppActivator::StartContext context;
    context.dataDirectory = dir.path();
    context.screenBounds = QRect(0, 0, 1280, 800);
    context.configureLogging = false;
    activator.start(context);
    // The activator hands out its factory under a more general type; the cast shows which of the
    // four it is and gives access to the record adapter for the comparisons below.
    const auto factory
        = std::dynamic_pointer_cast<NodeAdapterFactory>(activator.getAdapterFactory());
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(IWorkbenchAdapter::of(node), factory->getRecordAdapter());
    EXPECT_EQ(IWorkbenchAdapter::of(std::make_shared<CompositeRecordNode>(nullptr, nullptr)),
        factory->getRecordAdapter())
        << "one adapter serves every node";

    activator.stop();
    // The local pointer still holds the factory here, so the empty answer comes from its being
    // unregistered and not from its having been destroyed.
    EXPECT_EQ(IWorkbenchAdapter::of(node), nullptr);
    EXPECT_EQ(activator.getAdapterFactory(), nullptr);
}

QIcon sharedImage(const char *key)
{
    return QIcon(SharedTextTable::getImage(QLatin1String(key)));
}

// QIcon has no equality operator, so the icons are drawn at 16 by 16 and compared by pixels. Two
// null icons count as the same image, which is why a test should first make sure that its
// reference icon is not null.
bool sameImage(const QIcon &a, const QIcon &b)
{
    return a.pixmap(16, 16).toImage() == b.pixmap(16, 16).toImage();
}

TEST(NodeAdaptersTest, labelsCountGroupMembersAndGroupsShareOneImage)
{
    RecordNodeWorkbenchAdapter adapter;
    auto group = std::make_shared<LookupGroup>();
    group->setName(QStringLiteral("Tools"));
    const auto groupNode = std::make_shared<LookupGroupNode>(nullptr, group);
    // The members are added as child nodes only and the group record stays without any, so the 3
    // in the label can come only from the node's children.
    for (int i = 0; i < 3; ++i)
        groupNode->addChild(std::make_shared<LookupGroupMemberNode>(groupNode, nullptr));
    EXPECT_EQ(adapter.getLabel(groupNode), QStringLiteral("Tools (3)"));
    EXPECT_EQ(adapter.getChildren(groupNode).size(), 3U);
    EXPECT_EQ(adapter.getParent(groupNode->getChildren().front()), groupNode);

    const QIcon groupImage = sharedImage(SharedTextTable::IMAGE_NODE_GROUP);
    // Without this check, images that failed to load would all compare equal and the loop below
    // would prove nothing.
    ASSERT_FALSE(groupImage.isNull());
    for (const ObjectPtr &node : { ObjectPtr(std::make_shared<NumberNode>(nullptr, 2020)),
             ObjectPtr(std::make_shared<FlaggedLookupCNode>(nullptr, nullptr)),
             ObjectPtr(std::make_shared<FlaggedLookupDNode>(nullptr, nullptr)) })
        EXPECT_TRUE(sameImage(adapter.getImage(node), groupImage));
    // Despite the name of the image, a LookupGroupNode does not show it; number nodes and the two
    // flagged lookup nodes do.
    EXPECT_FALSE(sameImage(adapter.getImage(groupNode), groupImage));
    // This adapter has no image for a category; the category images come from
    // NodeWorkbenchAdapter, tested further down.
    EXPECT_TRUE(adapter.getImage(std::make_shared<CategoryNode>(nullptr, "x", "y")).isNull());
}

TEST(NodeAdaptersTest, whatCannotBeLabelledGivesAnEmptyAnswerAndNoException)
{
    RecordNodeWorkbenchAdapter adapter;
    // A plain record rather than a node: each question must get an empty answer instead of a
    // failed cast.
    const ObjectPtr notANode = std::make_shared<CompositeRecord>();
    EXPECT_EQ(adapter.getLabel(notANode), QString());
    EXPECT_TRUE(adapter.getChildren(notANode).empty());
    EXPECT_EQ(adapter.getParent(notANode), nullptr);
    EXPECT_TRUE(adapter.getImage(notANode).isNull());
    EXPECT_EQ(adapter.getLabel(nullptr), QString());
    // A record node without its record, and a number node without its number.
    EXPECT_EQ(
        adapter.getLabel(std::make_shared<TextDetailsRecordNode>(nullptr, nullptr)), QString());
    EXPECT_EQ(adapter.getLabel(std::make_shared<NumberNode>(nullptr, std::nullopt)), QString());
}

TEST(NodeAdaptersTest, categoriesShowTheImageOfTheirNameOrElseOfTheirTag)
{
    NodeWorkbenchAdapter adapter;
    // Labels and images are paired by index, so entry 1 of one table belongs to entry 1 of the
    // other. The label is translated first because the nodes carry the translated text.
    const QString second = AppConstants::translated(AppConstants::CATEGORY_LABELS[1]);
    const QIcon secondImage = sharedImage(SharedTextTable::IMAGE_CATEGORIES[1]);
    EXPECT_TRUE(sameImage(
        adapter.getImage(std::make_shared<CategoryNode>(nullptr, second, "x")), secondImage));
    // The name "root" matches no category label, so the tag decides.
    EXPECT_TRUE(sameImage(
        adapter.getImage(std::make_shared<CategoryNode>(nullptr, "root", second)), secondImage));
    // The counter-check: the label at index 0 must lead to a different image, or an adapter with
    // one fixed image would pass.
    EXPECT_FALSE(sameImage(adapter.getImage(std::make_shared<CategoryNode>(nullptr,
                               AppConstants::translated(AppConstants::CATEGORY_LABELS[0]), "x")),
        secondImage));
}

TEST(NodeAdaptersTest, theRecordLabelProviderNamesRecordsAndShowsOthersByTheirTextForm)
{
    ModelLabelProvider provider;
    // Pins the size of the provider's class list, so adding or removing a class there means
    // changing this number as well.
    EXPECT_EQ(ModelLabelProvider::knownClassCount(), 31);
    auto composite = std::make_shared<CompositeRecord>();
    composite->setName(QStringLiteral("Oak"));
    EXPECT_EQ(provider.getText(composite), QStringLiteral("Oak"));
    EXPECT_TRUE(
        sameImage(provider.getImage(composite), sharedImage(SharedTextTable::IMAGE_NODE_A)));

    auto profile = std::make_shared<DetailProfileRecord>();
    profile->setName(QStringLiteral("Linked"));
    // The link is given no name of its own; its text has to come from the record it points to.
    auto link = std::make_shared<RecordLink>();
    link->setLinkedRecord(profile);
    EXPECT_EQ(provider.getText(link), QStringLiteral("Linked"));

    const QIcon element
        = platform::SharedImages::getImage(QLatin1String(platform::SharedImages::IMG_OBJ_ELEMENT));
    // Its text is the item's own name, but its image is the general element image, the same one
    // that unlisted classes get below.
    auto item = std::make_shared<CompositeLinkItem>();
    item->setName(QStringLiteral("Hinge"));
    EXPECT_EQ(provider.getText(item), QStringLiteral("Hinge"));
    EXPECT_TRUE(sameImage(provider.getImage(item), element));

    // A class outside the provider's list falls back to toString() and the element image. Null
    // gets that image too, so a caller receives an icon in either case.
    const auto unlisted = std::make_shared<CategoryNode>(nullptr, "c", "t");
    EXPECT_EQ(provider.getText(unlisted), unlisted->toString());
    EXPECT_TRUE(sameImage(provider.getImage(unlisted), element));
    EXPECT_TRUE(sameImage(provider.getImage(nullptr), element));
}

TEST(NodeAdaptersTest, numberedRecordsSortByNumberAndEqualOrMissingNumbersCompareEqual)
{
    RecordNumberSorter sorter;
    // Builds records that differ only in their number, so nothing else can decide the order.
    const auto numbered = [](std::optional<int32_t> number) {
        auto record = std::make_shared<CompositeRecord>();
        record->setNumber(number);
        return record;
    };
    EXPECT_EQ(sorter.compare(nullptr, numbered(1), numbered(2)), -1);
    EXPECT_EQ(sorter.compare(nullptr, numbered(2), numbered(1)), 1);
    EXPECT_EQ(sorter.compare(nullptr, numbered(7), numbered(7)), 0);
    EXPECT_EQ(sorter.compare(nullptr, numbered(std::nullopt), numbered(1)), 0);
    EXPECT_EQ(sorter.compare(nullptr, std::make_shared<LookupGroup>(), numbered(1)), 0);
}

TEST(NodeAdaptersTest, aWrappedObjectIsLabelledWithItsClassName)
{
    // The label names the class of the wrapped object, with its namespace, and not that of the
    // node. With nothing wrapped there is no class to name, and the label is empty.
    const WrappedObjectNode node(nullptr, std::make_shared<CompositeRecord>());
    EXPECT_EQ(node.getLabel(), QStringLiteral("quillmere::CompositeRecord"));
    EXPECT_EQ(WrappedObjectNode(nullptr, nullptr).getLabel(), QString());
}

} // namespace
} // namespace quillmere
