#pragma once

#include "data/api/RemoteCommand.h"
#include "framework/views/ModalManagers.h"
#include "home/shell/HomeSignals.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/BindingName.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::home::shell
{

// Shows the matchmaking overlay at once, hiding the home view, and asks the server for an opponent. The
// found match arrives later as a notification; a refused or failed call closes the overlay and gives the
// race button back, so that the player can try again.
class StartMatchmakingCommand : public RemoteCommand
{
public:
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};
    vexa::platform::Inject<IOverlayManager> OverlayManager{this};
    vexa::platform::Inject<shell::RaceButtonInteractableSignal> RaceButtonInteractableSignal{this};

    void Execute() override;

protected:
    void OnFailed(const EntityList* entities) override;
};

}  // namespace vexa::game::home::shell
