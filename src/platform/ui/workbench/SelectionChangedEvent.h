#pragma once

#include "platform/ui/workbench/ISelection.h"

namespace quillmere::platform {

class ISelectionProvider;

// Tells a selection listener which provider changed and what it now selects.
class SelectionChangedEvent
{
public:
    SelectionChangedEvent(ISelectionProvider *source, SelectionPtr selection)
        : m_source(source)
        , m_selection(std::move(selection))
    { }

    ISelectionProvider *getSelectionProvider() const { return m_source; }
    const SelectionPtr &getSelection() const { return m_selection; }

private:
    ISelectionProvider *m_source;
    SelectionPtr m_selection;
};

} // namespace quillmere::platform
