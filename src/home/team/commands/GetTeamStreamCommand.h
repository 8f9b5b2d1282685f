#pragma once

#include "data/api/RemoteCommand.h"
#include "data/stores/ITeamModel.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::home::team
{

// Fetches the whole team stream: the Team model takes it, oldest first, and the stream list rebuilds from
// the model's rows.
class GetTeamStreamCommand : public RemoteCommand
{
public:
    vexa::platform::Inject<ITeamModel> TeamModel{this, ModelTypes::Team};
    vexa::platform::Inject<shell::DeliverTeamStreamSignal> DeliverTeamStreamSignal{this};

    void Execute() override;

protected:
    void OnCompleted(const EntityList& entities) override;
};

}  // namespace vexa::game::home::team
