/*
 * Forwards a command's encoded message by move, avoiding a copy.
 */
#include "data/socket/SocketCommand.h"

#include <utility>

namespace vexa::game
{

void SocketCommand::Send(ISocketService::Bytes bytes)
{
    if (SocketService) SocketService->Send(std::move(bytes));
}

}  // namespace vexa::game
