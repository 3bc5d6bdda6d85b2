#pragma once

#include "platform/base/AdapterFactory.h"
#include "platform/base/Object.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace quillmere::platform {

// The adapter factories of the program, each registered for a base type: an
// object of that type or of any type derived from it is offered to the factory.
// Factories are asked in the order they were registered; the first adapter
// wins. Used on the UI thread only.
class AdapterManager
{
public:
    AdapterManager() = default;
    AdapterManager(const AdapterManager &) = delete;
    AdapterManager &operator=(const AdapterManager &) = delete;

    // The manager that PlatformObject asks.
    static AdapterManager &global();

    template<typename Base>
    void registerAdapters(std::shared_ptr<AdapterFactory> factory)
    {
        registerAdapters(std::move(factory), std::type_index(typeid(Base)),
            [](const Object *object) { return dynamic_cast<const Base *>(object) != nullptr; });
    }

    // Removes the factory from every base type it was registered for.
    void unregisterAdapters(const std::shared_ptr<AdapterFactory> &factory);
    // Removes the factory from one base type only.
    void unregisterAdapters(
        const std::shared_ptr<AdapterFactory> &factory, std::type_index baseType);

    ObjectPtr getAdapter(const Object *adaptable, std::type_index adapterType) const;
    bool hasAdapter(const Object *adaptable, std::type_index adapterType) const;

private:
    struct Entry
    {
        std::shared_ptr<AdapterFactory> factory;
        std::type_index baseType;
        std::function<bool(const Object *)> accepts;
    };

    void registerAdapters(std::shared_ptr<AdapterFactory> factory, std::type_index baseType,
        std::function<bool(const Object *)> accepts);
    std::vector<Entry> candidates(const Object *adaptable, std::type_index adapterType) const;

    std::vector<Entry> m_entries;
};

} // namespace quillmere::platform
