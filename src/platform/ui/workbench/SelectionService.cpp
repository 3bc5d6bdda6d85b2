/*
 * Follows one selection provider at a time, that of the active part, and passes its changes to the
 * window's listeners.
 */
#include "platform/ui/workbench/SelectionService.h"

#include "platform/ui/workbench/ISelectionProvider.h"
#include "platform/ui/workbench/WorkbenchPart.h"

namespace quillmere::platform {

SelectionService::SelectionService() = default;

SelectionService::~SelectionService() = default;

SelectionPtr SelectionService::getSelection() const
{
    return m_provider && m_activePart ? m_provider->getSelection() : nullptr;
}

ListenerRegistration SelectionService::addSelectionListener(SelectionListener listener)
{
    return m_listeners.add(std::move(listener));
}

void SelectionService::setActivePart(WorkbenchPart *part, ISelectionProvider *provider)
{
    // A destroyed provider reads as null here, so a new one for the same part counts as a change
    // even at the old address.
    if (part == m_activePart && provider == m_provider.get())
        return;
    m_providerRegistration.reset();
    m_activePart = part;
    m_provider = part ? provider : nullptr;
    if (!m_provider)
        return;
    m_providerRegistration = m_provider->addSelectionChangedListener(
        [this](const SelectionChangedEvent &event) { fire(event.getSelection()); });
    // Listeners get the selection the provider already has, without waiting for its next change.
    fire(m_provider->getSelection());
}

void SelectionService::partClosed(WorkbenchPart *part)
{
    if (part != m_activePart)
        return;
    // Closing sends no notice; getSelection() gives null from here on.
    m_providerRegistration.reset();
    m_activePart = nullptr;
    m_provider = {};
}

void SelectionService::fire(const SelectionPtr &selection)
{
    m_listeners.fire(m_activePart.data(), selection);
}

} // namespace quillmere::platform
