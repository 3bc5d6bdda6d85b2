/*
 * Keeps the checked elements in a list of its own, apart from the model's nodes, and answers check
 * state queries by searching that list with Object::equal. Changes from code and from the user
 * both update the list first and then tell the view which rows to repaint. Only the user's path
 * emits checkStateChanged.
 */
#include "platform/ui/viewers/CheckboxTableViewer.h"

#include <algorithm>

namespace quillmere::platform {

CheckboxTableViewer::CheckboxTableViewer(QWidget *parent, QAbstractItemView::SelectionMode mode)
    : TableViewer(parent, mode)
{ }

bool CheckboxTableViewer::getChecked(const ObjectPtr &element) const
{
    return std::any_of(m_checked.begin(), m_checked.end(),
        [&](const ObjectPtr &checked) { return Object::equal(checked, element); });
}

void CheckboxTableViewer::storeChecked(const ObjectPtr &element, bool checked)
{
    // Erasing every equal entry first means that unchecking leaves no copy behind, and checking
    // again swaps in the newer object instead of adding a second.
    std::erase_if(m_checked, [&](const ObjectPtr &known) { return Object::equal(known, element); });
    if (checked)
        m_checked.push_back(element);
}

bool CheckboxTableViewer::setChecked(const ObjectPtr &element, bool checked)
{
    const auto nodes = findNodes(element);
    if (nodes.empty())
        return false;
    storeChecked(element, checked);
    for (ViewerModel::Node *node : nodes)
        getModel()->elementChanged(node, node->element);
    return true;
}

ElementList CheckboxTableViewer::getCheckedElements() const
{
    ElementList result;
    for (const auto &child : getModel()->root()->children) {
        if (getChecked(child->element))
            result.push_back(child->element);
    }
    return result;
}

void CheckboxTableViewer::setCheckedElements(const ElementList &elements)
{
    m_checked.clear();
    // Elements that are not shown are stored too; getCheckedElements leaves them out until a row
    // for them exists.
    for (const ObjectPtr &element : elements)
        storeChecked(element, true);
    showChecks();
}

void CheckboxTableViewer::setAllChecked(bool checked)
{
    m_checked.clear();
    if (checked) {
        for (const auto &child : getModel()->root()->children)
            m_checked.push_back(child->element);
    }
    showChecks();
}

void CheckboxTableViewer::showChecks()
{
    const int rows = getItemCount();
    // Covers column 0 only, where the check boxes are. An empty table has no valid index to
    // report.
    if (rows > 0)
        emit getModel()->dataChanged(getModel()->index(0, 0), getModel()->index(rows - 1, 0));
}

QVariant CheckboxTableViewer::checkStateOf(const ObjectPtr &element) const
{
    return getChecked(element) ? Qt::Checked : Qt::Unchecked;
}

bool CheckboxTableViewer::userChecked(const ObjectPtr &element, bool checked)
{
    storeChecked(element, checked);
    for (ViewerModel::Node *node : findNodes(element))
        getModel()->elementChanged(node, node->element);
    emit checkStateChanged(element, checked);
    return true;
}

} // namespace quillmere::platform
