/*
 * Finds an element's workbench adapter by trying the element itself, then its own getAdapter, then
 * the global adapter manager.
 */
#include "platform/ui/viewers/IWorkbenchAdapter.h"

#include "platform/base/Adaptable.h"
#include "platform/base/AdapterManager.h"

#include <typeindex>

namespace quillmere::platform {

std::shared_ptr<const IWorkbenchAdapter> IWorkbenchAdapter::of(const ObjectPtr &element)
{
    if (!element)
        return nullptr;
    if (auto adapter = std::dynamic_pointer_cast<const IWorkbenchAdapter>(element))
        return adapter;
    // An Adaptable's answer is final here: if its getAdapter gives null, the manager call below is
    // not reached.
    if (const auto *adaptable = dynamic_cast<const Adaptable *>(element.get()))
        return adaptable->getAdapter<IWorkbenchAdapter>();
    return std::dynamic_pointer_cast<const IWorkbenchAdapter>(AdapterManager::global().getAdapter(
        element.get(), std::type_index(typeid(IWorkbenchAdapter))));
}

} // namespace quillmere::platform
