#pragma once

#include "platform/ui/workbench/ISelection.h"
#include "platform/ui/workbench/ListenerList.h"
#include "platform/ui/workbench/SelectionProviderPointer.h"
#include "platform/ui/workbench/WorkbenchPart.h"

#include <QPointer>

#include <functional>

namespace quillmere::platform {

class ISelectionProvider;
class WorkbenchPart;

// The window's current selection: the selection of the active part's selection
// provider. Listeners hear about it when the active part changes (if the part
// has a provider) and whenever the active part's provider announces a change.
class SelectionService
{
public:
    using SelectionListener
        = std::function<void(WorkbenchPart *part, const SelectionPtr &selection)>;

    SelectionService();
    ~SelectionService();
    SelectionService(const SelectionService &) = delete;
    SelectionService &operator=(const SelectionService &) = delete;

    // The active part's selection, or null when it has no provider.
    SelectionPtr getSelection() const;
    WorkbenchPart *getActivePart() const { return m_activePart; }

    [[nodiscard]] ListenerRegistration addSelectionListener(SelectionListener listener);

    // Called by the page when the active part changes, and by a site when the
    // active part sets another provider.
    void setActivePart(WorkbenchPart *part, ISelectionProvider *provider);
    // Called by the page before a part goes, so that no stale provider is kept.
    void partClosed(WorkbenchPart *part);

private:
    void fire(const SelectionPtr &selection);

    QPointer<WorkbenchPart> m_activePart;
    SelectionProviderPointer m_provider;
    ListenerRegistration m_providerRegistration;
    ListenerList<WorkbenchPart *, SelectionPtr> m_listeners;
};

} // namespace quillmere::platform
