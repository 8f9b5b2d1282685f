#include "race/logic/commands/ShowRaceResultCommand.h"

#include "framework/NLog.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"
#include "race/logic/RaceTypes.h"

#include <any>

namespace vexa::game::race::logic
{

ShowRaceResultCommand::ResultOverlay ShowRaceResultCommand::OverlayFor(const RaceRewardEntity& reward)
{
    if (!reward.collected)
        return {reward.winner ? Scenes::WinnerRaceResultOverlay : Scenes::LoserRaceResultOverlay,
                reward.race_type != RaceTypes::PveTutorial};
    if (reward.race_type == RaceTypes::PvpFriendly) return {Scenes::FriendlyRaceResultOverlay, reward.winner};
    return {};
}

void ShowRaceResultCommand::Execute()
{
    if (!GetRaceRewardSignal || !DeliverRaceRewardSignal)
    {
        // Nobody could fetch the reward: waiting would hold the player on the result for ever.
        LeaveWithoutReward();
        return;
    }
    // From here on a restart cancels and releases the command.
    Retain();
    _onRaceReward = DeliverRaceRewardSignal->AddOnce(this, &ShowRaceResultCommand::OnRaceRewardReceived);
    GetRaceRewardSignal->Dispatch();
}

void ShowRaceResultCommand::OnRaceRewardReceived(const std::shared_ptr<RaceRewardEntity>& reward)
{
    // Releasing may drop the last reference; the command stays until this call returns.
    const auto keep = SharedFromThis<ShowRaceResultCommand>();
    _onRaceReward.Disconnect();
    // The race this result belonged to has gone (a switch took the player elsewhere): nothing to show.
    if (!Context)
    {
        Release();
        return;
    }
    if (!reward)
    {
        LeaveWithoutReward();
        Release();
        return;
    }
    const ResultOverlay overlay = OverlayFor(*reward);
    if (overlay.SceneId < 0)
    {
        // Collected before: nothing is stored and no overlay opens.
        if (LeaveRaceSignal) LeaveRaceSignal->Dispatch();
        Release();
        return;
    }
    // The overlays read the reward from the store, and collecting needs it there.
    if (AccountModel) AccountModel->AddOrUpdate(reward);
    if (OverlayManager) OverlayManager->Show(overlay.SceneId, nullptr, true, std::any(overlay.Data), nullptr);
    Release();
}

void ShowRaceResultCommand::LeaveWithoutReward()
{
    NLog::LogError("The race reward did not arrive; the race is left without its result.");
    if (ShowFloatingInfoSignal) ShowFloatingInfoSignal->Dispatch(Translator::GetTranslation(NoRewardTextKey));
    if (LeaveRaceSignal) LeaveRaceSignal->Dispatch();
}

void ShowRaceResultCommand::Release()
{
    _onRaceReward.Disconnect();
    GameCommand::Release();
}

}  // namespace vexa::game::race::logic

VEXA_IOC_DECLARE("VEXA.Game.Race.Config")
{
    using namespace vexa::game::race::logic;
    declare.Fires<ShowRaceResultSignal, ShowRaceResultCommand>();
}
