#pragma once

#include "workbench/RecordTreeView.h"

#include <memory>

namespace quillmere {

class TreeModelSynchronizer;

// The record tree view: text details records, the text profiles below their
// text details record, and the two kinds of item lists, in four categories.
class ModelListViewA : public RecordTreeView
{
    Q_OBJECT

public:
    static constexpr const char *TREE_NAME = "recordTree";

    ModelListViewA();
    ~ModelListViewA() override;

    TreeModelSynchronizer *getSynchronizer() const { return m_synchronizer.get(); }

protected:
    std::shared_ptr<ModelNode> loadTree(std::shared_ptr<RecordRegistry> registry) override;
    std::shared_ptr<RecordRegistry> treeRegistry() const override;
    std::shared_ptr<platform::ViewerComparator> createSorter() const override;
    QStringList changeTopics() const override;
    void applyChange(const QString &action, const platform::ObjectPtr &record) override;
    bool showsInStatusLine(const ModelNode &node) const override;
    bool opens(const ModelNode &node) const override;

private:
    std::unique_ptr<TreeModelSynchronizer> m_synchronizer;
};

} // namespace quillmere
