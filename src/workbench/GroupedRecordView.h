/*
 * Connects a record tree view to a synchronizer that owns the tree and its maps. Loading creates
 * or refills the synchronizer, and later change events are passed on to it together with the
 * viewer to update. The synchronizer's node types also decide which nodes open and which show in
 * the status line.
 */
#pragma once

#include "platform/ui/viewers/ViewerSorter.h"
#include "workbench/RecordTreeView.h"

#include <memory>

namespace quillmere {

// The frame of the two grouped views: records below their subgroup below
// their group, sorted by label. The views register no adapter factory: the
// activator's serves their nodes.
template<typename Synchronizer>
class GroupedRecordView : public RecordTreeView
{
public:
    using Record = typename Synchronizer::Record;

    // Null until loadTree() has run for the first time.
    Synchronizer *getSynchronizer() const { return m_synchronizer.get(); }

protected:
    GroupedRecordView(const char *treeName, const char *topic)
        : RecordTreeView(QLatin1String(treeName), nullptr)
        , m_topic(QLatin1String(topic))
    { }

    std::shared_ptr<ModelNode> loadTree(std::shared_ptr<RecordRegistry> registry) override
    {
        // Later loads refill the same synchronizer, so pointers to it stay valid. Its root is
        // replaced by each load, which is why the root is fetched afterwards.
        if (m_synchronizer)
            m_synchronizer->load(std::move(registry));
        else
            m_synchronizer = std::make_unique<Synchronizer>(std::move(registry));
        return m_synchronizer->getRoot();
    }
    std::shared_ptr<RecordRegistry> treeRegistry() const override
    {
        return m_synchronizer ? m_synchronizer->getRegistry() : nullptr;
    }
    std::shared_ptr<platform::ViewerComparator> createSorter() const override
    {
        return std::make_shared<platform::ViewerSorter>();
    }
    QStringList changeTopics() const override { return { m_topic }; }
    void applyChange(const QString &action, const platform::ObjectPtr &record) override
    {
        // loadTree() must have run before, as it creates the synchronizer. A record of another
        // class becomes null in the cast, and onChange() ignores null.
        m_synchronizer->onChange(action, std::dynamic_pointer_cast<Record>(record), getViewer());
    }
    bool showsInStatusLine(const ModelNode &node) const override
    {
        // The root and the node of unplaced records are plain category nodes and match none of
        // these.
        return dynamic_cast<const typename Synchronizer::RecordNode *>(&node)
            || dynamic_cast<const typename Synchronizer::SubgroupNode *>(&node)
            || dynamic_cast<const typename Synchronizer::GroupNode *>(&node);
    }
    bool opens(const ModelNode &node) const override
    {
        return dynamic_cast<const typename Synchronizer::RecordNode *>(&node);
    }

private:
    QString m_topic;
    std::unique_ptr<Synchronizer> m_synchronizer;
};

} // namespace quillmere
