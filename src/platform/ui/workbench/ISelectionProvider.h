#pragma once

#include "platform/ui/workbench/ISelection.h"
#include "platform/ui/workbench/ListenerList.h"
#include "platform/ui/workbench/SelectionChangedEvent.h"

#include <functional>
#include <memory>

namespace quillmere::platform {

// Something that has a selection and tells listeners when it changes: viewers,
// and whatever a part hands to its site as its selection provider.
class ISelectionProvider
{
public:
    using SelectionChangedListener = std::function<void(const SelectionChangedEvent &)>;

    ISelectionProvider() = default;
    // A copy is a provider of its own, with its own lifetime.
    ISelectionProvider(const ISelectionProvider &) { }
    ISelectionProvider &operator=(const ISelectionProvider &) { return *this; }
    virtual ~ISelectionProvider() = default;

    virtual SelectionPtr getSelection() const = 0;
    virtual void setSelection(const SelectionPtr &selection) = 0;

    // The listener stays registered while the returned registration lives.
    [[nodiscard]] virtual ListenerRegistration addSelectionChangedListener(
        SelectionChangedListener listener)
        = 0;

    // Expires when this provider is destroyed, so that those who hold it
    // without owning it notice (SelectionProviderPointer).
    std::weak_ptr<const void> lifetime() const { return m_lifetime; }

private:
    std::shared_ptr<const char> m_lifetime = std::make_shared<const char>('\0');
};

} // namespace quillmere::platform
