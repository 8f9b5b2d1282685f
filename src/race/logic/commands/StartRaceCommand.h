#pragma once

#include "data/stores/IEntityModel.h"
#include "data/MainSignals.h"
#include "data/api/RemoteCommand.h"
#include "framework/views/ModalManagers.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Payload.h"
#include "race/logic/track/IRaceSetupModel.h"

#include <string>

namespace vexa::game::race::logic
{

// Asks for the race the server has set up, fills the race setup from the reply and opens the versus
// overlay, which enters the race. A reply that cannot make a race (no race or track row, a track without
// a scene, no subscription of this player, no segment, a configuration without sections) enters nothing:
// the player is told, and the setup keeps nothing of it. A start that enters nothing leaves the player in
// Home where he is; anywhere else (the login rejoining a running race, a finished tutorial race) it takes
// him Home, as a refused or failed call does.
class StartRaceCommand : public RemoteCommand
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IRaceSetupModel> RaceSetupModel{this};
    vexa::platform::Inject<IOverlayManager> OverlayManager{this};
    vexa::platform::Inject<::vexa::game::StartedRaceSignal> StartedRaceSignal{this};
    vexa::platform::Inject<::vexa::game::ShowLoadingOverlaySignal> ShowLoadingOverlaySignal{this};
    vexa::platform::Inject<::vexa::game::ShowFloatingInfoSignal> ShowFloatingInfoSignal{this};
    vexa::platform::Inject<::vexa::game::SwitchContextSignal> SwitchContextSignal{this};
    vexa::platform::Payload<bool> InstantStart{this};

    void Execute() override;

protected:
    void OnCompleted(const EntityList& entities) override;
    void OnFailed(const EntityList* entities) override;
};

}  // namespace vexa::game::race::logic
