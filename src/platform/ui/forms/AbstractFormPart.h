#pragma once

#include "platform/ui/forms/IFormPart.h"

namespace quillmere::platform {

// The usual form part: remembers its form, and keeps the dirty and stale flags
// that markDirty and markStale set (telling the form) and that commit and
// refresh clear.
class AbstractFormPart : public IFormPart
{
public:
    void initialize(ManagedForm *form) override { m_form = form; }
    void dispose() override { }
    bool isDirty() const override { return m_dirty; }
    void commit(bool onSave) override;
    bool setFormInput(const ObjectPtr &input) override
    {
        (void)input;
        return false;
    }
    void setFocus() override { }
    bool isStale() const override { return m_stale; }
    void refresh() override;

    ManagedForm *getManagedForm() const { return m_form; }
    void markDirty();
    void markStale();

private:
    ManagedForm *m_form = nullptr;
    bool m_dirty = false;
    bool m_stale = false;
};

} // namespace quillmere::platform
