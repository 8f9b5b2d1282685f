#include "race/logic/commands/GetRaceRewardCommand.h"

#include "data/api/ApiCalls.h"
#include "data/rows/RaceRows.h"
#include "platform/ioc/CommandOptions.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::race::logic
{

void GetRaceRewardCommand::Execute() { Call(ApiCalls::GetRaceReward); }

void GetRaceRewardCommand::OnCompleted(const EntityList& entities)
{
    if (DeliverRaceRewardSignal) DeliverRaceRewardSignal->Dispatch(entities.GetElement<RaceRewardEntity>());
    RemoteCommand::OnCompleted(entities);
}

void GetRaceRewardCommand::OnFailed(const EntityList* entities)
{
    if (DeliverRaceRewardSignal) DeliverRaceRewardSignal->Dispatch(nullptr);
    RemoteCommand::OnFailed(entities);
}

}  // namespace vexa::game::race::logic

// The reward is asked for from the race, the collection and the rematch from its result overlays, the
// rematch's confirmation from Home: the Main context binds them, for every context.
VEXA_IOC_DECLARE("VEXA.Game.Main.Race")
{
    using namespace vexa::game::race::logic;
    declare.Fires<vexa::game::GetRaceRewardSignal, GetRaceRewardCommand>(
        vexa::platform::CommandOptions::CrossContext);
}
