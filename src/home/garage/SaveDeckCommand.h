#pragma once

#include "data/api/EntityParamKeys.h"
#include "data/api/RemoteCommand.h"
#include "framework/localisation/StringUtils.h"
#include "home/garage/DeckRequests.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Payload.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::game::home::garage
{

// Saves one deck preset: "preset" and "collection_card_ids", the ids joined with ",". Saves are coalesced
// per kind: one asked for while another waits goes out when that one answers. The server's acceptance is
// announced with the saved list; a refusal resets the preset's deck, unless a later save of the same
// preset is already on its way.
template <typename TSaveSignal, typename TResetSignal, typename TSavedSignal>
class SaveDeckCommand : public RemoteCommand
{
public:
    vexa::platform::Payload<std::int32_t> Preset{this};
    vexa::platform::Payload<std::vector<std::uint32_t>> CollectionCardIds{this};
    vexa::platform::Inject<TResetSignal> ResetSignal{this};
    vexa::platform::Inject<TSavedSignal> SavedSignal{this};
    vexa::platform::Inject<TSaveSignal> SaveSignal{this};
    vexa::platform::Inject<DeckRequests> Requests{this};

    // The request's parameters, in the order the server lists them.
    static CallParameters Parameters(std::int32_t preset, const std::vector<std::uint32_t>& ids)
    {
        CallParameters parameters = CallParameters::object();
        parameters[std::string(EntityParamKeys::Preset)] = preset;
        parameters[std::string(EntityParamKeys::CollectionCardIds)] = StringUtils::Implode(",", ids);
        return parameters;
    }

    void Execute() override
    {
        _preset = *Preset;
        _ids = *CollectionCardIds;
        if (auto* saves = Saves(); saves != nullptr && !saves->Start(_preset, _ids)) return;
        Call(Path(), Parameters(_preset, _ids));
    }

protected:
    virtual std::string_view Path() const = 0;
    virtual CoalescedRequests<std::int32_t, std::vector<std::uint32_t>>* Saves() const = 0;

    void OnCompleted(const EntityList& entities) override
    {
        auto next = Finish();
        auto saveSignal = SaveSignal.Shared();
        if (auto saved = SavedSignal.Shared()) saved->Dispatch(_preset, _ids);
        RemoteCommand::OnCompleted(entities);
        SendNext(next, saveSignal);
    }

    void OnFailed(const EntityList* entities) override
    {
        auto* saves = Saves();
        const bool superseded = saves != nullptr && saves->Holds(_preset);
        auto next = Finish();
        auto saveSignal = SaveSignal.Shared();
        if (auto reset = ResetSignal.Shared(); reset && !superseded) reset->Dispatch(_preset);
        RemoteCommand::OnFailed(entities);
        SendNext(next, saveSignal);
    }

private:
    using Next = std::optional<std::pair<std::int32_t, std::vector<std::uint32_t>>>;

    Next Finish()
    {
        auto* saves = Saves();
        return saves != nullptr ? saves->Finish() : std::nullopt;
    }
    // After the base has ended this call: the next save takes the class's slot.
    static void SendNext(const Next& next, const std::shared_ptr<TSaveSignal>& saveSignal)
    {
        if (next && saveSignal) saveSignal->Dispatch(next->first, next->second);
    }

    std::int32_t _preset = 0;
    std::vector<std::uint32_t> _ids;
};

}  // namespace vexa::game::home::garage
