#pragma once

#include "data/api/RemoteCommand.h"

#include "platform/ioc/Inject.h"
#include "platform/ioc/Payload.h"

#include <string>

namespace vexa::game::home::shell
{

// Renames the player; once the server accepts, the client logs in anew, which shows the new name everywhere.
class ChangeDisplayNameCommand : public RemoteCommand
{
public:
    vexa::platform::Payload<std::string> NewName{this};

    void Execute() override;

protected:
    void OnCompleted(const EntityList& entities) override;
};

}  // namespace vexa::game::home::shell
