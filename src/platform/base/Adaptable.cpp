/*
 * Passes adapter requests, with the object itself as the adaptable, to the global AdapterManager.
 */
#include "platform/base/Adaptable.h"

#include "platform/base/AdapterManager.h"

namespace quillmere::platform {

ObjectPtr PlatformObject::getAdapter(std::type_index adapterType) const
{
    return AdapterManager::global().getAdapter(this, adapterType);
}

} // namespace quillmere::platform
