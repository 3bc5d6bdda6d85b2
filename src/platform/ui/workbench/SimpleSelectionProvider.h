#pragma once

#include "platform/ui/workbench/ISelectionProvider.h"

namespace quillmere::platform {

// A provider that just holds a selection; also the base of providers that only
// need to store and announce one.
class SimpleSelectionProvider : public ISelectionProvider
{
public:
    SelectionPtr getSelection() const override { return m_selection; }
    void setSelection(const SelectionPtr &selection) override
    {
        m_selection = selection;
        m_listeners.fire(SelectionChangedEvent(this, m_selection));
    }
    [[nodiscard]] ListenerRegistration addSelectionChangedListener(
        SelectionChangedListener listener) override
    {
        return m_listeners.add(std::move(listener));
    }

private:
    SelectionPtr m_selection;
    ListenerList<SelectionChangedEvent> m_listeners;
};

} // namespace quillmere::platform
