#pragma once

#include "data/api/RemoteCommand.h"
#include "data/stores/IEntityModel.h"
#include "home/shell/HomeValueObjects.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Payload.h"

namespace vexa::game::home::team
{

// Changes the player's team's details, as its leaders may; editing costs nothing.
class EditTeamCommand : public RemoteCommand
{
public:
    vexa::platform::Payload<shell::TeamCreationVo> Vo{this};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};

    void Execute() override;
};

}  // namespace vexa::game::home::team
