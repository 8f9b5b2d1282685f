/*
 * Sends the activation of one deck to the server and keeps overlapping requests in order. Execute
 * registers the deck with the coalescer and calls only when that lets it start. Either answer,
 * success or failure, frees the slot and dispatches the signal again for the deck that was asked
 * for last. Subclasses supply the path, the parameter key and the coalescer, which may be null;
 * every request then goes out at once.
 */
#pragma once

#include "data/api/RemoteCommand.h"
#include "home/garage/DeckRequests.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Payload.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vexa::game::home::garage
{

// Makes one deck row the active deck of its kind. Activations are coalesced: one asked for while another
// waits goes out when that one answers, and only the latest of those asked for meanwhile.
template <typename TActivateSignal>
class ActivateDeckCommand : public RemoteCommand
{
public:
    vexa::platform::Payload<std::uint32_t> DeckId{this};
    vexa::platform::Inject<TActivateSignal> ActivateSignal{this};
    vexa::platform::Inject<DeckRequests> Requests{this};

    void Execute() override
    {
        _deckId = *DeckId;
        // With deck 3 under way, requests for 5 and 7 stop here; when 3 answers, 7 is dispatched
        // and 5 is never sent.
        if (auto* activations = Activations();
            activations != nullptr && !activations->Start(DeckRequests::ActiveDeck, _deckId))
            return;
        CallParameters parameters = CallParameters::object();
        parameters[std::string(Key())] = _deckId;
        Call(Path(), parameters);
    }

protected:
    virtual std::string_view Path() const = 0;
    virtual std::string_view Key() const = 0;
    virtual CoalescedRequests<int, std::uint32_t>* Activations() const = 0;

    void OnCompleted(const EntityList& entities) override
    {
        // The slot is freed before the dispatch, or the next activation would find this one still
        // waiting. Both values are locals, so nothing is read from the command after the base
        // call.
        auto next = Finish();
        auto signal = ActivateSignal.Shared();
        RemoteCommand::OnCompleted(entities);
        if (next && signal) signal->Dispatch(next->second);
    }
    void OnFailed(const EntityList* entities) override
    {
        // A failure hands over too, otherwise the waiting deck would never go out.
        auto next = Finish();
        auto signal = ActivateSignal.Shared();
        RemoteCommand::OnFailed(entities);
        if (next && signal) signal->Dispatch(next->second);
    }

private:
    std::optional<std::pair<int, std::uint32_t>> Finish()
    {
        auto* activations = Activations();
        return activations != nullptr ? activations->Finish() : std::nullopt;
    }

    std::uint32_t _deckId = 0;
};

}  // namespace vexa::game::home::garage
