#pragma once

#include "platform/ui/workbench/ISelection.h"
#include "platform/ui/workbench/ListenerList.h"
#include "platform/ui/workbench/SelectionChangedEvent.h"

#include <functional>

namespace quillmere::platform {

// Something that has a selection and tells listeners when it changes: viewers,
// and whatever a part hands to its site as its selection provider.
class ISelectionProvider
{
public:
    using SelectionChangedListener = std::function<void(const SelectionChangedEvent &)>;

    virtual ~ISelectionProvider() = default;

    virtual SelectionPtr getSelection() const = 0;
    virtual void setSelection(const SelectionPtr &selection) = 0;

    // The listener stays registered while the returned registration lives.
    [[nodiscard]] virtual ListenerRegistration addSelectionChangedListener(
        SelectionChangedListener listener)
        = 0;
};
} // namespace quillmere::platform
