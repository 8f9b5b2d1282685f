#pragma once

#include "data/socket/ISocketService.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Inject.h"

namespace vexa::game
{

// Base of the commands that send one message over the game socket. They build the message in Execute,
// send it and end at once.
class SocketCommand : public vexa::platform::Command
{
public:
    vexa::platform::Inject<ISocketService> SocketService{this};

protected:
    // Hands one encoded message to the socket; nothing is sent when there is no socket.
    void Send(ISocketService::Bytes bytes);
};

}  // namespace vexa::game
