#pragma once

#include "platform/ui/workbench/ISelectionProvider.h"

#include <memory>

namespace quillmere::platform {

// A selection provider held by someone who does not own it (the selection
// service, a part's site): it reads as null once the provider is destroyed,
// so a viewer that went with its control leaves nothing dangling.
class SelectionProviderPointer
{
public:
    SelectionProviderPointer() = default;
    SelectionProviderPointer(ISelectionProvider *provider)
        : m_provider(provider)
    {
        if (provider)
            m_lifetime = provider->lifetime();
    }

    ISelectionProvider *get() const { return m_lifetime.expired() ? nullptr : m_provider; }
    ISelectionProvider *operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    ISelectionProvider *m_provider = nullptr;
    std::weak_ptr<const void> m_lifetime;
};

} // namespace quillmere::platform
