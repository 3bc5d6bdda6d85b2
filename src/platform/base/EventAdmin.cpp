/*
 * Delivers events to subscribed handlers, either at once or through the event loop. Subscribing
 * puts a registration in a registry that the admin owns and the subscription refers to weakly, so
 * either may be destroyed first. Delivery copies the matching registrations and tests the active
 * flag before each call, which lets handlers subscribe and unsubscribe meanwhile. Posted events
 * take the same path later, unless a hold parks them in one list shared by all admins.
 */
#include "platform/base/EventAdmin.h"

#include <QPointer>

#include "platform/base/Logger.h"

#include <QMetaObject>

#include <algorithm>
#include <exception>

namespace quillmere::platform {

namespace detail {

struct EventRegistration
{
    QString pattern;
    EventHandler handler;
    // Cleared on unsubscribe; a delivery in progress checks it before each call.
    bool active = true;
};

// Registrations stand in the order of subscription, which is also the order in which handlers are
// called.
struct EventRegistry
{
    std::vector<std::shared_ptr<EventRegistration>> registrations;

    void remove(const std::shared_ptr<EventRegistration> &registration)
    {
        // The flag reaches snapshots that still hold this registration; erasing only drops the
        // registry's own pointer.
        registration->active = false;
        std::erase(registrations, registration);
    }
};

} // namespace detail

namespace {

const log4cxx::LoggerPtr &log()
{
    static const auto logger = platform::logger("quillmere.platform.EventAdmin");
    return logger;
}

} // namespace

EventSubscription::EventSubscription(std::weak_ptr<detail::EventRegistry> registry,
    std::shared_ptr<detail::EventRegistration> registration)
    : m_registry(std::move(registry))
    , m_registration(std::move(registration))
{ }

EventSubscription::EventSubscription(EventSubscription &&other) noexcept
    : m_registry(std::move(other.m_registry))
    , m_registration(std::move(other.m_registration))
{ }

EventSubscription &EventSubscription::operator=(EventSubscription &&other) noexcept
{
    // Without this test a self-assignment would unsubscribe the handler it is meant to keep.
    if (this != &other) {
        reset();
        m_registry = std::move(other.m_registry);
        m_registration = std::move(other.m_registration);
    }
    return *this;
}

EventSubscription::~EventSubscription()
{
    reset();
}

void EventSubscription::reset()
{
    // Take the members first: the handler being removed may own this
    // subscription, and a delivery's snapshot keeps the registration alive.
    const auto registration = std::move(m_registration);
    const auto registry = m_registry.lock();
    m_registry.reset();
    if (!registration)
        return;
    registration->active = false;
    if (registry)
        registry->remove(registration);
}

bool EventSubscription::isActive() const
{
    // False as well after a move, a reset or the destruction of the admin.
    return m_registration && m_registration->active;
}

EventAdmin::EventAdmin(QObject *parent)
    : QObject(parent)
    , m_registry(std::make_shared<detail::EventRegistry>())
{ }

EventAdmin::~EventAdmin()
{
    // Subscriptions may outlive the admin; they must find nothing to call.
    for (const auto &registration : m_registry->registrations)
        registration->active = false;
}

bool EventAdmin::topicMatches(const QString &topicOrPrefixStar, const QString &topic)
{
    if (topicOrPrefixStar == QLatin1String("*"))
        return true;
    if (topicOrPrefixStar.endsWith(QLatin1String("/*"))) {
        const QStringView prefix = QStringView(topicOrPrefixStar).chopped(1);
        return topic.size() > prefix.size() && topic.startsWith(prefix);
    }
    return topicOrPrefixStar == topic;
}

void EventAdmin::sendEvent(const Event &event)
{
    // Keep the registry alive too, in case a handler destroys this admin.
    const auto registry = m_registry;
    // Handlers subscribed during the delivery are not in the snapshot, so this event does not
    // reach them.
    std::vector<std::shared_ptr<detail::EventRegistration>> snapshot;
    for (const auto &registration : registry->registrations) {
        if (topicMatches(registration->pattern, event.topic))
            snapshot.push_back(registration);
    }
    for (const auto &registration : snapshot) {
        if (!registration->active)
            continue;
        try {
            registration->handler(event);
        } catch (const std::exception &error) {
            LOG4CXX_ERROR(log(),
                "Handler of event " << event.topic.toStdString() << " failed: " << error.what());
        } catch (...) {
            LOG4CXX_ERROR(log(),
                "Handler of event " << event.topic.toStdString()
                                    << " failed with an unknown exception");
        }
    }
}

namespace {

struct HeldEvents
{
    int holds = 0;
    std::vector<std::pair<QPointer<EventAdmin>, Event>> events;
};

HeldEvents &heldEvents()
{
    static HeldEvents held;
    return held;
}

} // namespace

void EventAdmin::postEvent(const Event &event)
{
    QMetaObject::invokeMethod(
        this,
        [this, event]() {
            // Tested when the event comes up, not when it was posted, so a hold also catches
            // events queued before it began.
            if (postedEventsHeld())
                heldEvents().events.emplace_back(this, event);
            else
                sendEvent(event);
        },
        Qt::QueuedConnection);
}

bool EventAdmin::postedEventsHeld()
{
    return heldEvents().holds > 0;
}

EventAdmin::PostedEventHold::PostedEventHold()
{
    ++heldEvents().holds;
}

EventAdmin::PostedEventHold::~PostedEventHold()
{
    HeldEvents &held = heldEvents();
    // Holds nest: with two alive, the first release leaves one and the events stay parked.
    if (--held.holds > 0)
        return;
    const auto events = std::move(held.events);
    held.events.clear();
    // Posted again rather than sent, so no handler runs inside this destructor; events whose admin
    // has been destroyed are dropped.
    for (const auto &[admin, event] : events) {
        if (admin)
            admin->postEvent(event);
    }
}

EventSubscription EventAdmin::subscribe(const QString &topicOrPrefixStar, EventHandler handler)
{
    auto registration = std::make_shared<detail::EventRegistration>();
    registration->pattern = topicOrPrefixStar;
    registration->handler = std::move(handler);
    m_registry->registrations.push_back(registration);
    // The caller must keep the result, since destroying it unsubscribes the handler.
    return EventSubscription(m_registry, std::move(registration));
}

} // namespace quillmere::platform
