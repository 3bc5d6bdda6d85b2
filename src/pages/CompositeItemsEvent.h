#pragma once

#include "core/AppActivator.h"
#include "model/AppConstants.h"
#include "model/CompositeRecord.h"
#include "platform/base/EventAdmin.h"

#include <QString>

namespace quillmere {

// The announcement that one list of a composite record changed in its editor,
// on TOPIC_ITEMS_PREFIX + "CompositeRecord/" + id with the list's kind
// (AppConstants::ITEMS_KIND_*). Other pages of the editor follow it.
class CompositeItemsEvent
{
public:
    CompositeItemsEvent() = delete;

    static QString topic(const CompositeRecord &record)
    {
        const auto id = record.getId();
        return QString::fromLatin1(AppConstants::TOPIC_ITEMS_PREFIX)
            + QStringLiteral("CompositeRecord/")
            + (id ? QString::number(*id) : QStringLiteral("null"));
    }

    static QString savedTopic(const CompositeRecord &record)
    {
        const auto id = record.getId();
        return QString::fromLatin1(AppConstants::TOPIC_TREE_SAVED_PREFIX)
            + (id ? QString::number(*id) : QStringLiteral("null"));
    }

    static QString kindOf(const platform::Event &event)
    {
        return event.properties.value(QLatin1String(AppConstants::PROPERTY_ITEMS_KIND)).toString();
    }

    // Sends the event at once, so that the other pages show the change before
    // the user's next step.
    static void send(const CompositeRecord &record, const char *kind)
    {
        AppActivator *activator = AppActivator::getDefault();
        if (!activator)
            return;
        QVariantHash properties;
        properties.insert(
            QLatin1String(AppConstants::PROPERTY_ITEMS_KIND), QString::fromLatin1(kind));
        activator->getEventAdmin().sendEvent({ topic(record), properties });
    }

    static platform::EventSubscription subscribe(
        const QString &topic, platform::EventHandler handler)
    {
        AppActivator *activator = AppActivator::getDefault();
        if (!activator)
            return {};
        return activator->getEventAdmin().subscribe(topic, std::move(handler));
    }
};

} // namespace quillmere
