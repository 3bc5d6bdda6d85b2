#pragma once

#include "platform/base/Object.h"

#include <typeindex>
#include <vector>

namespace quillmere::platform {

// Turns objects of the base type it is registered for into adapters of the
// types it lists. Answers nullptr for an absent object or a type it does not
// provide.
class AdapterFactory
{
public:
    virtual ~AdapterFactory() = default;

    virtual ObjectPtr getAdapter(const Object *adaptable, std::type_index adapterType) const = 0;
    virtual std::vector<std::type_index> getAdapterList() const = 0;
};

} // namespace quillmere::platform
