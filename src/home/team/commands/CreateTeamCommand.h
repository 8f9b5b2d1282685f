#pragma once

#include "data/api/RemoteCommand.h"
#include "data/stores/IEntityModel.h"
#include "home/shell/HomeValueObjects.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Payload.h"

namespace vexa::game::home::team
{

// Founds a team for its fee; with `Compensate` the server takes the credits the player lacks in
// antimatter. The new team arrives as the player's changed user row.
class CreateTeamCommand : public RemoteCommand
{
public:
    vexa::platform::Payload<shell::TeamCreationVo> Vo{this};
    vexa::platform::Payload<bool> Compensate{this};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};

    void Execute() override;
};

}  // namespace vexa::game::home::team
