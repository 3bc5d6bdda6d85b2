/*
 * Makes the node for unplaced records on first need and drops it with its last record.
 */
#include "workbench/UnplacedRecords.h"

#include "model/AppConstants.h"

namespace quillmere {

UnplacedRecords::UnplacedRecords(std::shared_ptr<ModelNode> root)
    : m_root(std::move(root))
{ }

std::shared_ptr<ModelNode> UnplacedRecords::take(bool *created)
{
    // Has to be noted before the node is made below, or it would always read false.
    if (created)
        *created = !m_node;
    if (!m_node) {
        const QString label = AppConstants::translated(AppConstants::UNPLACED_LABEL);
        m_node = std::make_shared<CategoryNode>(m_root, label, label, KIND_NUMBER);
        m_root->addChild(m_node);
    }
    return m_node;
}

bool UnplacedRecords::release(const std::shared_ptr<ModelNode> &recordNode)
{
    if (!m_node)
        return false;
    m_node->removeChild(recordNode);
    if (m_node->getChildCount() > 0)
        return false;
    // The root lets go of the node first, as m_node is the pointer used to name it.
    m_root->removeChild(m_node);
    m_node.reset();
    return true;
}

} // namespace quillmere
