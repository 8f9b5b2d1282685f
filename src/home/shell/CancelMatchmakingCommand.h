#pragma once

#include "data/ISocketService.h"
#include "data/RemoteCommand.h"
#include "framework/ModalManagers.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::home::shell
{

// Ends the search at once, without waiting for the server: the overlay closes and the game socket with it,
// then the server is told. A failed cancel call changes nothing on the client.
class CancelMatchmakingCommand : public RemoteCommand
{
public:
    vexa::platform::Inject<IOverlayManager> OverlayManager{this};
    vexa::platform::Inject<ISocketService> SocketService{this};

    void Execute() override;
};

}  // namespace vexa::game::home::shell
