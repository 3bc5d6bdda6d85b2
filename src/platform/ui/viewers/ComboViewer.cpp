/*
 * Shows a structured viewer's top-level elements in a combo box by mapping the combo's current
 * index to the root's child at that row, and back. Index changes go to the base class, which
 * decides whether to announce them.
 */
#include "platform/ui/viewers/ComboViewer.h"

#include <QComboBox>

namespace quillmere::platform {

ComboViewer::ComboViewer(QWidget *parent)
    : StructuredViewer(nullptr)
    , m_combo(new QComboBox(parent))
{
    setParent(m_combo);
    m_combo->setEditable(false);
    m_combo->setModel(getModel());
    // Cleared before the connect below, so that this change announces nothing.
    m_combo->setCurrentIndex(-1);
    connect(
        m_combo, &QComboBox::currentIndexChanged, this, [this](int) { controlSelectionChanged(); });
}

QWidget *ComboViewer::getControl() const
{
    return m_combo;
}

void ComboViewer::add(const ObjectPtr &element)
{
    addElements(getInput(), ElementList { element });
}

void ComboViewer::add(const ElementList &elements)
{
    addElements(getInput(), elements);
}

std::vector<ViewerModel::Node *> ComboViewer::selectedNodes() const
{
    const int index = m_combo->currentIndex();
    const auto &children = getModel()->root()->children;
    if (index < 0 || index >= static_cast<int>(children.size()))
        return {};
    return { children[static_cast<size_t>(index)] };
}

void ComboViewer::selectNodes(const std::vector<ViewerModel::Node *> &nodes, bool reveal)
{
    (void)reveal;
    const ViewerModel::Node *node = nullptr;
    for (const ViewerModel::Node *candidate : nodes) {
        if (candidate->parent == getModel()->root()) {
            node = candidate;
            break;
        }
    }
    // A combo holds one choice, so the first top-level node wins. With no such node, -1 clears the
    // choice.
    m_combo->setCurrentIndex(node ? node->row() : -1);
}

} // namespace quillmere::platform
