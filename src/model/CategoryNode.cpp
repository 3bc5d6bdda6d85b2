#include "model/CategoryNode.h"

namespace quillmere {

CategoryNode::CategoryNode(
    const std::shared_ptr<ModelNode> &parent, QString text, QString tag, int kindNumber)
    : ModelNode(parent, QVariant(kindNumber))
    , m_tag(std::move(tag))
    , m_text(std::move(text))
{ }

void CategoryNode::addChild(const std::shared_ptr<ModelNode> &child)
{
    ModelNode::addChild(child);
    fireChanged(nullptr);
}

void CategoryNode::removeChild(const std::shared_ptr<ModelNode> &child)
{
    ModelNode::removeChild(child);
    fireChanged(nullptr);
}

int kindNumberOf(const ModelNode &node)
{
    const QVariant &value = node.getValue();
    bool ok = false;
    const int number = value.toInt(&ok);
    return ok ? number : 0;
}

} // namespace quillmere
