#pragma once

#include <QObject>
#include <QString>
#include <QVariantHash>

#include <functional>
#include <memory>
#include <vector>

namespace quillmere::platform {

// A notification: a slash-separated topic and its properties. A record travels
// as QVariant::fromValue(ObjectPtr); receivers dynamic_pointer_cast it back.
struct Event
{
    QString topic;
    QVariantHash properties;
};

using EventHandler = std::function<void(const Event &)>;

namespace detail {
struct EventRegistration;
struct EventRegistry;
} // namespace detail

// The registration of one handler. Destroying or resetting it unsubscribes the
// handler; from then on the handler is never called again, even by a delivery
// that is already under way. Move-only.
class EventSubscription
{
public:
    EventSubscription() = default;
    EventSubscription(EventSubscription &&other) noexcept;
    EventSubscription &operator=(EventSubscription &&other) noexcept;
    EventSubscription(const EventSubscription &) = delete;
    EventSubscription &operator=(const EventSubscription &) = delete;
    ~EventSubscription();

    void reset();
    bool isActive() const;

private:
    friend class EventAdmin;
    EventSubscription(std::weak_ptr<detail::EventRegistry> registry,
        std::shared_ptr<detail::EventRegistration> registration);

    std::weak_ptr<detail::EventRegistry> m_registry;
    std::shared_ptr<detail::EventRegistration> m_registration;
};

// Delivers events to the handlers subscribed to their topic, on the thread the
// admin lives on (the UI thread). A subscription names a topic exactly, or a
// prefix ending in "/*" that matches every topic below it; "*" matches all.
//
// A handler may subscribe, unsubscribe itself or others, and send further
// events while it is called: delivery walks a snapshot of the registrations and
// skips every one that was unsubscribed in the meantime. An exception thrown by
// a handler is logged and delivery continues with the next one.
class EventAdmin : public QObject
{
    Q_OBJECT

public:
    explicit EventAdmin(QObject *parent = nullptr);
    ~EventAdmin() override;

    // Calls the matching handlers before it returns.
    void sendEvent(const Event &event);
    // Queues the event on the event loop; it is sent when control returns there,
    // or, while a PostedEventHold lives, when the last hold is released.
    void postEvent(const Event &event);

    // Keeps posted events from being sent while it lives (on the UI thread):
    // a long task that lets its progress window repaint does not run the
    // program's queued work in its middle. The held events are queued again,
    // in their order, when the last hold goes.
    class PostedEventHold
    {
    public:
        PostedEventHold();
        ~PostedEventHold();
        PostedEventHold(const PostedEventHold &) = delete;
        PostedEventHold &operator=(const PostedEventHold &) = delete;
    };
    static bool postedEventsHeld();

    [[nodiscard]] EventSubscription subscribe(
        const QString &topicOrPrefixStar, EventHandler handler);

    static bool topicMatches(const QString &topicOrPrefixStar, const QString &topic);

private:
    std::shared_ptr<detail::EventRegistry> m_registry;
};

} // namespace quillmere::platform
