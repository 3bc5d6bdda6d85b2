/*
 * Checks which topics a subscription pattern reaches, what a handler receives, and how delivery
 * holds up when handlers unsubscribe, destroy one another, throw or send further events. The
 * delivery tests create their own admin, keep the returned subscriptions alive in locals or in a
 * Listener, and then compare call counts or collected topics. Handlers run inside sendEvent, so
 * results can be compared right after it, while postEvent only queues the event and the test has
 * to pump the Qt queue itself. Several tests depend on handlers being called in the order in which
 * they subscribed.
 */
#include "platform/base/EventAdmin.h"
#include "platform/base/Object.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

using quillmere::platform::Event;
using quillmere::platform::EventAdmin;
using quillmere::platform::EventSubscription;
using quillmere::platform::Object;
using quillmere::platform::ObjectPtr;

namespace {

// A subscriber that owns its registration, as editors and views do.
struct Listener
{
    // Destroyed together with the listener, which ends the registration without an explicit call.
    EventSubscription subscription;
    int calls = 0;
};

} // namespace

TEST(EventAdmin, TopicMatching)
{
    struct Row
    {
        const char *pattern;
        const char *topic;
        bool matches;
    };
    const Row rows[] = {
        { "a/b", "a/b", true },
        { "a/b", "a/b/c", false },
        { "a/b", "a/bc", false },
        { "a/b/*", "a/b/c", true },
        { "a/b/*", "a/b/c/d", true },
        { "a/b/*", "a/b", false },
        { "a/b/*", "a/b/", false },
        { "a/b/*", "a/bc/d", false },
        { "a/b/*", "x/a/b/c", false },
        { "*", "anything/at/all", true },
    };
    for (const Row &row : rows) {
        EXPECT_EQ(EventAdmin::topicMatches(
                      QString::fromLatin1(row.pattern), QString::fromLatin1(row.topic)),
            row.matches)
            << row.pattern << " vs " << row.topic;
    }
}

TEST(EventAdmin, DeliversToExactAndWildcardSubscribersOnly)
{
    EventAdmin admin;
    QStringList exact;
    QStringList wildcard;
    QStringList other;
    // The handle has to be kept in a named variable: a discarded return value would be destroyed
    // at once and take the registration with it.
    auto s1 = admin.subscribe(
        QStringLiteral("app/items/added"), [&](const Event &e) { exact << e.topic; });
    auto s2 = admin.subscribe(
        QStringLiteral("app/items/*"), [&](const Event &e) { wildcard << e.topic; });
    auto s3
        = admin.subscribe(QStringLiteral("app/prefs/*"), [&](const Event &e) { other << e.topic; });

    // "app/items" is the parent itself, so the wildcard pattern skips it, and "app/x" fits none of
    // the three patterns.
    for (const char *topic : { "app/items/added", "app/items/removed", "app/items", "app/x" })
        admin.sendEvent(Event { QString::fromLatin1(topic), {} });

    EXPECT_EQ(exact, QStringList { QStringLiteral("app/items/added") });
    EXPECT_EQ(wildcard,
        (QStringList { QStringLiteral("app/items/added"), QStringLiteral("app/items/removed") }));
    EXPECT_TRUE(other.isEmpty());
}

TEST(EventAdmin, RecordTravelsAsSharedObject)
{
    EventAdmin admin;
    const auto record = std::make_shared<Object>();
    ObjectPtr received;
    auto s = admin.subscribe(QStringLiteral("t"), [&](const Event &e) {
        received = e.properties.value(QStringLiteral("record")).value<ObjectPtr>();
    });
    // The variant is filled with exactly the type that the handler asks for. QVariant::value()
    // returns a default-constructed value, here a null pointer, when it cannot convert.
    admin.sendEvent(Event { QStringLiteral("t"),
        { { QStringLiteral("record"), QVariant::fromValue<ObjectPtr>(record) } } });
    // Compares addresses: the handler has to get the very same object, not an equal copy.
    EXPECT_EQ(received, record);
}

// The second listener is destroyed by the first before its turn. Were it
// called, its handler would write into freed memory, which the address
// sanitizer reports.
TEST(EventAdmin, HandlerDestroyingAnotherBeforeItsTurn)
{
    EventAdmin admin;
    auto second = std::make_unique<Listener>();
    int firstCalls = 0;
    // Registered before the other one, so its handler runs first and the second registration ends
    // while the delivery is under way.
    auto first = admin.subscribe(QStringLiteral("t"), [&](const Event &) {
        ++firstCalls;
        second.reset();
    });
    // The handler captures the plain pointer because the unique_ptr is already null when its turn
    // would come.
    Listener *raw = second.get();
    second->subscription
        = admin.subscribe(QStringLiteral("t"), [raw](const Event &) { ++raw->calls; });

    admin.sendEvent(Event { QStringLiteral("t"), {} });
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(second, nullptr);

    // Delivery still works after a registration has gone in the middle of the previous one;
    // resetting the empty unique_ptr again does nothing.
    admin.sendEvent(Event { QStringLiteral("t"), {} });
    EXPECT_EQ(firstCalls, 2);
}

