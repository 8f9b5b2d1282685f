#pragma once

#include "data/socket/ISocketService.h"
#include "data/api/RemoteCommand.h"
#include "framework/views/ModalManagers.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injector.h"

namespace vexa::game::home::shell
{

// Ends the search at once, without waiting for the server: the overlay closes and the game socket with it,
// then the server is told. A failed cancel call changes nothing on the client. The socket service is looked
// up, not required: there is none to close before the race flow binds one.
class CancelMatchmakingCommand : public RemoteCommand
{
public:
    vexa::platform::Inject<IOverlayManager> OverlayManager{this};
    vexa::platform::Inject<vexa::platform::Injector> Injector{this};

    void Execute() override;
};

}  // namespace vexa::game::home::shell
