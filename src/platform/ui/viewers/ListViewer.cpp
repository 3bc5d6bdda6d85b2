/*
 * Puts a structured viewer on a QListView: the base class supplies the model and selection
 * handling, and both add methods insert under the current input.
 */
#include "platform/ui/viewers/ListViewer.h"

#include <QListView>

namespace quillmere::platform {

ListViewer::ListViewer(QWidget *parent, QAbstractItemView::SelectionMode mode)
    : StructuredViewer(nullptr)
    , m_list(new QListView(parent))
{
    setParent(m_list);
    m_list->setSelectionMode(mode);
    attachItemView(m_list);
    // Must follow attachItemView, which turns on editing by double click and key.
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

QWidget *ListViewer::getControl() const
{
    return m_list;
}

QAbstractItemView *ListViewer::itemView() const
{
    return m_list;
}

void ListViewer::add(const ObjectPtr &element)
{
    addElements(getInput(), ElementList { element });
}

void ListViewer::add(const ElementList &elements)
{
    addElements(getInput(), elements);
}

} // namespace quillmere::platform
