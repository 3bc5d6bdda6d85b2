/*
 * Keeps a list of adapter factories and answers requests by asking those that fit the object and
 * the wanted type. Registration order decides who is asked first, and a factory that answers
 * nullptr passes the request on to the next.
 */
#include "platform/base/AdapterManager.h"

#include <algorithm>

namespace quillmere::platform {

AdapterManager &AdapterManager::global()
{
    static AdapterManager manager;
    return manager;
}

void AdapterManager::registerAdapters(std::shared_ptr<AdapterFactory> factory,
    std::type_index baseType, std::function<bool(const Object *)> accepts)
{
    if (!factory)
        return;
    m_entries.push_back(Entry { std::move(factory), baseType, std::move(accepts) });
}

void AdapterManager::unregisterAdapters(const std::shared_ptr<AdapterFactory> &factory)
{
    // Compares the pointers, so only this very factory object is removed, with all its entries.
    std::erase_if(m_entries, [&](const Entry &entry) { return entry.factory == factory; });
}

void AdapterManager::unregisterAdapters(
    const std::shared_ptr<AdapterFactory> &factory, std::type_index baseType)
{
    std::erase_if(m_entries,
        [&](const Entry &entry) { return entry.factory == factory && entry.baseType == baseType; });
}

std::vector<AdapterManager::Entry> AdapterManager::candidates(
    const Object *adaptable, std::type_index adapterType) const
{
    std::vector<Entry> result;
    if (!adaptable)
        return result;
    for (const Entry &entry : m_entries) {
        // This test and getAdapterList run while m_entries is being walked, so neither may
        // register or unregister a factory.
        if (!entry.accepts(adaptable))
            continue;
        const auto types = entry.factory->getAdapterList();
        if (std::find(types.begin(), types.end(), adapterType) != types.end())
            result.push_back(entry);
    }
    return result;
}

ObjectPtr AdapterManager::getAdapter(const Object *adaptable, std::type_index adapterType) const
{
    // Work on a copy: a factory may register or unregister while it is asked.
    for (const Entry &entry : candidates(adaptable, adapterType)) {
        // The copied entry shares ownership, so a factory that unregisters itself here lives until
        // its call has returned.
        if (auto adapter = entry.factory->getAdapter(adaptable, adapterType))
            return adapter;
    }
    return nullptr;
}

bool AdapterManager::hasAdapter(const Object *adaptable, std::type_index adapterType) const
{
    // True means that a factory lists the type; getAdapter may still return nullptr if each one
    // declines this object.
    return !candidates(adaptable, adapterType).empty();
}

} // namespace quillmere::platform
