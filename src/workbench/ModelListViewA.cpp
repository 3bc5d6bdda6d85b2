#include "workbench/ModelListViewA.h"

#include "core/RecordRegistry.h"
#include "model/CategoryNode.h"
#include "model/ItemListANode.h"
#include "model/ItemListBNode.h"
#include "model/TextDetailsRecordNode.h"
#include "model/TextProfileRecordNode.h"
#include "workbench/CategorySorter.h"
#include "workbench/TreeModelSynchronizer.h"
#include "workbench/ViewNodeAdapterFactory.h"

namespace quillmere {

namespace {

bool isRecordNode(const ModelNode &node)
{
    return dynamic_cast<const TextDetailsRecordNode *>(&node)
        || dynamic_cast<const TextProfileRecordNode *>(&node)
        || dynamic_cast<const ItemListANode *>(&node) || dynamic_cast<const ItemListBNode *>(&node);
}

} // namespace

ModelListViewA::ModelListViewA()
    : RecordTreeView(QLatin1String(TREE_NAME), std::make_shared<ViewNodeAdapterFactory>())
{ }

ModelListViewA::~ModelListViewA() = default;

std::shared_ptr<ModelNode> ModelListViewA::loadTree(std::shared_ptr<RecordRegistry> registry)
{
    if (m_synchronizer)
        m_synchronizer->load(std::move(registry));
    else
        m_synchronizer = std::make_unique<TreeModelSynchronizer>(std::move(registry));
    return m_synchronizer->getRoot();
}

std::shared_ptr<RecordRegistry> ModelListViewA::treeRegistry() const
{
    return m_synchronizer ? m_synchronizer->getRegistry() : nullptr;
}

std::shared_ptr<platform::ViewerComparator> ModelListViewA::createSorter() const
{
    return std::make_shared<CategorySorter>();
}

QStringList ModelListViewA::changeTopics() const
{
    return { QLatin1String(RecordRegistry::TOPIC_TEXT_DETAILS_RECORD),
        QLatin1String(RecordRegistry::TOPIC_TEXT_PROFILE_RECORD),
        QLatin1String(RecordRegistry::TOPIC_ITEM_LIST_A),
        QLatin1String(RecordRegistry::TOPIC_ITEM_LIST_B) };
}

void ModelListViewA::applyChange(const QString &action, const platform::ObjectPtr &record)
{
    m_synchronizer->onChange(action, record, getViewer());
}

bool ModelListViewA::showsInStatusLine(const ModelNode &node) const
{
    return isRecordNode(node) || dynamic_cast<const CategoryNode *>(&node);
}

bool ModelListViewA::opens(const ModelNode &node) const
{
    return isRecordNode(node);
}

} // namespace quillmere
