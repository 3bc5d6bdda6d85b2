/*
 * Gathers source providers and merges their variables into one state, passing on their change
 * signals as its own.
 */
#include "platform/ui/workbench/SourceProviderService.h"

#include "platform/ui/workbench/AbstractSourceProvider.h"

namespace quillmere::platform {

SourceProviderService::SourceProviderService() = default;

SourceProviderService::~SourceProviderService()
{
    // Ownership is shared, so a provider may outlive this service; it is therefore disposed
    // explicitly.
    for (const auto &provider : m_providers)
        provider->dispose();
}

void SourceProviderService::registerProvider(std::shared_ptr<AbstractSourceProvider> provider)
{
    if (!provider)
        return;
    // Connected before the move below, which leaves provider null.
    connect(provider.get(), &AbstractSourceProvider::sourceChanged, this,
        [this] { emit sourceChanged(); });
    m_providers.push_back(std::move(provider));
    emit sourceChanged();
}

AbstractSourceProvider *SourceProviderService::getSourceProvider(const QString &sourceName) const
{
    for (const auto &provider : m_providers) {
        if (provider->getProvidedSourceNames().contains(sourceName))
            return provider.get();
    }
    return nullptr;
}

QVariantHash SourceProviderService::currentState() const
{
    QVariantHash state;
    // insert() overwrites existing keys, so for a name published twice the provider registered
    // last supplies the value.
    for (const auto &provider : m_providers)
        state.insert(provider->getCurrentState());
    return state;
}

} // namespace quillmere::platform