TEST(EventAdmin, HandlerUnsubscribingItself)
{
    EventAdmin admin;
    auto self = std::make_unique<Listener>();
    int laterCalls = 0;
    // The handler goes on reading its captured reference after the reset, so the admin must keep a
    // running handler alive until it returns, even though its registration is over.
    self->subscription = admin.subscribe(QStringLiteral("t"), [&self](const Event &) {
        self->calls++;
        self->subscription.reset();
        EXPECT_FALSE(self->subscription.isActive());
    });
    // Follows the handler that removes itself, so a count of 2 shows that the removal does not
    // make the first delivery skip the next subscriber.
    auto later = admin.subscribe(QStringLiteral("t"), [&](const Event &) { ++laterCalls; });

    admin.sendEvent(Event { QStringLiteral("t"), {} });
    admin.sendEvent(Event { QStringLiteral("t"), {} });
    EXPECT_EQ(self->calls, 1);
    EXPECT_EQ(laterCalls, 2);

    // The owner destroyed from inside its own handler.
    auto owner = std::make_unique<Listener>();
    // The capture refers to the local variable, not to the listener, so it stays valid while the
    // listener and its subscription are destroyed.
    owner->subscription
        = admin.subscribe(QStringLiteral("u"), [&owner](const Event &) { owner.reset(); });
    admin.sendEvent(Event { QStringLiteral("u"), {} });
    EXPECT_EQ(owner, nullptr);
}

TEST(EventAdmin, EventSentFromHandlerIsDeliveredAndNewSubscriberWaitsForNextEvent)
{
    EventAdmin admin;
    QStringList seen;
    // Declared outside the handler so that the registration outlives it. A handle local to the
    // handler would end on return, and the count of 0 would then prove nothing about the running
    // delivery.
    EventSubscription lateSubscription;
    int lateCalls = 0;
    auto outer = admin.subscribe(QStringLiteral("outer"), [&](const Event &) {
        seen << QStringLiteral("outer");
        lateSubscription
            = admin.subscribe(QStringLiteral("outer"), [&](const Event &) { ++lateCalls; });
        // The nested event is delivered completely before this call returns, which puts "inner"
        // between "outer" and "outer-done".
        admin.sendEvent(Event { QStringLiteral("inner"), {} });
        seen << QStringLiteral("outer-done");
    });
    auto inner = admin.subscribe(
        QStringLiteral("inner"), [&](const Event &) { seen << QStringLiteral("inner"); });

    admin.sendEvent(Event { QStringLiteral("outer"), {} });
    EXPECT_EQ(seen,
        (QStringList {
            QStringLiteral("outer"), QStringLiteral("inner"), QStringLiteral("outer-done") }));
    // The handler was added while "outer" was being delivered, so this delivery passes it by.
    EXPECT_EQ(lateCalls, 0);
}

TEST(EventAdmin, ThrowingHandlerDoesNotStopDelivery)
{
    EventAdmin admin;
    int after = 0;
    auto a = admin.subscribe(
        QStringLiteral("t"), [](const Event &) { throw std::runtime_error("boom"); });
    // Throws something not derived from std::exception, so catching only that type would not be
    // enough.
    auto b = admin.subscribe(QStringLiteral("t"), [](const Event &) { throw 42; });
    auto c = admin.subscribe(QStringLiteral("t"), [&](const Event &) { ++after; });
    EXPECT_NO_THROW(admin.sendEvent(Event { QStringLiteral("t"), {} }));
    // The counting handler is last in line, so it is reached only if both exceptions were held
    // back.
    EXPECT_EQ(after, 1);
}

TEST(EventAdmin, PostedEventArrivesOnTheEventLoop)
{
    EventAdmin admin;
    int calls = 0;
    auto s = admin.subscribe(QStringLiteral("t"), [&](const Event &e) {
        ++calls;
        EXPECT_EQ(e.properties.value(QStringLiteral("n")).toInt(), 7);
    });
    admin.postEvent(Event { QStringLiteral("t"), { { QStringLiteral("n"), 7 } } });
    // Nothing has run yet: the event waits in the queue until the posted events are sent.
    EXPECT_EQ(calls, 0);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(calls, 1);

    // A posted event whose admin is gone is dropped.
    auto doomed = std::make_unique<EventAdmin>();
    int doomedCalls = 0;
    auto d = doomed->subscribe(QStringLiteral("t"), [&](const Event &) { ++doomedCalls; });
    doomed->postEvent(Event { QStringLiteral("t"), {} });
    // The event is still queued at this point, and destroying the admin has to discard it before
    // the queue is processed.
    doomed.reset();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(doomedCalls, 0);
    // The subscription outlives its admin and reports that it has ended.
    EXPECT_FALSE(d.isActive());
}

TEST(EventAdmin, SubscriptionMoveAndReset)
{
    EventAdmin admin;
    int calls = 0;
    EventSubscription moved;
    {
        auto s = admin.subscribe(QStringLiteral("t"), [&](const Event &) { ++calls; });
        // The move has to leave the source empty. Otherwise its destructor at the end of the block
        // would end the registration, and the event below would find no handler.
        moved = std::move(s);
    }
    admin.sendEvent(Event { QStringLiteral("t"), {} });
    EXPECT_EQ(calls, 1);

    // Assigning over a live subscription ends it.
    moved = admin.subscribe(QStringLiteral("other"), [](const Event &) {});
    // The variable now holds the registration for "other", so the counting handler is gone and the
    // count stays at 1.
    admin.sendEvent(Event { QStringLiteral("t"), {} });
    EXPECT_EQ(calls, 1);

    // A subscription may outlive its admin.
    auto shortLived = std::make_unique<EventAdmin>();
    auto survivor = shortLived->subscribe(QStringLiteral("t"), [](const Event &) {});
    shortLived.reset();
    // Ending a registration whose admin no longer exists must be harmless and leave the handle
    // inactive.
    survivor.reset();
    EXPECT_FALSE(survivor.isActive());
}
