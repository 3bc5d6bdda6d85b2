#pragma once

#include "platform/base/Object.h"

#include <memory>
#include <typeindex>

namespace quillmere::platform {

// An object that can hand out an adapter of a requested type, or nullptr.
class Adaptable
{
public:
    virtual ~Adaptable() = default;

    virtual ObjectPtr getAdapter(std::type_index adapterType) const = 0;

    template<typename T>
    std::shared_ptr<T> getAdapter() const
    {
        return std::dynamic_pointer_cast<T>(getAdapter(std::type_index(typeid(T))));
    }
};

// An adaptable object that leaves every request to the shared adapter manager.
class PlatformObject : public Object, public Adaptable
{
public:
    using Adaptable::getAdapter;
    ObjectPtr getAdapter(std::type_index adapterType) const override;
};

} // namespace quillmere::platform
