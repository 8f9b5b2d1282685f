/*
 * Books the collection of a race reward and clears up after it. Once the call succeeds, the reward
 * row in the account store is reported to the analytics and removed, then the collected signal
 * goes out and the overlay closes. The signal and the closing do not depend on a stored reward, so
 * the player gets on even when the row is absent.
 */
#include "race/logic/commands/CollectRaceRewardCommand.h"

#include "data/rows/AccountRows.h"
#include "data/api/ApiCalls.h"
#include "data/rows/RaceRows.h"
#include "framework/views/StoreRows.h"
#include "race/logic/RaceTypes.h"
#include "platform/ioc/CommandOptions.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <nlohmann/json.hpp>

namespace vexa::game::race::logic
{

void CollectRaceRewardCommand::Execute() { Call(ApiCalls::CollectRaceReward); }

void CollectRaceRewardCommand::OnCompleted(const EntityList& entities)
{
    // The reply is not read: the reward is the one the result flow stored before offering collection.
    auto reward = RowOf<RaceRewardEntity>(AccountModel);
    if (reward)
    {
        // A reward found here came out of AccountModel, which is why ReportCollection may use the
        // model without testing it.
        ReportCollection(*reward);
        AccountModel->Remove(*reward);
    }
    if (RaceRewardCollectedSignal) RaceRewardCollectedSignal->Dispatch();
    if (OverlayManager) OverlayManager->Close({});
    RemoteCommand::OnCompleted(entities);
}

void CollectRaceRewardCommand::ReportCollection(const RaceRewardEntity& reward)
{
    if (!Analytics) return;
    // Tutorial races have their own event with fewer fields, and the return keeps them out of the
    // general one below.
    if (reward.race_type == RaceTypes::PveTutorial)
    {
        // The race number is taken from the tutorial row, and is sent as 0 when the account has
        // none.
        auto tutorial = AccountModel->GetElement<TutorialEntity>();
        Analytics->CustomEvent(TutorialRaceRewardEvent,
                               {{"winner", reward.winner}, {"race", tutorial ? tutorial->races : 0}});
        return;
    }
    // Friendly races and any other kind are not reported.
    if (reward.race_type != RaceTypes::Pvp && reward.race_type != RaceTypes::Pve) return;
    auto progression = AccountModel->GetElement<ProgressionEntity>();
    // Here the race number comes from the progression row instead, again 0 without one; the
    // remaining fields are copied from the reward.
    Analytics->CustomEvent(RaceRewardEvent, {{"race", progression ? progression->races : 0u},
                                             {"winner", reward.winner},
                                             {"tokens", reward.lap_tokens},
                                             {"photo_finish", reward.photo_finish},
                                             {"race_type", reward.race_type},
                                             {"toolbox_type", reward.toolbox_type}});
}

}  // namespace vexa::game::race::logic

VEXA_IOC_DECLARE("VEXA.Game.Main.Race")
{
    using namespace vexa::game::race::logic;
    declare.Fires<vexa::game::CollectRaceRewardSignal, CollectRaceRewardCommand>(
        vexa::platform::CommandOptions::CrossContext);
}
