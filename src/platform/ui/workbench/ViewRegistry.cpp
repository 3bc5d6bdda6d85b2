#include "platform/ui/workbench/ViewRegistry.h"

#include <algorithm>

namespace quillmere::platform {

void ViewRegistry::registerView(ViewDescriptor descriptor)
{
    auto existing = std::find_if(m_views.begin(), m_views.end(),
        [&](const ViewDescriptor &view) { return view.id == descriptor.id; });
    if (existing != m_views.end())
        *existing = std::move(descriptor);
    else
        m_views.push_back(std::move(descriptor));
}

const ViewDescriptor *ViewRegistry::find(const QString &id) const
{
    auto found = std::find_if(
        m_views.begin(), m_views.end(), [&](const ViewDescriptor &view) { return view.id == id; });
    return found == m_views.end() ? nullptr : &*found;
}

} // namespace quillmere::platform
