#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace vexa::platform
{

using UiListenerId = std::uint64_t;

class UiConnection;

// The listener list of a widget event, without the argument types; shared with the connections, which
// must find it gone once the event is.
struct UiListenerList
{
    struct Entry
    {
        UiListenerId id = 0;
        bool alive = true;
        virtual ~Entry() = default;
    };

    std::vector<std::shared_ptr<Entry>> entries;
    UiListenerId lastId = 0;
};

// A widget event: a list of listeners called in the order they were added. Invoke walks a snapshot, so a
// listener may add or remove listeners while it runs; one removed during the walk is not called, one added
// is called from the next Invoke on.
//
// Listeners are added in code and hold the adder's state, so a copied widget (an instantiated template)
// starts with none: it must not call back into the original's owners. Code outside the widget's own object
// connects with Connect and keeps the UiConnection; AddListener and its id are for a widget's own parts.
template <typename... Args>
class UiEvent
{
public:
    using Listener = std::function<void(Args...)>;

    UiEvent() = default;
    UiEvent(const UiEvent&) {}
    UiEvent& operator=(const UiEvent&) = delete;

    UiListenerId AddListener(Listener listener) { return Add(std::move(listener))->id; }

    // The listener is called until the returned connection is destroyed or disconnected.
    [[nodiscard]] UiConnection Connect(Listener listener);

    // Returns whether a listener had that id.
    bool RemoveListener(UiListenerId id)
    {
        if (!_listeners) return false;
        auto& entries = _listeners->entries;
        for (auto it = entries.begin(); it != entries.end(); ++it)
            if ((*it)->id == id)
            {
                (*it)->alive = false;
                entries.erase(it);
                return true;
            }
        return false;
    }

    void RemoveAllListeners()
    {
        if (!_listeners) return;
        for (auto& entry : _listeners->entries) entry->alive = false;
        _listeners->entries.clear();
    }

    std::size_t ListenerCount() const { return _listeners ? _listeners->entries.size() : 0; }

    template <typename... CallArgs>
    void Invoke(CallArgs&&... args) const
    {
        if (!_listeners) return;
        const std::vector<std::shared_ptr<UiListenerList::Entry>> snapshot = _listeners->entries;
        for (const auto& entry : snapshot)
        {
            const auto& typed = static_cast<const TypedEntry&>(*entry);
            if (typed.alive && typed.listener) typed.listener(args...);
        }
    }

private:
    struct TypedEntry : UiListenerList::Entry
    {
        Listener listener;
    };

    std::shared_ptr<TypedEntry> Add(Listener listener)
    {
        // Made at the first listener: most widget events never get one.
        if (!_listeners) _listeners = std::make_shared<UiListenerList>();
        auto entry = std::make_shared<TypedEntry>();
        entry->id = ++_listeners->lastId;
        entry->listener = std::move(listener);
        _listeners->entries.push_back(entry);
        return entry;
    }

    std::shared_ptr<UiListenerList> _listeners;
};

// The link of one listener to its widget event, kept by whoever owns what the listener calls into.
// Move-only; destroying it, assigning another to it or Disconnect takes the listener off the event, and an
// event destroyed first leaves it disconnected.
class [[nodiscard]] UiConnection
{
public:
    UiConnection() = default;
    UiConnection(std::weak_ptr<UiListenerList> listeners, std::weak_ptr<UiListenerList::Entry> entry)
        : _listeners(std::move(listeners))
        , _entry(std::move(entry))
    {
    }
    UiConnection(UiConnection&& other) noexcept
        : _listeners(std::move(other._listeners))
        , _entry(std::move(other._entry))
    {
    }
    UiConnection& operator=(UiConnection&& other) noexcept
    {
        if (this != &other)
        {
            Disconnect();
            _listeners = std::move(other._listeners);
            _entry = std::move(other._entry);
        }
        return *this;
    }
    UiConnection(const UiConnection&) = delete;
    UiConnection& operator=(const UiConnection&) = delete;
    ~UiConnection() { Disconnect(); }

    void Disconnect()
    {
        const std::shared_ptr<UiListenerList> listeners = _listeners.lock();
        const std::shared_ptr<UiListenerList::Entry> entry = _entry.lock();
        _listeners.reset();
        _entry.reset();
        if (!listeners || !entry || !entry->alive) return;
        entry->alive = false;
        std::erase(listeners->entries, entry);
    }
    // False once disconnected or removed, or when the event is gone.
    bool IsConnected() const
    {
        const std::shared_ptr<UiListenerList::Entry> entry = _entry.lock();
        return !_listeners.expired() && entry && entry->alive;
    }
    explicit operator bool() const { return IsConnected(); }

private:
    std::weak_ptr<UiListenerList> _listeners;
    std::weak_ptr<UiListenerList::Entry> _entry;
};

template <typename... Args>
UiConnection UiEvent<Args...>::Connect(Listener listener)
{
    std::shared_ptr<TypedEntry> entry = Add(std::move(listener));
    return UiConnection(_listeners, entry);
}

}  // namespace vexa::platform
