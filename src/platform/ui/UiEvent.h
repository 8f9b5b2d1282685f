#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace vexa::platform
{

using UiListenerId = std::uint64_t;

// A widget event: a list of listeners called in the order they were added. Invoke walks a snapshot, so a
// listener may add or remove listeners while it runs; one removed during the walk is not called, one added
// is called from the next Invoke on.
//
// Listeners are added in code and hold the adder's state, so a copied widget (an instantiated template)
// starts with none: it must not call back into the original's owners.
template <typename... Args>
class UiEvent
{
public:
    using Listener = std::function<void(Args...)>;

    UiEvent() = default;
    UiEvent(const UiEvent&) {}
    UiEvent& operator=(const UiEvent&) = delete;

    UiListenerId AddListener(Listener listener)
    {
        auto entry = std::make_shared<Entry>(Entry{++_lastId, std::move(listener), true});
        _entries.push_back(entry);
        return entry->id;
    }

    // Returns whether a listener had that id.
    bool RemoveListener(UiListenerId id)
    {
        for (auto it = _entries.begin(); it != _entries.end(); ++it)
            if ((*it)->id == id)
            {
                (*it)->alive = false;
                _entries.erase(it);
                return true;
            }
        return false;
    }

    void RemoveAllListeners()
    {
        for (auto& entry : _entries) entry->alive = false;
        _entries.clear();
    }

    std::size_t ListenerCount() const { return _entries.size(); }

    template <typename... CallArgs>
    void Invoke(CallArgs&&... args) const
    {
        const std::vector<std::shared_ptr<Entry>> snapshot = _entries;
        for (const auto& entry : snapshot)
            if (entry->alive && entry->listener) entry->listener(args...);
    }

private:
    struct Entry
    {
        UiListenerId id;
        Listener listener;
        bool alive;
    };

    std::vector<std::shared_ptr<Entry>> _entries;
    UiListenerId _lastId = 0;
};

}  // namespace vexa::platform
