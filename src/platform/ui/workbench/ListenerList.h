#pragma once

#include "platform/ui/workbench/SafeRunner.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace quillmere::platform {

// Keeps one listener registered while it lives: destroying or resetting it removes
// the listener, also in the middle of a delivery. It may outlive the list.
class ListenerRegistration
{
public:
    ListenerRegistration() = default;
    explicit ListenerRegistration(std::function<void()> remove)
        : m_remove(std::move(remove))
    { }
    ListenerRegistration(ListenerRegistration &&other) noexcept
        : m_remove(std::exchange(other.m_remove, {}))
    { }
    ListenerRegistration &operator=(ListenerRegistration &&other) noexcept
    {
        if (this != &other) {
            reset();
            m_remove = std::exchange(other.m_remove, {});
        }
        return *this;
    }
    ListenerRegistration(const ListenerRegistration &) = delete;
    ListenerRegistration &operator=(const ListenerRegistration &) = delete;
    ~ListenerRegistration() { reset(); }

    void reset()
    {
        if (auto remove = std::exchange(m_remove, {}))
            remove();
    }
    explicit operator bool() const { return bool(m_remove); }

private:
    std::function<void()> m_remove;
};

// The listeners of one kind of notification. Delivery walks a snapshot and skips
// entries removed meanwhile, so a listener may remove itself or another one; a
// listener that throws is reported and the others are still called.
template<typename... Args>
class ListenerList
{
public:
    using Listener = std::function<void(Args...)>;

    ListenerList() = default;
    ListenerList(const ListenerList &) = delete;
    ListenerList &operator=(const ListenerList &) = delete;

    [[nodiscard]] ListenerRegistration add(Listener listener)
    {
        auto entry = std::make_shared<Entry>(Entry { std::move(listener), true });
        m_entries->push_back(entry);
        std::weak_ptr<Entries> weakList = m_entries;
        std::weak_ptr<Entry> weakEntry = entry;
        return ListenerRegistration([weakList, weakEntry] {
            auto entry = weakEntry.lock();
            if (!entry)
                return;
            entry->active = false;
            if (auto list = weakList.lock())
                std::erase(*list, entry);
        });
    }

    void fire(const Args &...args) const
    {
        const Entries snapshot = *m_entries;
        for (const auto &entry : snapshot) {
            if (entry->active)
                SafeRunner::run("listener", [&] { entry->listener(args...); });
        }
    }

    bool isEmpty() const { return m_entries->empty(); }
    std::size_t size() const { return m_entries->size(); }

private:
    struct Entry
    {
        Listener listener;
        bool active;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    std::shared_ptr<Entries> m_entries = std::make_shared<Entries>();
};

} // namespace quillmere::platform
