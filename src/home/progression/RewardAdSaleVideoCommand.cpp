/*
 * Sends the server request for a watched video's reward and steers the opening overlay around it.
 * A slot other than 0 goes straight to the request; slot 0 first retains the command and shows the
 * overlay, whose opened callback then sends the request. The reply either goes out as a filled
 * result or ends the overlay through OpenToolboxRequestFailedSignal. Release gives back the hold
 * taken on ToolboxOpening.
 */
#include "home/progression/RewardAdSaleVideoCommand.h"

#include "app/main/RewardAdSaleVideoSignal.h"
#include "data/api/ApiCalls.h"
#include "data/api/EntityParamKeys.h"
#include "data/rows/ToolboxQuestRows.h"
#include "framework/NLog.h"
#include "framework/Scenes.h"
#include "framework/views/OwnerLife.h"
#include "home/progression/CardRewardIcons.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <algorithm>

namespace vexa::game::home::progression
{

void RewardAdSaleVideoCommand::Execute()
{
    if (!PresentsReward())
    {
        OnOverlayOpened();
        return;
    }
    if (!OverlayManager)
    {
        NLog::LogError("The free power-up's reward cannot be shown without an overlay manager.");
        return;
    }
    if (Opening)
    {
        // The flag remembers that Begin was called, so that Release calls End just for a hold this
        // command took.
        Opening->Begin();
        _holdsOpening = true;
    }
    // Must come before Show: OnOverlayOpened takes a command that is not retained as one that has
    // ended, and then drops the request.
    Retain();
    OverlayManager->Show(ModalVo ? ModalVo->SceneId : Scenes::ToolboxRewardsOverlay, ContextView.Get(), true,
                         {}, WhileAlive(this, [this] { OnOverlayOpened(); }));
}

void RewardAdSaleVideoCommand::OnOverlayOpened()
{
    if (PresentsReward())
    {
        if (!IsRetained())
        {
            EndOverlay();
            return;
        }
        const std::string name(ClassName());
        // The overlay is already open here. If a request is still listed under this class name, no
        // reply of this command's own would come to end the overlay, so it is ended and the
        // command released by hand.
        if (IsExclusive &&
            std::find(ConcurrentRequests.begin(), ConcurrentRequests.end(), name) != ConcurrentRequests.end())
        {
            NLog::LogWarning(
                "The free power-up's reward was not asked for: another reward waits for the server");
            EndOverlay();
            Release();
            return;
        }
    }
    CallParameters parameters = CallParameters::object();
    parameters[std::string(EntityParamKeys::ToolboxSlotId)] = *ToolboxSlotId;
    parameters[std::string(EntityParamKeys::BoostType)] = *BoostType;
    Call(ApiCalls::RewardAdSaleVideo, parameters);
}

void RewardAdSaleVideoCommand::OnCompleted(const EntityList& entities)
{
    if (auto result = entities.GetElement<ResultOpenToolboxEntity>())
    {
        // The icons go in before the dispatch, so that listeners get the result complete.
        CardRewardIcons::Fill(*result, AccountModel.Get(), AssetManager.Get(), ClassName());
        if (OpenToolboxRequestCompleteSignal) OpenToolboxRequestCompleteSignal->Dispatch(result);
    }
    else if (PresentsReward())
    {
        NLog::Log("The free power-up's reward was answered without contents");
        // A boost's reply without this entity needs nothing more; for slot 0 the overlay is
        // waiting for it.
        EndOverlay();
    }
    RemoteCommand::OnCompleted(entities);
}

void RewardAdSaleVideoCommand::OnFailed(const EntityList* entities)
{
    if (PresentsReward()) EndOverlay();
    RemoteCommand::OnFailed(entities);
}

void RewardAdSaleVideoCommand::EndOverlay()
{
    if (OpenToolboxRequestFailedSignal) OpenToolboxRequestFailedSignal->Dispatch();
}

void RewardAdSaleVideoCommand::Release()
{
    if (_holdsOpening)
    {
        // Cleared before End, so that a repeated Release does not end the opening twice.
        _holdsOpening = false;
        if (Opening) Opening->End();
    }
    RemoteCommand::Release();
}

}  // namespace vexa::game::home::progression

VEXA_IOC_DECLARE("VEXA.Game.Home.Config")
{
    using namespace vexa::game;
    declare.Fires<main::RewardAdSaleVideoSignal, home::progression::RewardAdSaleVideoCommand>();
}
