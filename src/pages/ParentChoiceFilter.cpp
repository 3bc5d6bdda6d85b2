/*
 * Narrows a choice list to the children of the entry selected in another combo. The parent's
 * selection is read on every call, so the result follows it whenever the list is filtered again.
 */
#include "pages/ParentChoiceFilter.h"

#include "pages/ChoiceList.h"
#include "platform/ui/viewers/ComboViewer.h"

namespace quillmere {

ParentChoiceFilter::ParentChoiceFilter(
    platform::ComboViewer *parentViewer, IdOf parentIdOf, IdOf idOf)
    : m_parentViewer(parentViewer)
    , m_parentIdOf(std::move(parentIdOf))
    , m_idOf(std::move(idOf))
{ }

bool ParentChoiceFilter::select(const platform::StructuredViewer *, const platform::ObjectPtr &,
    const platform::ObjectPtr &element) const
{
    if (NoChoice::is(element))
        return true;
    if (!m_parentViewer)
        return false;
    const platform::ElementList chosen = m_parentViewer->getSelectedElements();
    if (chosen.empty() || NoChoice::is(chosen.front()))
        return false;
    const std::optional<int32_t> parentId = m_idOf(chosen.front());
    // The parent id must be present, because two absent ids would compare equal and let through
    // entries that have no parent.
    return parentId && m_parentIdOf(element) == parentId;
}

} // namespace quillmere
