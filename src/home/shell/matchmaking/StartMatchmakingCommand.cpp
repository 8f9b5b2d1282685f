/*
 * Puts the overlay up before making the call, so a failure has an overlay to close. OnFailed
 * undoes both visible effects, the overlay and the locked race button, and then passes the
 * entities on to the base handling.
 */
#include "home/shell/matchmaking/StartMatchmakingCommand.h"

#include "data/api/ApiCalls.h"
#include "framework/Scenes.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::shell
{

void StartMatchmakingCommand::Execute()
{
    if (OverlayManager)
        OverlayManager->Show(Scenes::MatchmakingOverlay, ContextView.Get(), true, {}, nullptr);
    Call(ApiCalls::StartMatchmaking);
}

void StartMatchmakingCommand::OnFailed(const EntityList* entities)
{
    if (OverlayManager) OverlayManager->Close({});
    if (RaceButtonInteractableSignal) RaceButtonInteractableSignal->Dispatch(true);
    RemoteCommand::OnFailed(entities);
}

}  // namespace vexa::game::home::shell

VEXA_IOC_DECLARE("VEXA.Game.Home.Config")
{
    using namespace vexa::game::home::shell;
    declare.Fires<StartMatchmakingSignal, StartMatchmakingCommand>();
}
