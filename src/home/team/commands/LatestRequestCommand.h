#pragma once

#include "data/api/RemoteCommand.h"

#include <memory>
#include <optional>

namespace vexa::game::home::team
{

// A remote command of which one request of a kind is in flight at a time: a request made while another of
// its kind waits is sent once that one has answered or failed, and only the latest of several is. A subclass
// names the key its payload asks for, how a key is called for, what an answer does, and its kind's slot.
template <typename TKey>
class LatestRequestCommand : public RemoteCommand
{
public:
    using SendingSlot = std::weak_ptr<LatestRequestCommand>;

    void Execute() override
    {
        // A command that was aborted is no longer retained: what waited for it went with the restart.
        if (const auto sending = Sending().lock();
            sending != nullptr && sending.get() != this && sending->IsRetained())
        {
            sending->_next = PayloadKey();
            return;
        }
        Sending() = SharedFromThis<LatestRequestCommand>();
        Send(PayloadKey());
    }

protected:
    virtual TKey PayloadKey() const = 0;
    virtual void CallFor(TKey key) = 0;
    // Hands on a successful answer to the request for key.
    virtual void Deliver(const EntityList& entities, TKey key) = 0;
    // The command of this kind that waits for its answer, shared by every command of the kind.
    virtual SendingSlot& Sending() const = 0;

    // Whether a later request waits to be sent once this answer is handled.
    bool LaterRequestWaits() const { return _next.has_value(); }

    void OnCompleted(const EntityList& entities) override
    {
        Deliver(entities, _sent);
        RemoteCommand::OnCompleted(entities);
        SendNext();
    }

    void OnFailed(const EntityList* entities) override
    {
        RemoteCommand::OnFailed(entities);
        SendNext();
    }

private:
    void Send(TKey key)
    {
        _sent = key;
        CallFor(key);
    }

    void SendNext()
    {
        if (!_next) return;
        const TKey next = *_next;
        _next.reset();
        Send(next);
    }

    TKey _sent{};
    std::optional<TKey> _next;
};

}  // namespace vexa::game::home::team
