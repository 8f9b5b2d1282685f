#pragma once

#include "data/api/RemoteCommand.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/HomeValueObjects.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Payload.h"

namespace vexa::game::home::team
{

// Searches teams by name with the filters of the search page and hands the found teams on.
class SearchTeamCommand : public RemoteCommand
{
public:
    vexa::platform::Payload<shell::TeamSearchVo> Vo{this};
    vexa::platform::Inject<shell::DeliverFoundTeamsSignal> DeliverFoundTeamsSignal{this};

    void Execute() override;

protected:
    void OnCompleted(const EntityList& entities) override;
};

}  // namespace vexa::game::home::team
