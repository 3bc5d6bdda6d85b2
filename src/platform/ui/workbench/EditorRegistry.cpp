#include "platform/ui/workbench/EditorRegistry.h"

#include <algorithm>

namespace quillmere::platform {

void EditorRegistry::registerEditor(EditorDescriptor descriptor)
{
    auto existing = std::find_if(m_editors.begin(), m_editors.end(),
        [&](const EditorDescriptor &editor) { return editor.id == descriptor.id; });
    if (existing != m_editors.end())
        *existing = std::move(descriptor);
    else
        m_editors.push_back(std::move(descriptor));
}

const EditorDescriptor *EditorRegistry::find(const QString &id) const
{
    auto found = std::find_if(m_editors.begin(), m_editors.end(),
        [&](const EditorDescriptor &editor) { return editor.id == id; });
    return found == m_editors.end() ? nullptr : &*found;
}

} // namespace quillmere::platform
