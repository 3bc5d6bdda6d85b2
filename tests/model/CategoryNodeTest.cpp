/*
 * Checks how a category node keeps its children and reports changes, and how its kind number is
 * read. The listener sits on the root while the children change one level below, so the counts
 * also show that changes travel up the tree.
 */
#include "model/CategoryNode.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillmere {
namespace {

struct CountingListener : ModelNodeListener
{
    void nodeChanged(ModelNode &, const platform::ObjectPtr &) override { ++calls; }
    int calls = 0;
};

TEST(CategoryNodeTest, aChildListExistsFromTheFirstChildToTheLastAndEachChangeIsToldTwice)
{
    auto root
        = std::make_shared<CategoryNode>(nullptr, QStringLiteral("Root"), QStringLiteral("tag"));
    auto category
        = std::make_shared<CategoryNode>(root, QStringLiteral("Shown"), QStringLiteral("place"), 3);
    root->addChild(category);
    CountingListener listener;
    // Added after the category joined the root, so that step is not counted and the calls start
    // from zero.
    root->addListener(&listener);

    EXPECT_EQ(category->getChildCount(), 0);
    EXPECT_TRUE(category->getChildren().empty());
    EXPECT_EQ(category->getLabel(), QStringLiteral("Shown"));
    EXPECT_EQ(category->getTag(), QStringLiteral("place"));
    EXPECT_EQ(kindNumberOf(*category), 3);

    const auto child = std::make_shared<CategoryNode>(category, QStringLiteral("c"), QString());
    category->addChild(child);
    // One addChild gives two calls, so each of the three changes below raises the count by two: 2,
    // 4, 6.
    EXPECT_EQ(listener.calls, 2) << "a listener of the root hears the change twice";
    EXPECT_EQ(category->getChildren(), std::vector<std::shared_ptr<ModelNode>> { child });

    category->removeChild(child);
    EXPECT_EQ(listener.calls, 4);
    EXPECT_EQ(category->getChildCount(), 0) << "the emptied list is dropped";
    // The child is already gone; the call must be harmless and still notify.
    category->removeChild(child);
    EXPECT_EQ(listener.calls, 6) << "also told when nothing was there";
    // The root was given a plain pointer to a local listener, so it is taken off before the
    // listener goes out of scope.
    root->removeListener(&listener);
}

TEST(CategoryNodeTest, aNodeWithoutAnIntegerValueHasKindNumberZero)
{
    CategoryNode node(nullptr, QStringLiteral("x"), QStringLiteral("y"));
    EXPECT_EQ(kindNumberOf(node), 0);
    // An invalid QVariant must read as 0, just like a node built without a value.
    node.setValue(QVariant());
    EXPECT_EQ(kindNumberOf(node), 0);
}

} // namespace
} // namespace quillmere
