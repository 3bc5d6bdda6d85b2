#include "core/RecordRegistry.h"

#include "core/RegistryIndexing.h"
#include "platform/base/EventAdmin.h"

namespace quillmere {

RecordRegistry::RecordRegistry(platform::EventAdmin &eventAdmin)
    : m_eventAdmin(eventAdmin)
{ }

RecordRegistry::~RecordRegistry() = default;

void RecordRegistry::publish(const char *topic, QVariantHash properties)
{
    m_eventAdmin.sendEvent(platform::Event { QString::fromLatin1(topic), std::move(properties) });
}

void RecordRegistry::publishChange(
    const char *topic, const char *action, platform::ObjectPtr record)
{
    QVariantHash properties;
    properties.insert(QString::fromLatin1(PROPERTY_ACTION), QString::fromLatin1(action));
    properties.insert(QString::fromLatin1(PROPERTY_RECORD), QVariant::fromValue(std::move(record)));
    publish(topic, std::move(properties));
}

} // namespace quillmere
