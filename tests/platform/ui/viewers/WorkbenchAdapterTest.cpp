#include "platform/base/AdapterFactory.h"
#include "platform/base/AdapterManager.h"
#include "platform/ui/viewers/BaseWorkbenchContentProvider.h"
#include "platform/ui/viewers/IWorkbenchAdapter.h"
#include "platform/ui/viewers/TreeViewer.h"
#include "platform/ui/viewers/WorkbenchLabelProvider.h"

#include <QTreeView>

#include <gtest/gtest.h>

using namespace quillmere::platform;

namespace {

// A folder tree whose nodes know nothing of viewers; a factory registered for
// the node base gives the adapter.
struct FolderNode : Object
{
    explicit FolderNode(QString name)
        : name(std::move(name))
    { }
    QString name;
    std::weak_ptr<FolderNode> parent;
    std::vector<std::shared_ptr<FolderNode>> children;
};

struct FolderAdapter : IWorkbenchAdapter
{
    static const FolderNode &node(const ObjectPtr &element)
    {
        return dynamic_cast<const FolderNode &>(*element);
    }
    ElementList getChildren(const ObjectPtr &element) const override
    {
        return ElementList(node(element).children.begin(), node(element).children.end());
    }
    QIcon getImage(const ObjectPtr &) const override { return {}; }
    QString getLabel(const ObjectPtr &element) const override
    {
        return "[" + node(element).name + "]";
    }
    ObjectPtr getParent(const ObjectPtr &element) const override
    {
        return node(element).parent.lock();
    }
};

struct FolderFactory : AdapterFactory
{
    ObjectPtr getAdapter(const Object *, std::type_index type) const override
    {
        return type == std::type_index(typeid(IWorkbenchAdapter))
            ? std::make_shared<FolderAdapter>()
            : nullptr;
    }
    std::vector<std::type_index> getAdapterList() const override
    {
        return { std::type_index(typeid(IWorkbenchAdapter)) };
    }
};

TEST(WorkbenchAdapterTest, GenericProvidersAskTheAdapterManager)
{
    auto factory = std::make_shared<FolderFactory>();
    AdapterManager::global().registerAdapters<FolderNode>(factory);
    struct Unregister
    {
        std::shared_ptr<FolderFactory> factory;
        ~Unregister() { AdapterManager::global().unregisterAdapters(factory); }
    } unregister { factory };

    auto root = std::make_shared<FolderNode>("root");
    auto docs = std::make_shared<FolderNode>("docs");
    auto notes = std::make_shared<FolderNode>("notes");
    docs->parent = root;
    root->children.push_back(docs);
    notes->parent = docs;
    docs->children.push_back(notes);

    QWidget window;
    auto *viewer = new TreeViewer(&window);
    viewer->setContentProvider(std::make_shared<BaseWorkbenchContentProvider>());
    viewer->setLabelProvider(std::make_shared<WorkbenchLabelProvider>());
    viewer->setInput(root);

    ViewerModel *model = viewer->getModel();
    ASSERT_EQ(model->rowCount(), 1);
    EXPECT_EQ(model->index(0, 0).data().toString().toStdString(), "[docs]");
    EXPECT_TRUE(model->hasChildren(model->index(0, 0)));

    // The adapter's parent lets the viewer reveal an element it has not read.
    viewer->setSelection({ notes }, true);
    EXPECT_TRUE(viewer->getExpandedState(docs));
    ASSERT_EQ(viewer->getSelectedElements().size(), 1u);
    EXPECT_EQ(viewer->getSelectedElements().front(), notes);

    // An object without an adapter has neither label nor children.
    auto plain = std::make_shared<Object>();
    EXPECT_EQ(WorkbenchLabelProvider().getText(plain), QString());
    EXPECT_TRUE(BaseWorkbenchContentProvider().getChildren(plain).empty());
}

} // namespace
