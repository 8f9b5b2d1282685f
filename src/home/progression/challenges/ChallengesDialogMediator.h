/*
 * Declares the link between the challenges dialog and the signals, models and assets it works
 * with.
 */
#pragma once

#include "app/modals/DialogMediator.h"
#include "data/stores/IEntityModel.h"
#include "framework/assets/IAssetManager.h"
#include "home/progression/challenges/ChallengesDialog.h"
#include "home/progression/challenges/RunningChallenge.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::home::progression
{

// Lists the offered challenges, asks for the player's run and shows it while there is one.
class ChallengesDialogMediator : public modals::DialogMediator<ChallengesDialog>
{
public:
    // Dispatched at the end of OnRegister to ask for the run.
    vexa::platform::Inject<shell::GetRunningChallengeSignal> GetRunningChallengeSignal{this};
    // GetRunningChallengeCommand dispatches this once the answer's run rows are stored.
    vexa::platform::Inject<shell::RunningChallengeUpdatedSignal> RunningChallengeUpdatedSignal{this};
    vexa::platform::Inject<shell::ChallengeFinishedSignal> ChallengeFinishedSignal{this};
    // The player's run is read from here and the offered challenges from the game data model. Both
    // have the same interface, so the binding name tells them apart.
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    // Holds the newest run row for others to read.
    vexa::platform::Inject<RunningChallenge> Running{this};

    void OnRegister() override;

private:
    void OnRunningChallengeUpdated();
    void OnChallengeFinished();
};

}  // namespace vexa::game::home::progression
