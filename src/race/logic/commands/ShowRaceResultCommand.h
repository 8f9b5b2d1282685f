#pragma once

#include "data/api/GameCommand.h"
#include "data/stores/IEntityModel.h"
#include "data/MainSignals.h"
#include "data/rows/RaceRows.h"
#include "framework/views/ModalManagers.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/Inject.h"
#include "race/logic/RaceSignals.h"

#include <memory>

namespace vexa::game::race::logic
{

// After the race result: fetches the player's reward and opens the winner, loser or friendly result
// overlay, or leaves the race when the reward was collected already (a race rejoined after its reward was
// taken). Without a reward (the call failed, or its reply held none) the player is told the connection
// was lost and the race is left, rather than kept on the result state. A restart while it waits ends the
// command, and a reward that arrives after its race has gone opens nothing.
class ShowRaceResultCommand : public GameCommand
{
public:
    static constexpr const char* NoRewardTextKey = "text_connection_lost";

    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<::vexa::game::GetRaceRewardSignal> GetRaceRewardSignal{this};
    vexa::platform::Inject<::vexa::game::DeliverRaceRewardSignal> DeliverRaceRewardSignal{this};
    vexa::platform::Inject<::vexa::game::ShowFloatingInfoSignal> ShowFloatingInfoSignal{this};
    vexa::platform::Inject<logic::LeaveRaceSignal> LeaveRaceSignal{this};
    vexa::platform::Inject<IOverlayManager> OverlayManager{this};
    vexa::platform::Inject<vexa::platform::Context> Context{this};

    void Execute() override;
    void Release() override;

    // The result overlay for a reward not yet collected or collected after a friendly race, with its data;
    // none (-1) when the race is to be left.
    struct ResultOverlay
    {
        std::int32_t SceneId = -1;
        bool Data = false;
    };
    static ResultOverlay OverlayFor(const RaceRewardEntity& reward);

private:
    void OnRaceRewardReceived(const std::shared_ptr<RaceRewardEntity>& reward);
    void LeaveWithoutReward();

    vexa::platform::SignalConnection _onRaceReward;
};

}  // namespace vexa::game::race::logic
