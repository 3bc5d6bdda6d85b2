/*
 * Checks how an adapter manager picks the factory that answers for an object and a requested type.
 * Factories are registered for a class and also serve its subclasses. The factory used here puts
 * its own text into each label it makes, so the text of an adapter tells which registration was
 * chosen.
 */
#include "platform/base/AdapterManager.h"
#include "platform/base/Adaptable.h"

#include <gtest/gtest.h>

#include <memory>

using namespace quillmere::platform;

namespace {

class Node : public PlatformObject
{
};
class LeafNode : public Node
{
};
class Unrelated : public Object
{
};

struct Label : Object
{
    explicit Label(QString text)
        : text(std::move(text))
    { }
    QString text;
};
struct Icon : Object
{
};

class LabelFactory : public AdapterFactory
{
public:
    explicit LabelFactory(QString text)
        : m_text(std::move(text))
    { }
    ObjectPtr getAdapter(const Object *adaptable, std::type_index type) const override
    {
        // Answers null for a missing object or for a type other than Label, in line with the
        // single type that getAdapterList() names.
        if (!adaptable || type != std::type_index(typeid(Label)))
            return nullptr;
        return std::make_shared<Label>(m_text);
    }
    std::vector<std::type_index> getAdapterList() const override { return { typeid(Label) }; }

private:
    QString m_text;
};

} // namespace

TEST(AdapterManager, FactoryAnswersForItsBaseTypeAndDerivedTypesOnly)
{
    AdapterManager manager;
    const auto factory = std::make_shared<LabelFactory>(QStringLiteral("node"));
    manager.registerAdapters<Node>(factory);

    const Node node;
    const LeafNode leaf;
    const Unrelated unrelated;
    const std::type_index label(typeid(Label));

    // The factory is registered for Node alone, so an answer for the leaf has to come through its
    // base class.
    auto adapter = std::dynamic_pointer_cast<Label>(manager.getAdapter(&leaf, label));
    ASSERT_TRUE(adapter);
    EXPECT_EQ(adapter->text, QStringLiteral("node"));
    EXPECT_TRUE(manager.getAdapter(&node, label));
    EXPECT_FALSE(manager.getAdapter(&unrelated, label));
    EXPECT_FALSE(manager.getAdapter(nullptr, label));
    EXPECT_FALSE(manager.getAdapter(&node, typeid(Icon)));
    EXPECT_TRUE(manager.hasAdapter(&node, label));
    EXPECT_FALSE(manager.hasAdapter(&node, typeid(Icon)));
}

// For a leaf both factories apply, and the one registered first answers. Removing it without
// naming a type clears it from Node and LeafNode alike, so the second takes over.
TEST(AdapterManager, FirstRegisteredWinsAndUnregisterRemovesEverywhere)
{
    AdapterManager manager;
    const auto first = std::make_shared<LabelFactory>(QStringLiteral("first"));
    const auto second = std::make_shared<LabelFactory>(QStringLiteral("second"));
    manager.registerAdapters<Node>(first);
    manager.registerAdapters<LeafNode>(first);
    manager.registerAdapters<LeafNode>(second);
    const LeafNode leaf;
    const std::type_index label(typeid(Label));

    EXPECT_EQ(std::dynamic_pointer_cast<Label>(manager.getAdapter(&leaf, label))->text,
        QStringLiteral("first"));
    manager.unregisterAdapters(first);
    EXPECT_EQ(std::dynamic_pointer_cast<Label>(manager.getAdapter(&leaf, label))->text,
        QStringLiteral("second"));
    // The second factory was never registered for Node, so this removes nothing and the leaf keeps
    // its adapter until LeafNode is named.
    manager.unregisterAdapters(second, typeid(Node));
    EXPECT_TRUE(manager.getAdapter(&leaf, label));
    manager.unregisterAdapters(second, typeid(LeafNode));
    EXPECT_FALSE(manager.getAdapter(&leaf, label));
}

TEST(AdapterManager, PlatformObjectAsksTheGlobalManager)
{
    const auto factory = std::make_shared<LabelFactory>(QStringLiteral("global"));
    const LeafNode leaf;
    EXPECT_FALSE(leaf.getAdapter<Label>());
    AdapterManager::global().registerAdapters<Node>(factory);
    const auto label = leaf.getAdapter<Label>();
    // The global manager outlives this test. The factory is taken out before the assertion,
    // because a failing ASSERT_TRUE returns at once and would leave it registered for other tests.
    AdapterManager::global().unregisterAdapters(factory);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text, QStringLiteral("global"));
    EXPECT_FALSE(leaf.getAdapter<Label>());
}
