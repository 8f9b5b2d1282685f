#pragma once

#include "data/api/RemoteCommand.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::home::team
{

// Fetches the teams the server suggests to a player without one and hands them on as suggestions.
class GetTeamSuggestionsCommand : public RemoteCommand
{
public:
    vexa::platform::Inject<shell::DeliverFoundTeamsSignal> DeliverFoundTeamsSignal{this};

    void Execute() override;

protected:
    void OnCompleted(const EntityList& entities) override;
};

}  // namespace vexa::game::home::team
