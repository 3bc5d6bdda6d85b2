#include "model/ModelNode.h"
#include "model/CompositeRecordNode.h"
#include "model/DetailProfileRecordNode.h"
#include "model/FlaggedLookupCNode.h"
#include "model/FlaggedLookupDNode.h"
#include "model/ItemListANode.h"
#include "model/ItemListBNode.h"
#include "model/LookupGroupMemberNode.h"
#include "model/LookupGroupNode.h"
#include "model/NamedGroupRecordNode.h"
#include "model/NamedLookupRecordNode.h"
#include "model/NumberNode.h"
#include "model/RecordFixtures.h"
#include "model/RecordKey.h"
#include "model/RecordNode.h"
#include "model/TextDetailsRecordNode.h"
#include "model/TextProfileRecordNode.h"
#include "platform/base/Errors.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace quillmere {
namespace {

// The two fields a record node reads.
struct NamedProbe
{
    std::optional<int32_t> id;
    std::optional<QString> name;
    std::optional<int32_t> getId() const { return id; }
    std::optional<QString> getName() const { return name; }
};

class PlainNode : public ModelNode
{
public:
    using ModelNode::ModelNode;
    QString getLabel() const override { return QStringLiteral("plain"); }
};

struct RecordingListener : ModelNodeListener
{
    void nodeChanged(ModelNode &node, const platform::ObjectPtr &detail) override
    {
        nodes.push_back(&node);
        details.push_back(detail);
    }
    std::vector<ModelNode *> nodes;
    std::vector<platform::ObjectPtr> details;
};

TEST(ModelNodeTest, ChildrenExistOnlyWhileThereAreSome)
{
    auto root = std::make_shared<PlainNode>(nullptr);
    RecordingListener listener;
    root->addListener(&listener);
    EXPECT_EQ(root->getChildCount(), 0);
    EXPECT_TRUE(root->getChildren().empty());

    auto child = std::make_shared<PlainNode>(root);
    root->addChild(child);
    EXPECT_EQ(root->getChildren(), std::vector<std::shared_ptr<ModelNode>>({ child }));
    EXPECT_EQ(child->getParent(), root);

    root->removeChild(child);
    EXPECT_EQ(root->getChildCount(), 0);
    EXPECT_TRUE(root->getChildren().empty());
    // Removing what is not there still reports a change.
    root->removeChild(child);
    EXPECT_EQ(listener.nodes.size(), 3u);
    EXPECT_EQ(listener.details, std::vector<platform::ObjectPtr>(3));
    root->removeListener(&listener);
}

TEST(ModelNodeTest, ListenersAreHeldAndToldByTheRoot)
{
    auto root = std::make_shared<PlainNode>(nullptr);
    auto left = std::make_shared<PlainNode>(root);
    auto right = std::make_shared<PlainNode>(root);
    root->addChild(left);
    root->addChild(right);

    RecordingListener listener;
    left->addListener(&listener);
    right->addListener(&listener); // lands on the root a second time: kept once
    right->addChild(std::make_shared<PlainNode>(right));
    ASSERT_EQ(listener.nodes.size(), 1u);
    EXPECT_EQ(listener.nodes[0], root.get());

    right->removeListener(&listener);
    left->addChild(std::make_shared<PlainNode>(left));
    EXPECT_EQ(listener.nodes.size(), 1u);
}

TEST(ModelNodeTest, AListenerMayRemoveAnotherWhileBeingTold)
{
    auto root = std::make_shared<PlainNode>(nullptr);
    RecordingListener second;
    struct Remover : ModelNodeListener
    {
        ModelNodeListener *other = nullptr;
        void nodeChanged(ModelNode &node, const platform::ObjectPtr &) override
        {
            node.removeListener(other);
        }
    } first;
    first.other = &second;
    root->addListener(&first);
    root->addListener(&second);
    root->addChild(std::make_shared<PlainNode>(root));
    EXPECT_TRUE(second.nodes.empty());
    root->removeListener(&first);
}

TEST(ModelNodeTest, RecordNodeGivesLabelAndAFreshKeyOfTypeAndId)
{
    auto record = std::make_shared<NamedProbe>(NamedProbe { 7, QStringLiteral("Alder") });
    RecordNode<NamedProbe> node(nullptr, record);
    EXPECT_EQ(node.getLabel(), QStringLiteral("Alder"));

    const auto key = node.getAdapter<RecordKey>();
    ASSERT_TRUE(key);
    EXPECT_EQ(key->getType(), std::type_index(typeid(NamedProbe)));
    EXPECT_EQ(key->getId(), 7);

    record->id.reset();
    const auto keyWithoutId = node.getAdapter<RecordKey>();
    ASSERT_TRUE(keyWithoutId);
    EXPECT_NE(keyWithoutId, key);
    EXPECT_EQ(keyWithoutId->getId(), std::nullopt);

    EXPECT_FALSE(node.getAdapter(std::type_index(typeid(NumberNode))));

    node.setRecord(nullptr);
    EXPECT_THROW(node.getLabel(), platform::NullValueError);
}

TEST(ModelNodeTest, NumberNodeShowsItsDecimalText)
{
    EXPECT_EQ(NumberNode(nullptr, -12).getLabel(), QStringLiteral("-12"));
    EXPECT_EQ(NumberNode(nullptr, 1000000).getLabel(), QStringLiteral("1000000"));
    EXPECT_THROW(NumberNode(nullptr, std::nullopt).getLabel(), platform::NullValueError);
}

// Every record node kind names its own record class in its key.
template<typename Node>
void expectNodeOfItsRecordClass()
{
    using Record = std::remove_cvref_t<decltype(*std::declval<Node>().getRecord())>;
    Node node(nullptr, namedRecord<Record>(3, QStringLiteral("name")));
    EXPECT_EQ(node.getLabel(), QStringLiteral("name")) << typeid(Node).name();
    const auto key = node.template getAdapter<RecordKey>();
    ASSERT_TRUE(key);
    EXPECT_EQ(key->getType(), std::type_index(typeid(Record))) << typeid(Node).name();
    EXPECT_EQ(key->getId(), 3);
}

TEST(ModelNodeTest, EachRecordNodeKindKeysItsOwnRecordClass)
{
    expectNodeOfItsRecordClass<LookupGroupNode>();
    expectNodeOfItsRecordClass<LookupGroupMemberNode>();
    expectNodeOfItsRecordClass<FlaggedLookupCNode>();
    expectNodeOfItsRecordClass<FlaggedLookupDNode>();
    expectNodeOfItsRecordClass<TextProfileRecordNode>();
    expectNodeOfItsRecordClass<TextDetailsRecordNode>();
    expectNodeOfItsRecordClass<ItemListANode>();
    expectNodeOfItsRecordClass<ItemListBNode>();
    expectNodeOfItsRecordClass<CompositeRecordNode>();
    expectNodeOfItsRecordClass<NamedGroupRecordNode>();
    expectNodeOfItsRecordClass<NamedLookupRecordNode>();
    expectNodeOfItsRecordClass<DetailProfileRecordNode>();
}

} // namespace
} // namespace quillmere
