#pragma once

#include "data/stores/IEntityModel.h"
#include "data/MainSignals.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::race::logic
{

// After a race, or when a race breaks off: the next tutorial race while the player is in the tutorial's
// last but one race, else back to Home.
class LeaveRaceCommand : public vexa::platform::Command
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<::vexa::game::StartTrainingRaceSignal> StartTrainingRaceSignal{this};
    vexa::platform::Inject<::vexa::game::SwitchContextSignal> SwitchContextSignal{this};

    void Execute() override;
};

}  // namespace vexa::game::race::logic
