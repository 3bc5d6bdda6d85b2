#include "platform/ui/viewers/ViewerColumn.h"

#include "platform/ui/viewers/ColumnLabelProvider.h"
#include "platform/ui/viewers/EditingSupport.h"
#include "platform/ui/viewers/StructuredViewer.h"

namespace quillmere::platform {

ViewerColumn::ViewerColumn(StructuredViewer *viewer)
    : QObject(viewer)
    , m_viewer(viewer)
{
    viewer->addColumn(this);
}

ViewerColumn::~ViewerColumn() = default;

int ViewerColumn::index() const
{
    for (int i = 0; i < m_viewer->getColumnCount(); ++i) {
        if (m_viewer->getColumn(i) == this)
            return i;
    }
    return -1;
}

void ViewerColumn::setLabelProvider(std::shared_ptr<ColumnLabelProvider> labelProvider)
{
    m_labelProvider = std::move(labelProvider);
}

void ViewerColumn::setEditingSupport(std::shared_ptr<EditingSupport> editingSupport)
{
    m_editingSupport = std::move(editingSupport);
}

} // namespace quillmere::platform
