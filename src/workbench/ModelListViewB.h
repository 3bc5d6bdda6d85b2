#pragma once

#include "workbench/RecordTreeView.h"

#include <memory>

namespace quillmere {

class DatedTreeSynchronizer;

// The year view: entries grouped by the year of their first date, earlier
// first, relabelled when the date pattern changes.
class ModelListViewB : public RecordTreeView
{
    Q_OBJECT

public:
    static constexpr const char *TREE_NAME = "yearTree";

    ModelListViewB();
    ~ModelListViewB() override;

    DatedTreeSynchronizer *getSynchronizer() const { return m_synchronizer.get(); }

protected:
    std::shared_ptr<ModelNode> loadTree(std::shared_ptr<RecordRegistry> registry) override;
    std::shared_ptr<RecordRegistry> treeRegistry() const override;
    std::shared_ptr<platform::ViewerComparator> createSorter() const override;
    QStringList changeTopics() const override;
    void applyChange(const QString &action, const platform::ObjectPtr &record) override;
    void subscribeMore(platform::EventAdmin &events,
        std::vector<platform::EventSubscription> &subscriptions) override;
    bool showsInStatusLine(const ModelNode &node) const override;
    bool opens(const ModelNode &node) const override;

private:
    std::unique_ptr<DatedTreeSynchronizer> m_synchronizer;
};

} // namespace quillmere
