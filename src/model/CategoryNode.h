#pragma once

#include "model/ModelNode.h"

#include <QString>

namespace quillmere {

// The general-purpose node of the record trees: a text to show and a tag that
// names the node's place in its tree, instead of a record. Roots, categories
// and the levels of the detail trees are made of it. Its kind number is the
// node's value (an int; views sort categories by it).
class CategoryNode : public ModelNode
{
public:
    // Stores the values only; the creator adds the node to its parent.
    CategoryNode(
        const std::shared_ptr<ModelNode> &parent, QString text, QString tag, int kindNumber = 0);

    QString getLabel() const override { return m_text; }
    const QString &getTag() const { return m_tag; }

    // Report each change twice, as the trees that listen to categories expect.
    void addChild(const std::shared_ptr<ModelNode> &child) override;
    void removeChild(const std::shared_ptr<ModelNode> &child) override;

private:
    QString m_tag;
    QString m_text;
};

// The kind number of a node: its int value, 0 when it has none.
int kindNumberOf(const ModelNode &node);

} // namespace quillmere
