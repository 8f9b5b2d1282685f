/*
 * Sends the start call and turns its reply into either a filled race setup with the versus overlay
 * open or a notice to the player. Execute only issues the call; the outcome arrives in OnCompleted
 * or OnFailed, and both end in the RemoteCommand handler of the same name.
 */
#include "race/logic/commands/StartRaceCommand.h"

#include "app/main/FailedRaceStart.h"
#include "data/rows/AccountRows.h"
#include "data/api/ApiCalls.h"
#include "data/rows/CardRows.h"
#include "data/rows/RaceRows.h"
#include "framework/views/StoreRows.h"
#include "race/logic/track/RaceSetupResult.h"
#include "framework/NLog.h"
#include "framework/Scenes.h"
#include "platform/ioc/CommandOptions.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <any>

namespace vexa::game::race::logic
{

void StartRaceCommand::Execute() { Call(ApiCalls::StartRace); }

void StartRaceCommand::OnCompleted(const EntityList& entities)
{
    auto user = RowOf<UserEntity>(AccountModel);
    // The setup is cleared first, keeps nothing of a reply it refuses and names the reason in the log.
    const RaceSetupResult result =
        RaceSetupModel ? RaceSetupModel->Fill(entities, user.get()) : RaceSetupResult::NoRace;
    // A missing setup model gives NoRace and lands here too, so the steps after this block can
    // count on a filled setup.
    if (result != RaceSetupResult::Ready)
    {
        main::FailedRaceStart::Tell(ShowFloatingInfoSignal.Get(), nullptr);
        if (OverlayManager) OverlayManager->Close({});
        if (main::FailedRaceStart::StrandsThePlayer() && SwitchContextSignal)
            SwitchContextSignal->Dispatch(Scenes::Home);
        // A refused reply is still a completed call, so the base class gets OnCompleted here and
        // not OnFailed.
        RemoteCommand::OnCompleted(entities);
        return;
    }
    if (StartedRaceSignal) StartedRaceSignal->Dispatch();
    if (OverlayManager)
    {
        OverlayManager->Close({});
        // The flag travels inside a std::any, so whoever reads it must cast to exactly the type
        // stored here.
        OverlayManager->Show(Scenes::VersusOverlay, nullptr, true, std::any(InstantStart.Get()), nullptr);
    }
    if (ShowLoadingOverlaySignal) ShowLoadingOverlaySignal->Dispatch(false);
    RemoteCommand::OnCompleted(entities);
}

void StartRaceCommand::OnFailed(const EntityList* entities)
{
    main::FailedRaceStart::ReturnHome(ShowFloatingInfoSignal.Get(), SwitchContextSignal.Get(), entities);
    RemoteCommand::OnFailed(entities);
}

}  // namespace vexa::game::race::logic

// The race is announced while Home is up: the Main context binds the command, for every context.
VEXA_IOC_DECLARE("VEXA.Game.Main.Race")
{
    using namespace vexa::game::race::logic;
    declare.Fires<vexa::game::StartRaceSignal, StartRaceCommand>(
        vexa::platform::CommandOptions::CrossContext);
}
