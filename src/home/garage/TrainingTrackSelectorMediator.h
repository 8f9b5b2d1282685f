#pragma once

#include "app/modals/DialogMediator.h"
#include "data/MainSignals.h"
#include "data/stores/IEntityModel.h"
#include "home/garage/TrainingTrackSelectorDialog.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::home::garage
{

// Offers every track up to the last entry of the configuration's reward levels to tracks, whatever the
// player's own reward level, and starts the training race on the chosen one. Without an entry there is no
// track to offer, and start does nothing.
class TrainingTrackSelectorMediator : public modals::DialogMediator<TrainingTrackSelectorDialog>
{
public:
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<::vexa::game::StartTrainingRaceSignal> StartTrainingRaceSignal{this};

    void OnRegister() override;

private:
    void OnStart();
};

}  // namespace vexa::game::home::garage
