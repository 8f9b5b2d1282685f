#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace vexa::platform
{

class SignalConnection;

// The listener list of a signal, without the payload types. Dispatching walks a snapshot of the list: a
// listener added during a dispatch is first called by the next one, and a listener disconnected during a
// dispatch (by itself or by another) is not called by it any more.
class SignalBase
{
public:
    SignalBase();
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;
    virtual ~SignalBase();

    // Disconnects every listener; their connections read disconnected.
    void RemoveAllListeners();
    // Listeners that would be called by a dispatch now.
    std::size_t ListenerCount() const;
    // The name a dispatch that reaches nothing is reported under: that of a signal declared with
    // VEXA_SIGNAL, empty for a notification or a plain event (an object's own OnError), which nobody need
    // hear.
    virtual std::string_view ReportedName() const { return {}; }

protected:
    struct Entry
    {
        bool once = false;
        bool removed = false;
        virtual ~Entry() = default;
    };

    SignalConnection Add(std::shared_ptr<Entry> entry);
    // Calls `call` with each listener of a snapshot that is still connected, in subscription order, and
    // gives the number of listeners called.
    template <typename TCall>
    std::size_t ForEachDue(TCall&& call)
    {
        if (_listeners->entries->empty()) return 0;
        // Kept for the walk, shared rather than copied: a change during the walk copies the list first
        // (Listeners::Writable). A listener may destroy this signal, which disconnects the rest: an entry
        // still connected means the signal is still there.
        const std::shared_ptr<const EntryList> snapshot = _listeners->entries;
        std::size_t called = 0;
        for (const std::shared_ptr<Entry>& entry : *snapshot)
        {
            if (entry->removed) continue;
            if (entry->once) _listeners->Remove(*entry);
            call(*entry);
            ++called;
        }
        return called;
    }
    // A dispatch reached no listener and so no command either: in the developer build, a warning naming
    // the signal, the first time for its class in the run (a frame loop dispatching it is not a flood).
    void ReportUnheard() const;

private:
    friend class SignalConnection;

    using EntryList = std::vector<std::shared_ptr<Entry>>;

    // Shared with the connections, which must find it gone once the signal is.
    struct Listeners
    {
        // Never null. A dispatch holds the list it walks, so that walking costs no copy.
        std::shared_ptr<EntryList> entries = std::make_shared<EntryList>();
        // The list to change: copied first while a dispatch walks it.
        EntryList& Writable();
        void Remove(Entry& entry);
    };

    std::shared_ptr<Listeners> _listeners;
};

// The link of one listener to its signal, kept by whoever owns what the listener calls into. Move-only;
// destroying it, assigning another to it or Disconnect takes the listener off the signal, and a signal
// destroyed first leaves it disconnected.
class [[nodiscard]] SignalConnection
{
public:
    SignalConnection() = default;
    SignalConnection(SignalConnection&& other) noexcept;
    SignalConnection& operator=(SignalConnection&& other) noexcept;
    SignalConnection(const SignalConnection&) = delete;
    SignalConnection& operator=(const SignalConnection&) = delete;
    ~SignalConnection();

    void Disconnect();
    // False once disconnected, once a once-listener has been called, or when the signal is gone.
    bool IsConnected() const;
    explicit operator bool() const { return IsConnected(); }

private:
    friend class SignalBase;

    SignalConnection(std::weak_ptr<SignalBase::Listeners> listeners, std::weak_ptr<SignalBase::Entry> entry);

    std::weak_ptr<SignalBase::Listeners> _listeners;
    std::weak_ptr<SignalBase::Entry> _entry;
};

}  // namespace vexa::platform
