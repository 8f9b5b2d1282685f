/*
 * Keeps a signal's listener list correct while listeners come and go, even in the middle of a
 * dispatch. The list is copied on write: a dispatch shares it, and a change made meanwhile goes to
 * a fresh copy. The removed flag on each entry carries the removal to walks still holding the old
 * list. Connections hold weak references, so they never keep a signal or its listeners alive.
 */
#include "platform/ioc/SignalBase.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace vexa::platform
{

SignalBase::SignalBase()
    : _listeners(std::make_shared<Listeners>())
{
}

SignalBase::~SignalBase() { RemoveAllListeners(); }

SignalBase::EntryList& SignalBase::Listeners::Writable()
{
    // A second owner is a dispatch in progress, whose snapshot must not change.
    if (entries.use_count() > 1) entries = std::make_shared<EntryList>(*entries);
    return *entries;
}

void SignalBase::Listeners::Remove(Entry& entry)
{
    // If the first of three listeners disconnects the third during a dispatch, the snapshot still
    // holds three, and this flag makes the walk skip the third.
    entry.removed = true;
    std::erase_if(Writable(), [&](const std::shared_ptr<Entry>& listed) { return listed.get() == &entry; });
}

SignalConnection SignalBase::Add(std::shared_ptr<Entry> entry)
{
    std::weak_ptr<Entry> weak = entry;
    _listeners->Writable().push_back(std::move(entry));
    return SignalConnection(_listeners, std::move(weak));
}

void SignalBase::RemoveAllListeners()
{
    EntryList entries = std::move(_listeners->Writable());
    _listeners->entries->clear();
    // Stops a dispatch still walking these entries and makes their connections read disconnected.
    for (const std::shared_ptr<Entry>& entry : entries) entry->removed = true;
}

std::size_t SignalBase::ListenerCount() const { return _listeners->entries->size(); }

void SignalBase::ReportUnheard() const
{
#if VEXA_DEVELOPER_BUILD
    const std::string_view name = ReportedName();
    if (name.empty()) return;
    static std::mutex padlock;
    static std::set<std::type_index> reported;
    {
        const std::lock_guard lock(padlock);
        // Keyed by class, so two signals of one class share a single warning.
        if (!reported.insert(typeid(*this)).second) return;
    }
    Log::Warning("signal {} was dispatched to nothing: no listener and no command", name);
#endif
}

SignalConnection::SignalConnection(std::weak_ptr<SignalBase::Listeners> listeners,
                                   std::weak_ptr<SignalBase::Entry> entry)
    : _listeners(std::move(listeners))
    , _entry(std::move(entry))
{
}

SignalConnection::SignalConnection(SignalConnection&& other) noexcept
    : _listeners(std::move(other._listeners))
    , _entry(std::move(other._entry))
{
    other._listeners.reset();
    other._entry.reset();
}

SignalConnection& SignalConnection::operator=(SignalConnection&& other) noexcept
{
    // Without this check, self-assignment would disconnect the listener.
    if (this == &other) return *this;
    Disconnect();
    _listeners = std::move(other._listeners);
    _entry = std::move(other._entry);
    other._listeners.reset();
    other._entry.reset();
    return *this;
}

SignalConnection::~SignalConnection() { Disconnect(); }

void SignalConnection::Disconnect()
{
    std::shared_ptr<SignalBase::Listeners> listeners = _listeners.lock();
    std::shared_ptr<SignalBase::Entry> entry = _entry.lock();
    // Cleared first, because releasing the entry at the end may destroy the listener and with it
    // the owner of this connection.
    _listeners.reset();
    _entry.reset();
    if (listeners != nullptr && entry != nullptr && !entry->removed) listeners->Remove(*entry);
}

bool SignalConnection::IsConnected() const
{
    std::shared_ptr<SignalBase::Entry> entry = _entry.lock();
    // The flag is needed besides the weak reference, as a snapshot can keep a removed entry alive.
    return entry != nullptr && !entry->removed && !_listeners.expired();
}

}  // namespace vexa::platform
