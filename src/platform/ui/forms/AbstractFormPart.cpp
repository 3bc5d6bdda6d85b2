#include "platform/ui/forms/AbstractFormPart.h"

#include "platform/ui/forms/ManagedForm.h"

namespace quillmere::platform {

void AbstractFormPart::commit(bool onSave)
{
    (void)onSave;
    const bool was = m_dirty;
    m_dirty = false;
    if (was && m_form)
        m_form->dirtyStateChanged();
}

void AbstractFormPart::refresh()
{
    const bool wasStale = m_stale;
    const bool wasDirty = m_dirty;
    m_stale = false;
    m_dirty = false;
    if (m_form && wasStale)
        m_form->staleStateChanged();
    if (m_form && wasDirty)
        m_form->dirtyStateChanged();
}

void AbstractFormPart::markDirty()
{
    m_dirty = true;
    if (m_form)
        m_form->dirtyStateChanged();
}

void AbstractFormPart::markStale()
{
    m_stale = true;
    if (m_form)
        m_form->staleStateChanged();
}

} // namespace quillmere::platform
