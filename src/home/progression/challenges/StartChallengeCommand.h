#pragma once

#include "data/api/RemoteCommand.h"
#include "data/stores/IEntityModel.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Payload.h"

#include <cstdint>

namespace vexa::game::home::progression
{

// Starts a challenge by its id; the new run is stored and the dialog told. The flag is not sent.
class StartChallengeCommand : public RemoteCommand
{
public:
    vexa::platform::Payload<std::uint32_t> ChallengeSlotId{this};
    vexa::platform::Payload<bool> SkipCosts{this};

    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<shell::RunningChallengeUpdatedSignal> RunningChallengeUpdatedSignal{this};

    void Execute() override;

protected:
    void OnCompleted(const EntityList& entities) override;
};

}  // namespace vexa::game::home::progression
