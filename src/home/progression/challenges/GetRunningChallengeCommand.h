#pragma once

#include "data/api/RemoteCommand.h"
#include "data/stores/IEntityModel.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::home::progression
{

// Asks for the offered challenges and the player's run; the run rows are stored and the dialog told.
class GetRunningChallengeCommand : public RemoteCommand
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<shell::RunningChallengeUpdatedSignal> RunningChallengeUpdatedSignal{this};

    void Execute() override;

protected:
    void OnCompleted(const EntityList& entities) override;
};

}  // namespace vexa::game::home::progression
