#pragma once

#include "data/api/RemoteCommand.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/HomeValueObjects.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Payload.h"

namespace vexa::game::home::team
{

// Searches players by name or tag and hands the found players on.
class SearchUserCommand : public RemoteCommand
{
public:
    vexa::platform::Payload<shell::UserSearchVo> Vo{this};
    vexa::platform::Inject<shell::DeliverFoundUserSignal> DeliverFoundUserSignal{this};

    void Execute() override;

protected:
    void OnCompleted(const EntityList& entities) override;
};

}  // namespace vexa::game::home::team
